/*
 * Checks how the configuration records fill themselves from XML: plain values, nested members,
 * keyed maps, lists, and what a second load keeps or replaces. A Document parses a fixture or an
 * inline string, and a record's load then takes both its parser and its root node, so the Document
 * has to live through the load. The BothForms tests hold two spellings of the same data to one set
 * of expectations, while the RecordRules tests use small inline documents to isolate the loading
 * rules. The last test drives config::init, whose records live on between calls and are filled
 * through a provider callback.
 */
#include "config/configrecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/configinit.h"
#include "config/recordload.h"
#include "config_test_support.h"

namespace {

using configtest::dataPath;

// Reads a fixture or an inline document into a parser and hands out its root.
struct Document {
    explicit Document(const std::string& text) { parser.load_from_string(text.c_str()); }
    static Document file(const std::string& name) {
        return Document(configtest::readFile(dataPath(name)));
    }
    // Points into the parser's tree, so use it only while this Document is alive.
    const xmlNode* root() const { return parser.root(); }

    Qar::XMLParser parser;
};

// Gives the keys as text in the map's iteration order, so comparing with a vector checks how
// VarType orders keys as well as which keys exist.
std::vector<std::string> keys(const std::map<Qar::VarType, config::remindstring_t::string_t>& map) {
    std::vector<std::string> result;
    for (const auto& entry : map) result.push_back(entry.first.str());
    return result;
}

// The same records are written once with attributes and once with child elements.
class BothForms : public ::testing::TestWithParam<const char*> {
protected:
    // GetParam() is a folder name: load("corps") reads records/attributes/corps.xml in one run and
    // records/elements/corps.xml in the other, so the expectations must hold for both files.
    Document load(const char* record) {
        return Document::file(std::string("records/") + GetParam() + "/" + record + ".xml");
    }
};

TEST_P(BothForms, GlobalSettings) {
    Document document = load("globalset");
    // Fatal on purpose: a load with a null root leaves the record as it was, and the checks below
    // would then fail in bulk without showing that the fixture was at fault.
    ASSERT_NE(document.root(), nullptr);
    config::globalset_t record;
    record.load(document.parser, document.root());

    EXPECT_EQ(record.addFubenTimePrice.asInt32(), 20);
    EXPECT_EQ(record.autoBattlePrice.asInt32(), 50);
    EXPECT_EQ(record.bestBattleArrayPrice.str(), "100");
    EXPECT_EQ(record.maxPackSize.asInt32(), 200);
    EXPECT_EQ(record.hard_strength_max.asInt32(), 150);
    EXPECT_EQ(record.hard_energy_max.asInt32(), 120);
    EXPECT_EQ(record.open_hard_energy_str_level.asInt32(), 30);
    EXPECT_EQ(record.jjc_openlevel.asInt32(), 12);
    EXPECT_EQ(record.pickHeroPrice_one.asDouble(), 280.0);
    EXPECT_EQ(record.pickHeroPrice_ten.asDouble(), 2520.0);
    EXPECT_EQ(record.shenqi_bilan_count.asInt32(), 10);
    EXPECT_DOUBLE_EQ(record.sp_str_weight.asDouble(), 0.75);
    EXPECT_EQ(record.GodWeaponPick_vipLimit.viplevel.asInt32(), 3);
    EXPECT_EQ(record.herosoul.fightnum.asInt32(), 25);
    EXPECT_EQ(record.fengbao.displaylevel.asInt32(), 20);
    EXPECT_EQ(record.fengbao.goodsid.asInt32(), 1201);
    EXPECT_EQ(record.fengbao.price.asInt32(), 99);
    EXPECT_EQ(record.openlevel.diamond.asInt32(), 25);
    EXPECT_EQ(record.openlevel.new_time_start.asUInt32(), 1400000000u);
    EXPECT_EQ(record.openlevel.new_time_end.asUInt32(), 1500000000u);
    EXPECT_EQ(record.randtask.interval.asInt32(), 30);
    EXPECT_EQ(record.randtask.tasknum.asInt32(), 5);
    EXPECT_EQ(record.speedUpArmyHouse.doublePrice.asDouble(), 20.0);
    EXPECT_EQ(record.speedUpArmyHouse.triplePrice.asDouble(), 50.0);
    EXPECT_EQ(record.tower.maxlayer.asInt32(), 60);

    // Two "addJJCTimes": the second price, the first maximum price.
    EXPECT_EQ(record.addJJCTimes.price.asInt32(), 15);
    // A repeated element is loaded onto the same member instead of replacing it whole, which is
    // why a value from each of the two survives.
    EXPECT_EQ(record.addJJCTimes.maxPrice.asInt32(), 100);

    // The size is checked before the lookups because operator[] on a std::map inserts an empty
    // entry for a missing key and would change the count.
    ASSERT_EQ(record.cardlimit.size(), 2u);
    // The key was read as text and is looked up as a number; VarType(2) and a key read as "2" must
    // compare equal for this to find the loaded entry.
    EXPECT_EQ(record.cardlimit[Qar::VarType(2)].herolimit.asInt32(), 150);
    EXPECT_EQ(record.cardlimit[Qar::VarType(1)].itemlimit.asInt32(), 200);
    EXPECT_EQ(record.cardlimit[Qar::VarType(1)].type.str(), "1");
    ASSERT_EQ(record.newtower.size(), 1u);
    EXPECT_EQ(record.newtower.begin()->second.needlevel.asInt32(), 20);
    // Fatal, as the vector is indexed up to 2 below and operator[] does not check its range.
    ASSERT_EQ(record.fuwenlevel.size(), 3u);
    EXPECT_EQ(record.fuwenlevel[0].id.asInt32(), 10);
    EXPECT_EQ(record.fuwenlevel[2].id.asInt32(), 30);

    // Absent from the file: empty, read as 0.
    EXPECT_EQ(record.almoney.max.str(), "");
    EXPECT_EQ(record.almoney.max.asInt32(), 0);
    EXPECT_EQ(record.mask_task.asInt32(), 0);
}

TEST_P(BothForms, ReminderTextsOrderedByNumber) {
    Document document = load("remindstring");
    config::remindstring_t record;
    record.load(document.parser, document.root());
    // Keys made of digits are ordered by value. Ordered as text they would come out as "10",
    // "110", "2", "9".
    EXPECT_EQ(keys(record.string), (std::vector<std::string>{"2", "9", "10", "110"}));
    EXPECT_EQ(record.string[Qar::VarType(9)].detail.str(), "还剩%d次");
    EXPECT_EQ(record.string[Qar::VarType(110)].id.asInt32(), 110);
}

TEST_P(BothForms, GuildSettings) {
    Document document = load("corps");
    config::corps_t record;
    record.load(document.parser, document.root());
    ASSERT_EQ(record.upgrade.size(), 2u);
    // The reference stays valid across the later operator[] call, since std::map does not move its
    // entries on lookup or insertion.
    const config::corps_t::field_t& advanced = record.upgrade[Qar::VarType(2)];
    EXPECT_EQ(advanced.addtribute.asInt32(), 10);
    EXPECT_EQ(advanced.gold.asInt32(), 20);
    EXPECT_EQ(advanced.speedup.asInt32(), 3600);
    EXPECT_EQ(record.upgrade[Qar::VarType(3)].crystal.asInt32(), 5);
}

// Nested containers: each entry of the monthaward map fills a list of its own, so the first holds
// two awards and the second one.
TEST_P(BothForms, SignInAwards) {
    Document document = load("signactivity");
    config::signactivity_t record;
    record.load(document.parser, document.root());
    ASSERT_EQ(record.monthaward.size(), 2u);
    const config::signactivity_t::awardvar_t& first = record.monthaward[Qar::VarType(1)];
    EXPECT_EQ(first.month.asInt32(), 1);
    ASSERT_EQ(first.awardetail.size(), 2u);
    EXPECT_EQ(first.awardetail[1].awardlist.str(), "3_2001_1");
    EXPECT_EQ(first.awardetail[1].vipget.asInt32(), 2);
    EXPECT_EQ(first.awardetail[1].viplevel.asInt32(), 3);
    EXPECT_EQ(record.monthaward[Qar::VarType(2)].awardetail.size(), 1u);
}

// Every TEST_P above runs once per folder named here. A further folder needs its own globalset,
// remindstring, corps and signactivity files with the same values.
INSTANTIATE_TEST_SUITE_P(Records, BothForms, ::testing::Values("attributes", "elements"));

// ---- The load rules -------------------------------------------------------------------------

TEST(RecordRules, AttributeWinsOverChildElement) {
    Document document("<g addFubenTimePrice=\"7\"><addFubenTimePrice>9</addFubenTimePrice></g>");
    config::globalset_t record;
    record.load(document.parser, document.root());
    EXPECT_EQ(record.addFubenTimePrice.asInt32(), 7);
}

TEST(RecordRules, EmptyChildElementGivesAnEmptyValue) {
    // Covers both ways to write an empty element, self-closed and as an open and close pair.
    Document document("<g><addFubenTimePrice/><maxPackSize></maxPackSize></g>");
    config::globalset_t record;
    // Planted so that an element which is present but empty, and clears the value, can be told
    // from an absent one, which would leave "5".
    record.addFubenTimePrice.text = "5";
    record.load(document.parser, document.root());
    EXPECT_EQ(record.addFubenTimePrice.str(), "");
    EXPECT_EQ(record.addFubenTimePrice.asInt32(), 0);
    EXPECT_EQ(record.maxPackSize.asInt32(), 0);
}

TEST(RecordRules, ValueResetDropsItsCachedNumber) {
    config::globalset_t record;
    record.autoBattlePrice.text = "5";
    // This read matters: it gives the value a chance to cache 5. The load has to drop that number
    // along with the text, or the last check would see 5 instead of 8.
    EXPECT_EQ(record.autoBattlePrice.asInt32(), 5);
    Document document("<g autoBattlePrice=\"8\"/>");
    record.load(document.parser, document.root());
    EXPECT_EQ(record.autoBattlePrice.asInt32(), 8);
}

// The first map has another name and is passed over, the second matches, and the third matches too
// but comes later. A single key "2" rules out both merging the two matches and letting the last
// one win.
TEST(RecordRules, OnlyTheFirstMapNamingTheMemberCounts) {
    Document document(
        "<r>"
        "<map var=\"other\" key=\"id\"><string id=\"1\" detail=\"other\"/></map>"
        "<map var=\"string\" key=\"id\"><string id=\"2\" detail=\"right\"/></map>"
        "<map var=\"string\" key=\"id\"><string id=\"3\" detail=\"ignored\"/></map>"
        "</r>");
    config::remindstring_t record;
    record.load(document.parser, document.root());
    EXPECT_EQ(keys(record.string), std::vector<std::string>{"2"});
    EXPECT_EQ(record.string.begin()->second.detail.str(), "right");
}

// All-digit keys come first and by value, so 9 precedes 10. The others compare by character: "a10"
// goes before "a2" because '1' is less than '2'.
TEST(RecordRules, KeysThatAreNotAllDigitsOrderByteByByte) {
    Document document(
        "<r><map var=\"string\" key=\"id\">"
        "<string id=\"b\"/><string id=\"10\"/><string id=\"a2\"/><string id=\"9\"/><string "
        "id=\"a10\"/>"
        "</map></r>");
    config::remindstring_t record;
    record.load(document.parser, document.root());
    EXPECT_EQ(keys(record.string), (std::vector<std::string>{"9", "10", "a10", "a2", "b"}));
}

// Four elements give two entries. Both of type 2 land in one, with gold 20 from the first and
// crystal 4 from the second; the two without a type share the empty key and add up to gold 1 and
// speedup 5.
TEST(RecordRules, EntriesWithTheSameKeyOrWithoutOneMerge) {
    Document document(
        "<r><map var=\"upgrade\" key=\"type\">"
        "<field type=\"2\" gold=\"20\"/><field type=\"2\" crystal=\"4\"/>"
        "<field gold=\"1\"/><field speedup=\"5\"/>"
        "</map></r>");
    config::corps_t record;
    record.load(document.parser, document.root());
    ASSERT_EQ(record.upgrade.size(), 2u);
    EXPECT_EQ(record.upgrade[Qar::VarType(2)].gold.asInt32(), 20);
    EXPECT_EQ(record.upgrade[Qar::VarType(2)].crystal.asInt32(), 4);
    EXPECT_EQ(record.upgrade[Qar::VarType("")].gold.asInt32(), 1);
    EXPECT_EQ(record.upgrade[Qar::VarType("")].speedup.asInt32(), 5);
}

TEST(RecordRules, ListTakesExactlyTheElementsOfItsVector) {
    Document document(
        "<r><vector var=\"fuwenlevel\"><level id=\"1\"/><other id=\"x\"/><level id=\"2\"/>"
        "<level id=\"3\"/></vector></r>");
    // Starts longer than the result and with old text, so the list must shrink from 5 to 3. The
    // "other" element takes no slot, which puts id 2 at index 1.
    std::vector<config::globalset_t::level_t> list(5);
    list[4].id.text = "old";
    config::load_vector("fuwenlevel", "level", list, document.parser, document.root());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].id.asInt32(), 2);
    EXPECT_EQ(list[2].id.asInt32(), 3);

    // Without a vector of that name load_vector leaves the list alone. Emptying it on a reload is
    // done by the record's own load, as the next test shows.
    std::vector<config::globalset_t::level_t> untouched(2);
    config::load_vector("nothing", "level", untouched, document.parser, document.root());
    EXPECT_EQ(untouched.size(), 2u);
}

// Plain values and containers follow different rules on a reload. A value changes only if the new
// document gives it, while maps and lists are emptied first: cardlimit ends with key 3 alone
// instead of 1, 2 and 3.
TEST(RecordRules, SecondLoadRefillsMapsAndListsAndKeepsAbsentValues) {
    config::globalset_t record;
    Document first = Document::file("records/attributes/globalset.xml");
    record.load(first.parser, first.root());
    Document second(
        "<g autoBattlePrice=\"60\"><map var=\"cardlimit\" key=\"type\"><limit "
        "type=\"3\"/></map></g>");
    record.load(second.parser, second.root());
    EXPECT_EQ(record.autoBattlePrice.asInt32(), 60);
    EXPECT_EQ(record.maxPackSize.asInt32(), 200);  // absent from the second document
    EXPECT_EQ(record.addJJCTimes.maxPrice.asInt32(), 100);
    ASSERT_EQ(record.cardlimit.size(), 1u);
    EXPECT_EQ(record.cardlimit.begin()->first.str(), "3");
    EXPECT_TRUE(record.newtower.empty());
    EXPECT_TRUE(record.fuwenlevel.empty());  // emptied, and no vector in the second document
}

TEST(RecordRules, NoNodeChangesNothing) {
    Document document = Document::file("records/attributes/signactivity.xml");
    config::signactivity_t record;
    record.load(document.parser, document.root());
    // The null check has to come before the containers are emptied, or monthaward would fall from
    // 2 entries to 0.
    record.load(document.parser, nullptr);
    EXPECT_EQ(record.monthaward.size(), 2u);
}

// ---- config::init ---------------------------------------------------------------------------

TEST(ConfigInit, LoadsTheFourFilesInOrderThroughOneParser) {
    std::vector<std::string> asked;
    const Qar::XMLParser* used = nullptr;
    bool oneParser = true;
    // With one parser serving all the files, a node handed out for one file should not be relied
    // on once the next file is requested.
    config::init([&](Qar::XMLParser& parser, const std::string& name) -> const xmlNode* {
        asked.push_back(name);
        // The first call has no earlier address to compare with, hence the test of used for null.
        if (used && used != &parser) oneParser = false;
        used = &parser;
        // A failed load is passed on to init as a null node, the same answer as for a file the
        // provider does not have.
        if (!parser.load_from_file(dataPath("records/elements/" + name).c_str())) return nullptr;
        return parser.root();
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"corps.xml", "globalset.xml", "remindstring.xml",
                                               "signactivity.xml"}));
    EXPECT_TRUE(oneParser);
    EXPECT_EQ(config::corps().upgrade.size(), 2u);
    EXPECT_EQ(config::globalset().addJJCTimes.price.asInt32(), 15);
    EXPECT_EQ(config::remindstring().string[Qar::VarType(2)].detail.str(), "第二条提示");
    EXPECT_EQ(config::signactivity().monthaward.size(), 2u);

    // A file the provider cannot give leaves its record as it was.
    config::init([&](Qar::XMLParser& parser, const std::string& name) -> const xmlNode* {
        if (name == "remindstring.xml") return nullptr;
        // <empty/> still gives a real root, so corps is loaded from it and its map is emptied. The
        // price in globalset keeps 15, since a plain value needs new text to change, and
        // remindstring keeps its four texts because it got no node.
        parser.load_from_string("<empty/>");
        return parser.root();
    });
    EXPECT_EQ(config::remindstring().string.size(), 4u);
    EXPECT_TRUE(config::corps().upgrade.empty());
    EXPECT_EQ(config::globalset().addJJCTimes.price.asInt32(), 15);
}

}  // namespace
