#include "engine/animation/animationfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::AnimationFile;

void putU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A file of `size` bytes: one string "Node", no timelines, and a chain of `levels` nodes, each
// a bare node whose child count is as large as the bytes after it allow (17 bytes per child),
// the rest zero. Every level is within the length check; the chain is deeper than allowed.
std::vector<uint8_t> hostileChain(std::size_t size, int levels) {
    std::vector<uint8_t> out = {'K', 'A', 'N', 'M'};
    putU16(out, 1);  // version
    putU16(out, 0);  // reserved
    putU32(out, 1);  // strings
    putU16(out, 4);
    out.insert(out.end(), {'N', 'o', 'd', 'e'});
    putU32(out, 0);           // timelines
    putU32(out, 0xFFFFFFFF);  // no auto-play
    for (int level = 0; level < levels; ++level) {
        putU32(out, 0);    // class name "Node"
        out.push_back(0);  // no member
        putU32(out, 0);    // properties
        putU32(out, 0);    // animated properties
        std::size_t left = size - out.size() - 4;
        putU32(out, static_cast<uint32_t>(left / 17));
    }
    out.resize(size, 0);
    return out;
}

// The resident-independent limit the child runs under: what the process maps now plus `extra`
// (unused in the sanitized builds, which skip the limited child).
[[maybe_unused]] rlim_t mappedNowPlus(std::size_t extra) {
    std::ifstream status("/proc/self/status");
    std::string key;
    std::size_t kib = 0;
    while (status >> key) {
        if (key == "VmSize:") {
            status >> kib;
            break;
        }
    }
    return static_cast<rlim_t>(kib) * 1024 + extra;
}

TEST(AnimationFile, ADeepChainOfLargeChildCountsIsRefusedWithinMemoryNearItsSize) {
    const std::vector<uint8_t> bytes = hostileChain(4u << 20, AnimationFile::kMaxDepth + 2);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers reserve their own address space; only the refusal is checked there.
    AnimationFile file;
    std::string error;
    EXPECT_FALSE(file.parse(bytes.data(), bytes.size(), &error));
    EXPECT_EQ(error.rfind("nodes nested too deep", 0), 0u) << error;
#else
    // In a child limited to 256 MiB more than it maps already: asking for a child list of the
    // claimed size at every level would need gigabytes and end the child.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{mappedNowPlus(256u << 20), RLIM_INFINITY};
        limit.rlim_max = limit.rlim_cur;
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
        AnimationFile file;
        std::string error;
        bool read = file.parse(bytes.data(), bytes.size(), &error);
        _exit(!read && error.rfind("nodes nested too deep", 0) == 0 ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the reader ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

TEST(AnimationFile, AChainWithinTheDepthAndItsClaimedChildrenPresentIsRead) {
    // Three levels, each with one child, the last with none: the children are all read.
    std::vector<uint8_t> out = {'K', 'A', 'N', 'M'};
    putU16(out, 1);
    putU16(out, 0);
    putU32(out, 1);
    putU16(out, 4);
    out.insert(out.end(), {'N', 'o', 'd', 'e'});
    putU32(out, 0);
    putU32(out, 0xFFFFFFFF);
    for (int level = 0; level < 3; ++level) {
        putU32(out, 0);
        out.push_back(0);
        putU32(out, 0);
        putU32(out, 0);
        putU32(out, level < 2 ? 1 : 0);
    }
    AnimationFile file;
    std::string error;
    ASSERT_TRUE(file.parse(out.data(), out.size(), &error)) << error;
    ASSERT_EQ(file.root.children.size(), 1u);
    ASSERT_EQ(file.root.children[0].children.size(), 1u);
    EXPECT_TRUE(file.root.children[0].children[0].children.empty());
    EXPECT_EQ(file.root.children[0].children[0].className, "Node");

    // The middle node claiming two children where the file holds one is refused.
    out[out.size() - 17 - 4] = 2;
    EXPECT_FALSE(file.parse(out.data(), out.size(), &error));
}

}  // namespace
