#pragma once

#include <qbt/binding/ownership.h>
#include <qbt/cache/view.h>
#include <qbt/platform/services/lock.h>
#include <qbt/platform/services/mapped_file.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QBN {

namespace cacheStatus {
inline constexpr int notMapped = -2;
inline constexpr int notFound = -6;
inline constexpr int closed = -7;
inline constexpr int noSnapshot = -8;
inline constexpr int notLocked = -9;
/// The file could not be grown or followed, or it is damaged.
inline constexpr int notWritable = -10;
inline constexpr int wrongHeaderSize = -11;
inline constexpr int wrongMagic = -12;
inline constexpr int wrongKeySize = -13;
inline constexpr int declaredInvalid = -14;
inline constexpr int wrongVersion = -15;
inline constexpr int wrongItemHeaderSize = -16;
}  // namespace cacheStatus

/// The policy of a cache that lives in a mapped file.
struct QBNMappedMemoryManager {
    struct Storage {
        QBNMemoryMappedFile file;
        std::string path;
    };
};

/// All of `QBNCacheLogic` that does not depend on the type of the items: a cache in a file that
/// several processes map. This side finds, lists and removes; another program inserts.
///
/// The public operations are safe from any thread. On a damaged file they report a broken invariant
/// and give their usual result for a failure. One that finds the file declared invalid, as after a
/// process was killed while changing it, closes the cache as `reinit` does.
class QBT_API QBNCacheCore : public virtual QBNRefCounter {
public:
    using Snapshot = cache::Snapshot;
    class ValuesList;

    /// One mapping of the file. An older one stays mapped for as long as somebody holds it.
    struct Storage : QBNRefCounter, QBNMappedMemoryManager::Storage {
        explicit Storage(std::string filePath) { path = std::move(filePath); }
    };

    enum eSnapshotHint { addingEntry = 0, removingEntry = 2 };

    /// 0, or the `cacheStatus` `notFound`, `closed`, `notLocked` or `notWritable`.
    int remove(const cache::Key& key);

    /// The entries as they are now. Null on failure, and while too many lists are alive.
    boost::intrusive_ptr<ValuesList> getList();

    /// The bytes that the current entries need. 0 on failure.
    std::uint64_t getAchiveableSize();

    /// The bytes of the file that are in use, also by pinned snapshots. 0 on failure.
    std::uint64_t getTotalAllocatedSize();

    /// Closes this object for good. Lists that are alive stay readable. Always gives 0.
    int reinit();

    bool isAccessible() const;
    const std::string& getID() const { return filePath; }

protected:
    using StorageHandle = boost::intrusive_ptr<Storage>;
    using SnapshotPointer = cache::Pointer<Snapshot>;

    /// One locked section.
    class FileLockGuard : QBN::noncopyable {
    public:
        explicit FileLockGuard(QBNCacheCore& owner)
            : m_owner(owner), m_status(owner.lock(m_locked)) {}
        ~FileLockGuard() {
            if (locked()) m_owner.unlock(m_locked);
        }

        bool locked() const { return m_status == 0; }
        bool cacheIsClosed() const { return m_status == cacheStatus::closed; }

    private:
        QBNCacheCore& m_owner;
        StorageHandle m_locked;
        int m_status;
    };

    /// One change of several stores, within a locked section. The file counts as invalid meanwhile,
    /// and stays so if the change meets damage or an exception, or if the process is killed.
    class QBT_API ChangeGuard : QBN::noncopyable {
    public:
        explicit ChangeGuard(QBNCacheCore& owner);
        ~ChangeGuard();

    private:
        QBNCacheCore& m_owner;
        int m_exceptionsBefore = std::uncaught_exceptions();
    };

    /// Maps nothing yet.
    QBNCacheCore(std::string path, std::uint64_t initialBytes, std::uint64_t listLimit,
                 std::uint64_t sizeLimit);
    ~QBNCacheCore() override;

    /// Opens the file, or creates it, and gives a `cacheStatus`. With `markInvalid`, a file found
    /// unusable is declared so in its header. To be called before other threads see the object.
    int initialize(bool reservedFlag, bool markInvalid);

    /// `initialize`, and once more with a new file if the old one is unusable.
    int initializeOrReplace(bool reservedFlag);

    /// A copy of the key's item, to be released with `free`. Null if there is none.
    QBNCachedItem* copyItem(const cache::Key& key);

    /// Excludes other threads and processes, and follows the file if it has grown. `locked` gets
    /// the storage through which to unlock. Closes the cache if the file has been declared invalid.
    int lock(StorageHandle& locked);
    void unlock(StorageHandle& locked);

    // These require the lock. Those that allocate may map the file anew, which ends the life of
    // every view and address taken before.

    cache::View view() const { return {header, storage->file.getSize(), &m_damageSeen}; }
    int unsafe_checkSize();

    /// The payload of a new block. Null if the file cannot grow any further.
    void* allocateGrowing(std::uint64_t bytes);

    /// Pins the current snapshot. `pinnedThrough` gets the storage that the result points into.
    SnapshotPointer acquireSnapshot(StorageHandle& pinnedThrough);
    void releaseSnapshot(const SnapshotPointer& snapshot, StorageHandle& pinnedThrough);

    /// The current snapshot, replaced by a copy first if somebody has pinned it or if an entry is
    /// to be added and it is full. Null on failure.
    SnapshotPointer getWritableSnapshot(eSnapshotHint hint);

    cache::FileHeader* header = nullptr;  ///< Null while the cache is closed.
    StorageHandle storage;
    const std::string filePath;
    /// Whether the mapping is read-only outside locked sections. `initialize` turns it off.
    bool protectPages = true;
    const std::uint64_t initialSize;
    const std::uint64_t maxValuesLists;
    std::uint64_t valuesListCount = 0;
    const std::uint64_t maxSize;  ///< Limits how far this object grows the file.

private:
    int openThrough(StorageHandle unmapped, bool markInvalid);
    int prepareFile();
    bool mapAnew(std::uint64_t size);
    void close();
    void releaseList(const SnapshotPointer& snapshot, StorageHandle& pinnedThrough);
    bool unpinUnlessClosed(const SnapshotPointer& snapshot, StorageHandle& pinnedThrough);

    /// Whether the file is being opened, and has yet to be given a header or have it checked.
    bool m_opening = false;
    /// Whether a view has met damage in this locked section.
    mutable bool m_damageSeen = false;

    /// Guards `header`, `storage` and `valuesListCount`. It is taken before the file's lock, which
    /// can only be reached through `storage`, and is held throughout a locked section.
    mutable QBNLock m_stateLock;
};

/// The entries of one moment, in key order. They stay whole whatever happens to the cache, and are
/// read in place without a lock. Their room in the file is not reused until the list is dropped.
class QBT_API QBNCacheCore::ValuesList : public virtual QBNRefCounter {
public:
    /// Valid for as long as the list.
    struct Value {
        std::string_view key;
        std::span<const std::byte> data;  ///< As `QBNCachedItem::data` gives it.
    };

    explicit ValuesList(boost::intrusive_ptr<QBNCacheCore> owner);
    ~ValuesList() override;

    bool isValid() const { return static_cast<bool>(snapshot); }

    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

private:
    bool collectValues(cache::View view);

    boost::intrusive_ptr<QBNCacheCore> m_owner;
    SnapshotPointer snapshot;
    StorageHandle listStorage;
    std::vector<Value> m_values;
};

}  // namespace QBN
