// Stands in front of glibc's allocator, so that pugixml's and the libraries' memory counts too.

#include <malloc.h>

#include <algorithm>

#include "workloads.h"

namespace {

// These definitions replace malloc and its relatives for the whole process and pass each call on
// to glibc, adding up block sizes only while one work is being measured. The counters are plain
// globals, so a measured work must stay on one thread.
bool measuring = false;
// Signed, since a work may free blocks that were allocated before the measurement.
std::ptrdiff_t held = 0;
std::ptrdiff_t peak = 0;

// Call it after allocating but before freeing, while the block's size can still be read. A null
// pointer has size 0 and changes nothing.
void* count(void* memory, int sign) {
    if (!measuring) return memory;
    held += sign * static_cast<std::ptrdiff_t>(malloc_usable_size(memory));
    peak = std::max(peak, held);
    return memory;
}

}  // namespace

#pragma GCC visibility push(default)
extern "C" {
// Calling malloc itself from the replacement would recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t items, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) noexcept { return count(__libc_malloc(size), 1); }
void* calloc(std::size_t items, std::size_t size) noexcept {
    return count(__libc_calloc(items, size), 1);
}
void* realloc(void* memory, std::size_t size) noexcept {
    // The old block is subtracted first, because it may be gone after the call.
    return count(__libc_realloc(count(memory, -1), size), 1);
}
void free(void* memory) noexcept { __libc_free(count(memory, -1)); }
}
#pragma GCC visibility pop

std::size_t bench::peakMemory(const Work& work) {
    held = peak = 0;
    measuring = true;
    work();
    measuring = false;
    return peak;
}
