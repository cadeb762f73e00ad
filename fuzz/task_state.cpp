// A task's globals as they were before the first run, put back after each:
// the fuzz targets that run a frame checker of any task (output_properties)
// can't know its globals. What a run allocated and the globals still point
// to (a GrowArray's mapping, a vector's block) is given back first, so that
// runs don't pile up memory. The mappings are seen through the linker's
// --wrap of mmap, mremap and munmap, the heap blocks through the
// sanitizer's allocation hooks; a block is given back with operator
// delete, which the run (fuzz/run.py) lets free a malloc'd one too.
#include "task_state.h"

#pragma clang section bss = "" data = ""

#include <cstdint>
#include <new>
#include <cstring>
#include <sanitizer/allocator_interface.h>
#include <sys/mman.h>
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
Block maps[256];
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
    if (tracking && made != MAP_FAILED) note(maps, mapCount, 256, made, size);
    return made;
}
extern "C" void* __real_mremap(void*, size_t, size_t, int, ...);
extern "C" void* __wrap_mremap(void* at, size_t size, size_t newSize, int flags, ...) {
    void* const moved = __real_mremap(at, size, newSize, flags);
    if (tracking && moved != MAP_FAILED) {
        forget(maps, mapCount, at);
        note(maps, mapCount, 256, moved, newSize);
    }
    return moved;
}
extern "C" int __real_munmap(void*, size_t);
extern "C" int __wrap_munmap(void* at, size_t size) {
    if (tracking) forget(maps, mapCount, at);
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
        if (heldByTask(maps[i].at)) __real_munmap(const_cast<void*>(maps[i].at), maps[i].size);
    for (size_t i = 0; i < blockCount; ++i)
        if (heldByTask(blocks[i].at)) ::operator delete(const_cast<void*>(blocks[i].at));
    for (Section& s : sections) copyBytes(s.start, s.saved.data(), s.saved.size());
}
