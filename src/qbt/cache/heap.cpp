#include <qbt/cache/heap.h>

namespace QBN::cache {
namespace {

/// A free block, and the one before it in the list.
struct Place {
    Block* previous = nullptr;
    Block* block = nullptr;
};

/// The first block that fits exactly or with at most a quarter left over; failing that, the
/// smallest that is large enough. The head is tried last, and is never used up.
Place findRoom(View& view, Block* head, std::uint64_t need) {
    Place best;
    Block* previous = head;
    do {
        Block* block = view.nextFree(*previous);
        if (!block) return {};
        const std::uint64_t units = block->units;
        if (units > need || (units == need && block != head)) {
            if (4 * (units - need) <= units) return {previous, block};
            if (!best.block || units < best.block->units) best = {previous, block};
        }
        previous = block;
    } while (previous != head);
    return best;
}

/// The free blocks on either side of an allocated one. Above them all, the second is the head.
Place findNeighbours(View& view, Block* head, const Block* block) {
    for (Block* previous = head;;) {
        Block* next = view.nextFree(*previous);
        if (!next) return {};
        if (next == head || next > block) return {previous, next};
        previous = next;
    }
}

}  // namespace

void heapInit(void* mapping, std::uint64_t fileSize) {
    // The file's last unit belongs to no block.
    Block* head = static_cast<Block*>(mapping) + heapStart / unitSize;
    head->units = (fileSize - heapStart - unitSize) / unitSize;
    head->next = head;

    HeapControl& heap = static_cast<FileHeader*>(mapping)->heap;
    heap.heapControlSize = sizeof(HeapControl);
    heap.totalSize = fileSize;
    heap.freeListHead = head;
    heap.allocatedBytes = heapStart;
}

void* heapAlloc(View& view, std::uint64_t bytes) {
    HeapControl& heap = view.header().heap;
    Block* head = view.freeHead();
    if (!head || bytes == 0 || bytes > heap.totalSize - heap.allocatedBytes - unitSize)
        return nullptr;

    const std::uint64_t need = (bytes + unitSize - 1) / unitSize + 1;
    auto [previous, block] = findRoom(view, head, need);
    if (!block) return nullptr;

    if (block->units == need) {
        previous->next = block->next;
    } else {
        // Cut from the tail, so that the free block keeps its place in the list.
        block->units -= need;
        block = block->end();
        block->units = need;
    }
    heap.allocatedBytes += block->size();
    return block->payload();
}

bool heapFree(View& view, void* payload) {
    HeapControl& heap = view.header().heap;
    Block* head = view.freeHead();
    Block* block = head ? view.blockOf(payload) : nullptr;
    if (!block) return false;
    const auto [previous, next] = findNeighbours(view, head, block);
    if (!next) return false;

    const bool isApart = previous->end() <= block && (next == head || block->end() <= next);
    const bool isCounted = block->size() <= heap.allocatedBytes - heapStart;
    if (!view.check(isApart && isCounted, "a cache block that is freed was allocated"))
        return false;

    heap.allocatedBytes -= block->size();
    if (block->end() == next) {
        block->units += next->units;
        block->next = next->next;
    } else {
        block->next = next;
    }
    if (previous->end() == block) {
        previous->units += block->units;
        previous->next = block->next;
    } else {
        previous->next = block;
    }
    return true;
}

bool heapExtend(View& view, std::uint64_t newSize) {
    HeapControl& heap = view.header().heap;
    if (newSize <= heap.totalSize) return true;
    Block* block = view.appendBlock(newSize);
    if (!block) return false;
    heap.allocatedBytes += block->size();
    return heapFree(view, block->payload());
}

}  // namespace QBN::cache
