// The cache as its users see it: copying, removing and listing, over copy-on-write snapshots.

#include <qbt/cache/cache_core.h>
#include <qbt/cache/snapshots.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace QBN {

using namespace cache;

/// What `getAchiveableSize` counts for the file's header.
constexpr std::uint64_t headerAllowance = 72;

// Pins the current snapshot for a reader: the extra reference makes writers work on a copy, and
// `pinnedThrough` keeps the mapping, so the address stays usable after the lock is released. The
// caller holds the lock.
QBNCacheCore::SnapshotPointer QBNCacheCore::acquireSnapshot(StorageHandle& pinnedThrough) {
    const auto current = view().currentSnapshot();
    if (!current) return nullptr;
    pinnedThrough = storage;
    current->fields->refCount += 1;
    return current->fields;
}

void QBNCacheCore::releaseSnapshot(const SnapshotPointer& snapshot, StorageHandle& pinnedThrough) {
    // The file may have been mapped anew since the snapshot was pinned.
    const auto offset = reinterpret_cast<std::byte*>(snapshot.get()) -
                        static_cast<std::byte*>(pinnedThrough->file.getMemory());
    View mapped = view();
    // Only the offset is the same in both mappings: a snapshot pinned 4096 bytes into the old one
    // is dropped 4096 bytes into the current one.
    dropSnapshot(mapped,
                 reinterpret_cast<Snapshot*>(reinterpret_cast<std::byte*>(header) + offset));
    pinnedThrough.reset();
}

// Gives the current snapshot itself if only the file's own reference is left and, for an added
// entry, a slot is free. Otherwise a copy takes its place, and readers who pinned the old one keep
// it unchanged.
QBNCacheCore::SnapshotPointer QBNCacheCore::getWritableSnapshot(eSnapshotHint hint) {
    View mapped = view();
    const auto current = mapped.currentSnapshot();
    if (!current) return nullptr;
    const std::uint64_t spare = hint == addingEntry ? 1 : 0;
    if (current->fields->refCount == 1 && current->fields->spare >= spare) return current->fields;

    const std::uint64_t count = current->entries.size();
    // Damaged items are found here, before the allocation changes the file.
    if (!checkItems(mapped, *current)) return nullptr;
    auto* copy = static_cast<Snapshot*>(allocateGrowing(Snapshot::sizeFor(count + spare)));
    // Growing the file can map it elsewhere, so neither the earlier view nor `current` is used
    // after the allocation.
    mapped = view();
    return copy && replaceCurrentSnapshot(mapped, copy, count, spare) ? copy : nullptr;
}

QBNCachedItem* QBNCacheCore::copyItem(const Key& key) {
    const FileLockGuard guard(*this);
    if (!guard.locked()) return nullptr;
    View mapped = view();
    const auto current = mapped.currentSnapshot();
    if (!current) return nullptr;

    const auto [present, position] = findKey(*current, key);
    if (!present || !current->entries[position].item) return nullptr;
    const QBNCachedItem* item = mapped.item(current->entries[position]);
    if (!item) return nullptr;

    // The whole record is copied while the lock is held: with a `dataSize` of 100 that is 24 - 1 +
    // 100 = 123 bytes. It comes from `calloc` because `getCopy` releases it with `free`.
    const std::uint64_t size = item->recordSize();
    void* copy = std::calloc(1, size);
    if (!copy) throw std::bad_alloc();
    return static_cast<QBNCachedItem*>(std::memcpy(copy, item, size));
}

int QBNCacheCore::remove(const Key& key) {
    const FileLockGuard guard(*this);
    if (guard.cacheIsClosed()) return cacheStatus::closed;
    if (!guard.locked()) return cacheStatus::notLocked;
    const auto current = view().currentSnapshot();
    if (!current) return cacheStatus::notWritable;
    const auto [present, position] = findKey(*current, key);
    if (!present) return cacheStatus::notFound;

    const ChangeGuard change(*this);
    // A copy keeps the order, so the position holds in it too.
    const SnapshotPointer address = getWritableSnapshot(removingEntry);
    View mapped = view();
    const auto writable = address ? mapped.snapshot(address.get()) : std::nullopt;
    const bool isWhole =
        writable && mapped.check(position < writable->entries.size(), "a copied snapshot is whole");
    if (!isWhole) return cacheStatus::notWritable;

    // `entry` is the slot itself, so its item is dropped before `eraseEntry` moves the next entry
    // into it. If a list pins the old snapshot, the copy raised the item's count to at least 2,
    // and the item survives for that list.
    const Entry& entry = writable->entries[position];
    if (!entry.item || !dropItem(mapped, entry)) return cacheStatus::notWritable;
    eraseEntry(*writable, position);
    return 0;
}

// Adds up the header, the index and the items of the current snapshot, in whole heap blocks. Items
// held only by pinned older snapshots are left out. One entry without spare slots and an item of
// 123 bytes give 72 + 304 + 144 = 520.
std::uint64_t QBNCacheCore::getAchiveableSize() {
    const FileLockGuard guard(*this);
    if (!guard.locked()) return 0;
    View mapped = view();
    const auto current = mapped.currentSnapshot();
    if (!current) return 0;

    std::uint64_t size = headerAllowance + mapped.blockOf(current->fields)->size();
    for (const Entry& entry : current->entries) {
        const Block* block = mapped.blockOf(entry.item.get());
        if (!block) return 0;
        size += block->size();
    }
    return size;
}

std::uint64_t QBNCacheCore::getTotalAllocatedSize() {
    const FileLockGuard guard(*this);
    if (!guard.locked()) return 0;
    // The heap's running count, which starts at 80 for the header and includes blocks kept by
    // pinned snapshots.
    return header->heap.allocatedBytes;
}

boost::intrusive_ptr<QBNCacheCore::ValuesList> QBNCacheCore::getList() {
    const boost::intrusive_ptr list(new ValuesList(this));
    return list->isValid() ? list : nullptr;
}

void QBNCacheCore::releaseList(const SnapshotPointer& snapshot, StorageHandle& pinnedThrough) {
    if (unpinUnlessClosed(snapshot, pinnedThrough)) return;

    // The list's own mapping still leads to the file, and to its lock. If the file is invalid, this
    // object closes too, and the pin goes with the file.
    QBNCacheCore reopened(filePath, initialSize, maxValuesLists, maxSize);
    reopened.storage = pinnedThrough;
    reopened.header = static_cast<FileHeader*>(pinnedThrough->file.getMemory());
    reopened.protectPages = protectPages;
    // `unpinUnlessClosed` takes one from the count, so it starts at the one list being released.
    reopened.valuesListCount = 1;
    reopened.unpinUnlessClosed(snapshot, pinnedThrough);
}

/// False if the cache is closed.
bool QBNCacheCore::unpinUnlessClosed(const SnapshotPointer& snapshot,
                                     StorageHandle& pinnedThrough) {
    const FileLockGuard guard(*this);
    if (guard.locked()) {
        const ChangeGuard change(*this);
        --valuesListCount;
        releaseSnapshot(snapshot, pinnedThrough);
    }
    return !guard.cacheIsClosed();
}

QBNCacheCore::ValuesList::ValuesList(boost::intrusive_ptr<QBNCacheCore> owner)
    : m_owner(std::move(owner)) {
    if (!m_owner) return;
    const FileLockGuard guard(*m_owner);
    // The limit is per cache object, not per file: with 16 allowed, the seventeenth open list is
    // refused.
    if (!guard.locked() || m_owner->valuesListCount >= m_owner->maxValuesLists) return;
    // Reading comes before pinning, so a damaged entry leaves no pin to undo. One lock covers
    // both, so the values belong to the pinned snapshot.
    if (!collectValues(m_owner->view())) return;
    snapshot = m_owner->acquireSnapshot(listStorage);
    if (snapshot) ++m_owner->valuesListCount;
}

/// Checks every entry while the lock is held, so that walking the list needs no checks.
bool QBNCacheCore::ValuesList::collectValues(View view) {
    const auto current = view.currentSnapshot();
    if (!current) return false;
    std::vector<Value> values;
    values.reserve(current->entries.size());
    for (const Entry& entry : current->entries) {
        const QBNCachedItem* item = view.item(entry);
        if (!item) return false;
        values.push_back({entry.key.view(), item->data()});
    }
    m_values = std::move(values);
    return true;
}

QBNCacheCore::ValuesList::~ValuesList() {
    if (isValid()) m_owner->releaseList(snapshot, listStorage);
}

}  // namespace QBN
