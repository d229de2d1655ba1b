#pragma once

/// Marks what QBTFunctionality exports. Everything else in it is hidden.
#if !defined(_WIN32)
#define QBT_API __attribute__((visibility("default")))
#elif defined(QBT_BUILDING)
#define QBT_API __declspec(dllexport)
#else
#define QBT_API __declspec(dllimport)
#endif

namespace QBN {}

namespace QBT {
// The library is written in the base library's terms. The prefixes keep the two apart.
using namespace QBN;
}  // namespace QBT
