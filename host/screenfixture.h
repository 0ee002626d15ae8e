// A screen fixture: one screen shown by name, with its parameter block, z-order and layer, in
// a given state of the fixture world, and the texts its dump must hold. The host's
// --screen-fixture run reads it (docs/host.md); the format is strict JSON:
//
//   {"screen": "ui_choisebox", "layer": "alert", "z": 1000, "record": false,
//    "block": {"int": 3, "uint": 0, "uint64": 1001, "string": "", "flag": false,
//              "list": [0, 0, 0, 0]},
//    "world": {"login": true, "settings": {"account": "demo"}},
//    "golden": ["ui_choisebox/txt_title\tR346"]}
//
// "layer" is "component" (UIManager::show, the default), "alert" (showAlert, no callback) or
// "module" (showModule); "record" (component layer only) makes the screen the current one.
// Without "block" the screen gets none; a block's fields default to 0, "" and false. A block
// may carry a reward record as the connection hands it to the reward boxes: "reward":
// {"heroes": [[id, count], ...], "equipment": [...], "materials": [...], "common": [[type, id,
// count], ...]} (each list may be left out; "common" the record's common items, as a level's
// entry reply carries its race prize); the screen then gets the connection's block
// (ScreenParamsPara) with it. A block may
// instead carry a card selection, "card_select": {"mode": 4, "item_type": 0, "target": 5001,
// "cards": [id, ...]} (each may be left out): the screen then gets a CardSelectComponentPara
// (the card option screen's block) with these values besides the plain ones, or the super
// stone's offers, "super_stone": [[type, id, count], ...]: the screen then gets a
// SuperStoneComponentParam with them, or the card reveals' cards, "cards": {"mode": 2,
// "tips": 0, "list": [[type, base id], ...]}: the screen then gets the connection's block with
// them as the random-card reply builds it (the block's int is its int), or the announcement
// board's records, "announce": "<msg.announcement_data in protobuf text format>": the screen
// then gets an AnnounceParam holding them (the host refuses a text that does not parse), or a
// battle's result, "battle_result": {"quest": 1011, "type": 4, "win": true, "stars": 3,
// "skipped": false} (the type 4 when left out): the screen then gets the block the battle's end
// builds for its result screen (the win marker set with a win). "world"
// says whether the run logs in to the gateway before showing the screen and which stored
// settings (texts, whole numbers, flags) are written before the start, and "section" a quest
// section made the dungeon manager's current one before the screen shows, as the world map's
// touch on the section's point makes it (the dungeon screens list it), and "sweep_level" a
// level made the dungeon manager's sweep level id, as the level list's touch on a level the
// player may sweep makes it (the sweep screens read it), and "tower_difficulty" (1 to 3: normal,
// hard, hell) the new tower's picked difficulty, as the new tower's touch on a difficulty picks
// it (its map screen reads it), and "hero" a hero card (its unique
// id) made the selected hero, as the hero screen's touch on a hero selects it (the hero's own
// screens read it; it needs the login, whose user data holds the card), "later" a span in
// seconds (1 to 86399, with the login) by which the device's clock, and so the server's time as
// the client sees it, runs on when the screen shows, as for a player who opens the screen that
// long after the login (the meal screen at lunch time), and "requests" messages
// sent to the gateway once the login has reached the game, before the screen shows, each
// {"carrier": "pkg.Type", "message": "<protobuf text format>"} as the world's replies write them,
// or a fixed-layout command {"command": 10103, "hex": "03000a000000"}: its id (1 to 65535) and, in
// pairs of hex digits, the bytes after the id and the time stamp (the first pair is the command's
// byte 6; none when left out; at most 65525 bytes), which the connection sends as they stand with
// the time written in (the answers the world gives them arrive before the screen shows, as its
// pushes do; the host refuses a type it does not know, a text that does not parse, a request with
// keys of both forms, an id out of range or a "hex" that is not whole pairs of hex digits).
// "seconds" (1 to 10, 1 when left out) is how long the screen runs after its showing before the
// picture, for a screen whose opening is timed. "about" may hold a text or a list of texts for the
// reader. Any other key is refused. "opens" lists the screens the screen opens over itself (a popup
// that a reply to its own request shows): the atlas removes them with it. "closes" lists screens
// that the player closes once the first second of the run has passed, before the picture, as the
// rules popup's own close button removes it ("seconds" of 2 or more; a screen not shown then ends
// the run with status 1), so that the picture shows the screen under them. "alone": true hides the
// screens already shown (the start's login screen) before the screen shows, for a screen that the
// login screen would otherwise lie over: one the game shows only after the login, or an account
// form, which the game shows in the login screen's place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace host {

struct ScreenFixture {
    enum class Layer { Component, Alert, Module };
    struct Block {
        int intValue = 0;
        uint32_t uintValue = 0;
        uint64_t uint64Value = 0;
        std::string text;
        bool flag = false;
        std::array<uint32_t, 4> list{};
        // The reward record's entries: base id and count.
        using Entries = std::vector<std::pair<uint32_t, uint32_t>>;
        bool hasReward = false;
        Entries heroes, equipment, materials;
        // The record's common items: type, id and count.
        std::vector<std::array<uint32_t, 3>> common;
        // The card selection: option mode, item type, target card and card ids.
        bool hasCardSelect = false;
        int optionMode = 0;
        int itemType = 0;
        uint64_t targetCardId = 0;
        std::vector<uint64_t> cardIds;
        // The super stone's offers: reward kind, id and count.
        bool hasSuperStone = false;
        std::vector<std::array<uint32_t, 3>> offers;
        // The card reveals' cards, as the random-card reply hands them over: the mode, the tips
        // number and each card's type and base id.
        bool hasCards = false;
        int cardMode = 0;
        int cardTips = 0;
        std::vector<std::pair<uint32_t, uint32_t>> cards;
        // The announcement board's records, in protobuf's text format.
        bool hasAnnounce = false;
        std::string announce;
        // The battle's result as the battle's end builds it: the level, the battle type, won or
        // not, the stars won and whether the win came through the skip button.
        bool hasResult = false;
        int resultQuest = 0;
        int resultType = 4;
        bool resultWin = false;
        int resultStars = 0;
        bool resultSkipped = false;
    };
    // A request to the gateway: a message carried in command 10001 (its full type name and
    // its fields in protobuf's text format), or a fixed-layout command (its id and the bytes
    // that follow the id and the time stamp; the connection writes the time as it sends it).
    struct Request {
        std::string type;
        std::string message;
        uint16_t command = 0;  // 0: a carrier
        std::vector<uint8_t> bytes;
    };
    struct Setting {
        enum class Kind { Text, Number, Flag };
        std::string key;
        Kind kind = Kind::Text;
        std::string text;
        int number = 0;
        bool flag = false;
    };

    std::string screen;
    Layer layer = Layer::Component;
    int z = 0;
    bool record = false;
    bool alone = false;
    bool hasBlock = false;
    Block block;
    bool login = false;
    std::vector<Setting> settings;
    std::vector<Request> requests;  // sent after the login, in order
    int section = 0;                // 0: the current section stays as it is
    int sweepLevel = 0;             // 0: the dungeon manager's sweep level id stays as it is
    int towerDifficulty = 0;        // 0: the new tower's picked difficulty stays as it is
    uint64_t hero = 0;              // 0: no hero card is selected
    uint32_t later = 0;             // seconds the clock runs on at the showing; 0: none
    std::vector<std::string> golden;
    // Screens the screen opens over itself, removed with it.
    std::vector<std::string> opens;
    // Screens removed after the run's first second, before the picture, as their close does.
    std::vector<std::string> closes;
    // How long the screen runs after its showing before its picture and dump, in seconds.
    int seconds = 1;
};

// Reads a fixture (named `fileName` in errors). False with "file: what is wrong" in `error`.
bool parseScreenFixture(const std::string& source, const std::string& fileName,
                        ScreenFixture& fixture, std::string& error);

// A screen name as a file name: anything but letters, digits, '_' and '-' becomes '_'.
std::string screenFileName(std::string name);

}  // namespace host
