#pragma once

#include <qbt/binding/export.h>
#include <qbt/cache/layout.h>

#include <cstdint>
#include <optional>
#include <span>

namespace QBN::cache {

/// A snapshot that lies within its block. `entries` keeps the count that was checked.
struct CheckedSnapshot {
    Snapshot* fields;
    std::span<Entry> entries;
};

/// The only way from an address, count or size in the file to the memory behind it. Another
/// program writes the file, so nothing in it is trusted.
///
/// What fails a check is reported as a broken invariant and comes back empty; the caller must then
/// stop. Requires the file lock, and is not to be kept across a remapping.
class QBT_API View {
public:
    /// The mapping holds at least a header. `damageSeen`, if given, is set when a check fails.
    View(void* mapping, std::uint64_t size, bool* damageSeen = nullptr)
        : m_mapping(static_cast<std::byte*>(mapping)), m_size(size), m_damageSeen(damageSeen) {}

    FileHeader& header() const { return *reinterpret_cast<FileHeader*>(m_mapping); }

    /// Passes `sound` on, and reports the damage if it is false.
    bool check(bool sound, const char* what) {
        if (!sound && m_damageSeen) *m_damageSeen = true;
        return checkAssertion(sound, what, __FILE__, __LINE__);
    }

    /// The head of the free list, if the heap's totals are sound.
    Block* freeHead();

    /// The free block after that one: a higher one, or the head again. So every walk ends.
    Block* nextFree(Block& block);

    /// Lays a block over the bytes from the heap's end up to `newSize`, and moves the end there.
    Block* appendBlock(std::uint64_t newSize);

    /// The block that has this payload.
    Block* blockOf(const void* payload);

    std::optional<CheckedSnapshot> snapshot(Snapshot* address);
    std::optional<CheckedSnapshot> currentSnapshot() {
        return snapshot(header().currentSnapshot.get());
    }

    /// The entry's item, whose whole record lies within its block.
    QBNCachedItem* item(const Entry& entry);

private:
    std::uint64_t offsetOf(const void* address) const;
    Block* blockAt(std::uint64_t offset);

    std::byte* m_mapping;
    std::uint64_t m_size;
    bool* m_damageSeen;
};

}  // namespace QBN::cache
