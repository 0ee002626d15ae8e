// The host's heap figures for the atlas's memory columns: the bytes the game holds through
// operator new (counted by the host's own operator new and delete, so the C allocations of the
// GL driver and the other C libraries are not in it) and the bytes glibc's allocator has handed
// out in all, from its own counters. A build with the sanitizers keeps their operator new and
// counts nothing.
#pragma once

#include <cstddef>

namespace hostheap {

// Whether the game's bytes are counted in this build.
bool counting();
// The bytes allocated through operator new and not yet deleted (0 when not counting).
std::size_t gameBytes();
// The bytes in use by glibc's allocator (every arena and the mapped blocks).
std::size_t mallocBytes();

}  // namespace hostheap
