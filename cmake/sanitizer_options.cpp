// The AddressSanitizer options every program of the sanitized build starts with, however it is
// run (CTest, a script, by hand); ASAN_OPTIONS given to a program adds to them and wins.
//
// intercept_tls_get_addr=0: GCC 12's run-time misreads the bounds of some dynamic TLS blocks
// (a block 16 bytes past a page boundary taken for glibc's older layout), and the leak check's
// scan of those garbage bounds crashed its tracer or ran until the time limit
// (docs/sanitizers.md). Those blocks are not scanned; the stacks, the static TLS, the globals
// and the heap still are.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
