#pragma once

#include <qbt/binding/limited_length_string.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

// The bytes of the cache file, as docs/cache-format.md describes them. Every struct is made of
// byte arrays, so it has no padding and may lie at any address.
namespace QBN {

static_assert(std::endian::native == std::endian::little && sizeof(void*) == 8);

/// A little-endian integer.
template <class T>
class Unaligned {
public:
    Unaligned(T value = 0) { std::memcpy(m_bytes, &value, sizeof value); }

    operator T() const {
        T value;
        std::memcpy(&value, m_bytes, sizeof value);
        return value;
    }

    void operator+=(T amount) { *this = *this + amount; }
    void operator-=(T amount) { *this = *this - amount; }

private:
    std::byte m_bytes[sizeof(T)];
};

struct QBNSharedMemoryManager {
    /// Holds the distance from itself to its target, so it is right wherever the file is mapped.
    /// A copy points at the same target.
    template <class T>
    class pointer_type {
    public:
        pointer_type(T* target = nullptr) { set(target); }
        pointer_type(const pointer_type& other) { set(other.get()); }

        pointer_type& operator=(const pointer_type& other) {
            set(other.get());
            return *this;
        }

        /// An address from the file may be anything. Follow it through a `cache::View` only.
        T* get() const { return *this ? reinterpret_cast<T*>(self() + m_distance) : nullptr; }
        explicit operator bool() const { return m_distance != null; }

    private:
        static constexpr std::uint64_t null = 1;

        std::uintptr_t self() const { return reinterpret_cast<std::uintptr_t>(this); }
        void set(T* target) {
            m_distance = target ? reinterpret_cast<std::uintptr_t>(target) - self() : null;
        }

        Unaligned<std::uint64_t> m_distance;
    };
};

/// The start of an item. The data goes on behind the struct. Only `refCount` ever changes.
struct QBNCachedItem {
    /// How many snapshots list the item. It means nothing in a copy.
    Unaligned<std::int32_t> refCount;
    std::byte unused[4];
    Unaligned<std::uint64_t> dataSize;
    std::byte dataStart[8];

    /// The whole item; `dataSize` is at least 1.
    std::uint64_t recordSize() const { return sizeof(QBNCachedItem) - 1 + dataSize; }

    /// All that follows `dataSize`, which is `dataSize` + 7 bytes.
    std::span<const std::byte> data() const {
        return std::span(reinterpret_cast<const std::byte*>(this), recordSize())
            .subspan(offsetof(QBNCachedItem, dataStart));
    }

    struct deleter_free {
        void operator()(QBNCachedItem* item) const { std::free(item); }
    };
};

/// An item whose data is an `Object`, in the encoding of the program that inserted it.
template <class Object>
struct QBNObjectItem : QBNCachedItem {};

namespace cache {

template <class T>
using Pointer = QBNSharedMemoryManager::pointer_type<T>;
using Key = limited_length_string<256, char>;

/// The heap counts in these.
inline constexpr std::uint64_t unitSize = 16;

/// The first unit of a heap block. The payload follows it.
struct Block {
    Pointer<Block> next;  ///< Meaningful while the block is free.
    Unaligned<std::uint64_t> units;

    std::uint64_t size() const { return units * unitSize; }
    void* payload() { return this + 1; }
    Block* end() { return this + units; }
};

struct Entry {
    Key key;
    Pointer<QBNCachedItem> item;
};

/// The start of a snapshot. `count` entries in key order follow it, and then `spare` free slots.
struct Snapshot {
    Unaligned<std::int32_t> refCount;
    Unaligned<std::uint64_t> count;
    Unaligned<std::uint64_t> spare;

    static constexpr std::uint64_t sizeFor(std::uint64_t slots) {
        return sizeof(Snapshot) + slots * sizeof(Entry);
    }
    Entry* slots() { return reinterpret_cast<Entry*>(this + 1); }
};

struct HeapControl {
    Pointer<Block> freeListHead;
    Unaligned<std::uint64_t> allocatedBytes;  ///< 0 marks a file that has no header yet.
    Unaligned<std::uint64_t> totalSize;
    Unaligned<std::uint64_t> heapControlSize;
};

struct FileHeader {
    HeapControl heap;
    Pointer<Snapshot> currentSnapshot;
    std::byte lockByte;
    Unaligned<std::uint32_t> magic;
    Unaligned<std::uint32_t> headerSize;
    Unaligned<std::uint32_t> keySize;
    Unaligned<std::uint32_t> formatVersion;
    Unaligned<std::uint32_t> itemHeaderSize;
    Unaligned<std::uint32_t> alwaysOne;
    Unaligned<std::uint32_t> valid;
};

inline constexpr std::uint32_t fileMagic = 0xCACEFE03;
inline constexpr std::uint32_t fileVersion = 0xFF01;

/// Where the first block lies. It is the head of the free list for the life of the file.
inline constexpr std::uint64_t heapStart = (sizeof(FileHeader) / unitSize + 1) * unitSize;

static_assert(sizeof(HeapControl) == 32 && offsetof(HeapControl, allocatedBytes) == 8 &&
              offsetof(HeapControl, totalSize) == 16);
static_assert(sizeof(FileHeader) == 69 && offsetof(FileHeader, magic) == 41 &&
              offsetof(FileHeader, valid) == 65 && heapStart == 80);
static_assert(sizeof(Block) == unitSize && offsetof(Block, units) == 8);
static_assert(sizeof(Snapshot) == 20 && offsetof(Snapshot, count) == 4 &&
              offsetof(Snapshot, spare) == 12);
static_assert(sizeof(Entry) == 264 && offsetof(Entry, item) == 256);
static_assert(sizeof(QBNCachedItem) == 24 && offsetof(QBNCachedItem, dataSize) == 8 &&
              offsetof(QBNCachedItem, dataStart) == 16);

}  // namespace cache
}  // namespace QBN
