#include <qbt/platform/services/files.h>
#include <qbt/types/path_mod_time.h>

#include <ctime>

namespace QBT {

bool QBTPathModTime::isModified(const char* path) {
    QBNFileStatus status;
    if (statU(path, &status) != 0) return true;
    if (status.modificationTime == mtime) return false;

    // The file may change again within this second, so its time is not final yet.
    const bool mayChange = status.modificationTime == std::time(nullptr);
    mtime = mayChange ? status.modificationTime - 1 : status.modificationTime;
    return true;
}

int QBTPathModTime::modify(const char* path) {
    return canOpenForWriting(path) && setFileTimes(path, std::time(nullptr)) == 0 ? 0 : -1;
}

}  // namespace QBT
