/*
 * Runs the two-page level-up popup. update() takes the level from the parameter block, resets the
 * parts to the level page and has showInfo() fill the bars. Touches then move page_ on:
 * showReward() turns the same layout into the gift page, and a touch there, or a level without a
 * gift, hides the screen. onHide() puts page_ and level_ back, so that the next showing begins at
 * the level page.
 */
#include "screens/dialogs/rolelevelupcomponent.h"

#include <string>
#include <vector>

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/actions/repeatforever.h"
#include "engine/actions/rotateby.h"
#include "layouts/UI_role_levelup.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "qar/base/stringutil.h"
#include "screens/common/centeranchor.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr int kReminderLevel = 549;
constexpr int kReminderStrength = 550;
constexpr int kReminderEnergy = 551;
constexpr int kReminderUnlock = 552;
constexpr int kBars = 5;
constexpr int kRewards = 3;
constexpr int kHeroKind = 1;

// An image label of that name wins; a plain label is looked for only when there is none. A null
// container or an unknown name changes nothing, so callers need not check for a missing bar.
void setText(nak2000::NAK_UIContainer* container, const char* name, const std::string& text) {
    if (!container) return;
    if (nak2000::NAK_ImageLabel* label = container->getChildImageLabelByName(name))
        label->setString(text);
    else if (nak2000::NAK_Label* plain = container->getChildLabelByName(name))
        plain->setString(text);
}

// Bar k of the info part, or null.
nak2000::NAK_UIContainer* bar(UI_role_levelup* layout, int k) {
    if (!layout || !layout->getMc_info()) return nullptr;
    return layout->getMc_info()->getChildContainerByName("mc_leveltxtbar_" + std::to_string(k));
}

void setBar(UI_role_levelup* layout, int k, const std::string& name, const std::string& value) {
    nak2000::NAK_UIContainer* row = bar(layout, k);
    setText(row, "txt_detail_0", name);
    setText(row, "txt_detail_1", value);
}

// One reward of a gift row: kind, id, count.
struct Reward {
    int kind;
    int id;
    int count;
};

// Icon, frame and name of the reward: a hero's row for kind 1, an item's for the others; 0,
// 0 and "" without a row.
void fillReward(nak2000::NAK_UIContainer* holder, const Reward& reward) {
    // The holder must not be null, as it is used below without a check; showReward() skips missing
    // ones. For a reward without a table row these defaults stay, and the loaders are asked for
    // "itemicon/0" and "itemicon/img_miditem_0".
    int icon = 0;
    int frame = 0;
    std::string name;
    const Table_Manager* tables = Table_Manager::getInstance();
    if (reward.kind == kHeroKind) {
        if (const Table_heroInfo* row = tables->getTable_heroInfo(reward.id)) {
            icon = row->midIconId;
            frame = row->quality;
            name = row->name;
        }
    } else if (const Table_item* row = tables->getTable_item(reward.id)) {
        icon = row->midIconId;
        frame = row->quality;
        name = row->name;
    }
    if (nak2000::NAK_UILoader* loader = holder->getChildUILoader("loader_icon"))
        loader->loadRGBAJPG("itemicon/" + std::to_string(icon));
    if (nak2000::NAK_UILoader* loader = holder->getChildUILoader("loader_iconbottom"))
        loader->loadRGBAJPG("itemicon/img_miditem_" + std::to_string(frame));
    setText(holder, "txt_name", name);
    setText(holder, "txt_num", std::to_string(reward.count));
}

}  // namespace

RoleLevelupComponent::~RoleLevelupComponent() {
    UI_role_levelup::disposeUIAssets();
}

void RoleLevelupComponent::onCreationComplete() {
    layout_ = UI_role_levelup::create();
    if (!layout_) return;
    addChild(layout_);
    // The light is turned by a rotate action, which works around the anchor point. Centred, it
    // spins in place instead of swinging about another point.
    if (layout_->getMc_info())
        centeranchor::centerUIAnchorPoint(layout_->getMc_info()->getMc_light());
}

void RoleLevelupComponent::onShow() {
    // The manager honours the sound switch and plays nothing for a missing row.
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kRoleLevelUp);
    FubenManager::getInstance()->calSectionStatus();
}

void RoleLevelupComponent::onHide() {
    // update() does not set page_, so without this reset a popup hidden on the gift page would
    // start its next showing there, and the first touch would close it.
    page_ = kLevelPage;
    level_ = 0;
    FubenEndUIManager::getInstance()->showNextComponent();
}

void RoleLevelupComponent::update() {
    // Without a block the level stays as it was, 0 after a hide, and showInfo() then writes
    // nothing.
    if (UIComponentPara* block = getComponentParam()) level_ = block->getIntParam();
    if (!layout_) return;
    // Undoes what showReward() and an earlier showInfo() changed. Bars 3 and 4 start hidden
    // because showInfo() shows them only for a level that unlocks something.
    setShown(layout_->getMc_reward(), false);
    if (auto* info = layout_->getMc_info()) {
        setShown(info->getMc_text_levelup(), true);
        setShown(info->getMc_text_levelupgift(), false);
        setShown(info->getMc_leveltxtbar_3(), false);
        setShown(info->getMc_leveltxtbar_4(), false);
    }
    showInfo();
    if (layout_->getMc_info()) startRotationLight(layout_->getMc_info()->getMc_light());
}

void RoleLevelupComponent::showInfo() {
    // The first bar also names the level before, so the lowest level with something to show is 2,
    // as "Lv1→Lv2".
    if (level_ < 2 || !layout_) return;
    setBar(layout_, 0, reminder(kReminderLevel),
           "Lv" + std::to_string(level_ - 1) + "→Lv" + std::to_string(level_));
    // One setting supplies the value of both the strength and the energy bar.
    const std::string caps = config::globalset().energy_str_max.str();
    setBar(layout_, 1, reminder(kReminderStrength), caps);
    setBar(layout_, 2, reminder(kReminderEnergy), caps);
    const Table_roleExp* row = Table_Manager::getInstance()->getTable_roleExp(level_);
    if (!row) return;
    const std::vector<std::string> parts = StringUtil::split(row->levelupDetails, "_");
    // The details hold one or two unlock texts joined by "_": "A_B" puts A in bar 3 and B in bar
    // 4, while "A" fills bar 3 alone. With three or more parts both bars stay hidden.
    if (parts.size() == 1 || parts.size() == 2) {
        setShown(bar(layout_, 3), true);
        setBar(layout_, 3, reminder(kReminderUnlock), parts[0]);
    }
    if (parts.size() == 2) {
        setShown(bar(layout_, 4), true);
        setBar(layout_, 4, reminder(kReminderUnlock), parts[1]);
    }
}

bool RoleLevelupComponent::showReward() {
    // The gift is chosen by the player's present level, not by level_ from the parameter block.
    const uint32_t level = MainCharacter::getInstance()->getlevel();
    const Table_levelupgift* gift = nullptr;
    for (const Table_levelupgift* row : Table_Manager::getInstance()->getTable_levelupgiftList()) {
        // The sign is tested before the cast, since a level of -1 would turn into 4294967295. The
        // first matching row wins.
        if (row->level >= 0 && static_cast<uint32_t>(row->level) == level) {
            gift = row;
            break;
        }
    }
    // Returns before anything is changed, so the level page is still intact when the caller closes
    // it.
    if (!gift) return false;
    if (layout_) {
        if (auto* info = layout_->getMc_info()) {
            setShown(info->getMc_text_levelup(), false);
            setShown(info->getMc_text_levelupgift(), true);
        }
        // The bars are emptied rather than hidden, all five of them, since showInfo() may have
        // filled bars 3 and 4 too.
        for (int k = 0; k < kBars; ++k) setBar(layout_, k, "", "");
        nak2000::NAK_UIContainer* part = layout_->getMc_reward();
        setShown(part, true);
        const Reward rewards[kRewards] = {{gift->reward1Kind, gift->reward1Id, gift->reward1Count},
                                          {gift->reward2Kind, gift->reward2Id, gift->reward2Count},
                                          {gift->reward3Kind, gift->reward3Id, gift->reward3Count}};
        for (int k = 0; k < kRewards && part; ++k) {
            nak2000::NAK_UIContainer* holder =
                part->getChildContainerByName("mc_item_" + std::to_string(k));
            if (!holder) continue;
            // A kind of 0 or a count of 0 marks an unused slot: {2, 1001, 0} hides its holder and
            // fills nothing.
            const bool given = rewards[k].kind != 0 && rewards[k].count != 0;
            holder->setVisible(given);
            if (given) fillReward(holder, rewards[k]);
        }
    }
    page_ = kGiftPage;
    return true;
}

void RoleLevelupComponent::startRotationLight(engine::Node* light) {
    if (!light) return;
    light->setVisible(true);
    // update() can run again while the light turns; without the stop, two endless rotations would
    // work on the same angle. Each round is a full 360 degrees, 72 a second, so it ends where it
    // began and the repeat shows no jump.
    light->stopAllActions();
    light->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
}

void RoleLevelupComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (!widget || widget->getUIName() != "mc_touch") return;
    // The else-if matters: showReward() changes page_, and a second separate test would close the
    // gift page with the same touch that opened it.
    if (page_ == kLevelPage) {
        if (!showReward()) UIManager::sharedDirector()->hide(kScreenName);
    } else if (page_ == kGiftPage) {
        UIManager::sharedDirector()->hide(kScreenName);
    }
}
