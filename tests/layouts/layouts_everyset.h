// Layout files in which every set N from 1 to a bound is present, named "set_N", with what
// every factory reads (a picture, button states, text, font, colour, size): whatever kind a
// class builds from set N, the element bears the name "set_N". The files know nothing of the
// layouts, so a test that reaches an element through its getters and reads its name tells
// which set the class built it from, against the set the test expects.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/fileutils.h"
#include "layouts_fixture.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace layoutstest {

// One folder per test process: CTest runs the tests of this file side by side, and one test's
// files must not be rewritten while another reads them.
inline const std::string kEverySet =
    ::testing::TempDir() + "layouts_everyset_" + std::to_string(::getpid()) + "/";

// Writes uis/<fileName> with the sets 1 to `sets` into kEverySet, with the keyed files' sheet.
inline void writeEverySetFile(const std::string& fileName, int sets) {
    ASSERT_TRUE(engine::FileUtils::createDirectories(kEverySet + "uis"));
    {
        std::ifstream sheet(kKeyed + "uis/sheet.png", std::ios::binary);
        std::ofstream copy(kEverySet + "uis/sheet.png", std::ios::binary);
        copy << sheet.rdbuf();
    }
    std::ofstream file(kEverySet + "uis/" + fileName);
    file << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ui>\n"
         << "  <attributes width=\"640\" height=\"960\" x=\"0\" y=\"0\">\n";
    for (int n = 1; n <= sets; ++n) {
        file << "    <Container attributeName=\"uiConfig_" << n << "\" name=\"set_" << n
             << "\" x=\"" << 3 * n << "\" y=\"" << 2 * n
             << "\" width=\"16\" height=\"16\" assetsID=\"red.png\" upStateAssetsID=\"red.png\""
             << " downStateAssetsID=\"green.png\" text=\"" << n
             << "\" fontSize=\"12\" fontName=\"none.fnt\" textAlign=\"left\" charGap=\"0\""
             << " color=\"4278190335\"/>\n";
    }
    file << "  </attributes>\n  <frames image=\"sheet.png\">\n"
         << "    <frame name=\"red.png\" textureID=\"1\" x=\"0\" y=\"0\" width=\"16\" height=\"16\""
         << " offsetX=\"0\" offsetY=\"0\" originalWidth=\"16\" originalHeight=\"16\"/>\n"
         << "    <frame name=\"green.png\" textureID=\"1\" x=\"16\" y=\"0\" width=\"16\""
         << " height=\"16\" offsetX=\"0\" offsetY=\"0\" originalWidth=\"16\""
         << " originalHeight=\"16\"/>\n  </frames>\n</ui>\n";
    ASSERT_TRUE(file.good()) << fileName;
}

// An element reached from a built top node, and the set that must have built it. A copy row
// calls one of the class's copy operations: the copy must be free-standing as well.
struct SetRow {
    const char* what;
    nak2000::NAK_UISprite* (*find)(nak2000::NAK_UINode* top);
    int set;
    bool copy = false;
};

// One class of a table: the file it builds from at a window height of 960, how to build it
// and its rows.
struct SetTable {
    const char* file;
    nak2000::NAK_UINode* (*create)();
    std::vector<SetRow> rows;
};

// The getters are typed after the class; `path` is what follows "top->".
#define LAYOUT_SET(Class, path, set)                                                          \
    layoutstest::SetRow {                                                                     \
#Class "::" #path,                                                                    \
            [](nak2000::NAK_UINode *                                                          \
               top) -> nak2000::NAK_UISprite* { return static_cast<Class*>(top)->path; }, set \
    }
#define LAYOUT_COPY(Class, factory, set)                                                         \
    layoutstest::SetRow {                                                                        \
#Class "::" #factory "()",                                                               \
            [](nak2000::NAK_UINode *                                                             \
               top) -> nak2000::NAK_UISprite* { return static_cast<Class*>(top)->factory(); },   \
                                                                                            set, \
                                                                                            true \
    }
#define LAYOUT_CLASS(Class, file, ...)                                             \
    layoutstest::SetTable {                                                        \
        file, [] { return static_cast<nak2000::NAK_UINode*>(Class::create()); }, { \
            __VA_ARGS__                                                            \
        }                                                                          \
    }
// The kind of an element, as its getter's type says.
#define LAYOUT_KIND(Class, getter, Type)                                            \
    static_assert(std::is_same_v<decltype(std::declval<Class&>().getter()), Type*>, \
                  #Class "::" #getter " gives a " #Type)

// Builds every class of the table from its every-set file at a window height of 960 and
// checks each row's element by its name.
inline void expectSets(const std::vector<SetTable>& tables) {
    useHeight(960);
    for (const SetTable& table : tables) writeEverySetFile(table.file, 1300);
    engine::FileUtils::getInstance()->setSearchPaths({kEverySet, kSamples});
    for (const SetTable& table : tables) {
        nak2000::NAK_UINode* top = nullptr;
        logOf([&] { top = table.create(); });
        ASSERT_NE(top, nullptr) << table.file;
        ASSERT_GT(top->getChildrenCount(), 0) << table.file << " built nothing";
        for (const SetRow& row : table.rows) {
            nak2000::NAK_UISprite* element = nullptr;
            logOf([&] { element = row.find(top); });
            ASSERT_NE(element, nullptr) << row.what;
            EXPECT_EQ(element->getUIName(), "set_" + std::to_string(row.set)) << row.what;
            if (row.copy) {
                engine::Node* node = nak2000::NAK_UISprite::nodeOf(element);
                ASSERT_NE(node, nullptr) << row.what;
                EXPECT_EQ(node->getParent(), nullptr) << row.what << " is added somewhere";
                nak2000::NAK_UISprite* again = nullptr;
                logOf([&] { again = row.find(top); });
                EXPECT_NE(again, element) << row.what << " gives the same copy twice";
            }
        }
    }
}

// The file each operation of a class names at the window heights 960 and 1136.
struct FileRow {
    const char* what;
    std::string (*fileName)();
    const char* at960;
    const char* at1136;
};

#define LAYOUT_FILES(Class, at960, at1136)        \
    layoutstest::FileRow {                        \
#Class, &Class::uiFileName, at960, at1136 \
    }

inline void expectFiles(const std::vector<FileRow>& rows) {
    for (const FileRow& row : rows) {
        useHeight(960);
        EXPECT_EQ(row.fileName(), row.at960) << row.what;
        useHeight(1136);
        EXPECT_EQ(row.fileName(), row.at1136) << row.what;
    }
    useHeight(960);
}

}  // namespace layoutstest
