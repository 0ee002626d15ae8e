/*
 * Runs the box reveal as a small state machine in state_, which decides what a tap does. update
 * starts the falling box and a timer; the timer's showTxtLabel moves to kLanded, where a tap opens
 * the box and grows the icon, and playCardAnimationEnd moves to kRevealed, where a tap closes the
 * screen. Touches are also switched off while the box opens, because state_ still reads kLanded
 * then. onHide undoes whatever is still pending, from any state, and advances the follow-up queue
 * only after a reveal.
 */
#include "screens/rewards/newitemshinecomponent.h"

#include <cstdlib>
#include <vector>

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/scaleto.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"
#include "layouts/UI_newitem_shine.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/screenhelpers.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kHeroScreen = "ui_hero";
// The z orders stack the layout: either box lies under the reward's icon, the prompts lie over
// both, and "mc_touch" comes on top of them all.
constexpr int kBoxZOrder = 99;
constexpr int kIconZOrder = 100;
constexpr int kPromptZOrder = 1000;
constexpr int kTouchZOrder = 1001;

// The pieces of the text between the separators, empty ones included.
std::vector<std::string> split(const std::string& text, char separator) {
    // "2:1050:1" gives "2", "1050" and "1", and "5:" gives "5" and an empty piece. An empty text
    // gives no pieces at all, not one empty piece.
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

// A whole decimal number of the piece, or false.
bool number(const std::string& piece, uint32_t& value) {
    // Ten digits are enough for the largest uint32_t, 4294967295, and few enough that strtoull
    // can't overflow. The digit test shuts out the signs and leading spaces strtoull would accept.
    // A ten-digit piece such as "4294967296" gets this far and fails the range test below; value
    // is untouched on each false return.
    if (piece.empty() || piece.size() > 10) return false;
    for (char c : piece)
        if (c < '0' || c > '9') return false;
    const unsigned long long parsed = std::strtoull(piece.c_str(), nullptr, 10);
    if (parsed > 0xFFFFFFFFull) return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

}  // namespace

NewItemShineComponent::~NewItemShineComponent() {
    removeNode(dropNode_);
    removeNode(openNode_);
    UI_newitem_shine::disposeUIAssets();
}

void NewItemShineComponent::onCreationComplete() {
    layout_ = UI_newitem_shine::create();
    if (!layout_) return;
    addChild(layout_);
    center_ = layout_->getChildContainerByName("mc_center");
    if (!center_) return;
    const engine::Point at = center_->getPosition();
    // The lights and the icon share the marker's position with a centred anchor, so the icon's
    // later scaling grows evenly around that point.
    for (engine::Node* node : {static_cast<engine::Node*>(layout_->getMc_light_0()),
                               static_cast<engine::Node*>(layout_->getMc_light_1()),
                               static_cast<engine::Node*>(layout_->getMc_hero())}) {
        if (!node) continue;
        node->setAnchorPoint(engine::Point(0.5f, 0.5f));
        node->setPosition(at);
    }
    if (layout_->getMc_fail_txt()) layout_->getMc_fail_txt()->setZOrder(kPromptZOrder);
    if (layout_->getMc_txt()) layout_->getMc_txt()->setZOrder(kPromptZOrder);
    if (layout_->getMc_touch()) layout_->getMc_touch()->setZOrder(kTouchZOrder);
}

void NewItemShineComponent::onShow() {
    if (layout_) {
        setShown(layout_->getMc_txt(), false);
        setShown(layout_->getMc_fail_txt(), false);
    }
    if (const UIComponentPara* block = getComponentParam()) {
        rewardText_ = block->getStringParam();
        heroScreen_ = block->getBoolParam();
    }
}

void NewItemShineComponent::update() {
    if (!layout_) return;
    setShown(layout_->getMc_hero(), false);
    setShown(layout_->getMc_light_0(), false);
    setShown(layout_->getMc_light_1(), false);
    playBoxDropAnimation();
}

// Takes a pointer this class has retained: the node leaves its parent, then the reference held
// here is given back. The caller's pointer is nulled through the reference, so a second call, as
// when close and then onHide both drop openNode_, does nothing.
void NewItemShineComponent::removeNode(engine::Node*& node) {
    if (!node) return;
    node->removeFromParent();
    node->release();
    node = nullptr;
}

void NewItemShineComponent::setTouchable(bool touchable) {
    if (layout_ && layout_->getMc_touch()) layout_->getMc_touch()->setTouchable(touchable);
}

// Restarts the sequence from the fall. Touches are on from the start, but onTouchEndCompoment
// ignores them while state_ is kFalling. A box that can't be made is only logged; the timer still
// runs, so the tap still becomes possible.
void NewItemShineComponent::playBoxDropAnimation() {
    state_ = kFalling;
    setTouchable(true);
    removeNode(dropNode_);
    auto* drop = AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kDropFile);
    if (drop) {
        drop->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (layout_->getMc_gravityPoint())
            drop->setPosition(layout_->getMc_gravityPoint()->getPosition());
        drop->setAutoRemove(false);
        // The extra reference keeps dropNode_ valid until removeNode gives it back, whatever
        // happens to the layout's own reference.
        drop->retain();
        dropNode_ = drop;
        layout_->addChild(drop, kBoxZOrder);
    } else {
        engine::log("[NewItemShineComponent] the box %s was not made", kDropFile);
    }
    const auto prompt = static_cast<engine::SelSchedule>(&NewItemShineComponent::showTxtLabel);
    // Dropping a pending timer first means a repeated update waits the full 2.0 s again.
    unschedule(prompt);
    scheduleOnce(prompt, kPromptDelay);
}

void NewItemShineComponent::showTxtLabel(float) {
    // The landing is decided by the timer, not by the end of the box's animation.
    state_ = kLanded;
    if (!layout_) return;
    setShown(heroScreen_ ? static_cast<engine::Node*>(layout_->getMc_fail_txt())
                         : static_cast<engine::Node*>(layout_->getMc_txt()),
             true);
}

void NewItemShineComponent::playBoxDropAnimationEnd() {
    // Keeps a second tap from opening the box twice while the icon grows; playCardAnimationEnd
    // turns touches on again.
    setTouchable(false);
    removeNode(dropNode_);
    playOpenBoxAnimation();
}

// Needs layout_, which the tap route has because "mc_touch" belongs to it. Every way out leads to
// playCardAnimationEnd, either directly or as the last step of the icon's growth.
void NewItemShineComponent::playOpenBoxAnimation() {
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kReveal);
    removeNode(openNode_);
    auto* open = AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kOpenFile);
    if (open) {
        if (layout_->getMc_gravityPoint())
            open->setPosition(layout_->getMc_gravityPoint()->getPosition());
        open->setAutoRemove(false);
        open->retain();
        openNode_ = open;
        layout_->addChild(open, kBoxZOrder);
    } else {
        engine::log("[NewItemShineComponent] the open box %s was not made", kOpenFile);
    }
    if (engine::Node* icon = layout_->getMc_hero()) {
        icon->setVisible(false);
        icon->setZOrder(kIconZOrder);
    }
    // Nothing to reveal (no box, or a text that names no reward): the screen stays closable.
    if (!open || !playCardAnimation()) playCardAnimationEnd();
}

bool NewItemShineComponent::playCardAnimation() {
    const std::vector<std::string> parts = split(rewardText_, ':');
    uint32_t type = 0;
    uint32_t id = 0;
    // Only the first two pieces are needed; the count after them isn't read. "1:205" therefore
    // names a reward, while "1" or "x:205" doesn't.
    if (parts.size() < 2 || !number(parts[0], type) || !number(parts[1], id)) {
        if (!rewardText_.empty())
            engine::log("[NewItemShineComponent] the reward \"%s\" names no reward",
                        rewardText_.c_str());
        return false;
    }
    auto* icon = static_cast<nak2000::NAK_UIContainer*>(layout_->getMc_hero());
    if (!icon) return false;
    UIDataManager* icons = UIDataManager::getInstance();
    if (type == 1) {
        icons->fillHeroContainer(icon, nullptr, propertymanager::getInstance()->getbase(id),
                                 IMG_SIZE_WHOLE, true);
    } else if (type == 2 || type == 3) {
        icons->fillItemContainer(icon, nullptr, ItemManager::getInstance()->getbase(id),
                                 IMG_SIZE_WHOLE);
    }
    // The small scale is set before the icon becomes visible, so it never shows at full size
    // first. The callback at the end of the sequence makes the screen closable.
    icon->setScale(kGrowFrom);
    icon->setVisible(true);
    icon->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kGrowSeconds, kGrowTo),
         engine::CallFunc::create(this, static_cast<engine::SelCallFunc>(
                                            &NewItemShineComponent::playCardAnimationEnd))}));
    return true;
}

void NewItemShineComponent::playCardAnimationEnd() {
    state_ = kRevealed;
    setTouchable(true);
}

void NewItemShineComponent::close() {
    // The flag is copied before hide, so no member is read once the hide has run, and "ui_hero" is
    // shown only after this screen is gone.
    removeNode(openNode_);
    UIManager* screens = UIManager::sharedDirector();
    const bool heroScreen = heroScreen_;
    screens->hide(kScreenName);
    if (heroScreen) screens->show(kHeroScreen, 0, nullptr, true);
}

void NewItemShineComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget || widget->getUIName() != "mc_touch") return;
    if (state_ == kLanded)
        playBoxDropAnimationEnd();
    else if (state_ == kRevealed)
        close();
}

void NewItemShineComponent::onHide() {
    // A timer left running would set kLanded and show the prompt on a hidden screen.
    unschedule(static_cast<engine::SelSchedule>(&NewItemShineComponent::showTxtLabel));
    engine::Node* icon = layout_ ? layout_->getMc_hero() : nullptr;
    // The follow-up queue goes on once the reveal was seen (or there was nothing to see).
    if ((icon && icon->isVisible()) || state_ == kRevealed) {
        if (icon) {
            // Stopping the growth also drops its closing callback, which would otherwise set
            // kRevealed after the reset below.
            icon->stopAllActions();
            icon->setVisible(false);
        }
        // With the icon hidden and the state back at kFalling, a second onHide fails the test
        // above, so one reveal advances the queue once.
        state_ = kFalling;
        rewardText_.clear();
        FubenEndUIManager::getInstance()->showNextComponent();
    }
    removeNode(dropNode_);
    removeNode(openNode_);
}
