/*
 * Works out a race's time limit, tells the player the limit and the prize, and starts the level on
 * OK. onShow takes level, text and prize from the block; update then parses the level's settings,
 * computes one time, stores it in the dungeon manager and writes the same number into the rich
 * text. The touch handler uses the level id that onShow kept. If the settings cannot be read,
 * update leaves both the manager's time and the drawn text as they were.
 */
#include "screens/dungeon/fubenminutescomponent.h"

#include <cerrno>
#include <cstdlib>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "layouts/UI_minutes.h"
#include "manager/cards/itemmanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/chatdatamanager.h"
#include "nak2000/richtext/ccmediatext.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "qar/base/stringutil.h"
#include "screens/common/screenhelpers.h"
#include "screens/rewards/rewardboxparam.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kHeroKind = 1;
constexpr int kReminderTimeBefore = 429;
constexpr int kReminderTimeAfter = 430;
constexpr int kReminderPrizeAfter = 431;
constexpr const char* kTextEnd = "</text>";

// One coloured piece; its text is made safe inside the markup.
std::string piece(const char* colour, const std::string& text) {
    return std::string(colour) + ChatDataManager::escapeMarkup(text) + kTextEnd;
}

bool wholeNumber(const std::string& text, long& out) {
    // strtol would stop at the terminator of an empty text and let it pass as 0, so that is
    // refused here. "12x" stops at the x and fails, "-3" passes, and out is written only on
    // success.
    if (text.empty()) return false;
    // strtol sets errno only on failure, so a stale value would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0') return false;
    out = value;
    return true;
}

std::string prizeName(const msg::comm_item_data& prize) {
    if (prize.itemtype() == kHeroKind) {
        const Table_heroInfo* hero =
            Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(prize.itemid()));
        return hero != nullptr ? hero->name : std::string();
    }
    const Table_item* item = ItemManager::getInstance()->getbase(prize.itemid());
    return item != nullptr ? item->name : std::string();
}

}  // namespace

bool FubenMinutesComponent::readRaceSettings(const std::string& text, RaceSettings& out) {
    const std::vector<std::string> parts = StringUtil::split(text, ":");
    std::vector<long> values;
    for (const std::string& part : parts) {
        long value = 0;
        if (!wholeNumber(part, value)) break;
        values.push_back(value);
    }
    // Both counts are needed: "1:2:300:40:5:x" gives five values but six parts and is refused.
    // "1:2:300:40:5" gives a base time of 300 and a threshold of 40.
    if (values.size() != 5 || parts.size() != 5) {
        if (!text.empty())
            engine::log("[FubenMinutesComponent] race settings \"%s\" are not five numbers",
                        text.c_str());
        return false;
    }
    out.baseTime = static_cast<int>(values[2]);
    out.levelThreshold = static_cast<int>(values[3]);
    return true;
}

uint32_t FubenMinutesComponent::raceTime(const RaceSettings& race, uint16_t level, long random) {
    if (int(level) >= race.levelThreshold) return static_cast<uint32_t>(race.baseTime);
    // Base 300, threshold 40, level 30: being 10 below gives a level factor of 2, a draw ending in
    // 4 gives 100 / 100, so the limit is 600 seconds.
    const float below = static_cast<float>(race.levelThreshold - int(level));
    const float levelFactor = below / 10.0f + 1.0f;
    // Runs from 0.96 to 1.05 for a draw that is not negative.
    const float randomFactor = static_cast<float>(random % 10 + 96) / 100.0f;
    const float seconds = static_cast<float>(race.baseTime) * levelFactor * randomFactor;
    return seconds > 0 ? static_cast<uint32_t>(seconds) : 0;
}

FubenMinutesComponent::~FubenMinutesComponent() {
    UI_minutes::disposeUIAssets();
}

void FubenMinutesComponent::onCreationComplete() {
    layout_ = UI_minutes::create();
    if (layout_ == nullptr) return;
    addChild(layout_);
    nak2000::NAK_Label* tips = layout_->getTxt_itemtips();
    if (tips == nullptr) return;
    // The rich text takes the label's size and place; the label serves only as a template and is
    // hidden afterwards.
    textNode_ = CCMediaText::create(tips->getContentSize(), 0);
    if (textNode_ == nullptr) return;
    textNode_->setPosition(tips->getPosition());
    textNode_->setDefaultFont(reminder(kFontReminder), kFontSize, kTextColour);
    layout_->addChild(textNode_);
    tips->setVisible(false);
}

void FubenMinutesComponent::onShow() {
    UIComponentPara* block = getComponentParam();
    if (block == nullptr) return;
    levelId_ = block->getIntParam();
    raceText_ = block->getStringParam();
    // Only a single common item is a prize; otherwise the previous race's stays.
    const msg::reward_data* reward = RewardBoxParam::rewardOf(block);
    if (reward != nullptr && reward->comm_list_size() == 1) prize_ = reward->comm_list(0);
}

void FubenMinutesComponent::update() {
    const FubenInfo* level = FubenManager::getInstance()->getFubenInfo(levelId_);
    if (level == nullptr || level->row == nullptr) return;
    RaceSettings race;
    if (!readRaceSettings(level->row->raceSettings, race)) return;

    if (layout_ != nullptr && layout_->getItem() != nullptr)
        UIDataManager::getInstance()->fillLoadContainer(
            layout_->getItem(), static_cast<int>(prize_.itemtype()), prize_.itemid(),
            static_cast<int>(prize_.itemnum()), IMG_SIZE_MIDDLE);

    const uint16_t playerLevel = static_cast<uint16_t>(MainCharacter::getInstance()->getlevel());
    // At or above the threshold raceTime ignores the draw, so none is made. Below it each update
    // draws anew and may change the limit.
    const long random = race.levelThreshold > int(playerLevel) ? lrand48() : 0;
    const uint32_t seconds = raceTime(race, playerLevel, random);
    // Set before the text node is tested, so the race keeps its limit even when there is no node
    // to draw into.
    FubenManager::getInstance()->raceTimeLeft = static_cast<int32_t>(seconds);

    script_ = piece(kYellow, raceText_) + piece(kWhite, reminder(kReminderTimeBefore)) +
              piece(kYellow, std::to_string(seconds)) +
              piece(kWhite, reminder(kReminderTimeAfter)) +
              piece(kYellow, prizeName(prize_) + "×" + std::to_string(prize_.itemnum())) +
              piece(kWhite, ", " + reminder(kReminderPrizeAfter));
    if (textNode_ == nullptr) return;
    // Emptied first so that the new script replaces the old text.
    textNode_->removeAllParagraph();
    textNode_->pareseScript(script_);
}

void FubenMinutesComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (widget == nullptr) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_ok") {
        UIManager::sharedDirector()->hide(kScreenName);
        // Id 0, the state before a block has arrived, enters nothing.
        if (levelId_ != 0) FubenManager::getInstance()->enterFuben(unsigned(levelId_));
    } else if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
        // The server took the entry and the player is marked in a level; no battle follows,
        // so the player is idle again (the level-up popup and the notices wait for that).
        MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);
    }
}
