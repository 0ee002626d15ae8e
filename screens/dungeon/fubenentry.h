// What the dungeon's level list and its section map do alike around entering a level: the
// effect animations of the "sceneObject" folder, the record a level element carries, the
// discovery's end on the server clock and its reward, the entry checks with their confirm
// boxes' requests, and the two ways an accepted entry can take instead of a battle (the
// treasure dig, the race dialog). Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class FubenInfo;
class SectionInfo;
struct EnterFubenReply;

namespace nak2000 {
class NAK_Animation;
class NAK_Label;
class NAK_UIContainer;
}  // namespace nak2000

namespace fubenentry {

// Level kinds (column 2 of the level table) and section kinds (column 2 of the section table).
constexpr int kNormalKind = 1;
constexpr int kEliteKind = 2;
constexpr int kGoldKind = 3;
constexpr int kDiscoveryKind = 4;
constexpr int kSpecialGoldKind = 6;
constexpr int kNormalSection = 1;
constexpr int kEliteSection = 2;

// Where one screen's entry checks differ from the other's.
struct EntryRules {
    // The gold price of the tries the buy-tries box offers; 0 for the configured
    // "addFubenTimePrice".
    uint32_t triesPrice;
    // The reminder for a level without tries left.
    int noTriesReminder;
    // A kind-6 level without tries left shows its reward detail instead of the reminder.
    bool detailWithoutTries;
    // A battle level is not entered while the treasure dig is open.
    bool waitForDig;
    // A three-star level of a player who may sweep opens the sweep panel at once (with the
    // level id as its block's int, the dungeon manager's sweep level left as it is), instead of
    // asking for the sweep data (10209) for the level as the manager's sweep level.
    bool sweepPanelAtOnce;
};

// The asking screen's OK handlers of the confirm boxes the entry checks open, each run on the
// screen kept by then. A null handler leaves the box's OK to the box: the buy-tries (mode 2)
// and the other-focus (mode 14) boxes then only close, the line-up box (mode 1) only leaves
// for the hero screen.
struct EntryHandlers {
    void (*buyTries)();
    void (*enterFocused)();
    void (*enterAfterLineUp)();
};

// The screen kept under the name (shown or hidden), or null.
UICompoment* keptScreen(const char* name);
// The label (the list's and the map's "txt_name") set to the name of the section the dungeon
// manager has open; nothing without a label, an open section or its table row.
void showSectionName(nak2000::NAK_Label* label);
// The open section when it has levels to list, else null.
SectionInfo* sectionToList();

// An OK handler that runs `handler` on the screen of class `Screen` (its `kScreenName`) as
// it is kept by then: `okOn<FubenComponent, &FubenComponent::onConfirmFreshFubenItem>`.
template <class Screen, void (Screen::*handler)()>
void okOn() {
    if (auto* screen = dynamic_cast<Screen*>(keptScreen(Screen::kScreenName))) (screen->*handler)();
}

// The entry checks of a level (with its table row) of `section` in their order: a passed battle
// level of a normal or elite section without tries left offers more at the rules' price (the
// confirm box's mode 2, OK buyTries; too little gold the lack-of-money prompt for the price); a
// discovery collects its reward; no tries left; too little strength; another level in focus
// (mode 14, OK enterFocused); for battle levels (after the dig, when the rules wait for it)
// the sweep of a three-star level of a player who may sweep, and a line-up smaller than the
// player and the level allow (mode 1: OK leaves for the hero screen, then runs
// enterAfterLineUp; cancel enters); then the enter request 10088. `pending` takes the level id
// of a box that has an OK handler.
void checkEntry(FubenInfo* level, SectionInfo* section, int focusLevelId, const EntryRules& rules,
                const EntryHandlers& handlers, uint32_t& pending);
// The boxes' OK requests for the pending level id (nothing for 0): the tries bought (10092),
// the level entered (10088).
void buyTries(uint32_t levelId);
void enterLevel(uint32_t levelId);
// The level reward detail "ui_fuben_reward_detail" of a level.
void showRewardDetail(uint32_t levelId);
// The sweep panel "ui_fuben_info" with the level id as its block's int.
void showSweepPanel(int levelId);

// The animation `name` of the file in "sceneObject"; null (logged for `owner`) when the file
// gives none.
nak2000::NAK_Animation* makeAnimation(const char* file, const char* name, const char* owner);
// The hand animation of the focus level on `cell`, centred at the cell's gravity point
// `point`; the one `effect` held before is removed first, and `effect` then holds the new one
// (null without a cell, a point or the animation).
void showHand(engine::Node* cell, engine::Node* point, nak2000::NAK_Animation*& effect,
              const char* owner);
// The record a level element carries (its user data, its level id as unsigned 32-bit user
// data), when the dungeon manager still holds it under that id; null (logged for `owner`) for
// an element built before the manager's maps were rebuilt.
FubenInfo* levelOf(nak2000::NAK_UIContainer* fuben, const char* owner);
// The discovery of the section has run its time on the server clock.
bool discoveryOver(FubenInfo* level, SectionInfo* section);
// A discovery level touched: its reward is asked for once a running discovery is over.
void collectDiscovery(FubenInfo* level);
// A gold level's accepted entry: the dig, and the level reported passed with one star.
void startDig(FubenInfo* level, const EnterFubenReply* reply);
// A race level's accepted entry: the race dialog with the level, its text and rewards.
void showRace(int levelId, const std::string& raceText);

}  // namespace fubenentry
