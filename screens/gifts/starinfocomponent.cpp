/*
 * Shows how far the player's gold reaches towards the price of a summon and leads on to the screen
 * that fits. update draws the number, the bar and the missing amount, and a touch on the button
 * closes two screens and opens one. Both read the gold from the main character when they run, so
 * no amount is stored here.
 */
#include "screens/gifts/starinfocomponent.h"

#include <string>

#include "layouts/UI_starinfo.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kGiftList = "ui_stargift";
constexpr const char* kCharge = "ui_charge";
constexpr const char* kSummon = "ui_summon";

uint32_t gold() {
    return MainCharacter::getInstance()->getPlayerBaseInfo().getGold();
}

}  // namespace

StarInfoComponent::~StarInfoComponent() {
    UI_starinfo::disposeUIAssets();
}

void StarInfoComponent::onCreationComplete() {
    layout_ = UI_starinfo::create();
    if (layout_) addChild(layout_);
}

void StarInfoComponent::update() {
    if (!layout_ || !layout_->getMc_starinfo()) return;
    UI_starinfo_mc_starinfo* info = layout_->getMc_starinfo();
    const uint32_t g = gold();
    if (UI_starinfo_mc_loadingbar* bar = info->getMc_loadingbar()) {
        // With 120 gold the text reads "120 / 300", the bar is scaled to 0.4 and 180 is left. From
        // 300 on the bar stays at full width, while the text still shows the real amount.
        setText(bar->getTxt_crystalnum(), std::to_string(g) + " / " + std::to_string(kSummonGold));
        if (bar->getMc_bar() && bar->getMc_bar()->getMc_bar_defaultName_0())
            bar->getMc_bar()->getMc_bar_defaultName_0()->setScaleX(
                g >= kSummonGold ? 1.0f : float(g) / float(kSummonGold));
    }
    if (g >= kSummonGold) {
        setText(info->getTxt_left(), "0");
        if (info->getMc_accept())
            setText(
                info->getMc_accept()->getTxt_button(),
                ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kSummonReminder));
    } else {
        // The amounts are unsigned, so this subtraction is valid only in the branch below the
        // price; above it the result would wrap to a huge number.
        setText(info->getTxt_left(), std::to_string(kSummonGold - g));
    }
}

void StarInfoComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget || widget->getUIName() != "mc_accept") return;
    UIManager* screens = UIManager::sharedDirector();
    screens->hide(kScreenName);
    screens->hide(kGiftList);
    // The gold is read again at the touch, so the choice follows the current amount even if it has
    // changed since the last update.
    if (gold() < kSummonGold) {
        screens->show(kCharge, 0, nullptr, false);
    } else {
        auto* block = new UIComponentPara;
        block->setIntParam(0);
        screens->show(kSummon, 0, block, false);
    }
}
