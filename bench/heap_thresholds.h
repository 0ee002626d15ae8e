// Fixed malloc thresholds for the benchmarks whose work allocates and frees large blocks.
//
// zlib's state (a few hundred KiB a call) and a parsed layout's nodes are allocated and freed
// on every pass. With glibc's default thresholds those blocks are mapped and unmapped, or the
// heap top trimmed and refaulted, each time, and whether that happens depends on which
// benchmark ran before (glibc raises its mmap threshold as it sees blocks freed). Thresholds
// set once, before any benchmark, keep those blocks in the heap for both sides of a ratio, so
// a benchmark measures the same whether it runs alone or after the others.
#pragma once

#include <malloc.h>

namespace benchheap {

inline const bool kHeapThresholdsSet = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    return true;
}();

}  // namespace benchheap
