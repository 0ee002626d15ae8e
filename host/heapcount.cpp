/*
 * Keeps a running byte count of the blocks handed out by the global operator new and reads glibc's
 * own totals beside it. The operators at the end forward to take or takeAligned, directly or
 * through the throwing loops, and the deletes forward to give; these three helpers adjust one
 * shared atomic counter. In an address-sanitizer build the helpers and operators drop out, so the
 * counter stays at 0.
 */
#include "host/heapcount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KESRA_HOST_COUNTS_HEAP 0
#else
#define KESRA_HOST_COUNTS_HEAP 1
#endif

namespace hostheap {

namespace {

// Constant-initialized, so an operator new called from a static constructor before main finds it
// ready. Relaxed order is enough: it is a plain tally that orders no other memory.
std::atomic<std::size_t> gLive{0};

}  // namespace

bool counting() {
    return KESRA_HOST_COUNTS_HEAP != 0;
}

std::size_t gameBytes() {
    return gLive.load(std::memory_order_relaxed);
}

std::size_t mallocBytes() {
    // mallinfo2 has size_t fields, where the older mallinfo has int ones that wrap on large heaps.
    // Mapped blocks are reported apart from the arenas' bytes, hence the sum.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

#if KESRA_HOST_COUNTS_HEAP
namespace {

void* take(std::size_t size) {
    // malloc(0) may return null, which the throwing operators would take for exhausted memory, so
    // a zero size asks for one byte.
    void* block = std::malloc(size ? size : 1);
    if (block == nullptr) return nullptr;
    // The usable size is counted, not the requested one: give has only the pointer and must
    // subtract the same figure.
    gLive.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
    return block;
}

void* takeAligned(std::size_t size, std::size_t alignment) {
    // posix_memalign refuses an alignment smaller than a pointer, so 4 becomes 8 on a 64-bit
    // machine.
    if (alignment < sizeof(void*)) alignment = sizeof(void*);
    void* block = nullptr;
    if (posix_memalign(&block, alignment, size ? size : 1) != 0) return nullptr;
    gLive.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
    return block;
}

void give(void* block) {
    if (block == nullptr) return;
    // The size has to be read before the block is freed. free takes blocks from both malloc and
    // posix_memalign, so one function serves the plain and the aligned deletes.
    gLive.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

void* takeOrThrow(std::size_t size) {
    for (;;) {
        if (void* block = take(size)) return block;
        // The handler may release memory, after which the loop tries again; it may also throw or
        // remove itself. With no handler installed the loop ends in bad_alloc.
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* takeAlignedOrThrow(std::size_t size, std::size_t alignment) {
    for (;;) {
        if (void* block = takeAligned(size, alignment)) return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

}  // namespace
#endif

}  // namespace hostheap

#if KESRA_HOST_COUNTS_HEAP
// The replaceable global allocation functions, every form, over malloc with the count kept.
void* operator new(std::size_t size) {
    return hostheap::takeOrThrow(size);
}
void* operator new[](std::size_t size) {
    return hostheap::takeOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // One attempt, with null on failure; the new-handler loop is not entered.
    return hostheap::take(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return hostheap::take(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return hostheap::takeAlignedOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return hostheap::takeAlignedOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return hostheap::takeAligned(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return hostheap::takeAligned(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept {
    hostheap::give(block);
}
void operator delete[](void* block) noexcept {
    hostheap::give(block);
}
void operator delete(void* block, std::size_t) noexcept {
    // The size passed in is ignored, since give asks the allocator for it.
    hostheap::give(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    hostheap::give(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    hostheap::give(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    hostheap::give(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    hostheap::give(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    hostheap::give(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    hostheap::give(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    hostheap::give(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    hostheap::give(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    hostheap::give(block);
}
#endif
