// A task's globals as they were before the first run, put back after each:
// the fuzz targets that run a frame checker of any task (output_properties)
// can't know its globals. What a run allocated and the globals still point
// to (a vector's block) is given back first, so that runs don't pile up
// memory. The heap blocks are seen through the sanitizer's allocation
// hooks; a block is given back with operator delete, which the run
// (fuzz/run.py) lets free a malloc'd one too. The mappings are seen through
// the linker's --wrap of mmap, mremap and munmap: only the task maps
// through them (the sanitizer's and the C library's own mappings don't), so
// every page a run mapped and did not unmap is unmapped, held by a global
// or not: a run that ends inside a read (a checker failure there) leaves a
// growing array's pages in a local handle alone.
#include "task_state.h"

#pragma clang section bss = "" data = ""

#include <cstdarg>
#include <cstdint>
#include <new>
#include <cstring>
#include <sanitizer/allocator_interface.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "harness.h"

extern char __start_checker_state_bss[] __attribute__((weak));
extern char __stop_checker_state_bss[] __attribute__((weak));
extern char __start_checker_state_data[] __attribute__((weak));
extern char __stop_checker_state_data[] __attribute__((weak));

namespace {
struct Section {
    char* start;
    char* stop;
    std::vector<char> saved;
};
Section sections[2];

bool tracking = false;
// What a run allocated and has not given back: fixed tables, since the
// hooks must not allocate. A run that makes more is left as it is.
struct Block { const volatile void* at; size_t size; };
Block blocks[4096];
size_t blockCount = 0;
// The pages a run mapped and has not unmapped, as ranges: an unmapping may
// take part of one (the platform trims a huge page's alignment off both
// ends) and leave two.
struct Range { uintptr_t start, end; };
Range maps[256];
size_t mapCount = 0;

void forget(Block* table, size_t& count, const volatile void* at) {
    for (size_t i = 0; i < count; ++i)
        if (table[i].at == at) {
            table[i] = table[--count];
            return;
        }
}
void note(Block* table, size_t& count, size_t capacity, const volatile void* at, size_t size) {
    if (count < capacity) table[count++] = {at, size};
}

uintptr_t address(const void* at) { return reinterpret_cast<uintptr_t>(at); }
// A mapping's end, as the kernel takes it: the length rounded up to pages.
uintptr_t pageEnd(const void* at, size_t size) {
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    return (address(at) + size + page - 1) & ~(page - 1);
}
void mapped(const void* at, size_t size) {
    if (mapCount < 256) maps[mapCount++] = {address(at), pageEnd(at, size)};
}
// Takes [start, end) out of every range: what is left of each stays.
void unmapped(uintptr_t start, uintptr_t end) {
    for (size_t i = 0; i < mapCount;) {
        const Range r = maps[i];
        if (end <= r.start || r.end <= start) {
            ++i;
            continue;
        }
        maps[i] = maps[--mapCount];
        if (r.start < start) mapped(reinterpret_cast<void*>(r.start), start - r.start);
        if (end < r.end) mapped(reinterpret_cast<void*>(end), r.end - end);
    }
}

void onMalloc(const volatile void* at, size_t size) {
    if (tracking) note(blocks, blockCount, 4096, at, size);
}
void onFree(const volatile void* at) {
    if (tracking) forget(blocks, blockCount, at);
}

// The sections hold the sanitizer's red zones between the globals: they
// are read and written here without its checks, byte by byte.
__attribute__((no_sanitize("address"))) void copyBytes(char* to, const char* from, size_t n) {
    for (size_t i = 0; i < n; ++i) to[i] = from[i];
}

// Whether a pointer to at is stored in the task's globals.
__attribute__((no_sanitize("address"))) bool heldByTask(const volatile void* at) {
    const uintptr_t wanted = reinterpret_cast<uintptr_t>(at);
    for (const Section& s : sections)
        for (size_t at = 0; at + sizeof(uintptr_t) <= s.saved.size(); at += sizeof(uintptr_t)) {
            uintptr_t word = 0;
            for (size_t i = 0; i < sizeof word; ++i)
                word |= static_cast<uintptr_t>(static_cast<unsigned char>(s.start[at + i])) << (8 * i);
            if (word == wanted) return true;
        }
    return false;
}
}  // namespace

extern "C" void* __real_mmap(void*, size_t, int, int, int, off_t);
extern "C" void* __wrap_mmap(void* at, size_t size, int protection, int flags, int fd, off_t offset) {
    void* const made = __real_mmap(at, size, protection, flags, fd, offset);
    if (tracking && made != MAP_FAILED) mapped(made, size);
    return made;
}
extern "C" void* __real_mremap(void*, size_t, size_t, int, ...);
extern "C" void* __wrap_mremap(void* at, size_t size, size_t newSize, int flags, ...) {
    void* to = nullptr;  // where MREMAP_FIXED moves the pages
    if (flags & MREMAP_FIXED) {
        va_list rest;
        va_start(rest, flags);
        to = va_arg(rest, void*);
        va_end(rest);
    }
    void* const moved = __real_mremap(at, size, newSize, flags, to);
    if (tracking && moved != MAP_FAILED) {
        unmapped(address(at), pageEnd(at, size));
        unmapped(address(moved), pageEnd(moved, newSize));  // MREMAP_FIXED unmaps what was there
        mapped(moved, newSize);
    }
    return moved;
}
extern "C" int __real_munmap(void*, size_t);
extern "C" int __wrap_munmap(void* at, size_t size) {
    if (tracking) unmapped(address(at), pageEnd(at, size));
    return __real_munmap(at, size);
}

void saveTaskState() {
    sections[0] = {__start_checker_state_bss, __stop_checker_state_bss, {}};
    sections[1] = {__start_checker_state_data, __stop_checker_state_data, {}};
    for (Section& s : sections) {
        // An absent section (a task without such globals) has no bounds.
        s.saved.resize(s.start == nullptr ? 0 : static_cast<size_t>(s.stop - s.start));
        copyBytes(s.saved.data(), s.start, s.saved.size());
    }
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
}

void taskRunStarts() {
    blockCount = mapCount = 0;
    tracking = true;
}

void restoreTaskState() {
    tracking = false;
    for (size_t i = 0; i < mapCount; ++i)
        __real_munmap(reinterpret_cast<void*>(maps[i].start), maps[i].end - maps[i].start);
    for (size_t i = 0; i < blockCount; ++i)
        if (heldByTask(blocks[i].at)) ::operator delete(const_cast<void*>(blocks[i].at));
    for (Section& s : sections) copyBytes(s.start, s.saved.data(), s.saved.size());
}
