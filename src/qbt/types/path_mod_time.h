#pragma once

#include <qbt/binding/export.h>

#include <compare>

namespace QBT {

/// Remembers a file's modification time, to notice changes of the file and to cause them.
struct QBT_API QBTPathModTime {
    /// Seconds since 1970-01-01 UTC.
    long long mtime = 0;

    /// Whether the file's time differs from the remembered one, which it then replaces.
    /// A file that cannot be examined counts as modified.
    bool isModified(const char* path);

    /// Sets the times of an existing, writable file to now; -1 on failure. `mtime` stays.
    int modify(const char* path);

    auto operator<=>(const QBTPathModTime&) const = default;
};

}  // namespace QBT
