// libkesra.so is assembled from the static libraries of every folder; this file only gives
// the shared library a translation unit of its own.
extern "C" const char* kesra_library_name() {
    return "kesra";
}
