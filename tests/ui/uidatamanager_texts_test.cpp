// Tips panels in a parent container, and the random role names and loading-screen heroes and
// tips drawn with a seeded lrand48, against data/uidata/expected.py, which draws them from
// the same fixture tables with its own generator; also tables without rows of a kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/base/ref.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/tipspanelhooks.h"
#include "ui/uidatamanager.h"
#include "ui/uidatamanager_fixture.h"

namespace {

using namespace nak2000;
using uidatatest::FixtureTables;

// One word per line of expected.py's answer to the query; "-" stands for an empty text.
std::vector<std::string> expected(const std::string& query) {
    std::vector<std::string> out;
    for (const auto& row : naktest::pythonTable("../ui/data/uidata/expected.py", query))
        out.push_back(row[0] == "-" ? "" : row[0]);
    return out;
}

class UIDataTextsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

// --- random texts ---

TEST_F(UIDataTextsTest, RoleNamesJoinARandomFirstAndSecondPart) {
    FixtureTables tables;
    for (long seed : {7L, 12345L}) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> names = expected("names " + std::to_string(seed) + " 12");
        ASSERT_EQ(names.size(), 12u) << "expected.py did not run";
        srand48(seed);
        for (const std::string& name : names) EXPECT_EQ(tables.data->getRandomUserName(), name);
    }
}

TEST_F(UIDataTextsTest, ATableWithoutSecondPartsGivesFirstPartsOnly) {
    FixtureTables tables(false);
    // The fixture's name rows with every second part left empty.
    std::string content = uidatatest::readFixture("playername.txt");
    std::string firstOnly;
    size_t lineStart = 0;
    while (lineStart < content.size()) {
        size_t lineEnd = content.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = content.size();
        std::string line = content.substr(lineStart, lineEnd - lineStart);
        const size_t secondTab = line.find('\t', line.find('\t') + 1);
        if (secondTab != std::string::npos) line.erase(secondTab);
        firstOnly += line + "\n";
        lineStart = lineEnd + 1;
    }
    tables.tables->parseTXTData("playername.txt", firstOnly);
    const std::vector<std::string> names = expected("names 99 40 first-only");
    ASSERT_EQ(names.size(), 40u) << "expected.py did not run";
    srand48(99);
    // The first-part count stays the table's: no name falls outside the rows.
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(tables.data->getRandomUserName(), name);
    }
}

TEST_F(UIDataTextsTest, LoadingHeroesAndTipsComeFromTheirOwnRows) {
    FixtureTables tables;
    const std::vector<std::string> heroes = expected("heroes 3 10");
    const std::vector<std::string> tips = expected("tips 5 10");
    ASSERT_EQ(heroes.size(), 10u) << "expected.py did not run";
    ASSERT_EQ(tips.size(), 10u);
    srand48(3);
    for (const std::string& hero : heroes)
        EXPECT_EQ(tables.data->getPreBattleRandomHero(), std::stoi(hero));
    srand48(5);
    for (const std::string& tip : tips) {
        const std::string drawn = tables.data->getPreBattleRandomTip();
        EXPECT_EQ(drawn, tip);
        EXPECT_EQ(drawn.rfind("Tip_", 0), 0u);  // never a hero row
    }
}

TEST_F(UIDataTextsTest, EmptyTablesGiveEmptyTextsAndNoHero) {
    FixtureTables tables(false);
    srand48(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tables.data->getRandomUserName(), "");
        EXPECT_EQ(tables.data->getPreBattleRandomHero(), 0);
        EXPECT_EQ(tables.data->getPreBattleRandomTip(), "");
    }
    // Hero rows without tip rows: heroes are drawn, tips stay empty.
    tables.tables->parseTXTData("battlePreload.txt", "h\nh\nh\n1\t1\t1001\n");
    EXPECT_EQ(tables.data->getPreBattleRandomHero(), 1001);
    EXPECT_EQ(tables.data->getPreBattleRandomTip(), "");
}

// --- tips panels ---

// A panel as the tips layout has it: the name and description labels inside a container.
NAK_UIContainer* makePanel() {
    NAK_UIContainer* panel = NAK_UIContainer::create();
    for (const char* name : {"txt_itemname", "txt_itemtips"}) {
        NAK_Label* label = NAK_Label::create();
        label->setUIName(name);
        panel->addChild(label);
    }
    return panel;
}

std::string labelText(NAK_UIContainer* panel, const std::string& name) {
    NAK_Label* label = panel->getChildLabelByName(name);
    return label ? label->getString() : "<none>";
}

// Makes the fixture's panels in place of the tips layout, counting them.
struct PanelMaker : TipsPanelHooks {
    PanelMaker() { TipsPanelHooks::install(this); }
    ~PanelMaker() override { TipsPanelHooks::install(nullptr); }
    NAK_UIContainer* createTipsPanel() override {
        ++made;
        return makePanel();
    }
    int made = 0;
};

TEST_F(UIDataTextsTest, ATipsPanelIsMadeOnceAndReusedByName) {
    FixtureTables tables;
    PanelMaker maker;
    const int& made = maker.made;
    const Table_Manager* rows = Table_Manager::getInstance();
    NAK_UIContainer* parent = NAK_UIContainer::create();

    tables.data->showHeroTips(rows->getTable_heroInfo(1001), parent, engine::Point(10, 20), "");
    tables.data->hideTips(parent, "");
    tables.data->showHeroTips(rows->getTable_heroInfo(1002), parent, engine::Point(30, 40), "");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(parent->getChildrenCount(), 1);
    NAK_UIContainer* panel = parent->getChildContainerByName("itemtips");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->getPositionX(), 30);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 40);
    EXPECT_EQ(labelText(panel, "txt_itemname"), "Knight");
    EXPECT_EQ(labelText(panel, "txt_itemtips"), "Holds_the_line");

    tables.data->showItemTips(rows->getTable_item(3001), parent, engine::Point(1, 2), "sword");
    EXPECT_EQ(made, 2);
    NAK_UIContainer* swordPanel = parent->getChildContainerByName("sword");
    ASSERT_NE(swordPanel, nullptr);
    EXPECT_EQ(labelText(swordPanel, "txt_itemname"), "Sword");
    EXPECT_EQ(labelText(swordPanel, "txt_itemtips"), "A_sharp_sword");

    tables.data->hideTips(parent, "sword");
    EXPECT_FALSE(swordPanel->isVisible());
    EXPECT_TRUE(panel->isVisible());
    tables.data->hideTips(parent, "nothing");  // no such panel: nothing
    tables.data->hideTips(nullptr, "");
}

TEST_F(UIDataTextsTest, NoPanelWithoutParentRowOrMaker) {
    FixtureTables tables;
    const Table_heroInfo* row = Table_Manager::getInstance()->getTable_heroInfo(1001);
    NAK_UIContainer* parent = NAK_UIContainer::create();
    tables.data->showHeroTips(row, parent, engine::Point(0, 0), "");  // no maker yet
    EXPECT_EQ(parent->getChildrenCount(), 0);
    PanelMaker maker;
    tables.data->showHeroTips(nullptr, parent, engine::Point(0, 0), "");
    tables.data->showItemTips(nullptr, parent, engine::Point(0, 0), "");
    tables.data->showHeroTips(row, nullptr, engine::Point(0, 0), "");
    EXPECT_EQ(parent->getChildrenCount(), 0);
}

TEST_F(UIDataTextsTest, TheTipsSizeIsFixed) {
    EXPECT_FLOAT_EQ(UIDataManager::getTipsSize().width, 283);
    EXPECT_FLOAT_EQ(UIDataManager::getTipsSize().height, 148);
}

}  // namespace
