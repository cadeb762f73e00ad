// A checker whose growing array has other mappings beside it: before each
// growth a page is mapped where the system chooses (new mappings go below
// the last ones, where the array's new room will be carved out of a
// larger one), and after it a page right after the array's room (so that
// growing in place is refused and the array moves). Each page holds a
// pattern. The array is filled with the test input's count of values;
// then every value and every page is checked: a growth that unmaps or
// writes what isn't the array's shows (a page unmapped faults). Linux
// only; built for the tests.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "text_file.h"

namespace {
GrowArray<int> values;
constexpr int mostPages = 256;
unsigned char* pages[mostPages];
int pageCount = 0;

void mapPage(void* where) {
    if (pageCount == mostPages) return;
    const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* const page = mmap(where, size, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | (where ? MAP_FIXED_NOREPLACE : 0), -1, 0);
    if (page == MAP_FAILED || (where != nullptr && page != where)) return;  // taken: no page
    memset(page, 0xa0 + pageCount % 32, size);
    pages[pageCount++] = static_cast<unsigned char*>(page);
}
}  // namespace

int InputChecker::check() {
    const int count = readIntUnchecked(inputFile, 0, 1 << 26, "count");
    for (int i = 0; i < count; ++i) {
        if (values.size == values.capacity) {
            mapPage(nullptr);
            values.grow();
            mapPage(values.data + values.capacity);
        }
        values.push(i * 7);
    }
    int wrong = 0;
    for (int i = 0; i < count; ++i) wrong += values[static_cast<size_t>(i)] != i * 7;
    const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    int spoilt = 0;
    for (int k = 0; k < pageCount; ++k)
        for (size_t b = 0; b < size; ++b) spoilt += pages[k][b] != 0xa0 + k % 32;
    if (pageCount == 0) judgeError("no page could be mapped beside the array");
    reject("Wrong answer: %d values, %d wrong; %d bytes spoilt beside them.", count, wrong,
           spoilt);
}
