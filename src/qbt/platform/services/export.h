#pragma once

/// Marks what the base library exports. Everything else in it is hidden.
#if !defined(_WIN32)
#define QBN_API __attribute__((visibility("default")))
#elif defined(QBN_BUILDING)
#define QBN_API __declspec(dllexport)
#else
#define QBN_API __declspec(dllimport)
#endif
