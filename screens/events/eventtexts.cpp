/*
 * Prepares reminder texts and reward icons for the event screens. Each text passes through `fit`,
 * which bounds its byte length. `fillReward` and `showRewardTips` work as a pair through two
 * values stored on the icon holder, a kind and an id, so a screen can answer a tap on an icon
 * without keeping the reward itself.
 */
#include "screens/events/eventtexts.h"

#include "config/table_manager.h"
#include "engine/base/utf8.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"

namespace eventtexts {

std::string fit(const std::string& text) {
    // The limit is 255 bytes. A three-byte character starting after 254 bytes is dropped whole,
    // leaving 254.
    return engine::utf8Prefix(text, kTextBuffer - 1);
}

std::string reminder(int number) {
    return fit(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number));
}

std::string reminder(int number, std::initializer_list<ReminderArg> args) {
    return fit(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number, args));
}

std::string rewardName(int kind, uint32_t id, bool* found) {
    std::string name;
    bool have = false;
    if (kind == kHeroKind) {
        if (const Table_heroInfo* row = propertymanager::getInstance()->getbase(id)) {
            name = row->name;
            have = true;
        }
    } else if (const Table_item* row = ItemManager::getInstance()->getbase(id)) {
        name = row->name;
        have = true;
    }
    if (found) *found = have;
    return name;
}

void fillReward(nak2000::NAK_UIContainer* holder, int kind, uint32_t id, int count, int size) {
    if (!holder) return;
    UIDataManager::getInstance()->fillLoadContainer(holder, kind, id, count, size);
    bool found = false;
    rewardName(kind, id, &found);
    // Written even when no row was found, so a reused holder forgets its earlier reward. Any kind
    // other than 1 is stored as 2: a found reward of kind 5 is remembered as an item.
    holder->setUIIntData(found ? (kind == kHeroKind ? kHeroKind : kItemKind) : 0);
    holder->setUIUInt32Data(found ? id : 0);
}

bool showRewardTips(nak2000::NAK_UISprite* holder) {
    if (!holder) return false;
    const int kind = holder->getUIIntData();
    // Zeros left by `fillReward` for a reward without a row are turned away here.
    if ((kind != kHeroKind && kind != kItemKind) || holder->getUIUInt32Data() == 0) return false;
    UIDataManager::getInstance()->showIconTips(kind, static_cast<int>(holder->getUIUInt32Data()));
    return true;
}

}  // namespace eventtexts
