// The screen fixtures' reader: every field, the defaults, and the files it refuses.
#include "host/screenfixture.h"

#include <gtest/gtest.h>

namespace {

using host::ScreenFixture;

// One fixture fills nearly all the plain fields at once, with values at the edge of their types,
// so that a field stored too narrow or mixed up with another shows.
TEST(ScreenFixture, ReadsEveryField) {
    // In a raw string the \t stays a backslash and a letter, and it is the JSON reader that turns
    // it into a tab. The expected golden lines further down are ordinary literals, where the
    // compiler does the same, so both sides hold a real tab.
    const char* source = R"({
      "about": ["The confirm box", "in mode 3."],
      "screen": "ui_choisebox", "layer": "alert", "z": 1000, "record": false,
      "block": {"int": -3, "uint": 4294967295, "uint64": 18446744073709551615,
                "string": "林 a", "flag": true, "list": [1, 2, 3]},
      "world": {"login": true, "settings": {"account": "demo", "zone": 7, "music": false},
                "section": 101, "tower_difficulty": 3, "hero": 18446744073709551615,
                "later": 86399},
      "golden": ["ui_choisebox/txt_title\tR346:", "ui_choisebox/txt_info\tR347 799 Sword 1"]
    })";
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture(source, "f.json", fixture, error)) << error;
    EXPECT_EQ(fixture.screen, "ui_choisebox");
    EXPECT_EQ(fixture.layer, ScreenFixture::Layer::Alert);
    EXPECT_EQ(fixture.z, 1000);
    // The value is written out as false because true is not allowed here: "record" goes with the
    // component layer only, and this fixture is on the alert layer.
    EXPECT_FALSE(fixture.record);
    ASSERT_TRUE(fixture.hasBlock);
    EXPECT_EQ(fixture.block.intValue, -3);
    EXPECT_EQ(fixture.block.uintValue, 4294967295u);
    // This is the largest 64-bit value. A reader going through a double would round it, as a
    // double holds whole numbers exactly only up to 53 bits.
    EXPECT_EQ(fixture.block.uint64Value, 18446744073709551615ull);
    EXPECT_EQ(fixture.block.text, "林 a");
    EXPECT_TRUE(fixture.block.flag);
    // The list is a fixed array of four. The three numbers given fill it from the front and the
    // last place stays 0; a list of five is refused.
    EXPECT_EQ(fixture.block.list, (std::array<uint32_t, 4>{1, 2, 3, 0}));
    EXPECT_TRUE(fixture.login);
    EXPECT_EQ(fixture.section, 101);
    EXPECT_EQ(fixture.towerDifficulty, 3);
    // A hero is accepted only because "login" is true in the same world; the same holds for
    // "later" below, whose 86399 is the top of its range.
    EXPECT_EQ(fixture.hero, 18446744073709551615ull);
    EXPECT_EQ(fixture.later, 86399u);
    // The size has to be right before the settings are indexed, hence the ASSERT.
    ASSERT_EQ(fixture.settings.size(), 3u);
    // In the file's order of keys as the JSON reader keeps them: sorted.
    EXPECT_EQ(fixture.settings[0].key, "account");
    // The kind is set by the JSON type of the value and says which of text, number and flag to
    // read.
    EXPECT_EQ(fixture.settings[0].kind, ScreenFixture::Setting::Kind::Text);
    EXPECT_EQ(fixture.settings[0].text, "demo");
    EXPECT_EQ(fixture.settings[1].key, "music");
    EXPECT_EQ(fixture.settings[1].kind, ScreenFixture::Setting::Kind::Flag);
    // A false flag looks like one that was never set, so the check of the kind before it is what
    // proves "music" was read.
    EXPECT_FALSE(fixture.settings[1].flag);
    EXPECT_EQ(fixture.settings[2].key, "zone");
    EXPECT_EQ(fixture.settings[2].kind, ScreenFixture::Setting::Kind::Number);
    EXPECT_EQ(fixture.settings[2].number, 7);
    // Unlike the keys of an object, a list keeps the order of the file: the title's line comes
    // before the info's, although sorting would swap them.
    EXPECT_EQ(fixture.golden,
              (std::vector<std::string>{"ui_choisebox/txt_title\tR346:",
                                        "ui_choisebox/txt_info\tR347 799 Sword 1"}));
}

// A reward holds lists of [id, count] pairs, plus one list of [type, id, count] items. The numbers
// used include 4294967295 as an id and 0 as a count, the two ends of the accepted range.
TEST(ScreenFixture, ABlockMayCarryARewardRecord) {
    const char* source = R"({"screen": "ui_rewardbox", "block": {"int": 2, "reward": {
      "heroes": [[1101, 1]], "materials": [[2101, 5], [4294967295, 0]],
      "common": [[2, 2002, 3], [1, 4294967295, 0]]}}})";
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture(source, "f.json", fixture, error)) << error;
    ASSERT_TRUE(fixture.hasBlock);
    EXPECT_EQ(fixture.block.intValue, 2);
    EXPECT_TRUE(fixture.block.hasReward);
    using Entries = ScreenFixture::Block::Entries;
    EXPECT_EQ(fixture.block.heroes, (Entries{{1101, 1}}));
    // "equipment" is not in the source. A list left out of a reward is empty and no error.
    EXPECT_TRUE(fixture.block.equipment.empty());
    EXPECT_EQ(fixture.block.materials, (Entries{{2101, 5}, {4294967295u, 0}}));
    using Items = std::vector<std::array<uint32_t, 3>>;
    // Items keep type, id and count in that order: {2, 2002, 3} is type 2, id 2002, count 3.
    // Nothing but the position tells the three numbers apart.
    EXPECT_EQ(fixture.block.common, (Items{{2, 2002, 3}, {1, 4294967295u, 0}}));

    // A block without "reward" has none.
    ASSERT_TRUE(
        host::parseScreenFixture(R"({"screen": "a", "block": {}})", "f.json", fixture, error));
    // The same fixture object carried a reward a moment ago, so this also shows that a parse
    // starts from the defaults and doesn't add to what the object held.
    EXPECT_FALSE(fixture.block.hasReward);
}

// The card selection has its own flag and fields, separate from the reward's, and a block may not
// hold both.
TEST(ScreenFixture, ABlockMayCarryACardSelection) {
    const char* source = R"({"screen": "ui_equip_option", "block": {"card_select": {
      "mode": 4, "item_type": 2, "target": 18446744073709551615, "cards": [6451, 6452]}}})";
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture(source, "f.json", fixture, error)) << error;
    ASSERT_TRUE(fixture.block.hasCardSelect);
    EXPECT_FALSE(fixture.block.hasReward);
    EXPECT_EQ(fixture.block.optionMode, 4);
    EXPECT_EQ(fixture.block.itemType, 2);
    // The target is a full 64-bit id and must arrive without rounding, as must the card ids in the
    // list.
    EXPECT_EQ(fixture.block.targetCardId, 18446744073709551615u);
    EXPECT_EQ(fixture.block.cardIds, (std::vector<uint64_t>{6451, 6452}));

    // Every value may be left out; a block without it has none.
    ASSERT_TRUE(host::parseScreenFixture(R"({"screen": "a", "block": {"card_select": {}}})",
                                         "f.json", fixture, error));
    // An empty object still counts as a selection. The flag records that the key is there, not
    // that it has content.
    EXPECT_TRUE(fixture.block.hasCardSelect);
    // The parse before left mode 4 and two cards in this object, so 0 and an empty list prove that
    // both were reset.
    EXPECT_EQ(fixture.block.optionMode, 0);
    EXPECT_TRUE(fixture.block.cardIds.empty());
    ASSERT_TRUE(
        host::parseScreenFixture(R"({"screen": "a", "block": {}})", "f.json", fixture, error));
    EXPECT_FALSE(fixture.block.hasCardSelect);
}

// Offers are [type, id, count] triples given directly as a list. They may stand beside the plain
// block values, as the int and uint64 here do.
TEST(ScreenFixture, ABlockMayCarryTheSuperStonesOffers) {
    const char* source = R"({"screen": "ui_superstone", "block": {"int": 11003,
      "uint64": 11103, "super_stone": [[3, 2001, 1], [1, 4294967295, 0]]}})";
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture(source, "f.json", fixture, error)) << error;
    ASSERT_TRUE(fixture.block.hasSuperStone);
    EXPECT_EQ(fixture.block.intValue, 11003);
    EXPECT_EQ(fixture.block.uint64Value, 11103u);
    using Offer = std::array<uint32_t, 3>;
    EXPECT_EQ(fixture.block.offers, (std::vector<Offer>{{3, 2001, 1}, {1, 4294967295u, 0}}));
    ASSERT_TRUE(host::parseScreenFixture(R"({"screen": "a", "block": {"super_stone": []}})",
                                         "f.json", fixture, error));
    // An empty list of offers differs from no list at all: the flag is true while there is nothing
    // in offers. Code that tested only for empty offers would mix up the two.
    EXPECT_TRUE(fixture.block.hasSuperStone);
    EXPECT_TRUE(fixture.block.offers.empty());
}

// The announcements are one text inside the JSON, with quotes of their own.
TEST(ScreenFixture, ABlockMayCarryTheAnnouncementBoardsRecords) {
    // The raw string passes the backslashes on to the JSON reader, which removes them. The
    // expected value below therefore has bare quotes around Notice and one.
    const char* source = R"({"screen": "ui_announcement", "block": {"announce":
      "announce_list { title: \"Notice\" detail: \"one\" }"}})";
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture(source, "f.json", fixture, error)) << error;
    EXPECT_TRUE(fixture.block.hasAnnounce);
    EXPECT_EQ(fixture.block.announce, "announce_list { title: \"Notice\" detail: \"one\" }");
}

// Covers a battle's result with some of its keys left out, once without "type" and once with
// little else.
TEST(ScreenFixture, ABlockMayCarryABattlesResult) {
    const char* source = R"({"screen": "ui_battleResult", "block": {"battle_result":
      {"quest": 1011, "win": true, "stars": 3}}})";
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture(source, "f.json", fixture, error)) << error;
    EXPECT_TRUE(fixture.block.hasResult);
    EXPECT_EQ(fixture.block.resultQuest, 1011);
    // "type" is not in the source, so 4 is its default. It is the one result field tested here
    // whose default is neither 0 nor false.
    EXPECT_EQ(fixture.block.resultType, 4);
    EXPECT_TRUE(fixture.block.resultWin);
    EXPECT_EQ(fixture.block.resultStars, 3);
    EXPECT_FALSE(fixture.block.resultSkipped);
    // Parsed into the same object on purpose: quest 1011 and the win from before must be gone,
    // while the type given as 2 replaces the default.
    ASSERT_TRUE(host::parseScreenFixture(
        R"({"screen": "a", "block": {"battle_result": {"type": 2, "skipped": true}}})", "f.json",
        fixture, error));
    EXPECT_EQ(fixture.block.resultQuest, 0);
    EXPECT_EQ(fixture.block.resultType, 2);
    EXPECT_FALSE(fixture.block.resultWin);
    EXPECT_TRUE(fixture.block.resultSkipped);
}

// Pins the defaults with a fixture that has nothing but the required "screen". Changing one of
// them would change the meaning of each fixture file that leaves the key out.
TEST(ScreenFixture, DefaultsToTheComponentLayerWithoutBlockOrLogin) {
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture(R"({"screen": "ui_login"})", "f.json", fixture, error))
        << error;
    EXPECT_EQ(fixture.layer, ScreenFixture::Layer::Component);
    EXPECT_EQ(fixture.z, 0);
    EXPECT_FALSE(fixture.record);
    EXPECT_FALSE(fixture.hasBlock);
    EXPECT_FALSE(fixture.login);
    EXPECT_TRUE(fixture.settings.empty());
    EXPECT_EQ(fixture.section, 0);
    EXPECT_EQ(fixture.later, 0u);
    EXPECT_EQ(fixture.towerDifficulty, 0);
    EXPECT_TRUE(fixture.golden.empty());
    EXPECT_FALSE(fixture.alone);
    ASSERT_TRUE(host::parseScreenFixture(
        R"({"screen": "ui_a", "block": {}, "record": true, "alone": true})", "f.json", fixture,
        error))
        << error;
    // An empty object is enough for hasBlock, and its values then keep their defaults. "block"
    // left out and "block": {} are thus two different fixtures.
    EXPECT_TRUE(fixture.hasBlock);
    // "record" may be true here because no layer is named and the default is the component layer.
    EXPECT_TRUE(fixture.record);
    EXPECT_TRUE(fixture.alone);
    EXPECT_EQ(fixture.block.intValue, 0);
    EXPECT_EQ(fixture.block.text, "");
}

// "seconds" is a whole number from 1 to 10, and 1 when left out; the refused files include 0 and
// 11.
TEST(ScreenFixture, ATimedScreenMayRunLongerBeforeItsPicture) {
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture("{\"screen\": \"ui_a\"}", "f.json", fixture, error));
    EXPECT_EQ(fixture.seconds, 1);
    ASSERT_TRUE(host::parseScreenFixture("{\"screen\": \"ui_a\", \"seconds\": 3}", "f.json",
                                         fixture, error))
        << error;
    EXPECT_EQ(fixture.seconds, 3);
}

// Both lists hold screen names and are empty by default. The names must come out in the order of
// the file, and an empty name is refused.
TEST(ScreenFixture, AScreenMayNameTheScreensItOpensOverItself) {
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture("{\"screen\": \"ui_a\"}", "f.json", fixture, error));
    EXPECT_TRUE(fixture.opens.empty());
    ASSERT_TRUE(host::parseScreenFixture(R"({"screen": "ui_a", "opens": ["ui_tips", "ui_b"]})",
                                         "f.json", fixture, error))
        << error;
    EXPECT_EQ(fixture.opens, (std::vector<std::string>{"ui_tips", "ui_b"}));
    EXPECT_TRUE(fixture.closes.empty());
    // "seconds": 2 is needed for this to parse: "closes" is refused when the fixture runs for less
    // than 2 seconds, and the default is 1.
    ASSERT_TRUE(host::parseScreenFixture(
        R"({"screen": "ui_a", "seconds": 2, "opens": ["ui_tips"], "closes": ["ui_tips"]})",
        "f.json", fixture, error))
        << error;
    EXPECT_EQ(fixture.closes, (std::vector<std::string>{"ui_tips"}));
}

// Requests given by "carrier" name a message type and may add a message text. They need "login" to
// be true, since they are sent after it.
TEST(ScreenFixture, TheWorldMaySendRequestsAfterTheLogin) {
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture(R"({"screen": "ui_a", "world": {"login": true,
      "requests": [{"carrier": "recharge.ReqChargeRetMsg", "message": "channel: 2"},
                   {"carrier": "pkg.Empty"}]}})",
                                         "f.json", fixture, error))
        << error;
    ASSERT_EQ(fixture.requests.size(), 2u);
    EXPECT_EQ(fixture.requests[0].type, "recharge.ReqChargeRetMsg");
    EXPECT_EQ(fixture.requests[0].message, "channel: 2");
    EXPECT_EQ(fixture.requests[1].type, "pkg.Empty");
    // Only the carrier is required; a message left out reads as an empty text.
    EXPECT_EQ(fixture.requests[1].message, "");
    // A command of 0 marks a carrier request. It can't clash with a real one, because command ids
    // start at 1.
    EXPECT_EQ(fixture.requests[0].command, 0);
    EXPECT_TRUE(fixture.requests[1].bytes.empty());
}

// A request may give a command id and its bytes in hex instead of a carrier. One list may mix both
// forms, but one entry may not.
TEST(ScreenFixture, AWorldRequestMayBeAFixedLayoutCommand) {
    // The ten-fold summon (kind 3 and count 10 as u16 at 6 and 8, two zero bytes), a command
    // that is its header alone, and the highest id with digits of either case.
    ScreenFixture fixture;
    std::string error;
    ASSERT_TRUE(host::parseScreenFixture(R"({"screen": "ui_a", "world": {"login": true,
      "requests": [{"command": 10103, "hex": "03000a000000"}, {"command": 10083},
                   {"carrier": "pkg.Empty"}, {"command": 65535, "hex": "aBFf"}]}})",
                                         "f.json", fixture, error))
        << error;
    ASSERT_EQ(fixture.requests.size(), 4u);
    EXPECT_EQ(fixture.requests[0].command, 10103);
    // Each pair of digits is one byte, in the order written: "03000a000000" gives 03 00 0a 00 00
    // 00. Read as 16-bit numbers with the low byte first, that starts with 3 and 10.
    EXPECT_EQ(fixture.requests[0].bytes,
              (std::vector<uint8_t>{0x03, 0x00, 0x0a, 0x00, 0x00, 0x00}));
    // For a command the type stays empty, the reverse of a carrier request, whose command is 0.
    // The two fields together show which form an entry has.
    EXPECT_TRUE(fixture.requests[0].type.empty());
    EXPECT_EQ(fixture.requests[1].command, 10083);
    EXPECT_TRUE(fixture.requests[1].bytes.empty());
    EXPECT_EQ(fixture.requests[2].command, 0);
    EXPECT_EQ(fixture.requests[2].type, "pkg.Empty");
    EXPECT_EQ(fixture.requests[3].command, 65535);
    // Letters of either case are accepted, even mixed within a pair: "aB" is 0xab and "Ff" is
    // 0xff.
    EXPECT_EQ(fixture.requests[3].bytes, (std::vector<uint8_t>{0xab, 0xff}));

    // The longest command the connection sends: 65531 bytes, 6 of them the header.
    const std::string longest = std::string(2 * (65531 - 6), '0');
    const std::string source = R"({"screen": "ui_a", "world": {"login": true, "requests": [)"
                               R"({"command": 10103, "hex": ")" +
                               longest + R"("}]}})";
    ASSERT_TRUE(host::parseScreenFixture(source, "f.json", fixture, error)) << error;
    // The at() call throws if the list is empty, where an index would read outside it; no size
    // check stands before this line.
    EXPECT_EQ(fixture.requests.at(0).bytes.size(), 65525u);
    // One more pair, "00", makes 65526 bytes. With the accepted case above, this fixes the limit
    // exactly and not just roughly.
    EXPECT_FALSE(host::parseScreenFixture(
        R"({"screen": "ui_a", "world": {"login": true, "requests": [{"command": 10103, "hex": ")" +
            longest + R"(00"}]}})",
        "f.json", fixture, error));
    EXPECT_EQ(error, "f.json: a world request's \"hex\" holds more than 65525 bytes");
}

// Each row is a whole file that must be refused, with the exact message after the file name. The
// messages name the key at fault, so a renamed key or a changed range shows up here.
TEST(ScreenFixture, RefusesBadFilesSayingWhy) {
    struct Case {
        const char* source;
        const char* error;
    };
    // The first two rows hold the reader to strict JSON: a comma after the last member and a
    // comment are both refused. Unknown keys are refused at each level tested, so a misspelt key
    // can't be silently ignored. Number rows mostly step just outside a range, such as 2147483648
    // for an int, or 4 and 0 for a difficulty of 1 to 3. Where a block combines two exclusive
    // parts, the wording expected depends on the pair: a reward with a card selection gives a
    // shorter message than an announcement with a battle's result.
    const Case cases[] = {
        {"{\"screen\": \"ui_a\",}", "f.json: not JSON"},
        {"// a comment\n{\"screen\": \"ui_a\"}", "f.json: not JSON"},
        {"[]", "f.json: the fixture needs an object"},
        {"{}", "f.json: \"screen\" needs a screen name"},
        {"{\"screen\": 3}", "f.json: \"screen\" needs a text"},
        {"{\"screen\": \"ui_a\", \"zorder\": 3}",
         "f.json: the fixture has an unknown key \"zorder\""},
        {"{\"screen\": \"ui_a\", \"layer\": \"top\"}",
         "f.json: \"layer\" needs \"component\", \"alert\" or \"module\""},
        {"{\"screen\": \"ui_a\", \"z\": 1.5}",
         "f.json: \"z\" needs a whole number from -1000000 to 1000000"},
        {"{\"screen\": \"ui_a\", \"layer\": \"alert\", \"record\": true}",
         "f.json: \"record\" is for the component layer only"},
        {"{\"screen\": \"ui_a\", \"record\": 1}", "f.json: \"record\" needs true or false"},
        {"{\"screen\": \"ui_a\", \"block\": []}", "f.json: \"block\" needs an object"},
        {"{\"screen\": \"ui_a\", \"block\": {\"text\": \"x\"}}",
         "f.json: \"block\" has an unknown key \"text\""},
        {"{\"screen\": \"ui_a\", \"block\": {\"uint\": -1}}",
         "f.json: block \"uint\" needs a whole number from 0 to 4294967295"},
        {"{\"screen\": \"ui_a\", \"block\": {\"int\": 2147483648}}",
         "f.json: block \"int\" needs a whole number from -2147483648 to 2147483647"},
        {"{\"screen\": \"ui_a\", \"block\": {\"list\": [1, 2, 3, 4, 5]}}",
         "f.json: block \"list\" needs a list of at most 4 numbers"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": \"yes\"}}",
         "f.json: world \"login\" needs true or false"},
        {"{\"screen\": \"ui_a\", \"world\": {\"settings\": {\"a\": [1]}}}",
         "f.json: setting \"a\" needs a text, a whole number or a flag"},
        {"{\"screen\": \"ui_a\", \"world\": {\"section\": -101}}",
         "f.json: world \"section\" needs a whole number from 1 to 2147483647"},
        {"{\"screen\": \"ui_a\", \"world\": {\"tower_difficulty\": 0}}",
         "f.json: world \"tower_difficulty\" needs a whole number from 1 to 3"},
        {"{\"screen\": \"ui_a\", \"world\": {\"tower_difficulty\": 4}}",
         "f.json: world \"tower_difficulty\" needs a whole number from 1 to 3"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"hero\": 0}}",
         "f.json: world \"hero\" needs a whole number from 1 to 18446744073709551615"},
        {"{\"screen\": \"ui_a\", \"world\": {\"hero\": 6111}}",
         "f.json: world \"hero\" is a card of the logged-in player: \"login\" needs true"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"later\": 0}}",
         "f.json: world \"later\" needs a whole number from 1 to 86399"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"later\": 86400}}",
         "f.json: world \"later\" needs a whole number from 1 to 86399"},
        {"{\"screen\": \"ui_a\", \"world\": {\"later\": 45000}}",
         "f.json: world \"later\" runs on from the login's time: \"login\" needs true"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": {}}}",
         "f.json: world \"requests\" needs a list"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [3]}}",
         "f.json: a world request needs an object"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"text\": \"a\"}]}}",
         "f.json: a world request has an unknown key \"text\""},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"message\": "
         "\"a\"}]}}",
         "f.json: a world request's \"carrier\" needs a message type"},
        {"{\"screen\": \"ui_a\", \"world\": {\"requests\": [{\"carrier\": \"a.B\"}]}}",
         "f.json: world \"requests\" are sent after the login: \"login\" needs true"},
        {"{\"screen\": \"ui_a\", \"world\": {\"requests\": [{\"command\": 10103}]}}",
         "f.json: world \"requests\" are sent after the login: \"login\" needs true"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"command\": "
         "10103, \"message\": \"a\"}]}}",
         "f.json: a world request is a carrier or a command, not both"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"carrier\": "
         "\"a.B\", \"hex\": \"00\"}]}}",
         "f.json: a world request is a carrier or a command, not both"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"hex\": "
         "\"0300\"}]}}",
         "f.json: a world request's \"hex\" needs its \"command\""},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"command\": "
         "0}]}}",
         "f.json: a world request's \"command\" needs a whole number from 1 to 65535"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"command\": "
         "65536}]}}",
         "f.json: a world request's \"command\" needs a whole number from 1 to 65535"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"command\": "
         "\"10103\"}]}}",
         "f.json: a world request's \"command\" needs a whole number from 1 to 65535"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"command\": "
         "10103, \"hex\": 3}]}}",
         "f.json: a world request's \"hex\" needs a text"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"command\": "
         "10103, \"hex\": \"030\"}]}}",
         "f.json: a world request's \"hex\" needs pairs of hex digits"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"command\": "
         "10103, \"hex\": \"03 00\"}]}}",
         "f.json: a world request's \"hex\" needs pairs of hex digits"},
        {"{\"screen\": \"ui_a\", \"world\": {\"login\": true, \"requests\": [{\"command\": "
         "10103, \"hex\": \"0x0300\"}]}}",
         "f.json: a world request's \"hex\" needs pairs of hex digits"},
        {"{\"screen\": \"ui_a\", \"golden\": \"x\"}", "f.json: \"golden\" needs a list of texts"},
        {"{\"screen\": \"ui_a\", \"golden\": [\"a\\nb\"]}",
         "f.json: a golden line holds no line feed"},
        {"{\"screen\": \"ui_a\", \"block\": {\"reward\": []}}",
         "f.json: block \"reward\" needs an object"},
        {"{\"screen\": \"ui_a\", \"block\": {\"reward\": {\"gold\": 3}}}",
         "f.json: block \"reward\" has an unknown key \"gold\""},
        {"{\"screen\": \"ui_a\", \"block\": {\"reward\": {\"heroes\": [[1]]}}}",
         "f.json: reward \"heroes\" needs a list of [id, count] pairs"},
        {"{\"screen\": \"ui_a\", \"block\": {\"reward\": {\"materials\": [[1, -2]]}}}",
         "f.json: reward \"materials\" counts needs a whole number from 0 to 4294967295"},
        {"{\"screen\": \"ui_a\", \"block\": {\"reward\": {\"common\": [[2, 2002]]}}}",
         "f.json: reward \"common\" needs a list of [type, id, count] items"},
        {"{\"screen\": \"ui_a\", \"block\": {\"reward\": {\"common\": {}}}}",
         "f.json: reward \"common\" needs a list of [type, id, count] items"},
        {"{\"screen\": \"ui_a\", \"block\": {\"reward\": {\"common\": [[2, 2002, -1]]}}}",
         "f.json: reward \"common\" values needs a whole number from 0 to 4294967295"},
        {"{\"screen\": \"ui_a\", \"block\": {\"card_select\": {\"mode\": 4, \"hero\": 1}}}",
         "f.json: block \"card_select\" has an unknown key \"hero\""},
        {"{\"screen\": \"ui_a\", \"block\": {\"card_select\": {\"cards\": [-1]}}}",
         "f.json: card_select \"cards\" ids needs a whole number from 0 to "
         "18446744073709551615"},
        {"{\"screen\": \"ui_a\", \"block\": {\"card_select\": {\"cards\": 3}}}",
         "f.json: card_select \"cards\" needs a list of card ids"},
        {"{\"screen\": \"ui_a\", \"block\": {\"reward\": {}, \"card_select\": {}}}",
         "f.json: a block carries a reward or a card selection, not both"},
        {"{\"screen\": \"ui_a\", \"block\": {\"super_stone\": [[3, 2001]]}}",
         "f.json: block \"super_stone\" needs a list of [type, id, count] offers"},
        {"{\"screen\": \"ui_a\", \"block\": {\"super_stone\": [[3, -1, 1]]}}",
         "f.json: block \"super_stone\" values needs a whole number from 0 to 4294967295"},
        {"{\"screen\": \"ui_a\", \"block\": {\"card_select\": {}, \"super_stone\": []}}",
         "f.json: a block carries one of a reward, a card selection or offers"},
        {"{\"screen\": \"ui_a\", \"block\": {\"announce\": 3}}",
         "f.json: block \"announce\" needs a text"},
        {"{\"screen\": \"ui_a\", \"block\": {\"cards\": {}, \"announce\": \"\"}}",
         "f.json: a block carries one of a reward, a card selection, offers, cards or "
         "announcements"},
        {"{\"screen\": \"ui_a\", \"block\": {\"battle_result\": {\"gold\": 3}}}",
         "f.json: block \"battle_result\" has an unknown key \"gold\""},
        {"{\"screen\": \"ui_a\", \"block\": {\"battle_result\": {\"win\": 1}}}",
         "f.json: block \"battle_result\" \"win\" needs true or false"},
        {"{\"screen\": \"ui_a\", \"block\": {\"battle_result\": {\"stars\": -1}}}",
         "f.json: block \"battle_result\" \"stars\" needs a whole number from 0 to 2147483647"},
        {"{\"screen\": \"ui_a\", \"block\": {\"announce\": \"\", \"battle_result\": {}}}",
         "f.json: a block carries one of a reward, a card selection, offers, cards, "
         "announcements or a battle's result"},
        {"{\"screen\": \"ui_a\", \"about\": 3}",
         "f.json: \"about\" needs a text or a list of texts"},
        {"{\"screen\": \"ui_a\", \"seconds\": 0}",
         "f.json: \"seconds\" needs a whole number from 1 to 10"},
        {"{\"screen\": \"ui_a\", \"seconds\": 11}",
         "f.json: \"seconds\" needs a whole number from 1 to 10"},
        {"{\"screen\": \"ui_a\", \"opens\": \"ui_tips\"}",
         "f.json: \"opens\" needs a list of screen names"},
        {"{\"screen\": \"ui_a\", \"opens\": [\"\"]}",
         "f.json: \"opens\" needs a list of screen names"},
        {"{\"screen\": \"ui_a\", \"seconds\": 2, \"closes\": \"ui_tips\"}",
         "f.json: \"closes\" needs a list of screen names"},
        {"{\"screen\": \"ui_a\", \"seconds\": 2, \"closes\": [7]}",
         "f.json: \"closes\" needs a list of screen names"},
        {"{\"screen\": \"ui_a\", \"closes\": [\"ui_tips\"]}",
         "f.json: \"closes\" needs \"seconds\" of 2 or more"},
    };
    for (const Case& c : cases) {
        // A new fixture for each row, so the check for an empty screen below can't be upset by an
        // earlier one.
        ScreenFixture fixture;
        std::string error;
        EXPECT_FALSE(host::parseScreenFixture(c.source, "f.json", fixture, error)) << c.source;
        // The table's text is compared by content, since the other side is a std::string.
        EXPECT_EQ(error, c.error) << c.source;
        // Most rows have a valid "screen" and fail on another key, yet the screen must still be
        // empty. A refused file thus doesn't hand its screen name to the caller: {"screen":
        // "ui_a", "seconds": 0} leaves no "ui_a" behind.
        EXPECT_TRUE(fixture.screen.empty()) << c.source;
    }
}

// Screen names can hold characters that don't belong in a file name, so those are replaced one for
// one with underscores and the length stays the same.
TEST(ScreenFixture, ScreenNamesAsFileNames) {
    EXPECT_EQ(host::screenFileName("ui_choisebox"), "ui_choisebox");
    // The space at the end is part of the screen's name and becomes an underscore; it is not
    // trimmed.
    EXPECT_EQ(host::screenFileName("ui_gang_exchange "), "ui_gang_exchange_");
    // Dots and slashes are replaced too: the two dots and the slash of "../" give three
    // underscores, then "x/y" gives "x_y". The result can't climb out of the directory it is used
    // in.
    EXPECT_EQ(host::screenFileName("../x/y"), "___x_y");
}

}  // namespace
