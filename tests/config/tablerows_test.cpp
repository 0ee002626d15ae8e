/*
 * Checks the table layouts, the row parsers and the row lists of the config code against each
 * other. The layout array drives the broad tests: each entry supplies a file name, a list key, a
 * column string and its key columns, from which a data line is built, parsed through the manager
 * and looked up again. The narrower tests parse literal lines and compare single fields, then pin
 * down how cells turn into ints and how a list finds a row by number or by text.
 */
#include "config/tablerows.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "config/celltext.h"
#include "config/table_manager.h"
#include "config/tableinfo.h"

namespace {

// A data line for table `info`: int column k holds 100 * k, text column k "t<k>", except
// the key columns, which hold `key` (and `key` + 1 for the second part of a two-part key).
std::string lineFor(const TableInfo& info, int key) {
    // The column string has one character per column, so its length is the cell count. A table
    // with columns "is", key columns 1 and 0, and key 7 gives "7", a tab, "t2".
    std::string line;
    for (size_t at = 0; at < std::strlen(info.columns); ++at) {
        // Key columns count from 1 and 0 stands for no second key, so the counter must start at 1;
        // from 0, the first cell of a one-key table would match the empty second slot.
        int column = static_cast<int>(at) + 1;
        if (at > 0) line += '\t';
        if (column == info.keyColumns[0])
            line += std::to_string(key);
        else if (column == info.keyColumns[1])
            line += std::to_string(key + 1);
        else if (info.columns[at] == 'i')
            line += std::to_string(100 * column);
        else
            line += "t" + std::to_string(column);
    }
    return line;
}

}  // namespace

TEST(TableRows, SixtyOneTablesInTheByteOrderOfTheirNames) {
    ASSERT_EQ(kTableCount, 61);
    for (int table = 0; table < kTableCount; ++table) {
        const TableInfo& info = TableInfo::kTables[table];
        EXPECT_EQ(TableInfo::indexOfFile(info.fileName), table) << info.name;
        EXPECT_EQ(TableInfo::indexOfListKey(info.listKey), table) << info.name;
        EXPECT_EQ(std::string(info.fileName), std::string(info.name) + ".txt");
        EXPECT_EQ(std::string(info.listKey), "Table_" + std::string(info.name));
        if (table > 0) {
            // Strictly less, so a repeated name fails as well as a misplaced one. The order is by
            // bytes, where capitals come before small letters.
            EXPECT_LT(std::strcmp(TableInfo::kTables[table - 1].name, info.name), 0);
        }
    }
    // Differs from heroInfo.txt only in the case of one letter, so the lookup must be
    // case-sensitive.
    EXPECT_EQ(TableInfo::indexOfFile("heroinfo.txt"), -1);
    EXPECT_EQ(TableInfo::indexOfFile("zzz.txt"), -1);
    EXPECT_EQ(TableInfo::indexOfFile(""), -1);
}

TEST(TableRows, TheColumnCountsOfTheTableOfTables) {
    const std::pair<const char*, size_t> counts[] = {
        {"heroInfo", 41},  {"questMapConfig", 27}, {"item", 18},           {"pvpRobot", 18},
        {"dailytask", 15}, {"chargegift", 14},     {"newPlayerGuide", 13}, {"dialog", 2},
    };
    for (const auto& [name, columns] : counts) {
        int table = TableInfo::indexOfFile(std::string(name) + ".txt");
        // An unknown file gives -1, and the assertion leaves the test before that could be used as
        // an array index.
        ASSERT_GE(table, 0) << name;
        EXPECT_EQ(std::strlen(TableInfo::kTables[table].columns), columns) << name;
    }
}

TEST(TableRows, EveryTableMakesRowsThatItsLookupFinds) {
    Table_Manager tables;
    testing::internal::CaptureStderr();  // upgrateExp echoes its lines
    for (const TableInfo& info : TableInfo::kTables) {
        tables.parseDataLine(info.fileName, lineFor(info, 7));
        tables.parseDataLine(info.fileName, lineFor(info, -2));
    }
    // The capture has to end before another test starts its own, because googletest allows one
    // stderr capture at a time. The text itself is not needed here.
    testing::internal::GetCapturedStderr();
    for (const TableInfo& info : TableInfo::kTables) {
        const TemplateDataList* list = tables.getTemplateDataList(info.listKey);
        ASSERT_NE(list, nullptr) << info.name;
        ASSERT_EQ(list->getTableCount(), 2) << info.name;
        // A two-part table joins its keys with an underscore: key 7 gives "7_8", and key -2 gives
        // "-2_-1", so signs must survive in both parts.
        const bool twoPart = info.keyColumns[1] != 0;
        EXPECT_EQ(list->getTalbeList()[0]->getKeyword(), twoPart ? "7_8" : "7") << info.name;
        EXPECT_EQ(list->getTable(twoPart ? "-2_-1" : "-2"), list->getTalbeList()[1]) << info.name;
        // The numeric lookup must reach the same row object as the text lookup; for two parts,
        // pairKey makes one number out of both.
        EXPECT_EQ(list->find(twoPart ? TemplateDataList::pairKey(7, 8) : 7),
                  list->getTalbeList()[0])
            << info.name;
    }
    EXPECT_NE(tables.getTable_vip(-2), nullptr);
    EXPECT_NE(tables.getTable_newPlayerGuide(-2, -1), nullptr);
}

TEST(TableRows, AHeroRowFillsEveryColumnInOrder) {
    // Eleven cells here, 29 from the loop and one at the end make the 41 columns of heroInfo. From
    // column 12 to 40 each cell holds its own column number, so attackRange being 16 shows that it
    // is read from column 16, and a shift by one would show in the value.
    std::string line = "1001\t关羽\t2\t10\t1\t5\t3\t801\t1:2:3:4:5:6\t11:12\t21";
    for (int column = 12; column <= 40; ++column) line += "\t" + std::to_string(column);
    // The trailing space is deliberate: text cells are kept untrimmed, as the check on tips shows.
    line += "\t武圣 ";
    Table_heroInfo hero;
    hero.parse(line);
    EXPECT_EQ(hero.heroId, 1001);
    EXPECT_EQ(hero.name, "关羽");
    EXPECT_EQ(hero.step, 2);
    EXPECT_EQ(hero.unionId, 10);
    EXPECT_EQ(hero.quality, 5);
    EXPECT_EQ(hero.battleSoundId, 801);
    EXPECT_EQ(hero.equipIds, "1:2:3:4:5:6");
    EXPECT_EQ(hero.unionSkillIds, "11:12");
    EXPECT_EQ(hero.upgradeSkillIds, "21");
    EXPECT_EQ(hero.attackGrowth, 12);
    EXPECT_EQ(hero.attackRange, 16);
    EXPECT_EQ(hero.normalSkillId, 21);
    EXPECT_EQ(hero.skill3Rate, 30);
    EXPECT_EQ(hero.assetsId, 35);
    EXPECT_EQ(hero.midIconId, 40);
    EXPECT_EQ(hero.tips, "武圣 ");
    EXPECT_EQ(hero.getKeyword(), "1001");
}

TEST(TableRows, QuestAndItemRowsKeepTheirSubFormatTexts) {
    Table_questMapConfig quest;
    // Two tabs in a row enclose an empty cell that still takes up a column. If such cells were
    // skipped, waves in column 16 and every later field would move left.
    quest.parse(
        "3001\t黄巾之乱\t1\t6\t3000\t0\t5\t0\t0\t600\t5\tmap_01\t0\t0\t\t101_102_0\t\t1:1001\t"
        "3_7:4_7\t\t11\t12\t1\t1:2:120:30:5\t0\t0\t120_-40");
    EXPECT_EQ(quest.questId, 3001);
    EXPECT_EQ(quest.map, "map_01");
    EXPECT_EQ(quest.waves, "101_102_0");
    EXPECT_EQ(quest.rewardPreview, "1:1001");
    EXPECT_EQ(quest.autoBattleGrids, "3_7:4_7");
    EXPECT_EQ(quest.beginDialogId, 11);
    EXPECT_EQ(quest.nextWaveMode, 1);
    EXPECT_EQ(quest.raceSettings, "1:2:120:30:5");
    EXPECT_EQ(quest.cellPosition, "120_-40");

    Table_item item;
    item.parse(
        "201\t铁剑\t1\t3\t2\t1500\t0\t0\t0\t1000\t1001:0\t10\t2\t9\t8\t7\t锋利\t1_3001:9999_2");
    EXPECT_EQ(item.itemId, 201);
    EXPECT_EQ(item.type, 1);
    EXPECT_EQ(item.useValue, 1500);
    EXPECT_EQ(item.activateHeroIds, "1001:0");
    EXPECT_EQ(item.iconId, 7);
    EXPECT_EQ(item.sources, "1_3001:9999_2");
}

TEST(TableRows, FewerCellsLeaveTheRestAtTheirStartAndMoreAreIgnored) {
    Table_charge charge;
    // Two cells only, so price and productId keep the values the row had when constructed.
    charge.parse("3\t1");
    EXPECT_EQ(charge.id, 3);
    EXPECT_EQ(charge.kind, 1);
    EXPECT_EQ(charge.price, 0);
    EXPECT_EQ(charge.productId, "");
    Table_gang gang;
    gang.parse("1\t2\t3\t4\t5");
    EXPECT_EQ(gang.maxMembers, 3);
    Table_dialog dialog;
    // Here the second cell exists but is empty, unlike the charge line, whose later cells are
    // absent.
    dialog.parse("5\t");
    EXPECT_EQ(dialog.script, "");
    Table_dialog empty;
    empty.parse("");
    EXPECT_EQ(empty.dialogId, 0);
}

TEST(TableRows, TheHeroLevelTableEchoesEveryLineItParses) {
    Table_Manager tables;
    testing::internal::CaptureStderr();
    tables.parseTable_upgrateExp("12\t3400\t120\t80");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kesra: paseTableExp - 12\t3400\t120\t80\n");
    ASSERT_NE(tables.getTable_upgrateExp(12), nullptr);
    EXPECT_EQ(tables.getTable_upgrateExp(12)->defenceFactor, 80);
}

TEST(TableRows, IntCellsReadLikeAtoi) {
    struct Case {
        const char* cell;
        int value;
    };
    // The C standard leaves atoi undefined when the value does not fit, so these cases fix the
    // result: 2147483648 stops at INT_MAX and -2147483649 at INT_MIN. Reading ends at the first
    // character that cannot continue the number, and a sign must touch its digits, hence 0 for "-
    // 5".
    const Case cases[] = {
        {"42", 42},
        {" 42", 42},
        {"\v\f 7", 7},
        {"7a", 7},
        {"", 0},
        {"abc", 0},
        {"-3", -3},
        {"+5", 5},
        {"- 5", 0},
        {"--5", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"1 2", 1},
        {"3.9", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tablecell::CellText::toInt(c.cell), c.value) << '"' << c.cell << '"';
        Table_gang gang;
        // None of the texts contains a tab, so each stays one cell, and a parsed row must agree
        // with the direct conversion.
        gang.parse(std::string(c.cell) + "\t" + c.cell);
        EXPECT_EQ(gang.upgradeExp, c.value) << '"' << c.cell << '"';
    }
}

TEST(TableRows, TheListIndexKeepsTheFirstRowOfARepeatedKey) {
    TemplateDataList list;
    // Keys 9 and 3 appear twice. As value2 stores the push position, the expected 0 for key 9 and
    // 1 for key 3 mean that the rows at 2 and 4 did not replace the earlier ones.
    const int keys[] = {9, 3, 9, 1, 3};
    for (int at = 0; at < 5; ++at) {
        auto* row = new Table_sound;
        row->soundId = keys[at];
        row->value2 = at;
        list.push(row);
    }
    ASSERT_EQ(list.getTableCount(), 5);
    EXPECT_EQ(static_cast<const Table_sound*>(list.find(9))->value2, 0);
    EXPECT_EQ(static_cast<const Table_sound*>(list.find(3))->value2, 1);
    EXPECT_EQ(static_cast<const Table_sound*>(list.find(1))->value2, 3);
    EXPECT_EQ(list.find(2), nullptr);
    EXPECT_EQ(static_cast<const Table_sound*>(list.getTable("3"))->value2, 1);
    // The text lookup compares the keyword as written, so "03" and " 3" miss although both read as
    // the number 3.
    EXPECT_EQ(list.getTable("03"), nullptr);
    EXPECT_EQ(list.getTable(" 3"), nullptr);
    // Key 2 was looked up and missed just before, so a push after a lookup must still reach the
    // index.
    auto* late = new Table_sound;
    late->soundId = 2;
    list.push(late);
    EXPECT_EQ(list.find(2), late);
}

TEST(TableRows, ARowWithoutANumericKeywordIsListedButNotIndexed) {
    TemplateDataList list;
    // This row must not be filed under 0, where find(0) would return it. It still counts as a row
    // and can be found by its text, and the numeric row after it is indexed normally.
    list.push(new Table_Template);
    auto* row = new Table_sound;
    row->soundId = 4;
    list.push(row);
    EXPECT_EQ(list.getTableCount(), 2);
    EXPECT_EQ(list.find(0), nullptr);
    EXPECT_EQ(list.find(4), row);
    EXPECT_EQ(list.getTable(""), list.getTalbeList()[0]);
}
