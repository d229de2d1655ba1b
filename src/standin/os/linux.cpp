#include <qbt/platform/services/files.h>
#include <standin/os/system.h>

#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

int descriptorOf(File file) { return static_cast<int>(file); }

/// In the place of a closed standard stream, a file would get whatever is printed to that stream.
int moveAboveStandardStreams(int descriptor) {
    if (descriptor < 0 || descriptor > STDERR_FILENO) return descriptor;
    const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(descriptor);
    return moved;
}

std::string homeFolder() {
    if (std::string home = environmentVariable("HOME"); !home.empty()) return home;
    passwd entry{};
    passwd* found = nullptr;
    char texts[4096];
    ::getpwuid_r(::geteuid(), &entry, texts, sizeof texts, &found);
    return found ? found->pw_dir : "";
}

}  // namespace

char* threadText() { return static_cast<char*>(::pthread_getspecific(threadTextKey())); }
void setThreadText(char* text) { ::pthread_setspecific(threadTextKey(), text); }

std::string environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string userStateFolder() {
    if (std::string state = environmentVariable("XDG_STATE_HOME"); state.starts_with('/'))
        return state;
    const std::string home = homeFolder();
    return home.starts_with('/') ? home + "/.local/state" : "";
}

void createFolders(const std::string& path) {
    for (std::size_t end = 0; end != path.npos;) {
        end = path.find('/', end + 1);
        ::mkdir(path.substr(0, end).c_str(), S_IRWXU);
    }
}

bool removeFile(const char* path) { return ::unlink(path) == 0; }

File openFile(const std::string& path) {
    const int descriptor = moveAboveStandardStreams(
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (descriptor < 0) return noFile;
    struct stat facts {};
    if (::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode)) return descriptor;
    ::close(descriptor);
    return noFile;
}

void closeFile(File file) { ::close(descriptorOf(file)); }

std::uint64_t fileSize(File file) {
    struct stat facts {};
    return ::fstat(descriptorOf(file), &facts) == 0 ? facts.st_size : 0;
}

bool isAt(File file, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptorOf(file), &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool lockFile(File file) {
    while (::flock(descriptorOf(file), LOCK_EX) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

void unlockFile(File file) { ::flock(descriptorOf(file), LOCK_UN); }

void* mapFile(File file, std::uint64_t size) {
    // Reserving the space turns a full disk into a failure here, instead of a SIGBUS later. Unlike
    // ftruncate, it cannot shrink a file that another process has just grown.
    const auto present = static_cast<off_t>(fileSize(file));
    const auto wanted = static_cast<off_t>(size);
    if (present < wanted && ::posix_fallocate(descriptorOf(file), present, wanted - present) != 0)
        return nullptr;
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptorOf(file), 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

void unmap(void* memory, std::uint64_t size) { ::munmap(memory, size); }

bool flush(void* memory, std::uint64_t size) { return ::msync(memory, size, MS_SYNC) == 0; }

bool protect(void* memory, std::uint64_t size, bool readOnly) {
    return ::mprotect(memory, size, readOnly ? PROT_READ : PROT_READ | PROT_WRITE) == 0;
}

std::uint64_t pageSize() { return ::sysconf(_SC_PAGESIZE); }

}  // namespace os
}  // namespace QBN
