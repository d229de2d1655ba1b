/*
 * Turns addresses, counts and sizes read from the mapped cache file into pointers, once they agree
 * with the bounds of the heap. Addresses become offsets first; blockAt checks the offset and then
 * the block's own length. Snapshots and items find their block through blockOf and hold their
 * counts against the room in it. A walk of the free list starts with freeHead, which checks the
 * totals, and goes on with nextFree.
 */
#include <qbt/cache/view.h>

#include <algorithm>
#include <limits>

namespace QBN::cache {
namespace {

/// Somebody holds it, and one more may.
bool isSoundCount(std::int32_t refCount) {
    return refCount > 0 && refCount < std::numeric_limits<std::int32_t>::max();
}

std::uint64_t payloadSize(const Block& block) { return block.size() - sizeof(Block); }

}  // namespace

std::uint64_t View::offsetOf(const void* address) const {
    // Wraps around to a huge offset for an address below the mapping.
    return reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(m_mapping);
}

Block* View::blockAt(std::uint64_t offset) {
    // A recorded total larger than the mapping must not lead past the mapped bytes, so the smaller
    // one is the limit.
    const std::uint64_t end = std::min<std::uint64_t>(m_size, header().heap.totalSize);
    const bool placed = offset >= heapStart && offset % unitSize == 0 && offset < end &&
                        end - offset >= sizeof(Block);
    if (!check(placed, "a cache block starts on a unit within the heap")) return nullptr;

    auto* block = reinterpret_cast<Block*>(m_mapping + offset);
    // Dividing the room left, rather than multiplying `units`, cannot overflow: with room for 10
    // units, a count of 11 fails, and so does 2^60.
    const bool fits = block->units != 0 && block->units <= (end - offset) / unitSize;
    return check(fits, "a cache block ends within the heap") ? block : nullptr;
}

Block* View::blockOf(const void* payload) { return blockAt(offsetOf(payload) - sizeof(Block)); }

Block* View::freeHead() {
    const HeapControl& heap = header().heap;
    const bool sound = offsetOf(heap.freeListHead.get()) == heapStart &&
                       heap.allocatedBytes >= heapStart && heap.allocatedBytes < heap.totalSize &&
                       heap.totalSize - heap.allocatedBytes >= unitSize;
    return check(sound, "the cache heap's head and totals are sound") ? blockAt(heapStart)
                                                                      : nullptr;
}

Block* View::nextFree(Block& block) {
    const std::uint64_t offset = offsetOf(block.next.get());
    const bool ordered = offset == heapStart || offset >= offsetOf(&block) + block.size();
    return check(ordered, "the cache's free list ascends") ? blockAt(offset) : nullptr;
}

Block* View::appendBlock(std::uint64_t newSize) {
    const std::uint64_t oldSize = header().heap.totalSize;
    // The larger size must be mapped before this call. The new block's `next` is not set here, so
    // linking it is left to the caller.
    const bool sound = oldSize >= heapStart && oldSize < newSize && newSize <= m_size &&
                       oldSize % unitSize == 0 && newSize % unitSize == 0;
    if (!check(sound, "the cache heap grows by whole units")) return nullptr;

    auto* block = reinterpret_cast<Block*>(m_mapping + oldSize);
    block->units = (newSize - oldSize) / unitSize;
    header().heap.totalSize = newSize;
    return block;
}

std::optional<CheckedSnapshot> View::snapshot(Snapshot* address) {
    const Block* block = blockOf(address);
    if (!block ||
        !check(payloadSize(*block) >= sizeof(Snapshot), "a cache snapshot fits its block"))
        return std::nullopt;

    const std::uint64_t slots = (payloadSize(*block) - sizeof(Snapshot)) / sizeof(Entry);
    const std::uint64_t count = address->count;
    // The subtraction is reached only if `count <= slots`, so it cannot wrap. With 10 slots and a
    // count of 7, `spare` may be 3 at most.
    const bool sound =
        isSoundCount(address->refCount) && count <= slots && address->spare <= slots - count;
    if (!check(sound, "a cache snapshot's counts are sound")) return std::nullopt;
    return CheckedSnapshot{address, {address->slots(), count}};
}

QBNCachedItem* View::item(const Entry& entry) {
    QBNCachedItem* address = entry.item.get();
    const Block* block = blockOf(address);
    if (!block ||
        !check(payloadSize(*block) >= sizeof(QBNCachedItem), "a cache item fits its block"))
        return nullptr;

    // The added 1 counts one byte of data as part of the record: a payload of exactly
    // sizeof(QBNCachedItem) has room for 1 byte.
    const std::uint64_t roomForData = payloadSize(*block) - sizeof(QBNCachedItem) + 1;
    const bool sound = isSoundCount(address->refCount) && address->dataSize != 0 &&
                       address->dataSize <= roomForData;
    return check(sound, "a cache item's count and size are sound") ? address : nullptr;
}

}  // namespace QBN::cache
