#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace support {

/// The bytes of a cache file, read by their offsets and without the library's help.
struct CacheImage {
    using Offset = std::uint64_t;
    /// Blocks by their offset, with their size in units.
    using Blocks = std::map<Offset, std::uint64_t>;

    std::string bytes;

    std::uint64_t number(Offset at, int size = 8) const {
        std::uint64_t value = 0;
        while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at + size));
        return value;
    }

    void setNumber(Offset at, std::uint64_t value, int size = 8) {
        for (int i = 0; i < size; ++i) bytes.at(at + i) = static_cast<char>(value >> 8 * i);
    }

    Offset target(Offset pointer) const { return pointer + number(pointer); }
    void setTarget(Offset pointer, Offset to) { setNumber(pointer, to - pointer); }

    Offset snapshot() const { return target(32); }
    static Offset entry(Offset snapshot, std::uint64_t i) { return snapshot + 20 + 264 * i; }
    Offset item(std::uint64_t i) const { return target(entry(snapshot(), i) + 256); }

    Blocks freeList() const {
        Blocks blocks;
        for (Offset at = target(0); blocks.emplace(at, number(at + 8)).second;) at = target(at);
        return blocks;
    }

    /// Whether the free blocks, the current snapshot and its items, each held once, fill the file
    /// exactly, and `allocatedBytes` agrees. That is so whenever nothing is pinned.
    bool accountsForEveryByte() const {
        Blocks blocks = freeList();
        std::uint64_t allocated = 80;
        const auto claim = [&](Offset payload) {
            allocated += 16 * number(payload - 8);
            return number(payload, 4) == 1 &&
                   blocks.emplace(payload - 16, number(payload - 8)).second;
        };
        bool sound = claim(snapshot());
        for (std::uint64_t i = 0; i < number(snapshot() + 4); ++i) sound = sound && claim(item(i));

        blocks.emplace(8176, 1);  // The last unit of a new file belongs to no block.
        Offset end = 80;
        for (const auto& [at, units] : blocks) {
            sound = sound && at == end;
            end += 16 * units;
        }
        return sound && end == number(16) && end == bytes.size() && allocated == number(8);
    }
};

}  // namespace support
