#pragma once

#include <qbt/cache/view.h>

#include <cstddef>
#include <cstdint>

// The sorted index of the cache, and the reference counts of snapshots and items.
// Everything here requires the file lock, and returns false on damage.
namespace QBN::cache {

struct KeyPosition {
    bool present;
    /// The first entry whose key is not less, or the number of entries.
    std::size_t position;
};

QBT_API KeyPosition findKey(const CheckedSnapshot& snapshot, const Key& key);

/// Closes the gap, which leaves a free slot. The item is not touched.
void eraseEntry(const CheckedSnapshot& snapshot, std::size_t position);

bool checkItems(View& view, const CheckedSnapshot& snapshot);

/// Takes one snapshot's reference from the entry's item, and frees the item with the last.
bool dropItem(View& view, const Entry& entry);

/// Takes one holder's reference from the snapshot, and frees the snapshot with the last.
bool dropSnapshot(View& view, Snapshot* address);

/// Makes the new block the current snapshot: a copy with `count` entries and `spare` free slots.
/// The old one is left to those who have pinned it, or freed if nobody has.
bool replaceCurrentSnapshot(View& view, void* payload, std::uint64_t count, std::uint64_t spare);

}  // namespace QBN::cache
