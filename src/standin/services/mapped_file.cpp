/*
 * Maps files into memory and locks them through the system layer. The open handle and a mutex live
 * in a shared OpenFile, so mappings made by map and then remap use the same handle and the same
 * lock, and the file closes with its last owner. Mapping, syncing, protecting and locking return 0
 * on success and -1 on failure.
 */
#include <qbt/binding/ownership.h>
#include <qbt/platform/services/log.h>
#include <qbt/platform/services/mapped_file.h>
#include <standin/os/system.h>

#include <mutex>
#include <thread>
#include <utility>

namespace QBN {

struct QBNMemoryMappedFile::OpenFile : noncopyable {
    explicit OpenFile(const std::string& path) : handle(os::openFile(path)) {}
    ~OpenFile() {
        if (handle != os::noFile) os::closeFile(handle);
    }

    const os::File handle;
    /// The system's lock lets in all the threads that share the handle.
    std::mutex threads;
};

QBNMemoryMappedFile::~QBNMemoryMappedFile() {
    if (m_memory) os::unmap(m_memory, m_size);
}

int QBNMemoryMappedFile::map(const std::string& path, std::uint64_t size,
                             const tFileMappingOptions& /*options*/, void* base) {
    return mapOpenFile(std::make_shared<OpenFile>(path), size, base);
}

int QBNMemoryMappedFile::remap(std::uint64_t size, void* base, const QBNMemoryMappedFile* other) {
    return other && other->m_file ? mapOpenFile(other->m_file, size, base) : -1;
}

int QBNMemoryMappedFile::mapOpenFile(std::shared_ptr<OpenFile> file, std::uint64_t size,
                                     void* base) {
    // An object maps once, and a caller's choice of base address is refused.
    if (m_memory || base || file->handle == os::noFile) return -1;
    m_memory = os::mapFile(file->handle, size);
    if (!m_memory) return -1;
    // Kept only once the mapping stands, so a failed call leaves the object as it was.
    m_file = std::move(file);
    m_size = size;
    return 0;
}

std::uint64_t QBNMemoryMappedFile::getFileSize() const {
    return m_file ? os::fileSize(m_file->handle) : 0;
}

bool QBNMemoryMappedFile::isAt(const std::string& path) const {
    return m_file && os::isAt(m_file->handle, path);
}

int QBNMemoryMappedFile::syncMemory() const {
    return m_memory && os::flush(m_memory, m_size) ? 0 : -1;
}

int QBNMemoryMappedFile::protectMemory(bool readOnly) {
    return m_memory && os::protect(m_memory, m_size, readOnly) ? 0 : -1;
}

int QBNMemoryMappedFile::lock(bool /*reserved*/) {
    if (!m_file) return -1;
    // If the system's lock fails, this guard frees the mutex on return. On success, release leaves
    // the mutex held until unlock.
    std::unique_lock threads(m_file->threads);
    if (!os::lockFile(m_file->handle)) return -1;
    threads.release();
    return 0;
}

void QBNMemoryMappedFile::unlock() {
    // The system's lock goes first. With the mutex freed before it, another thread could take the
    // system's lock and lose it to this call.
    os::unlockFile(m_file->handle);
    m_file->threads.unlock();
}

std::uint64_t QBNMemoryMappedFile::getMemoryPageSize() { return os::pageSize(); }

int removeLockedCacheFile(const char* path, int status) {
    Log.put("removing cache file '%s', which failed to open with status %d", path, status);
    return os::removeFile(path) ? 0 : -1;
}

void schedYield() { std::this_thread::yield(); }

}  // namespace QBN
