#pragma once

#include <qbt/platform/services/export.h>

namespace QBN {

/// Stores the calling thread's last-error text. An argument may be `getErrorMessage()`.
QBN_API void setErrorMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The calling thread's last-error text, never null. Valid until that thread sets another.
QBN_API const char* getErrorMessage();

/// Logs a broken invariant with its place. Use `QBN_ASSERT`.
QBN_API void reportAssertion(const char* condition, const char* file, int line);

inline bool checkAssertion(bool holds, const char* condition, const char* file, int line) {
    if (!holds) reportAssertion(condition, file, line);
    return holds;
}

}  // namespace QBN

/// Logs a false condition and carries on, in every build type. Yields the condition.
#define QBN_ASSERT(condition) \
    ::QBN::checkAssertion(static_cast<bool>(condition), #condition, __FILE__, __LINE__)
