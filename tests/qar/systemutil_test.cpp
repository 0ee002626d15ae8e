#include "qar/base/systemutil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

std::string unhex(const std::string& hex) {
    std::string out;
    if (hex == "-") return out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

struct Vector {
    std::string input;
    uint32_t crc;
    std::string stream;
};

std::vector<Vector> loadVectors() {
    std::ifstream in(KESRA_TEST_DATA_DIR "/zlib_vectors.txt");
    std::vector<Vector> out;
    std::string input, stream;
    unsigned long crc;
    while (in >> input >> crc >> stream) out.push_back({unhex(input), uint32_t(crc), unhex(stream)});
    return out;
}

TEST(SystemUtil, Crc32AndZlibMatchPythonZlib) {
    auto vectors = loadVectors();
    ASSERT_GE(vectors.size(), 5u);
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.input.size());
        EXPECT_EQ(Qar::SystemUtil::GeneratorCRC32(v.input.data(), v.input.size()), v.crc);
        std::vector<uint8_t> packed;
        ASSERT_TRUE(Qar::SystemUtil::zlibCompress(v.input.data(), v.input.size(), packed));
        EXPECT_EQ(std::string(packed.begin(), packed.end()), v.stream);

        std::string back(v.input.size() + 1, '\0');
        uint32_t size = back.size();
        ASSERT_TRUE(Qar::SystemUtil::zlibUncompress(v.stream.data(), v.stream.size(), &back[0], size));
        EXPECT_EQ(back.substr(0, size), v.input);
    }
}

TEST(SystemUtil, Crc32CheckValue) {
    EXPECT_EQ(Qar::SystemUtil::GeneratorCRC32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Qar::SystemUtil::GeneratorCRC32("", 0), 0u);
}

TEST(SystemUtil, UncompressIntoTooSmallBufferFailsWithFatalLine) {
    std::string input(500, 'x');
    std::vector<uint8_t> packed;
    ASSERT_TRUE(Qar::SystemUtil::zlibCompress(input.data(), input.size(), packed));
    char small[100];
    uint32_t size = sizeof small;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Qar::SystemUtil::zlibUncompress(packed.data(), packed.size(), small, size));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "QAR_FATAL: (Classes/qar/base/systemutil)zlibUncompress 失败\n");
}

TEST(SystemUtil, IncompressibleInputStillCompresses) {
    std::string noise;
    uint32_t x = 12345;
    for (int i = 0; i < 70000; ++i) noise.push_back(char((x = x * 1103515245 + 12345) >> 16));
    std::vector<uint8_t> packed;
    ASSERT_TRUE(Qar::SystemUtil::zlibCompress(noise.data(), noise.size(), packed));
    EXPECT_GT(packed.size(), noise.size());
}

TEST(SystemUtil, ReplaceAllEndsWhenReplacementContainsSearched) {
    struct Case { std::string text, searched, replacement, expected; };
    for (const Case& c : std::vector<Case>{
             {"a b c", " ", "%20", "a%20b%20c"},
             {"aaa", "a", "aa", "aaaaaa"},
             {"none", "x", "y", "none"},
             {"", "a", "b", ""},
         }) {
        std::string text = c.text;
        Qar::SystemUtil::replace_all(text, c.searched, c.replacement);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(SystemUtil, PathsAndNames) {
    EXPECT_EQ(Qar::SystemUtil::replaceSlash("ui/a/b.png"), "ui\\a\\b.png");
    EXPECT_EQ(Qar::SystemUtil::getShortName("a/b/c.txt"), "c.txt");
    EXPECT_EQ(Qar::SystemUtil::getShortName("c.txt"), "c.txt");

    char tmpl[] = "/tmp/kesra-mkdir-XXXXXX";
    std::string root = mkdtemp(tmpl);
    Qar::SystemUtil::makeDir(root + "/x/y/z");
    struct stat st;
    EXPECT_EQ(stat((root + "/x/y").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_NE(stat((root + "/x/y/z").c_str(), &st), 0) << "a last component without '/' is a file name";
    EXPECT_EQ(system(("rm -rf " + root).c_str()), 0);
}

}  // namespace
