/*
 * Looks up and removes entries in the sorted index, and counts references on two levels: holders
 * count on a snapshot, and snapshots count on an item. When a snapshot loses its last holder, its
 * items each lose one reference, and those at zero go back to the heap. Replacing the current
 * snapshot either moves the entries or shares their items, depending on whether the old one is
 * pinned.
 */
#include <qbt/cache/heap.h>
#include <qbt/cache/snapshots.h>

#include <algorithm>

namespace QBN::cache {

KeyPosition findKey(const CheckedSnapshot& snapshot, const Key& key) {
    const auto entries = snapshot.entries;
    // Needs the entries in key order. Among `a` and `c`, a search for `b` gives position 1, not
    // present.
    const auto found = std::ranges::lower_bound(entries, key, {}, &Entry::key);
    return {found != entries.end() && found->key == key,
            static_cast<std::size_t>(found - entries.begin())};
}

void eraseEntry(const CheckedSnapshot& snapshot, std::size_t position) {
    if (!QBN_ASSERT(position < snapshot.entries.size())) return;
    std::ranges::copy(snapshot.entries.subspan(position + 1), &snapshot.entries[position]);
    snapshot.fields->count -= 1;
    snapshot.fields->spare += 1;
}

bool checkItems(View& view, const CheckedSnapshot& snapshot) {
    return std::ranges::all_of(snapshot.entries,
                               [&view](const Entry& entry) { return view.item(entry) != nullptr; });
}

bool dropItem(View& view, const Entry& entry) {
    QBNCachedItem* item = view.item(entry);
    if (!item) return false;
    const std::int32_t remaining = item->refCount - 1;
    // Freed before the count is stored, so that a refused free leaves the count as it was.
    if (remaining == 0 && !heapFree(view, item)) return false;
    item->refCount = remaining;
    return true;
}

bool dropSnapshot(View& view, Snapshot* address) {
    const auto snapshot = view.snapshot(address);
    if (!snapshot) return false;
    address->refCount -= 1;
    if (address->refCount > 0) return true;

    for (const Entry& entry : snapshot->entries) {
        if (!dropItem(view, entry)) return false;
    }
    return heapFree(view, address);
}

bool replaceCurrentSnapshot(View& view, void* payload, std::uint64_t count, std::uint64_t spare) {
    const auto old = view.currentSnapshot();
    if (!old) return false;
    auto* copy = static_cast<Snapshot*>(payload);
    const void* oldEnd = std::to_address(old->entries.end());
    const bool isApart =
        payload >= oldEnd || static_cast<void*>(copy->slots() + count + spare) <= old->fields;
    if (!view.check(isApart && old->entries.size() == count,
                    "the current cache snapshot is not on the free list"))
        return false;

    const bool isShared = old->fields->refCount > 1;
    *copy = {1, count, spare};
    std::ranges::copy(old->entries, copy->slots());
    if (!isShared) {
        // The entries move, so the items keep their counts.
        view.header().currentSnapshot = copy;
        // Only the block is freed; `dropSnapshot` would take the items' references too.
        return heapFree(view, old->fields);
    }

    // Both snapshots list the items from now on, so each count rises by one before the old
    // snapshot loses the file's reference.
    for (const Entry& entry : old->entries) {
        QBNCachedItem* item = view.item(entry);
        if (!item) return false;
        item->refCount += 1;
    }
    view.header().currentSnapshot = copy;
    return dropSnapshot(view, old->fields);
}

}  // namespace QBN::cache
