#pragma once

#include <qbt/cache/view.h>

#include <cstdint>

// The heap inside the cache file. Where blocks are placed, split and merged is part of the file's
// format. Everything here requires the file lock, and returns false or null on damage.
namespace QBN::cache {

/// Lays out an empty heap over a new file.
QBT_API void heapInit(void* mapping, std::uint64_t fileSize);

/// The payload of a new block of at least that many bytes. Also null when no free block fits,
/// which is no damage.
QBT_API void* heapAlloc(View& view, std::uint64_t bytes);

/// Returns the block to the free list, merged with its free neighbours.
QBT_API bool heapFree(View& view, void* payload);

/// Adds the bytes from the heap's end up to `newSize`, which the view must cover.
QBT_API bool heapExtend(View& view, std::uint64_t newSize);

}  // namespace QBN::cache
