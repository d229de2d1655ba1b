// The cache as far as its file is concerned: opening, locking, mapping and growing.

#include <qbt/binding/lock_guard.h>
#include <qbt/cache/cache_core.h>
#include <qbt/cache/heap.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace QBN {
namespace {

using namespace cache;

constexpr int mappingAttempts = 100;
constexpr tFileMappingOptions mappingOptions{7, 2, 1, 1};

/// The first mapping is the smallest number of pages that is larger than this.
constexpr std::uint64_t smallestFile = 4833;

/// The file grows by a fifth of its size or by five times the request, whichever is more.
constexpr std::uint64_t growthRatio = 5;

std::uint64_t pageSize() {
    static const std::uint64_t size = QBNMemoryMappedFile::getMemoryPageSize();
    return size;
}

struct Unlocker {
    void operator()(QBNMemoryMappedFile* file) const { file->unlock(); }
};

/// Takes over a file's lock that is held, and gives it back.
using HeldFile = std::unique_ptr<QBNMemoryMappedFile, Unlocker>;

/// Maps the file that `old` maps, or without one the file at the storage's path. Null on failure.
FileHeader* mapFile(QBNCacheCore::Storage& storage, std::uint64_t size,
                    const QBNMemoryMappedFile* old) {
    for (int attempt = 0; attempt < mappingAttempts; ++attempt) {
        if (old) {
            storage.file.remap(size, nullptr, old);
        } else {
            storage.file.map(storage.path, size, mappingOptions, nullptr);
        }
        if (storage.file.getMemory()) break;
        schedYield();
    }
    return static_cast<FileHeader*>(storage.file.getMemory());
}

/// Of several processes that find one file unusable, only the first may remove what is at the path.
/// The others would remove its replacement.
void removeUnlessReplaced(QBNCacheCore::Storage& unusable, int status) {
    const HeldFile held(unusable.file.lock(false) == 0 ? &unusable.file : nullptr);
    // A mark made without the lock may have been undone by the end of somebody's change.
    if (held) static_cast<FileHeader*>(held->getMemory())->valid = 0;
    if (!held || held->isAt(unusable.path)) removeLockedCacheFile(unusable.path.c_str(), status);
}

/// All but `valid`, which is set when the change ends.
void writeHeader(FileHeader& header, std::uint64_t fileSize) {
    heapInit(&header, fileSize);
    header.currentSnapshot = nullptr;
    header.magic = fileMagic;
    header.headerSize = sizeof(FileHeader);
    header.keySize = sizeof(Key);
    header.formatVersion = fileVersion;
    header.itemHeaderSize = sizeof(QBNCachedItem);
    header.alwaysOne = 1;

    View view(&header, fileSize);
    if (auto* snapshot = static_cast<Snapshot*>(heapAlloc(view, Snapshot::sizeFor(1)))) {
        *snapshot = {.refCount = 1, .count = 0, .spare = 1};
        *snapshot->slots() = Entry();
        header.currentSnapshot = snapshot;
    }
}

int checkHeader(const FileHeader& header) {
    if (header.valid == 0) return cacheStatus::declaredInvalid;
    if (header.headerSize != sizeof(FileHeader)) return cacheStatus::wrongHeaderSize;
    if (header.keySize != sizeof(Key)) return cacheStatus::wrongKeySize;
    if (header.magic != fileMagic) return cacheStatus::wrongMagic;
    if (header.formatVersion != fileVersion) return cacheStatus::wrongVersion;
    if (header.itemHeaderSize != sizeof(QBNCachedItem)) return cacheStatus::wrongItemHeaderSize;
    return 0;
}

}  // namespace

// A kill interrupts the thread as a signal does, so the fences have only the compiler to restrain.
QBNCacheCore::ChangeGuard::ChangeGuard(QBNCacheCore& owner) : m_owner(owner) {
    m_owner.header->valid = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

QBNCacheCore::ChangeGuard::~ChangeGuard() {
    if (m_owner.m_damageSeen || std::uncaught_exceptions() > m_exceptionsBefore) return;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    m_owner.header->valid = 1;
}

QBNCacheCore::QBNCacheCore(std::string path, std::uint64_t initialBytes, std::uint64_t listLimit,
                           std::uint64_t sizeLimit)
    : filePath(std::move(path)),
      initialSize(initialBytes),
      maxValuesLists(listLimit),
      maxSize(sizeLimit) {}

QBNCacheCore::~QBNCacheCore() {
    if (const FileLockGuard guard(*this); !guard.locked() && !guard.cacheIsClosed()) {
        QBN_ASSERT(!"CacheLogic::~CacheLogic was unable to lock cache file");
    }
}

int QBNCacheCore::initialize(bool /*reservedFlag*/, bool markInvalid) {
    return openThrough(new Storage(filePath), markInvalid);
}

int QBNCacheCore::openThrough(StorageHandle unmapped, bool markInvalid) {
    protectPages = false;
    storage = std::move(unmapped);
    header = mapFile(*storage, (smallestFile / pageSize() + 1) * pageSize(), nullptr);
    if (!header) {
        close();
        return cacheStatus::notMapped;
    }

    m_opening = true;
    const FileLockGuard guard(*this);
    m_opening = false;
    const int status = guard.locked() ? prepareFile() : cacheStatus::notLocked;
    if (status == 0) return 0;
    if (markInvalid || !guard.locked()) header->valid = 0;
    close();
    return status;
}

/// Writes the header of a new file, or checks that of an old one.
int QBNCacheCore::prepareFile() {
    if (header->heap.allocatedBytes == 0) {
        const ChangeGuard change(*this);
        writeHeader(*header, storage->file.getSize());
    }
    if (const int status = checkHeader(*header); status != 0) return status;
    if (!view().currentSnapshot()) return cacheStatus::noSnapshot;
    storage->file.syncMemory();
    return 0;
}

int QBNCacheCore::initializeOrReplace(bool reservedFlag) {
    const StorageHandle tried(new Storage(filePath));
    const int status = openThrough(tried, true);
    if (status == 0) return 0;
    removeUnlessReplaced(*tried, status);
    return initialize(reservedFlag, false);
}

void QBNCacheCore::close() {
    header = nullptr;
    storage.reset();
}

int QBNCacheCore::reinit() {
    const QBNLockGuard guard(&m_stateLock);
    close();
    return 0;
}

bool QBNCacheCore::isAccessible() const {
    const QBNLockGuard guard(&m_stateLock);
    return header != nullptr;
}

int QBNCacheCore::lock(StorageHandle& locked) {
    std::unique_lock state(m_stateLock);
    locked = storage;
    if (!locked) return cacheStatus::closed;
    if (const int status = locked->file.lock(false); status != 0) return status;
    HeldFile file(&locked->file);
    if (!m_opening && header->valid == 0) {
        close();
        return cacheStatus::closed;
    }

    m_damageSeen = false;
    if (protectPages) storage->file.protectMemory(false);
    const int status = unsafe_checkSize();

    // Nothing can throw any more. From here on `unlock` gives both locks back.
    static_cast<void>(file.release());
    state.release();
    if (status != 0) {
        unlock(locked);
        locked.reset();
    }
    return status;
}

void QBNCacheCore::unlock(StorageHandle& locked) {
    if (protectPages && storage) {
        storage->file.protectMemory(true);
        // Lists may still read through the mapping that this section began with.
        if (locked != storage) locked->file.protectMemory(true);
    }
    locked->file.unlock();
    m_stateLock.unlock();
}

bool QBNCacheCore::mapAnew(std::uint64_t size) {
    StorageHandle larger(new Storage(filePath));
    FileHeader* mapping = mapFile(*larger, size, &storage->file);
    if (!mapping) return false;
    storage = std::move(larger);
    header = mapping;
    return true;
}

int QBNCacheCore::unsafe_checkSize() {
    const std::uint64_t totalSize = header->heap.totalSize;
    if (totalSize <= storage->file.getSize()) return 0;

    // Whoever grows the heap has grown the file first.
    const bool sound = totalSize <= storage->file.getFileSize();
    view().check(sound, "the cache heap lies within the file");
    return sound && mapAnew(totalSize) ? 0 : cacheStatus::notWritable;
}

void* QBNCacheCore::allocateGrowing(std::uint64_t bytes) {
    for (View mapped = view();;) {
        if (void* payload = heapAlloc(mapped, bytes)) return payload;
        if (m_damageSeen || bytes == 0 || bytes > maxSize / growthRatio) return nullptr;

        const std::uint64_t size = storage->file.getSize();
        const std::uint64_t wanted = size + std::max(size / growthRatio, bytes * growthRatio);
        const std::uint64_t newSize = (wanted + pageSize() - 1) / pageSize() * pageSize();
        if (newSize > maxSize) return nullptr;

        storage->file.syncMemory();
        if (!mapAnew(newSize)) return nullptr;
        mapped = view();
        if (!heapExtend(mapped, newSize)) return nullptr;
    }
}

}  // namespace QBN
