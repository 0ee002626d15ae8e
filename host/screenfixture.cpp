/*
 * Turns the JSON text of a screen fixture into a ScreenFixture, or into one error line saying why
 * it is refused. parseScreenFixture parses the text and hands the root to readFixture, which
 * passes the "block" part to readBlock and the "world" part to readWorld, and these call a reader
 * for each nested part. The readers fetch values with member, convert them with wholeNumber, flag
 * and text, and throw a Refusal at the first fault, which ends the whole reading. screenFileName
 * stands apart: it makes a name fit for a file name, and the command line uses it too.
 */
#include "host/screenfixture.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace host {

namespace {

using Json = nlohmann::json;

// Thrown with the reason a fixture is refused; caught in parseScreenFixture.
struct Refusal {
    // The reason alone; parseScreenFixture puts the file name in front. The type does not derive
    // from std::exception, so only a handler naming Refusal catches it.
    std::string what;
};

// Makes a misspelt key a refusal instead of a value quietly left at its default. The callers test
// is_object first. A new key has to be added to the caller's set as well as read there.
void onlyKeys(const Json& object, const std::string& where, const std::set<std::string>& keys) {
    for (const auto& item : object.items()) {
        if (keys.count(item.key()) == 0)
            throw Refusal{where + " has an unknown key \"" + item.key() + "\""};
    }
}

// Null means that the key is absent. A key holding the JSON value null gives a real pointer, which
// the readers then refuse as the wrong type. The pointer leads into the parsed tree and lasts only
// as long as that does.
const Json* member(const Json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A whole number within [low, high].
template <typename T>
T wholeNumber(const Json* value, const std::string& what, T low, T high) {
    // An absent value gives 0 even when low is above 0. Readers with a low of 1, such as those of
    // "section" and "hero", build on this: a fixture cannot state 0 there, so 0 means not given.
    if (value == nullptr) return T{};
    // The library stores a parsed number without a minus sign as unsigned, and counts unsigned
    // numbers as integers too. This branch has to come first, or an id above the int64_t range
    // would be read as a signed number. 3.0 is a floating-point number, enters neither branch and
    // is refused.
    if (value->is_number_unsigned()) {
        const uint64_t number = value->get<uint64_t>();
        // A negative low must not reach the cast, which would make it huge: with a low of
        // -1000000, as for "z", a value of 7 would be refused. An unsigned number lies above such
        // a low in any case.
        const bool aboveLow = low <= 0 || number >= static_cast<uint64_t>(low);
        if (aboveLow && number <= static_cast<uint64_t>(high)) return static_cast<T>(number);
    } else if (value->is_number_integer()) {
        const int64_t number = value->get<int64_t>();
        // Negative numbers are settled here. -5 passes for a block's "int", whose low is the
        // smallest int, and fails for "quest", whose low is 0. `number < 0` ends the upper test
        // before the cast to unsigned could turn -5 into a huge value.
        if (number >= static_cast<int64_t>(low) &&
            (number < 0 || static_cast<uint64_t>(number) <= static_cast<uint64_t>(high)))
            return static_cast<T>(number);
    }
    throw Refusal{what + " needs a whole number from " + std::to_string(low) + " to " +
                  std::to_string(high)};
}

// Absent means false. 0, 1 and a quoted "true" are refused, not converted.
bool flag(const Json* value, const std::string& what) {
    if (value == nullptr) return false;
    if (!value->is_boolean()) throw Refusal{what + " needs true or false"};
    return value->get<bool>();
}

// Absent and empty give the same result. A caller that must tell them apart asks member first, as
// readFixture does for "layer".
std::string text(const Json* value, const std::string& what) {
    if (value == nullptr) return std::string();
    if (!value->is_string()) throw Refusal{what + " needs a text"};
    return value->get<std::string>();
}

// A reward list: pairs of base id and count.
void readEntries(const Json* list, const std::string& what, ScreenFixture::Block::Entries& into) {
    // Any part of a reward may be left out; its list then stays as it was.
    if (list == nullptr) return;
    if (!list->is_array()) throw Refusal{what + " needs a list of [id, count] pairs"};
    for (const Json& entry : *list) {
        if (!entry.is_array() || entry.size() != 2)
            throw Refusal{what + " needs a list of [id, count] pairs"};
        // Ids and counts may take the whole uint32_t range, 0 included: [7, 0] is kept, while -1
        // and 4294967296 are refused with the range in the message.
        const uint32_t high = std::numeric_limits<uint32_t>::max();
        into.emplace_back(wholeNumber<uint32_t>(&entry[0], what + " ids", 0, high),
                          wholeNumber<uint32_t>(&entry[1], what + " counts", 0, high));
    }
}

// A list of [type, id, count] triples (`noun` names them in the refusal).
void readTriples(const Json& list, const std::string& what, const char* noun,
                 std::vector<std::array<uint32_t, 3>>& into) {
    // Shared by the two tests of the form, here and in the loop. A triple of the right form with a
    // number out of range gets the message of wholeNumber instead.
    const std::string refusal = what + " needs a list of [type, id, count] " + noun;
    if (!list.is_array()) throw Refusal{refusal};
    const uint32_t high = std::numeric_limits<uint32_t>::max();
    for (const Json& entry : list) {
        if (!entry.is_array() || entry.size() != 3) throw Refusal{refusal};
        std::array<uint32_t, 3> values{};
        // The size test above is what makes entry[i] valid for all three places, since the library
        // does not report a bad index on a const array.
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = wholeNumber<uint32_t>(&entry[i], what + " values", 0, high);
        into.push_back(values);
    }
}

void readReward(const Json& reward, ScreenFixture::Block& into) {
    if (!reward.is_object()) throw Refusal{"block \"reward\" needs an object"};
    onlyKeys(reward, "block \"reward\"", {"heroes", "equipment", "materials", "common"});
    // Follows from the key being there, not from its content: "reward": {} is a reward with
    // nothing in it and still shuts out the other payloads in readBlock.
    into.hasReward = true;
    readEntries(member(reward, "heroes"), "reward \"heroes\"", into.heroes);
    readEntries(member(reward, "equipment"), "reward \"equipment\"", into.equipment);
    readEntries(member(reward, "materials"), "reward \"materials\"", into.materials);
    // readTriples takes a reference, so an absent list has to be dealt with here; readEntries
    // takes the pointer and does it itself.
    if (const Json* common = member(reward, "common"))
        readTriples(*common, "reward \"common\"", "items", into.common);
}

void readCardSelect(const Json& select, ScreenFixture::Block& into) {
    if (!select.is_object()) throw Refusal{"block \"card_select\" needs an object"};
    onlyKeys(select, "block \"card_select\"", {"mode", "item_type", "target", "cards"});
    into.hasCardSelect = true;
    const int low = std::numeric_limits<int>::min();
    const int high = std::numeric_limits<int>::max();
    const uint64_t top = std::numeric_limits<uint64_t>::max();
    // The mode and the item type may be any int, negative ones included, and the card ids any
    // uint64_t. A number left out becomes 0.
    into.optionMode = wholeNumber<int>(member(select, "mode"), "card_select \"mode\"", low, high);
    into.itemType =
        wholeNumber<int>(member(select, "item_type"), "card_select \"item_type\"", low, high);
    into.targetCardId =
        wholeNumber<uint64_t>(member(select, "target"), "card_select \"target\"", 0, top);
    const Json* cards = member(select, "cards");
    if (cards == nullptr) return;
    if (!cards->is_array()) throw Refusal{"card_select \"cards\" needs a list of card ids"};
    // Ids are added in the order of the list, and repeated ones are kept.
    for (const Json& id : *cards)
        into.cardIds.push_back(wholeNumber<uint64_t>(&id, "card_select \"cards\" ids", 0, top));
}

void readSuperStone(const Json& offers, ScreenFixture::Block& into) {
    into.hasSuperStone = true;
    // No test of the form is needed before this call, since readTriples refuses whatever is not a
    // list.
    readTriples(offers, "block \"super_stone\"", "offers", into.offers);
}

void readCards(const Json& cards, ScreenFixture::Block& into) {
    const std::string what = "block \"cards\"";
    if (!cards.is_object()) throw Refusal{what + " needs an object"};
    onlyKeys(cards, what, {"mode", "tips", "list"});
    into.hasCards = true;
    // Both numbers are held to 0 to 255, so 256 is refused here and not cut down later.
    into.cardMode = wholeNumber<int>(member(cards, "mode"), what + " \"mode\"", 0, 255);
    into.cardTips = wholeNumber<int>(member(cards, "tips"), what + " \"tips\"", 0, 255);
    const Json* list = member(cards, "list");
    if (list == nullptr) return;
    if (!list->is_array()) throw Refusal{what + " needs a list of [type, id] pairs"};
    const uint32_t high = std::numeric_limits<uint32_t>::max();
    for (const Json& card : *list) {
        // The form is tested before card[0] and card[1] are read, as they exist only in a pair.
        if (!card.is_array() || card.size() != 2)
            throw Refusal{what + " needs a list of [type, id] pairs"};
        into.cards.emplace_back(wholeNumber<uint32_t>(&card[0], what + " types", 0, high),
                                wholeNumber<uint32_t>(&card[1], what + " ids", 0, high));
    }
}

void readBattleResult(const Json& result, ScreenFixture::Block& into) {
    const std::string what = "block \"battle_result\"";
    if (!result.is_object()) throw Refusal{what + " needs an object"};
    onlyKeys(result, what, {"quest", "type", "win", "stars", "skipped"});
    into.hasResult = true;
    const int high = std::numeric_limits<int>::max();
    into.resultQuest = wholeNumber<int>(member(result, "quest"), what + " \"quest\"", 0, high);
    // Written only when given, so an absent "type" keeps the value a new ScreenFixture has,
    // whereas an absent "quest" or "stars" becomes 0.
    if (const Json* type = member(result, "type"))
        into.resultType = wholeNumber<int>(type, what + " \"type\"", 0, high);
    into.resultWin = flag(member(result, "win"), what + " \"win\"");
    into.resultStars = wholeNumber<int>(member(result, "stars"), what + " \"stars\"", 0, high);
    into.resultSkipped = flag(member(result, "skipped"), what + " \"skipped\"");
}

// Reads the plain values, which may stand together and beside a payload, and then one payload at
// most. The payloads are tried in a fixed order, and each is refused when the flag of an earlier
// one is set: with both "reward" and "cards", hasReward stops the cards. A new payload needs a
// flag of its own, a test of the flags before it, and a test of its flag in each branch after it.
void readBlock(const Json& block, ScreenFixture::Block& into) {
    if (!block.is_object()) throw Refusal{"\"block\" needs an object"};
    onlyKeys(block, "\"block\"",
             {"int", "uint", "uint64", "string", "flag", "list", "reward", "card_select",
              "super_stone", "cards", "announce", "battle_result"});
    into.intValue =
        wholeNumber<int>(member(block, "int"), "block \"int\"", std::numeric_limits<int>::min(),
                         std::numeric_limits<int>::max());
    into.uintValue = wholeNumber<uint32_t>(member(block, "uint"), "block \"uint\"", 0,
                                           std::numeric_limits<uint32_t>::max());
    into.uint64Value = wholeNumber<uint64_t>(member(block, "uint64"), "block \"uint64\"", 0,
                                             std::numeric_limits<uint64_t>::max());
    into.text = text(member(block, "string"), "block \"string\"");
    into.flag = flag(member(block, "flag"), "block \"flag\"");
    if (const Json* list = member(block, "list")) {
        // into.list does not grow, so this test keeps the loop below inside it. A shorter list
        // fills the first places and leaves the rest as they were.
        if (!list->is_array() || list->size() > into.list.size())
            throw Refusal{"block \"list\" needs a list of at most 4 numbers"};
        for (size_t i = 0; i < list->size(); ++i) {
            into.list[i] = wholeNumber<uint32_t>(&(*list)[i], "block \"list\" entries", 0,
                                                 std::numeric_limits<uint32_t>::max());
        }
    }
    // The first payload read, so there is no earlier flag to test.
    if (const Json* reward = member(block, "reward")) readReward(*reward, into);
    if (const Json* select = member(block, "card_select")) {
        if (into.hasReward) throw Refusal{"a block carries a reward or a card selection, not both"};
        readCardSelect(*select, into);
    }
    if (const Json* offers = member(block, "super_stone")) {
        if (into.hasReward || into.hasCardSelect)
            throw Refusal{"a block carries one of a reward, a card selection or offers"};
        readSuperStone(*offers, into);
    }
    if (const Json* cards = member(block, "cards")) {
        if (into.hasReward || into.hasCardSelect || into.hasSuperStone)
            throw Refusal{"a block carries one of a reward, a card selection, offers or cards"};
        readCards(*cards, into);
    }
    if (const Json* records = member(block, "announce")) {
        if (into.hasReward || into.hasCardSelect || into.hasSuperStone || into.hasCards)
            throw Refusal{
                "a block carries one of a reward, a card selection, offers, cards or "
                "announcements"};
        // Marks an empty text as announcements too, which the text alone could not tell from an
        // absent key.
        into.hasAnnounce = true;
        into.announce = text(records, "block \"announce\"");
    }
    if (const Json* result = member(block, "battle_result")) {
        if (into.hasReward || into.hasCardSelect || into.hasSuperStone || into.hasCards ||
            into.hasAnnounce)
            throw Refusal{
                "a block carries one of a reward, a card selection, offers, cards, "
                "announcements or a battle's result"};
        readBattleResult(*result, into);
    }
}

// The largest command the connection sends, header (id and time stamp) included.
constexpr size_t kMaxCommandSize = 65531;
// A fixture gives only the bytes after the header, so hexBytes takes this off the largest command:
// 65531 - 6 leaves 65525 bytes, or 131050 digits.
constexpr size_t kHeaderSize = 6;

// A fixed-layout command's bytes after its header, written as pairs of hex digits.
std::vector<uint8_t> hexBytes(const Json* value) {
    const std::string what = "a world request's \"hex\"";
    // An absent "hex" is read as an empty text and gives no bytes: a command with nothing after
    // its header.
    const std::string digits = text(value, what);
    auto nibble = [&](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw Refusal{what + " needs pairs of hex digits"};
    };
    // An even count is what allows the loop below to read digits[i + 1].
    if (digits.size() % 2 != 0) throw Refusal{what + " needs pairs of hex digits"};
    if (digits.size() / 2 > kMaxCommandSize - kHeaderSize)
        throw Refusal{what + " holds more than " + std::to_string(kMaxCommandSize - kHeaderSize) +
                      " bytes"};
    std::vector<uint8_t> bytes;
    // The first digit of a pair is the high half: "1f" gives 1 * 16 + 15 = 31. Spaces between
    // pairs are refused by nibble.
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(nibble(digits[i]) * 16 + nibble(digits[i + 1])));
    return bytes;
}

// A world request: a carried message or a fixed-layout command.
ScreenFixture::Request readRequest(const Json& request) {
    if (!request.is_object()) throw Refusal{"a world request needs an object"};
    onlyKeys(request, "a world request", {"carrier", "message", "command", "hex"});
    ScreenFixture::Request into;
    // Either key of a pair marks the kind of request, so a "message" or "hex" without its partner
    // gets a refusal below and is not passed over.
    const bool carrier = member(request, "carrier") || member(request, "message");
    const bool command = member(request, "command") || member(request, "hex");
    if (carrier && command) throw Refusal{"a world request is a carrier or a command, not both"};
    if (command) {
        if (!member(request, "command"))
            throw Refusal{"a world request's \"hex\" needs its \"command\""};
        into.command =
            wholeNumber<uint16_t>(member(request, "command"), "a world request's \"command\"", 1,
                                  std::numeric_limits<uint16_t>::max());
        into.bytes = hexBytes(member(request, "hex"));
        return into;
    }
    into.type = text(member(request, "carrier"), "a world request's \"carrier\"");
    // Also refuses an empty object and a "message" standing alone, since both arrive here without
    // a carrier.
    if (into.type.empty()) throw Refusal{"a world request's \"carrier\" needs a message type"};
    if (member(request, "message"))
        into.message = text(member(request, "message"), "a world request's \"message\"");
    return into;
}

void readWorld(const Json& world, ScreenFixture& fixture) {
    if (!world.is_object()) throw Refusal{"\"world\" needs an object"};
    onlyKeys(world, "\"world\"",
             {"login", "settings", "section", "sweep_level", "tower_difficulty", "hero", "later",
              "requests"});
    fixture.login = flag(member(world, "login"), "world \"login\"");
    fixture.section = wholeNumber<int>(member(world, "section"), "world \"section\"", 1,
                                       std::numeric_limits<int>::max());
    fixture.sweepLevel = wholeNumber<int>(member(world, "sweep_level"), "world \"sweep_level\"", 1,
                                          std::numeric_limits<int>::max());
    fixture.towerDifficulty =
        wholeNumber<int>(member(world, "tower_difficulty"), "world \"tower_difficulty\"", 1, 3);
    fixture.hero = wholeNumber<uint64_t>(member(world, "hero"), "world \"hero\"", 1,
                                         std::numeric_limits<uint64_t>::max());
    // An absent "hero" is 0 and passes; a given one is at least 1 and needs the login. "later"
    // below works the same way. fixture.login must be read before these tests.
    if (fixture.hero != 0 && !fixture.login)
        throw Refusal{"world \"hero\" is a card of the logged-in player: \"login\" needs true"};
    fixture.later = wholeNumber<uint32_t>(member(world, "later"), "world \"later\"", 1, 86399);
    if (fixture.later != 0 && !fixture.login)
        throw Refusal{"world \"later\" runs on from the login's time: \"login\" needs true"};
    if (const Json* requests = member(world, "requests")) {
        if (!requests->is_array()) throw Refusal{"world \"requests\" needs a list"};
        for (const Json& request : *requests) fixture.requests.push_back(readRequest(request));
    }
    // Looks at the requests read, not at the key, so an empty list needs no login.
    if (!fixture.requests.empty() && !fixture.login)
        throw Refusal{"world \"requests\" are sent after the login: \"login\" needs true"};
    const Json* settings = member(world, "settings");
    // Ends the function when there are no settings, so whatever must be read in each case belongs
    // above this line.
    if (settings == nullptr) return;
    if (!settings->is_object()) throw Refusal{"world \"settings\" needs an object"};
    // The JSON type alone picks the kind: "1" is a Text, 1 a Number and true a Flag. A fraction,
    // null, a list or an object is refused. The library keeps an object's keys sorted, so the
    // settings come out in key order and not as written.
    for (const auto& item : settings->items()) {
        ScreenFixture::Setting setting;
        setting.key = item.key();
        const Json& value = item.value();
        const std::string what = "setting \"" + item.key() + "\"";
        if (value.is_string()) {
            setting.kind = ScreenFixture::Setting::Kind::Text;
            setting.text = value.get<std::string>();
        } else if (value.is_boolean()) {
            setting.kind = ScreenFixture::Setting::Kind::Flag;
            setting.flag = value.get<bool>();
        } else if (value.is_number_integer()) {
            setting.kind = ScreenFixture::Setting::Kind::Number;
            // is_number_integer says nothing about size; wholeNumber refuses what an int cannot
            // hold, such as 2147483648.
            setting.number = wholeNumber<int>(&value, what, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max());
        } else {
            throw Refusal{what + " needs a text, a whole number or a flag"};
        }
        fixture.settings.push_back(setting);
    }
}

// The screen names listed under `key` ("opens", "closes").
std::vector<std::string> screenNames(const Json& list, const std::string& key) {
    const std::string refusal = "\"" + key + "\" needs a list of screen names";
    if (!list.is_array()) throw Refusal{refusal};
    std::vector<std::string> names;
    for (const Json& name : list) {
        // is_string has to come first: on another type get would throw the library's own
        // exception, which parseScreenFixture does not catch. An empty name is refused, an empty
        // list is not.
        if (!name.is_string() || name.get<std::string>().empty()) throw Refusal{refusal};
        names.push_back(name.get<std::string>());
    }
    return names;
}

// Some of the steps depend on earlier ones: "record" is tested against the layer, and "closes"
// against the seconds, so those two must be read before. "screen" is the only key a fixture has to
// hold.
void readFixture(const Json& root, ScreenFixture& fixture) {
    if (!root.is_object()) throw Refusal{"the fixture needs an object"};
    onlyKeys(root, "the fixture",
             {"about", "screen", "layer", "z", "record", "block", "world", "golden", "seconds",
              "opens", "closes", "alone"});
    fixture.screen = text(member(root, "screen"), "\"screen\"");
    if (fixture.screen.empty()) throw Refusal{"\"screen\" needs a screen name"};
    // Asks for the key itself, so that an absent "layer" means "component" while an empty one is
    // refused below.
    const std::string layer =
        member(root, "layer") ? text(member(root, "layer"), "\"layer\"") : std::string("component");
    if (layer == "component") {
        fixture.layer = ScreenFixture::Layer::Component;
    } else if (layer == "alert") {
        fixture.layer = ScreenFixture::Layer::Alert;
    } else if (layer == "module") {
        fixture.layer = ScreenFixture::Layer::Module;
    } else {
        throw Refusal{"\"layer\" needs \"component\", \"alert\" or \"module\""};
    }
    fixture.z = wholeNumber<int>(member(root, "z"), "\"z\"", -1000000, 1000000);
    fixture.record = flag(member(root, "record"), "\"record\"");
    fixture.alone = flag(member(root, "alone"), "\"alone\"");
    if (fixture.record && fixture.layer != ScreenFixture::Layer::Component)
        throw Refusal{"\"record\" is for the component layer only"};
    if (const Json* block = member(root, "block")) {
        // "block": {} counts as a block too, one whose plain numbers are 0 and whose text is
        // empty.
        fixture.hasBlock = true;
        readBlock(*block, fixture.block);
    }
    if (const Json* world = member(root, "world")) readWorld(*world, fixture);
    // Without the key, fixture.seconds keeps the value a new ScreenFixture has, and the test under
    // "closes" is made against that.
    if (const Json* seconds = member(root, "seconds"))
        fixture.seconds = wholeNumber<int>(seconds, "\"seconds\"", 1, 10);
    if (const Json* golden = member(root, "golden")) {
        if (!golden->is_array()) throw Refusal{"\"golden\" needs a list of texts"};
        for (const Json& line : *golden) {
            if (!line.is_string()) throw Refusal{"\"golden\" needs a list of texts"};
            // A dump line ends at its line feed; a break in a text is written "\\n".
            if (line.get<std::string>().find('\n') != std::string::npos)
                throw Refusal{"a golden line holds no line feed"};
            fixture.golden.push_back(line.get<std::string>());
        }
    }
    if (const Json* opens = member(root, "opens")) fixture.opens = screenNames(*opens, "opens");
    if (const Json* closes = member(root, "closes")) {
        fixture.closes = screenNames(*closes, "closes");
        // The closing comes after the first second, which the picture must follow.
        if (!fixture.closes.empty() && fixture.seconds < 2)
            throw Refusal{"\"closes\" needs \"seconds\" of 2 or more"};
    }
    if (const Json* about = member(root, "about")) {
        // The note is checked for its form but not stored. `texts` starts as true for a list, so
        // an empty list passes.
        bool texts = about->is_string();
        if (about->is_array()) {
            texts = true;
            for (const Json& line : *about) texts = texts && line.is_string();
        }
        if (!texts) throw Refusal{"\"about\" needs a text or a list of texts"};
    }
}

}  // namespace

// On false, `error` holds the file name and the reason, and `fixture` is as new, so nothing
// half-read reaches the caller. On true, `error` is left as it was.
bool parseScreenFixture(const std::string& source, const std::string& fileName,
                        ScreenFixture& fixture, std::string& error) {
    // The readers append to lists and leave some absent fields alone, so without this a fixture
    // used before would keep its old content.
    fixture = ScreenFixture();
    // The last argument turns the parser's exceptions off: a text that is not JSON gives a
    // discarded value, tested next.
    const Json root = Json::parse(source, nullptr, false);
    if (root.is_discarded()) {
        error = fileName + ": not JSON";
        return false;
    }
    try {
        readFixture(root, fixture);
    } catch (const Refusal& refusal) {
        error = fileName + ": " + refusal.what;
        fixture = ScreenFixture();
        return false;
    }
    return true;
}

// Works on its own copy, byte by byte: "ui/login" becomes "ui_login", and a letter of two bytes in
// UTF-8 becomes two '_'. The length stays the same and a second pass changes nothing, which the
// --contact-group test in parseOptions relies on to recognise a fitting name.
std::string screenFileName(std::string name) {
    for (char& c : name) {
        // The ranges are spelled out, so the result does not depend on the locale as it would with
        // isalnum, and a negative char is simply outside them.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) c = '_';
    }
    return name;
}

}  // namespace host
