/*
 * Checks which entry names may be joined to a folder without leading out of it, with both slashes
 * counted as separators.
 */
#include "qar/base/entryname.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Qar::EntryName;

// The one rule shared by pack entries, the resource file list and the file downloader.
TEST(EntryName, StaysInsideTheFolderItIsJoinedTo) {
    struct Case {
        std::string name;
        bool inside;
    };
    // A ".." component is refused even where the path would end inside, as in "a/..". The names
    // with a NUL need an explicit length, or the string would stop at it.
    for (const Case& c : std::vector<Case>{
             {"ui/a.png", true},
             {"a..b/c..", true},
             {"./a", true},
             {"x\\y.txt", true},
             {"", false},
             {"/etc/passwd", false},
             {"\\share\\x", false},
             {"..", false},
             {"../a", false},
             {"a/..", false},
             {"a/../../b", false},
             {"a\\..\\b", false},
             {"a/..\\b", false},
             {std::string("a\0/../../b", 10), false},
             {std::string("ok.png\0", 7), false},
         }) {
        EXPECT_EQ(EntryName::staysInside(c.name), c.inside) << c.name;
    }
}

}  // namespace
