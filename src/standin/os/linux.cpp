#include <qbt/platform/services/files.h>
#include <standin/os/system.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace QBN {

int statU(const char* path, QBNFileStatus* status) {
    struct stat facts {};
    if (::stat(path, &facts) != 0) return -1;
    status->modificationTime = facts.st_mtime;
    return 0;
}

bool canOpenForWriting(const char* path) {
    const int descriptor = ::open(path, O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor >= 0) ::close(descriptor);
    return descriptor >= 0;
}

int setFileTimes(const char* path, long long time) {
    const timespec times[] = {{time, 0}, {time, 0}};
    return ::utimensat(AT_FDCWD, path, times, 0);
}

namespace os {
namespace {

pthread_key_t threadTextKey() {
    static const pthread_key_t key = [] {
        pthread_key_t created{};
        ::pthread_key_create(&created, std::free);
        return created;
    }();
    return key;
}

}  // namespace

char* threadText() { return static_cast<char*>(::pthread_getspecific(threadTextKey())); }
void setThreadText(char* text) { ::pthread_setspecific(threadTextKey(), text); }

}  // namespace os
}  // namespace QBN
