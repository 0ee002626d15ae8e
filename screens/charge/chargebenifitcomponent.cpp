/*
 * Rebuilds the teaser for one VIP level on each update. updateVIPTip first hides the reward slots
 * and descriptions left by the previous level, then settles shownLevel_ from vipprogress, and
 * after that loads the pictures, reward and description of that level. shownLevel_ must be set
 * before those steps, since they all take their number from it. Touches lead on to other screens
 * or show the tips of a reward slot.
 */
#include "screens/charge/chargebenifitcomponent.h"

#include <string>

#include "layouts/UI_chargebenifit.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/charge/vipprogress.h"
#include "screens/common/rewardicon.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kChargeScreen = "ui_charge";
constexpr const char* kVipScreen = "ui_vip";

}  // namespace

ChargeBenifitComponent::~ChargeBenifitComponent() {
    UI_chargebenifit::disposeUIAssets();
}

void ChargeBenifitComponent::onCreationComplete() {
    layout_ = UI_chargebenifit::create();
    if (layout_) addChild(layout_);
}

void ChargeBenifitComponent::update() {
    updateVIPTip();
}

// The slots in reward order, empty without a layout. An entry is null when the layout lacks that
// element.
std::vector<nak2000::NAK_UIContainer*> ChargeBenifitComponent::rewardContainers() const {
    if (!layout_) return {};
    return {layout_->getMc_item0(), layout_->getMc_item1(), layout_->getMc_item2(),
            layout_->getMc_item3()};
}

void ChargeBenifitComponent::updateVIPTip() {
    if (!layout_) return;
    const std::vector<nak2000::NAK_UIContainer*> containers = rewardContainers();
    // Copied through iterators because a vector of derived pointers does not convert to a vector
    // of engine::Node pointers.
    setUIContainerVisable({containers.begin(), containers.end()}, false);
    nak2000::NAK_UIContainer* descriptions = layout_->getMc_txt_vip();
    if (descriptions) {
        // Covers "mc_txt_vip1" to "mc_txt_vip10". A description for a level above kDescriptions
        // would not be hidden here, so the constant has to grow with the layout.
        for (int level = 1; level <= kDescriptions; ++level)
            if (engine::Node* text =
                    descriptions->getChildContainerByName("mc_txt_vip" + std::to_string(level)))
                text->setVisible(false);
    }

    const vipprogress::Progress progress = vipprogress::next();
    if (progress.hasNext) {
        // A player at level 3 with a next level sees 4: the reminder gets the missing amount and
        // 4, the picture names end in 4, and "mc_txt_vip4" is shown.
        shownLevel_ = progress.level + 1;
        if (layout_->getTxt_vip())
            layout_->getTxt_vip()->setString(ChoiceBoxComponent::fitTextBuffer(
                ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                    kVipNeeded, {progress.missing(), shownLevel_})));
    } else {
        shownLevel_ = progress.level;
    }
    const std::string level = std::to_string(shownLevel_);
    if (layout_->getLoader_title())
        layout_->getLoader_title()->loadRGBAJPG("itemicon/img_txt_title" + level);
    if (layout_->getLoader_benifit())
        layout_->getLoader_benifit()->loadRGBAJPG("itemicon/img_chargebenifit_vip" + level);
    setRewardData(shownLevel_, containers);
    // A level that has no element of this name simply shows no description.
    if (descriptions)
        if (engine::Node* text = descriptions->getChildContainerByName("mc_txt_vip" + level))
            text->setVisible(true);
}

void ChargeBenifitComponent::setRewardData(
    int level, const std::vector<nak2000::NAK_UIContainer*>& containers) {
    vipprogress::fillLevelReward(level, containers, "");
}

void ChargeBenifitComponent::setUIContainerVisable(const std::vector<engine::Node*>& nodes,
                                                   bool visible) {
    for (engine::Node* node : nodes) {
        if (!node) break;
        node->setVisible(visible);
    }
}

void ChargeBenifitComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                 engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_close") {
        screens->hide(kScreenName);
    } else if (name == "btn_ok") {
        screens->show(kChargeScreen, 0, nullptr, true);
        screens->hide(kScreenName);
    } else if (name == "btn_vip") {
        screens->show(kVipScreen, 0, nullptr, true);
        screens->hide(kScreenName);
    } else if (name == "mc_item0" || name == "mc_item1" || name == "mc_item2" ||
               name == "mc_item3") {
        // These names are the slots filled through rewardContainers; the touched widget itself is
        // handed over to find its tips.
        rewardicon::showTips(widget);
    }
}
