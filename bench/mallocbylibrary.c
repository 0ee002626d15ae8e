// A preloaded library that tells whose the allocator's bytes in use are: the live malloc bytes
// of each shared object, printed to stderr each time the program calls mallinfo2 (the host
// calls it where the atlas reads the allocator's total, host/heapcount.cpp), one line per
// object: "mallocby CALL LIVE_kB PEAK_kB OBJECT". Only a program named "kesra" is traced, so
// that the atlas's servers run under it untouched:
//
//   LD_PRELOAD=build/bench/libmallocbylibrary.so tools/atlas.sh OUT --only NAME --no-sheets
//
// A block of 64 KiB or more goes to the first caller, walking up the stack, in neither libc,
// libstdc++, the unwinder, this library nor the program (the program's operator new passes a
// library's C++ allocations on); the program when there is none. A smaller block goes to its
// immediate caller ("small: OBJECT"): unwinding every one slowed a run enough to change what
// the GL driver's threads did. Blocks allocated before the first traced one are not counted.
// docs/benchmarks.md ("The atlas's memory") gives what it found.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <execinfo.h>
#include <malloc.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void __libc_free(void*);
extern void* __libc_memalign(size_t, size_t);

enum { kCapacity = 1 << 23, kObjects = 64, kCache = 1 << 14, kLarge = 65536 };

// The live blocks: an open-addressing table keyed by address (linear probing), under `lock`.
typedef struct {
    uintptr_t block;
    uint64_t size : 48, object : 16;
} Slot;
static Slot* table;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static int64_t live[kObjects];
static int64_t peak[kObjects];

// The objects' names, under `namesLock` (never held while allocating or unwinding).
static char names[kObjects][200];
static int objects;
static pthread_mutex_t namesLock = PTHREAD_MUTEX_INITIALIZER;

// Caches of an address's object: (address << 16) | value, read and written atomically.
static uint64_t callerCache[kCache];
static uint64_t immediateCache[kCache];

static int enabled;
static int ready;
static pthread_once_t once = PTHREAD_ONCE_INIT;
static __thread int inside __attribute__((tls_model("initial-exec")));

__attribute__((constructor)) static void decide(void) {
    char exe[512];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return;
    exe[n] = 0;
    const char* base = strrchr(exe, '/');
    enabled = base && strcmp(base + 1, "kesra") == 0;
}

static unsigned slotOf(uintptr_t block) {
    return (unsigned)((block >> 4) * 0x9E3779B97F4A7C15ull >> 41) & (kCapacity - 1);
}

static unsigned cacheSlot(uintptr_t address) {
    return (unsigned)((address >> 2) * 2654435761u) & (kCache - 1);
}

static int objectNamed(const char* name) {
    pthread_mutex_lock(&namesLock);
    int found = -1;
    for (int i = 0; i < objects && found < 0; ++i)
        if (strcmp(names[i], name) == 0) found = i;
    if (found < 0 && objects < kObjects) {
        strncpy(names[objects], name, sizeof names[0] - 1);
        found = objects++;
    }
    pthread_mutex_unlock(&namesLock);
    return found < 0 ? 0 : found;
}

static const char* fileOf(void* address) {
    Dl_info info;
    return dladdr(address, &info) && info.dli_fname ? info.dli_fname : "?";
}

static int isProgram(const char* file) {
    return strstr(file, "/kesra") && !strstr(file, ".so");
}

static int passesOn(const char* file) {
    return strstr(file, "libc.so") || strstr(file, "libstdc++") || strstr(file, "libgcc_s") ||
           strstr(file, "mallocbylibrary") || isProgram(file);
}

// The first caller up the stack that does not pass the allocation on; 0 (the program) when
// none does. Called with no lock held: the unwinder and dladdr take the loader's locks.
static int largeBlockObject(void) {
    void* frames[10];
    const int n = backtrace(frames, 10);
    for (int i = 1; i < n; ++i) {
        const uintptr_t address = (uintptr_t)frames[i];
        uint64_t* cached = &callerCache[cacheSlot(address)];
        const uint64_t entry = __atomic_load_n(cached, __ATOMIC_RELAXED);
        int object;  // -1: passes the allocation on
        if (entry && entry >> 16 == address) {
            object = (int)(entry & 0xFFFF) - 1;
        } else {
            const char* file = fileOf(frames[i]);
            object = passesOn(file) ? -1 : objectNamed(file);
            __atomic_store_n(cached, (uint64_t)address << 16 | (uint64_t)(object + 1),
                             __ATOMIC_RELAXED);
        }
        if (object > 0) return object;
    }
    return 0;
}

static int smallBlockObject(void* caller) {
    const uintptr_t address = (uintptr_t)caller;
    uint64_t* cached = &immediateCache[cacheSlot(address)];
    const uint64_t entry = __atomic_load_n(cached, __ATOMIC_RELAXED);
    if (entry && entry >> 16 == address) return (int)(entry & 0xFFFF);
    const char* file = fileOf(caller);
    char name[sizeof names[0]];
    snprintf(name, sizeof name, "small: %s", isProgram(file) ? "(the program)" : file);
    const int object = objectNamed(name);
    __atomic_store_n(cached, (uint64_t)address << 16 | (uint64_t)object, __ATOMIC_RELAXED);
    return object;
}

static void start(void) {
    void* frames[2];
    backtrace(frames, 2);  // loads the unwinder before the first traced block
    table = mmap(NULL, sizeof(Slot) * kCapacity, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    objectNamed("(the program)");
    __atomic_store_n(&ready, table != MAP_FAILED, __ATOMIC_RELEASE);
}

static void forgetLocked(uintptr_t block) {
    unsigned at = slotOf(block);
    while (table[at].block && table[at].block != block) at = (at + 1) & (kCapacity - 1);
    if (!table[at].block) return;
    live[table[at].object] -= (int64_t)table[at].size;
    // Backward-shift deletion keeps every probe chain whole.
    unsigned hole = at;
    for (unsigned next = (at + 1) & (kCapacity - 1); table[next].block;
         next = (next + 1) & (kCapacity - 1)) {
        const unsigned home = slotOf(table[next].block);
        if (((next - home) & (kCapacity - 1)) >= ((next - hole) & (kCapacity - 1))) {
            table[hole] = table[next];
            hole = next;
        }
    }
    table[hole].block = 0;
}

static void record(void* block, void* caller) {
    if (!block || inside || !enabled) return;
    inside = 1;
    pthread_once(&once, start);
    if (__atomic_load_n(&ready, __ATOMIC_ACQUIRE)) {
        const size_t size = malloc_usable_size(block);
        const int object = size >= kLarge ? largeBlockObject() : smallBlockObject(caller);
        pthread_mutex_lock(&lock);
        forgetLocked((uintptr_t)block);
        unsigned at = slotOf((uintptr_t)block);
        while (table[at].block) at = (at + 1) & (kCapacity - 1);
        table[at].block = (uintptr_t)block;
        table[at].size = size;
        table[at].object = (unsigned)object;
        live[object] += (int64_t)size;
        if (live[object] > peak[object]) peak[object] = live[object];
        pthread_mutex_unlock(&lock);
    }
    inside = 0;
}

static void forget(void* block) {
    if (!block || !enabled || !__atomic_load_n(&ready, __ATOMIC_ACQUIRE)) return;
    pthread_mutex_lock(&lock);
    forgetLocked((uintptr_t)block);
    pthread_mutex_unlock(&lock);
}

// Each entry point records its block under its own caller's address.
#define CALLER __builtin_return_address(0)

static void* traced(void* block, void* caller) {
    record(block, caller);
    return block;
}

void* malloc(size_t size) {
    return traced(__libc_malloc(size), CALLER);
}

void* calloc(size_t count, size_t size) {
    return traced(__libc_calloc(count, size), CALLER);
}

void* realloc(void* old, size_t size) {
    forget(old);
    return traced(__libc_realloc(old, size), CALLER);
}

void free(void* block) {
    forget(block);
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
    return traced(__libc_memalign(alignment, size), CALLER);
}

void* aligned_alloc(size_t alignment, size_t size) {
    return traced(__libc_memalign(alignment, size), CALLER);
}

void* valloc(size_t size) {
    return traced(__libc_memalign((size_t)sysconf(_SC_PAGESIZE), size), CALLER);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    void* block = traced(__libc_memalign(alignment, size), CALLER);
    if (!block) return 12;  // ENOMEM
    *out = block;
    return 0;
}

struct mallinfo2 mallinfo2(void) {
    static int calls;
    struct mallinfo2 (*real)(void) = (struct mallinfo2(*)(void))dlsym(RTLD_NEXT, "mallinfo2");
    inside = 1;  // what the printing allocates is not traced (the lock is held)
    pthread_mutex_lock(&lock);
    ++calls;
    for (int i = 0; i < objects; ++i)
        fprintf(stderr, "mallocby %d %lld %lld %s\n", calls, (long long)(live[i] / 1024),
                (long long)(peak[i] / 1024), names[i]);
    pthread_mutex_unlock(&lock);
    inside = 0;
    return real();
}
