/*
 * Runs the star-up result as a chain in which each step starts the next. update fills the card and
 * the stat rows and starts the pop; the end of the pop calls playCardAnimationEnd, which makes
 * this screen the delegate of the fly-in and starts it; completedNodeAnimate then sets
 * animationDone_, without which a touch cannot leave the screen. The fly-in manager is a shared
 * singleton, so the rows given to it have to be taken back when the screen goes.
 */
#include "screens/items/fuwenstarsuccesscomponent.h"

#include <cstdio>
#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/upgradefrontnode.h"
#include "config/tablerows.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/scaleto.h"
#include "engine/actions/sequence.h"
#include "engine/animation/animationreader.h"
#include "engine/base/log.h"
#include "layouts/UI_newitem.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/screenhelpers.h"
#include "screens/items/nodeanimateactionmanager.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// The stat rows by item column 6 to 9: their reminders, and whether the value is in tenths of
// a percent.
struct StatColumn {
    // A pointer to member lets one loop in setUIData read a different column of the item row on
    // each pass.
    int Table_item::*value;
    int reminder;
    bool percent;
};
// The order of the entries is the order in which the stats take the rows.
constexpr StatColumn kColumns[] = {
    {&Table_item::useValue, 418, false},
    {&Table_item::defenceValue, 419, false},
    {&Table_item::attackPercent, 444, true},
    {&Table_item::defencePercent, 445, true},
};

// "%.1f%%" of the value.
std::string percentText(double value) {
    // This call only measures: with a null buffer of size 0, snprintf returns the length without
    // the terminator. For 12.34 that is 5, the length of "12.3%". A negative result, meaning an
    // error, is turned into an empty string on the next line.
    const int length = std::snprintf(nullptr, 0, "%.1f%%", value);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    // The size includes the terminator, which falls on the string's own closing null character.
    std::snprintf(text.data(), text.size() + 1, "%.1f%%", value);
    return text;
}

}  // namespace

FuWenStarSuccessComponent::~FuWenStarSuccessComponent() {
    // A fly-in still under way for this screen must not tell it once it is gone, and rows
    // listed during the card's pop (before this screen became the delegate) must not stay
    // in the list for the next fly-in to wait on.
    NodeAnimateActionManager* flyIn = NodeAnimateActionManager::getInstance();
    flyIn->forgetDelegate(this);
    flyIn->forgetNodesUnder(this);
    UI_newitem::disposeUIAssets();
}

void FuWenStarSuccessComponent::onCreationComplete() {
    layout_ = UI_newitem::create();
    if (!layout_) return;
    addChild(layout_);
    cardNode_ = layout_->getMc_hero();
    if (cardNode_) {
        // The anchor is in the middle so that the pop grows the card from its centre instead of
        // from a corner.
        cardNode_->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (layout_->getMc_center()) cardNode_->setPosition(layout_->getMc_center()->getPosition());
        // Z-orders from back to front are the background effect 1, the card and the stat panel 2,
        // the front effect 3 and the touch area 10. A change to one has to keep this order.
        cardNode_->setZOrder(2);
    }
    if (layout_->getMc_touch()) layout_->getMc_touch()->setZOrder(10);
    if (layout_->getMc_info()) layout_->getMc_info()->setZOrder(2);
    // Switches off the layout parts that nothing here uses. A braced list in a range-for needs a
    // single element type, hence the casts to engine::Node*.
    for (engine::Node* hidden : {static_cast<engine::Node*>(layout_->getMc_getequipment()),
                                 static_cast<engine::Node*>(layout_->getMc_getsuccess()),
                                 static_cast<engine::Node*>(layout_->getMc_success()),
                                 static_cast<engine::Node*>(layout_->getTxt_shopinfo()),
                                 static_cast<engine::Node*>(layout_->getMc_tips_blue()),
                                 static_cast<engine::Node*>(layout_->getMc_tips_purple())})
        if (hidden) hidden->setVisible(false);
    playUpgradeBGAnimation();
}

void FuWenStarSuccessComponent::playUpgradeBGAnimation() {
    AnimateActionManager* effects = AnimateActionManager::getInstance();
    if (!layout_ || !effects->getLibrary()) return;
    // The effects' library knows the game's own node types ("CCParticleSystemQuadExt",
    // "CCSpriteExtend") besides the engine's.
    engine::AnimationReader* reader = engine::AnimationReader::create(effects->getLibrary());
    engine::Node* background = reader ? reader->readNodeGraphFromFile(kBackgroundFile) : nullptr;
    // A background that cannot be read is logged and left out; the card and the rows do not depend
    // on it.
    if (!background) {
        engine::log("[FuWenStarSuccessComponent::playUpgradeBGAnimation] %s not read",
                    kBackgroundFile);
        return;
    }
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (layout_->getMc_center()) background->setPosition(layout_->getMc_center()->getPosition());
    layout_->addChild(background, 1);
}

void FuWenStarSuccessComponent::onShow() {
    if (const UIComponentPara* block = getComponentParam()) targetRuneId_ = block->getUInt64Param();
    UI_newitem_mc_info* info = layout_ ? layout_->getMc_info() : nullptr;
    if (!info) return;
    // Rows stay hidden until setUIData fills them, so when it returns early for a missing rune or
    // item row, no values of an earlier showing remain.
    for (engine::Node* row : {static_cast<engine::Node*>(info->getTxt_info_0()),
                              static_cast<engine::Node*>(info->getTxt_info_1()),
                              static_cast<engine::Node*>(info->getTxt_info_2()),
                              static_cast<engine::Node*>(info->getTxt_info_3())})
        if (row) row->setVisible(false);
}

void FuWenStarSuccessComponent::onHide() {
    targetRuneId_ = 0;
    // The next showing has to finish its own fly-in before a touch may close it.
    animationDone_ = false;
}

void FuWenStarSuccessComponent::update() {
    // This comes first because it adds the rows to the fly-in's list, which has to be filled
    // before the end of the pop starts the fly-in.
    setUIData();
    playCardAnimation();
}

void FuWenStarSuccessComponent::setUIData() {
    const PropCard* rune = MainCharacter::getInstance()->get_propData(targetRuneId_);
    const Table_item* item = rune ? rune->itemInfo : nullptr;
    UI_newitem_mc_info* info = layout_ ? layout_->getMc_info() : nullptr;
    if (!item || !info) return;
    UI_newitem_mc_hero* card = layout_->getMc_hero();
    UIDataManager::getInstance()->fillItemContainer(card, rune, item, IMG_SIZE_WHOLE);
    // The item's base value is multiplied by 1 plus starFactor_ per star. From star 2 to 3 the
    // factors are 1.4 and 1.6, so a base of 100 reads 140 and 160. Widened to double, 0.2f lies
    // slightly above 0.2, so the cut to int below does not drop these to 139 and 159.
    const double after = rune->info.star() * static_cast<double>(starFactor_) + 1;
    // The star before is the one FuWenStarUp recorded when it sent the request; the rune's own
    // record serves for the star after.
    const double before =
        OthersManager::getInstance()->runeStarUpValue * static_cast<double>(starFactor_) + 1;
    NodeAnimateActionManager* flyIn = NodeAnimateActionManager::getInstance();
    int next = 0;
    for (const StatColumn& column : kColumns) {
        const int value = item->*column.value;
        // A zero column takes no row and leaves no gap: values 50, 0, 30, 0 fill txt_info_0 and
        // txt_info_1, and the last loop hides the other two.
        if (value == 0 || next >= infoRowCount_) continue;
        nak2000::NAK_UIContainer* row =
            info->getChildContainerByName("txt_info_" + std::to_string(next));
        // Counted before the null check, so a container missing from the layout costs one stat and
        // the following stat tries the next name.
        ++next;
        if (!row) continue;
        nak2000::NAK_Label* name = row->getChildLabelByName("txt_name");
        nak2000::NAK_Label* was = row->getChildLabelByName("txt_number0");
        nak2000::NAK_Label* now = row->getChildLabelByName("txt_number1");
        setText(name,
                ScrollMessageManager::sharedDirector()->getReminderStringByIndex(column.reminder));
        if (column.percent) {
            // The 0.1 turns tenths of a percent into percent: a value of 50 at the factors 1.4 and
            // 1.6 reads 7.0% and 8.0%.
            setText(was, percentText(value * before * 0.1));
            setText(now, percentText(value * after * 0.1));
        } else {
            setText(was, std::to_string(static_cast<int>(value * before)));
            const std::string newValue = std::to_string(static_cast<int>(value * after));
            setText(now, newValue);
            if (card) setText(card->getTxt_attack(), newValue);
        }
        row->setVisible(true);
        flyIn->addNode(row);
    }
    for (; next < infoRowCount_; ++next)
        if (engine::Node* row = info->getUIChildByName("txt_info_" + std::to_string(next)))
            row->setVisible(false);
}

void FuWenStarSuccessComponent::playCardAnimation() {
    if (!cardNode_ || !layout_) return;
    UpgradeFrontNode* front =
        AnimateActionManager::getInstance()->createAniNode<UpgradeFrontNode>(kFrontFile);
    // Only the effect depends on this node; the card pops without it too.
    if (front) {
        front->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (layout_->getMc_center()) front->setPosition(layout_->getMc_center()->getPosition());
        layout_->addChild(front, 3);
    }
    showCardAnimation();
}

void FuWenStarSuccessComponent::showCardAnimation() {
    if (!cardNode_) return;
    // The small scale is set before the card is made visible, so it does not appear at its old
    // size first.
    cardNode_->setScale(kPopFrom);
    cardNode_->setVisible(true);
    // The callback at the end of this sequence is what starts the fly-in. If the action were
    // stopped early, animationDone_ would stay false and a touch could not close the screen.
    cardNode_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kPopSeconds, kPopTo),
         engine::CallFunc::create(this, static_cast<engine::SelCallFunc>(
                                            &FuWenStarSuccessComponent::playCardAnimationEnd))}));
}

void FuWenStarSuccessComponent::playCardAnimationEnd() {
    if (!cardNode_) return;
    NodeAnimateActionManager* flyIn = NodeAnimateActionManager::getInstance();
    // The delegate and both timings are set before the start, so that the end of this fly-in is
    // reported here.
    flyIn->setDelegate(this);
    flyIn->setStepInterval(kRowInterval);
    flyIn->setMoveDuration(kRowMove);
    flyIn->startPlaying();
}

void FuWenStarSuccessComponent::completedNodeAnimate() {
    animationDone_ = true;
}

void FuWenStarSuccessComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                    engine::Event*) {
    if (!widget || widget->getUIName() != "mc_touch" || !animationDone_) return;
    UIManager* screens = UIManager::sharedDirector();
    screens->hide(kScreenName);
    screens->show("ui_hero", 0, nullptr, true);
}
