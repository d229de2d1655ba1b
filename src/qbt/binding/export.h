#pragma once

/// Marks what QBTFunctionality exports. Everything else in it is hidden.
#if !defined(_WIN32)
#define QBT_API __attribute__((visibility("default")))
#elif defined(QBT_BUILDING)
#define QBT_API __declspec(dllexport)
#else
#define QBT_API __declspec(dllimport)
#endif

/// Declares a constant in an exported class. A module that binds a reference to it imports it, and
/// a DLL has it only if told to keep it.
#ifdef QBT_BUILDING
#define QBT_CONSTANT [[gnu::used]] static constexpr
#else
#define QBT_CONSTANT static constexpr
#endif

namespace QBN {}

namespace QBT {
// The library is written in the base library's terms. The prefixes keep the two apart.
using namespace QBN;
}  // namespace QBT
