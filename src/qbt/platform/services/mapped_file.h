#pragma once

#include <qbt/platform/services/export.h>

#include <cstdint>
#include <memory>
#include <string>

namespace QBN {

/// Four codes that callers pass along. Every mapping is shared, readable and writable.
struct tFileMappingOptions {
    int first, second, third, fourth;
};

/// One mapping of one file, shared with every process that maps it. It is mapped once, and unmapped
/// by the destructor. Operations with a status return 0 on success.
class QBN_API QBNMemoryMappedFile {
public:
    QBNMemoryMappedFile() = default;
    QBNMemoryMappedFile(const QBNMemoryMappedFile&) = delete;
    QBNMemoryMappedFile& operator=(const QBNMemoryMappedFile&) = delete;
    ~QBNMemoryMappedFile();

    /// Creates the file, for its owner only, if it is missing. A symbolic link is not followed.
    /// A shorter file grows by zeros whose disk space is reserved; a longer one is not shrunk.
    /// `base` must be null: the system picks the address.
    int map(const std::string& path, std::uint64_t size, const tFileMappingOptions& options,
            void* base);

    /// As `map`, for the file that `other` maps. The two then share one lock.
    int remap(std::uint64_t size, void* base, const QBNMemoryMappedFile* other);

    /// Null and 0 while nothing is mapped.
    void* getMemory() const { return m_memory; }
    std::uint64_t getSize() const { return m_size; }

    /// The file's present size, which another process may have raised.
    std::uint64_t getFileSize() const;

    /// Whether the path still leads to the mapped file.
    bool isAt(const std::string& path) const;

    int syncMemory() const;
    int protectMemory(bool readOnly);

    /// Waits for the file's lock, which excludes other processes and other threads. It is not
    /// recursive, and a process that dies gives it up. The flag has no effect.
    int lock(bool reserved);
    void unlock();

    static std::uint64_t getMemoryPageSize();

private:
    struct OpenFile;
    int mapOpenFile(std::shared_ptr<OpenFile> file, std::uint64_t size, void* base);

    std::shared_ptr<OpenFile> m_file;
    void* m_memory = nullptr;
    std::uint64_t m_size = 0;
};

/// Takes a cache file that failed with `status` out of the way, so that the path can be opened
/// afresh. Processes that map the old file keep it.
QBN_API int removeLockedCacheFile(const char* path, int status);

/// Gives up the rest of the thread's time slice.
QBN_API void schedYield();

}  // namespace QBN
