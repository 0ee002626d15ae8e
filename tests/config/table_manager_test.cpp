/*
 * Exercises Table_Manager from raw pack bytes down to single rows, and TemplateDataList, the keyed
 * row list behind each table, on its own. Packs come from fixture files, from text deflated by
 * packOf, or from a temporary folder when loadTxt itself is tested. The checks then read rows back
 * in two ways, as a list in file order and by key, because the two must agree after repeated ids,
 * later additions and joined lists. Faulty packs must leave the tables untouched. Apart from the
 * shared instance test, each test builds its own objects, so no rows carry over between tests.
 */
#include "config/table_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/tableinfo.h"
#include "qar/base/systemutil.h"

namespace {

// Binary mode keeps carriage returns and compressed bytes unchanged on every platform. A fixture
// that cannot be opened yields an empty string, which loadPakBytes refuses, so a missing file
// shows up as a failed load.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(KESRA_TEST_DATA_DIR) + "/" + name + ".orvdata", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The fixture name is passed on as the name of the pack. The bytes live in a local string for the
// whole call, but no longer.
bool load(Table_Manager& tables, const std::string& fixture) {
    std::string bytes = readFixture(fixture);
    return tables.loadPakBytes(bytes.data(), bytes.size(), fixture);
}

// A pack of the given text: its 32-bit little-endian length, then the text deflated.
std::vector<uint8_t> packOf(const std::string& text) {
    std::vector<uint8_t> stream;
    // EXPECT is needed here because the ASSERT macros return without a value, which does not
    // compile in a function that returns a vector.
    EXPECT_TRUE(
        Qar::SystemUtil::zlibCompress(text.data(), static_cast<uint32_t>(text.size()), stream));
    const uint32_t size = static_cast<uint32_t>(text.size());
    // The length is that of the text before deflating, low byte first: 300 becomes 44, 1, 0, 0.
    std::vector<uint8_t> pack = {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16),
                                 uint8_t(size >> 24)};
    pack.insert(pack.end(), stream.begin(), stream.end());
    return pack;
}

// A table that has received no rows has no list at all, so a null list counts as 0 rows.
int rowCount(const Table_Manager& tables, const std::string& table) {
    const TemplateDataList* list = tables.getTemplateDataList("Table_" + table);
    return list ? list->getTableCount() : 0;
}

// Summing over TableInfo::kTables also finds rows that landed in a table the test did not expect.
int totalRows(const Table_Manager& tables) {
    int rows = 0;
    for (const TableInfo& info : TableInfo::kTables) rows += rowCount(tables, info.name);
    return rows;
}

// A folder of its own for the file-reading tests, removed afterwards.
class PackFolder {
public:
    PackFolder() {
        // mkdtemp writes the generated name over the X characters, so the pattern must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/kesra_tables_XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~PackFolder() {
        // The file goes first, since rmdir removes only an empty folder. When put was never
        // called, unlink just fails and the folder is removed all the same.
        unlink((path_ + "/orv_base_data.orvdata").c_str());
        rmdir(path_.c_str());
    }
    void put(const std::string& fixture) {
        // The temporary stream is closed at the end of this statement, so the whole pack is on
        // disk when put returns. Opening it also truncates, so a second put replaces the earlier
        // pack.
        std::ofstream(path_ + "/orv_base_data.orvdata", std::ios::binary) << readFixture(fixture);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

TEST(TableManager, ReadsEveryWellFormedPackAsPythonReadsTheLineRules) {
    // expected_rows.txt: "<pack> <table file> <row number> <first cell>", from make_packs.py.
    std::ifstream in(KESRA_TEST_DATA_DIR "/expected_rows.txt");
    std::map<std::string, std::map<std::string, std::vector<std::string>>> expected;
    std::string pack, file, key;
    int number;
    while (in >> pack >> file >> number >> key) expected[pack][file].push_back(key);
    // Without this count, an unreadable expectation file would leave the map empty and the loop
    // below would pass without checking anything.
    ASSERT_EQ(expected.size(), 3u);
    for (const auto& [packName, tablesOfPack] : expected) {
        Table_Manager tables;
        ASSERT_TRUE(load(tables, packName)) << packName;
        int rows = 0;
        for (const auto& [fileName, keys] : tablesOfPack) {
            // Drops the four characters of ".txt": "vip.txt" gives the list key "Table_vip".
            std::string listKey = "Table_" + fileName.substr(0, fileName.size() - 4);
            const TemplateDataList* list = tables.getTemplateDataList(listKey);
            ASSERT_NE(list, nullptr) << packName << " " << fileName;
            std::vector<const Table_Template*> got = list->getTalbeList();
            ASSERT_EQ(got.size(), keys.size()) << packName << " " << fileName;
            for (size_t at = 0; at < keys.size(); ++at) {
                // The guide's keyword also holds its layout; the first cell leads it.
                EXPECT_EQ(got[at]->getKeyword().substr(0, keys[at].size()), keys[at]);
            }
            rows += static_cast<int>(keys.size());
        }
        // The loop above looks just at the tables named in the expectation file. The total over
        // every table catches rows added anywhere else.
        EXPECT_EQ(totalRows(tables), rows) << packName;
    }
}

// An entry much larger than the steps in which the text shrinks behind the rows made: its rows
// stand in file order, the first of a repeated id is the one found, and carriage returns,
// empty lines and lines of blanks follow the line rules throughout.
TEST(TableManager, ALargeEntryKeepsItsRowsInFileOrder) {
    // Three header lines come before the rows: the titles, a line holding a lone carriage return,
    // and one holding a blank and a carriage return.
    std::string text = "sound.txt<txtNameSeparator>id\tvalue\r\n\r\n \r\n";
    constexpr int kRows = 40000;
    std::vector<int> ids;
    for (int i = 0; i < kRows; ++i) {
        // 7919 and 30011 share no factor, so the first 30011 rows take each id from 0 to 30010
        // exactly once. The largest product, 39999 * 7919 = 316752081, still fits an int.
        const int id = i * 7919 % 30011;  // out of order; from row 30011 on the ids repeat
        ids.push_back(id);
        // The fourth cell is empty in even rows, so the line then ends in a tab. Every third row
        // ends in a bare line feed, the others in carriage return and line feed, which mixes both
        // endings in one entry.
        text += std::to_string(id) + "\t" + std::to_string(i) + "\tfile" + std::to_string(i) +
                ".mp3\t" + (i % 2 ? "odd" : "") + (i % 3 ? "\r\n" : "\n");
        if (i % 1000 == 0) text += "\n";
        if (i % 1500 == 0) text += " \t \r\n";
    }
    const std::vector<uint8_t> pack = packOf(text);
    Table_Manager tables;
    ASSERT_TRUE(tables.loadPakBytes(pack.data(), pack.size(), "large"));
    const std::vector<const Table_sound*> sounds = tables.getTable_soundList();
    ASSERT_EQ(sounds.size(), static_cast<size_t>(kRows));
    for (int i = 0; i < kRows; ++i) {
        // value2 holds the row number written into the text, so this comparison checks the file
        // order. ASSERT stops at the first row out of place instead of reporting thousands.
        ASSERT_EQ(sounds[i]->value2, i);
        ASSERT_EQ(sounds[i]->soundId, ids[i]);
        ASSERT_EQ(sounds[i]->fileName, "file" + std::to_string(i) + ".mp3");
        ASSERT_EQ(sounds[i]->text4, i % 2 ? "odd" : "");
    }
    // Row 30016 repeats the id of row 5: 5 * 7919 % 30011 = 9584 for both. The lookup must give
    // the earlier row, whose value2 is 5.
    ASSERT_NE(tables.getTable_sound(ids[30011 + 5]), nullptr);
    EXPECT_EQ(tables.getTable_sound(ids[30011 + 5])->value2, 5);
    // The last row, 39999, repeats the id of row 39999 - 30011 = 9988.
    EXPECT_EQ(tables.getTable_sound(ids[kRows - 1])->value2, kRows - 1 - 30011);
    // Ids are remainders of a division by 30011, so 30011 itself cannot occur.
    EXPECT_EQ(tables.getTable_sound(30011), nullptr);
}

TEST(TableManager, ThreeHeaderLinesThenOneVipRow) {
    Table_Manager tables;
    ASSERT_TRUE(load(tables, "lf"));
    std::vector<const Table_vip*> rows = tables.getTable_vipList();
    ASSERT_EQ(rows.size(), 1u);
    const Table_vip* vip = tables.getTable_vip(0);
    // Compares pointers, not contents: the lookup and the list must hand out the same row object.
    ASSERT_EQ(vip, rows[0]);
    EXPECT_EQ(vip->chargeNeeded, 0);
    EXPECT_EQ(vip->privileges, "特权");
    EXPECT_EQ(vip->rewards, "1_2_3");
    EXPECT_EQ(vip->text5, "x");
    EXPECT_EQ(vip->value6, 1);
    EXPECT_EQ(vip->arenaBuys, 6);
}

TEST(TableManager, CarriageReturnLineEndsWithABlankSecondLine) {
    // The lone "\r" of the blank line is the second header, "head3" the third.
    Table_Manager tables;
    ASSERT_TRUE(load(tables, "crlf"));
    ASSERT_EQ(tables.getTable_vipList().size(), 2u);
    const Table_vip* first = tables.getTable_vip(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->privileges, "p");
    EXPECT_EQ(first->text5, "");
    EXPECT_EQ(first->arenaBuys, 4);
    const Table_vip* second = tables.getTable_vip(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->rewards, "s");
    EXPECT_EQ(second->arenaBuys, 8);
}

TEST(TableManager, EmptyLinesDoNotCountButLinesOfBlanksDo) {
    Table_Manager tables;
    ASSERT_TRUE(load(tables, "many"));
    std::vector<const Table_gang*> gang = tables.getTable_gangList();
    // Three of the four rows come from the first entry of the table, and the fourth from a second
    // entry further on in the same pack.
    ASSERT_EQ(gang.size(), 4u);
    EXPECT_EQ(gang[0]->level, 1);
    EXPECT_EQ(gang[1]->upgradeExp, 200);
    // The last line has no line end and is a row all the same.
    EXPECT_EQ(gang[2]->maxMembers, 30);
}

TEST(TableManager, ASecondEntryOfATableAddsItsRowsBehindTheFirst) {
    Table_Manager tables;
    ASSERT_TRUE(load(tables, "many"));
    std::vector<const Table_gang*> gang = tables.getTable_gangList();
    ASSERT_EQ(gang.size(), 4u);
    EXPECT_EQ(gang[3]->upgradeExp, 999);
    // The rows of the second entry must not hide those of the first: key 1 gives 100, not 999.
    EXPECT_EQ(tables.getTable_gang(1)->upgradeExp, 100);
}

TEST(TableManager, RepeatedIdsKeepBothRowsAndTheFirstWins) {
    Table_Manager tables;
    ASSERT_TRUE(load(tables, "many"));
    ASSERT_NE(tables.getTable_sound(5), nullptr);
    EXPECT_EQ(tables.getTable_sound(5)->fileName, "first.mp3");
    std::vector<const Table_sound*> sounds = tables.getTable_soundList();
    ASSERT_EQ(sounds.size(), 3u);
    // Both rows with id 5 stay in the list, on either side of six.mp3. The repeat is neither
    // dropped nor moved next to its twin.
    EXPECT_EQ(sounds[0]->fileName, "first.mp3");
    EXPECT_EQ(sounds[1]->fileName, "six.mp3");
    EXPECT_EQ(sounds[2]->fileName, "second.mp3");
    EXPECT_EQ(tables.getTable_sound(7), nullptr);
}

TEST(TableManager, GuideRowsAreFoundByStepAndLayout) {
    Table_Manager tables;
    ASSERT_TRUE(load(tables, "many"));
    const Table_newPlayerGuide* big = tables.getTable_newPlayerGuide(3, 2);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->picture, "p");
    EXPECT_EQ(big->getKeyword(), "3_2");
    EXPECT_EQ(big->soundId, "7");
    const Table_newPlayerGuide* small = tables.getTable_newPlayerGuide(3, 0);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->picture, "q");
    EXPECT_EQ(small->flags, 2);
    // Both halves of the key must match. Step 3 exists, but not with layout 1, and asking for step
    // 2 with layout 3 must not find the row 3_2.
    EXPECT_EQ(tables.getTable_newPlayerGuide(3, 1), nullptr);
    EXPECT_EQ(tables.getTable_newPlayerGuide(2, 3), nullptr);
}

// A guide line: the step in column 1, `value` in column 2, the layout in column 11.
std::string guideLine(int step, int value, int layout) {
    // The nine tabs lead from column 2 to column 11 and leave columns 3 to 10 empty.
    return std::to_string(step) + "\t" + std::to_string(value) + "\t\t\t\t\t\t\t\t\t" +
           std::to_string(layout);
}

// The guide's keys are the step in the high 32 bits and the layout in the low 32: most of them
// do not fit 32 bits, and a lookup must not find a row whose key is the wanted one cut short.
TEST(TableManager, GuideKeysBeyond32BitsAreFoundAndNotCutShort) {
    Table_Manager tables;
    tables.parseTable_newPlayerGuide(guideLine(0, 1, 5));   // key 5
    tables.parseTable_newPlayerGuide(guideLine(0, 2, -1));  // key 4294967295
    ASSERT_NE(tables.getTable_newPlayerGuide(0, 5), nullptr);
    EXPECT_EQ(tables.getTable_newPlayerGuide(0, 5)->value2, 1);
    // 4294967301 is 2^32 + 5. Cut to 32 bits it would be 5, the key of the first row.
    EXPECT_EQ(tables.getTable_newPlayerGuide(1, 5), nullptr);  // key 4294967301
    // These rows arrive after lookups have already run, so the list must take them in with its
    // earlier keys still findable.
    tables.parseTable_newPlayerGuide(guideLine(3, 3, 2));      // key 12884901890
    tables.parseTable_newPlayerGuide(guideLine(-1, 4, 0));     // key -4294967296
    tables.parseTable_newPlayerGuide(guideLine(-1, 5, -1));    // key -1
    // The rows (0, -1) and (-1, -1) have keys with the same low half, 4294967295 and -1, and must
    // stay apart. (0, 2) and (0, 0) are the low halves of the keys of (3, 2) and (-1, 0), and have
    // no row of their own.
    const struct {
        int step, layout, value;  // value 0: no row
    } cases[] = {{0, 5, 1}, {0, -1, 2}, {3, 2, 3}, {-1, 0, 4}, {-1, -1, 5},
                 {1, 5, 0}, {3, 0, 0},  {0, 2, 0}, {2, 3, 0},  {0, 0, 0}};
    for (const auto& c : cases) {
        const Table_newPlayerGuide* row = tables.getTable_newPlayerGuide(c.step, c.layout);
        EXPECT_EQ(row ? row->value2 : 0, c.value) << c.step << "_" << c.layout;
    }
}

// A large guide entry whose last lines (parsed first) have keys of 32 bits and whose earlier
// ones do not, behind a small entry of the same table whose keys all fit.
TEST(TableManager, AGuideOfLongAndShortKeysKeepsItsRowsInFileOrder) {
    constexpr int kRows = 30000, kShortKeys = 100;
    // The first entry holds a single row, step 0 and layout 70000, whose key is simply 70000. The
    // second entry is then added behind it.
    std::string text = "newPlayerGuide.txt<txtNameSeparator>h\r\nh\r\nh\r\n" +
                       guideLine(0, -1, 70000) + "\r\n<txtDateSeparator>" +
                       "newPlayerGuide.txt<txtNameSeparator>h\r\nh\r\nh\r\n";
    std::vector<std::pair<int, int>> keys;  // per row of the second entry: step, layout
    for (int i = 0; i < kRows; ++i) {
        // Steps run from 30000 down to 101 here. The last 100 rows have step 0 and layouts 29900
        // to 29999, so their keys are plain small numbers.
        if (i < kRows - kShortKeys)
            keys.emplace_back(kRows - i, i % 2);  // steps falling: the keys are not in order
        else
            keys.emplace_back(0, i);
        text += guideLine(keys.back().first, i, keys.back().second) + "\r\n";
    }
    const std::vector<uint8_t> pack = packOf(text);
    Table_Manager tables;
    ASSERT_TRUE(tables.loadPakBytes(pack.data(), pack.size(), "guide"));
    const std::vector<const Table_newPlayerGuide*> rows = tables.getTable_newPlayerGuideList();
    ASSERT_EQ(rows.size(), static_cast<size_t>(kRows + 1));
    EXPECT_EQ(rows[0]->value2, -1);
    EXPECT_EQ(tables.getTable_newPlayerGuide(0, 70000), rows[0]);
    for (int i = 0; i < kRows; ++i) {
        // The one row of the first entry stands at index 0, so row i of the second entry is at i +
        // 1.
        ASSERT_EQ(rows[i + 1]->value2, i);
        ASSERT_EQ(tables.getTable_newPlayerGuide(keys[i].first, keys[i].second), rows[i + 1]);
    }
    EXPECT_EQ(tables.getTable_newPlayerGuide(1, kRows - 1), nullptr);  // cut short: (0, kRows-1)
    // Step 1 occurs in no row. Cut to 32 bits, this key would be 70000, that of the very first
    // row.
    EXPECT_EQ(tables.getTable_newPlayerGuide(1, 70000), nullptr);
    EXPECT_EQ(tables.getTable_newPlayerGuide(kRows + 1, 0), nullptr);
}

namespace {

// A list of sound rows, each row's value2 its position, with the keys given.
void pushRows(TemplateDataList& list, const std::vector<int64_t>& keys) {
    for (int64_t key : keys) {
        auto* row = new Table_sound;
        // The count is read before the push, so it equals the index the new row is about to take.
        // The value stays with the row when lists are later joined or reordered, which lets the
        // tests see where a row came from.
        row->value2 = list.getTableCount();
        list.push(row, key);
    }
}

// The position of the row found under `key`, -1 for none.
int positionOf(const TemplateDataList& list, int64_t key) {
    const Table_Template* row = list.find(key);
    // The cast holds because the lists given to this helper are filled by pushRows, which creates
    // nothing but Table_sound rows.
    return row ? static_cast<const Table_sound*>(row)->value2 : -1;
}

}  // namespace

// The keys 4294967295, 4294967303, -2147483649 and 2147483648 are those of the first four rows
// with 2^32 added or taken away: cut to 32 bits, each would be the key of a row.
TEST(TemplateDataList, AKeyBeyond32BitsIsFoundAndNoKeyIsCutShort) {
    TemplateDataList list;
    pushRows(list, {-2147483648LL, -1, 7, 2147483647});
    const struct {
        int64_t key;
        int position;  // -1: no row
    } shortKeys[] = {{-2147483648LL, 0},
                     {-1, 1},
                     {7, 2},
                     {2147483647, 3},
                     {4294967295LL, -1},
                     {4294967303LL, -1},
                     {-2147483649LL, -1},
                     {2147483648LL, -1},
                     {0, -1}};
    for (const auto& c : shortKeys) EXPECT_EQ(positionOf(list, c.key), c.position) << c.key;
    // The new key is larger than those before it but needs more than 32 bits, so the list has to
    // widen what it holds without losing the four short keys.
    pushRows(list, {1099511627776LL});   // 2^40: keys in order still
    pushRows(list, {-3, 4294967303LL});  // now out of order
    // Asks for the first four keys again after the wide ones came in. 4294967303 had no row before
    // and now has its own at position 5 + 1 = 6, while 7 must still lead to position 2.
    const struct {
        int64_t key;
        int position;
    } allKeys[] = {{-2147483648LL, 0},
                   {-1, 1},
                   {7, 2},
                   {2147483647, 3},
                   {1099511627776LL, 4},
                   {-3, 5},
                   {4294967303LL, 6},
                   {4294967295LL, -1},
                   {-2147483649LL, -1},
                   {2147483648LL, -1},
                   {1099511627777LL, -1}};
    for (const auto& c : allKeys) EXPECT_EQ(positionOf(list, c.key), c.position) << c.key;
}

TEST(TemplateDataList, ListsOfShortAndLongKeysJoinAndTurnBackIntoFileOrder) {
    TemplateDataList shortThenLong, longKeys, shortKeys;
    pushRows(shortThenLong, {1, 2});
    pushRows(longKeys, {8589934592LL, 3});  // 2^33
    // append moves the rows over and leaves the source empty, as the next two checks show.
    shortThenLong.append(longKeys);
    EXPECT_EQ(longKeys.getTableCount(), 0);
    EXPECT_EQ(longKeys.find(3), nullptr);
    // The second number is value2, the position in the list a row was first pushed to. The row of
    // 8589934592 therefore shows 0, though it now stands third.
    const std::vector<std::pair<int64_t, int>> joined = {
        {1, 0}, {2, 1}, {8589934592LL, 0}, {3, 1}, {0, -1}};
    for (const auto& [key, value] : joined) EXPECT_EQ(positionOf(shortThenLong, key), value) << key;

    // Counting starts again at 0 in the emptied list, so this row gets value2 0.
    pushRows(longKeys, {4294967296LL});  // 2^32: the emptied list takes rows again
    pushRows(shortKeys, {5, 4});
    longKeys.append(shortKeys);
    const std::vector<std::pair<int64_t, int>> behindLong = {
        {4294967296LL, 0}, {5, 0}, {4, 1}, {0, -1}};
    for (const auto& [key, value] : behindLong) EXPECT_EQ(positionOf(longKeys, key), value) << key;

    // Runs pushed the last first: file order 10, 2^34 | 30, 40, 2^35.
    TemplateDataList runs;
    pushRows(runs, {30, 40, 34359738368LL, 10, 17179869184LL});
    // The lengths are given in the order the runs were pushed: three rows (30, 40, 2^35), then two
    // (10, 2^34). The run pushed last ends up first, while the order within each run stays.
    runs.putRunsInOrder(0, {3, 2});
    const std::vector<int64_t> fileOrder = {10, 17179869184LL, 30, 40, 34359738368LL};
    const std::vector<int> pushedAt = {3, 4, 0, 1, 2};
    ASSERT_EQ(runs.getTableCount(), 5);
    // Each row must have moved together with its key. The key 10 was pushed fourth, so it now
    // stands first and still finds the row with value2 3.
    for (size_t at = 0; at < fileOrder.size(); ++at) {
        EXPECT_EQ(static_cast<const Table_sound*>(runs.rows()[at])->value2, pushedAt[at]);
        EXPECT_EQ(positionOf(runs, fileOrder[at]), pushedAt[at]) << fileOrder[at];
    }
}

TEST(TableManager, TextCellsKeepTheirBlanksAndIntCellsReadLikeAtoi) {
    Table_Manager tables;
    ASSERT_TRUE(load(tables, "many"));
    const Table_resourceload* spaced = tables.getTable_resourceload(42);
    ASSERT_NE(spaced, nullptr);
    // Blanks around the text belong to the cell. In the next cell "7a" stays whole, because it is
    // read as text and not as a number.
    EXPECT_EQ(spaced->text2, " text ");
    EXPECT_EQ(spaced->text3, "7a");
    const Table_resourceload* negative = tables.getTable_resourceload(-3);
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->text2, "leading and trailing ");
    EXPECT_EQ(negative->text3, "");
}

TEST(TableManager, NamesThatAreNotTablesAndEmptyEntriesAddNothing) {
    // The capture must begin before the load, since the lines checked below are written while the
    // pack is parsed.
    testing::internal::CaptureStderr();
    Table_Manager tables;
    ASSERT_TRUE(load(tables, "many"));
    std::string log = testing::internal::GetCapturedStderr();
    // "VIP.txt", "vip" and "unknown.txt" are not tables of ours; the entry without a name
    // holds vip lines too.
    EXPECT_TRUE(tables.getTable_vipList().empty());
    EXPECT_TRUE(tables.getTable_othersList().empty());
    // The empty name and the empty content are logged each.
    size_t first = log.find("[Table_Manager::parseTXTData]have no txt data");
    ASSERT_NE(first, std::string::npos);
    // Searching from one character behind the first hit demands a second, separate line.
    EXPECT_NE(log.find("[Table_Manager::parseTXTData]have no txt data", first + 1),
              std::string::npos);
}

TEST(TableManager, ASecondNameMarkerEndsTheContent) {
    Table_Manager tables;
    ASSERT_TRUE(load(tables, "many"));
    ASSERT_EQ(tables.getTable_dialogList().size(), 1u);
    EXPECT_EQ(tables.getTable_dialog(9)->script, "script");
    // Text behind the second marker is dropped without refusing the pack, unlike an entry that has
    // no marker at all.
    EXPECT_EQ(tables.getTable_dialog(10), nullptr);
}

TEST(TableManager, AnEmptyPackLoadsNoRows) {
    Table_Manager tables;
    // A pack whose text is empty is well formed and loads successfully. That differs from a pack
    // of zero bytes, which lacks even its length and is refused.
    EXPECT_TRUE(load(tables, "empty"));
    EXPECT_EQ(totalRows(tables), 0);
}

TEST(TableManager, AFaultyPackIsRefusedWholeWithALogLine) {
    struct Case {
        const char* fixture;
        const char* logged;
    };
    // The oversized pack declares one byte more than the limit of 64 * 1024 * 1024 = 67108864, so
    // it checks the exact boundary. In the last two packs the fault lies in the second entry,
    // behind a first one that could be read.
    const Case cases[] = {
        {"short", "holds 3 bytes, fewer than its 4-byte length"},
        {"oversized", "declares 67108865 bytes of text, more than the 67108864 allowed"},
        {"longer_than_declared", "does not inflate into 10 bytes"},
        {"shorter_than_declared", "not the 5000 declared"},
        {"truncated", "does not inflate"},
        {"corrupt", "does not inflate"},
        {"no_name_marker", "entry 2 (at byte"},
        {"trailing_marker", "entry 2 (at byte"},
    };
    for (const Case& c : cases) {
        Table_Manager tables;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(load(tables, c.fixture)) << c.fixture;
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.fixture << ": " << log;
        EXPECT_NE(log.find("no table loaded"), std::string::npos) << c.fixture;
        // The well-formed entries before the fault are not kept either.
        EXPECT_EQ(totalRows(tables), 0) << c.fixture;
    }
}

TEST(TableManager, AFaultyPackLeavesTheTablesLoadedBeforeAsTheyWere) {
    Table_Manager tables;
    ASSERT_TRUE(load(tables, "lf"));
    testing::internal::CaptureStderr();
    // The fault lies in the second entry, so the first has been read by then. Its rows must not
    // reach the tables already loaded.
    EXPECT_FALSE(load(tables, "no_name_marker"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(tables.getTable_vipList().size(), 1u);
    EXPECT_TRUE(tables.getTable_gangList().empty());
}

TEST(TableManager, NoPointerOrTooFewBytesAreRefused) {
    Table_Manager tables;
    testing::internal::CaptureStderr();
    // The pointer is tested apart from the size: first null with a size of 100, then a valid
    // pointer with no bytes. The capture just keeps the log lines out of the test output.
    EXPECT_FALSE(tables.loadPakBytes(nullptr, 100, "null"));
    EXPECT_FALSE(tables.loadPakBytes("", 0, "empty"));
    testing::internal::GetCapturedStderr();
}

TEST(TableManager, LoadTxtReadsTheFolderOnceAndLogsLaterRequests) {
    PackFolder folder;
    folder.put("crlf");
    Table_Manager tables;
    EXPECT_FALSE(tables.isLoaded());
    // Before any load, a lookup gives null and a list is empty, so callers need not ask isLoaded
    // first.
    EXPECT_EQ(tables.getTable_vip(1), nullptr);
    EXPECT_TRUE(tables.getTable_vipList().empty());
    ASSERT_TRUE(tables.loadTxt(folder.path()));
    EXPECT_TRUE(tables.isLoaded());
    EXPECT_EQ(tables.getTable_vipList().size(), 2u);
    // Puts a different pack in the same place. Were the folder read again, its gang rows would
    // appear, and the check at the end would fail.
    folder.put("many");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(tables.loadTxt(folder.path()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kesra: [Table_Manager.loadTxt]had loaded\n");
    EXPECT_EQ(tables.getTable_vipList().size(), 2u);
    EXPECT_TRUE(tables.getTable_gangList().empty());
}

TEST(TableManager, AFailedLoadTxtCanBeTriedAgain) {
    PackFolder folder;
    Table_Manager tables;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(tables.loadTxt(folder.path()));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot open " + folder.path() + "/orv_base_data.orvdata"),
              std::string::npos);
    // A failed load must not mark the tables as loaded, or the next call would return early and
    // the tables would stay empty.
    EXPECT_FALSE(tables.isLoaded());
    // This file opens but its content is refused, the second way to fail. It too must leave the
    // way free for another attempt.
    folder.put("truncated");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(tables.loadTxt(folder.path()));
    testing::internal::GetCapturedStderr();
    folder.put("lf");
    EXPECT_TRUE(tables.loadTxt(folder.path()));
    EXPECT_EQ(tables.getTable_vipList().size(), 1u);
}

TEST(TableManager, ParseTxtDataTakesOneTableContent) {
    Table_Manager tables;
    // The content needs its three header lines here as well. The row has eleven cells, and
    // arenaBuys is read from the last one.
    tables.parseTXTData("vip.txt", "a\nb\nc\n1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11");
    ASSERT_EQ(tables.getTable_vipList().size(), 1u);
    EXPECT_EQ(tables.getTable_vip(1)->arenaBuys, 11);
    testing::internal::CaptureStderr();
    // Either part missing is enough to add nothing and log one line: first an empty content, then
    // an empty name.
    tables.parseTXTData("vip.txt", "");
    tables.parseTXTData("", "a\nb\nc\n2");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kesra: [Table_Manager::parseTXTData]have no txt data\n"
              "kesra: [Table_Manager::parseTXTData]have no txt data\n");
    EXPECT_EQ(tables.getTable_vipList().size(), 1u);
}

TEST(TableManager, ParseDataLineNeedsTheExactFileName) {
    Table_Manager tables;
    tables.parseDataLine("VIP.txt", "1");
    tables.parseDataLine("vip", "1");
    tables.parseDataLine("Table_vip.txt", "1");
    EXPECT_TRUE(tables.getTable_vipList().empty());
    // An empty line adds no row, even under the right name. A line with just the id, as in the
    // next call, is enough for one.
    tables.parseDataLine("vip.txt", "");
    EXPECT_TRUE(tables.getTable_vipList().empty());
    tables.parseDataLine("vip.txt", "4");
    ASSERT_NE(tables.getTable_vip(4), nullptr);
    // The parser of a single table takes the line directly, so no file name is involved.
    tables.parseTable_vip("5\t50");
    ASSERT_NE(tables.getTable_vip(5), nullptr);
    EXPECT_EQ(tables.getTable_vip(5)->chargeNeeded, 50);
}

TEST(TableManager, RowsAddedAfterALookupAreFoundToo) {
    Table_Manager tables;
    tables.parseTable_item("30");
    tables.parseTable_item("10");
    // This lookup comes while the ids are out of order, 30 before 10. Whatever the list prepares
    // for searching must still be right after the next two rows are added.
    EXPECT_NE(tables.getTable_item(10), nullptr);
    tables.parseTable_item("20\tlate");
    tables.parseTable_item("10\tsecond ten");
    ASSERT_NE(tables.getTable_item(20), nullptr);
    EXPECT_EQ(tables.getTable_item(20)->name, "late");
    // The empty name tells the two rows with id 10 apart: the first had no second cell, the later
    // one is called "second ten".
    EXPECT_EQ(tables.getTable_item(10)->name, "");
    EXPECT_EQ(tables.getTable_itemList().size(), 4u);
}

TEST(TableManager, TheTextHelpersFollowTheLineRules) {
    EXPECT_FALSE(Table_Manager::checkLine(""));
    EXPECT_FALSE(Table_Manager::checkLine(" \t\r\n "));
    EXPECT_TRUE(Table_Manager::checkLine(" \tx"));
    std::string text = "a\rb\r\r";
    Table_Manager::replaceAllString(text, "\r", "");
    EXPECT_EQ(text, "ab");
    text = "aaaa";
    // Matches are taken without overlap: "aaaa" holds two pairs, and both go.
    Table_Manager::replaceAllString(text, "aa", "");
    EXPECT_EQ(text, "");
    text = "xax";
    // A replacement that holds the pattern ends all the same.
    Table_Manager::replaceAllString(text, "a", "aa");
    // The search goes on behind the inserted text. The "a" at index 1 becomes "aa", and the next
    // look starts at index 3, the last "x".
    EXPECT_EQ(text, "xaax");
    text = "line\r";
    Table_Manager::deleteEndR(text);
    EXPECT_EQ(text, "line");
    // Without a carriage return at the end the text stays as it is, so a second call does no harm.
    Table_Manager::deleteEndR(text);
    EXPECT_EQ(text, "line");
    text = "";
    // An empty text has no last character to look at and must come back unchanged.
    Table_Manager::deleteEndR(text);
    EXPECT_EQ(text, "");
}

TEST(TableManager, TheListKeysNameEveryTable) {
    Table_Manager tables;
    // A list comes into being with the first row of its table, so even a valid key gives null
    // before that.
    EXPECT_EQ(tables.getTemplateDataList("Table_vip"), nullptr);
    tables.parseTable_vip("1");
    ASSERT_NE(tables.getTemplateDataList("Table_vip"), nullptr);
    EXPECT_EQ(tables.getTemplateDataList("Table_vip")->getTableCount(), 1);
    // The key is the table name with "Table_" in front and no file ending. Neither the bare name
    // nor the file name is accepted.
    EXPECT_EQ(tables.getTemplateDataList("vip"), nullptr);
    EXPECT_EQ(tables.getTemplateDataList("Table_vip.txt"), nullptr);
}

TEST(TableManager, SharedDirectorIsOneInstance) {
    // Compares addresses alone and loads nothing, so the shared instance gets no rows from here.
    Table_Manager* shared = Table_Manager::sharedDirector();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared, Table_Manager::sharedDirector());
}
