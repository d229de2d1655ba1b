#pragma once

#include <qbt/platform/services/export.h>

// Paths are UTF-8. Times are seconds since 1970-01-01 UTC.
namespace QBN {

struct QBNFileStatus {
    long long modificationTime = 0;
};

/// Non-zero when the path is missing or out of reach.
QBN_API int statU(const char* path, QBNFileStatus* status);

/// Opens an existing file for writing and closes it again, leaving it as it was.
QBN_API bool canOpenForWriting(const char* path);

/// Sets the access and the modification time. Non-zero on failure.
QBN_API int setFileTimes(const char* path, long long time);

}  // namespace QBN
