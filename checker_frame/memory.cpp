// The checkers' growing arrays.
#include "text_file.h"

#include "platform.h"

// The platform's memory (platform.cpp): on Linux, pages remapped as the
// array grows, never copied.
void* growArray(void* data, size_t bytes, size_t newBytes) {
    void* const grown = platform::growMemory(data, bytes, newBytes);
    if (grown == nullptr) judgeError("out of memory");
    return grown;
}
