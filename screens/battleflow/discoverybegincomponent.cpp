/*
 * Shows the time left of a discovery over an animation and closes on a touch. onShow fills the
 * text and calls playAnimation, which builds the animation if there is none and opens the screen
 * for touches. onHide closes it for touches again, advances the queue and drops the animation, so
 * each showing after a hide builds a new one on the kept layout.
 */
#include "screens/battleflow/discoverybegincomponent.h"

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/base/log.h"
#include "layouts/UI_discovery_begin.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "net/gametime.h"
#include "screens/main/maincomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr int kReminderHours = 405;
constexpr int kReminderMinutes = 628;
constexpr uint64_t kHour = 3600;
constexpr uint64_t kMinute = 60;

}  // namespace

DiscoveryBeginComponent::~DiscoveryBeginComponent() {
    UI_discovery_begin::disposeUIAssets();
}

void DiscoveryBeginComponent::initUI() {
    layout_ = UI_discovery_begin::create();
    if (layout_ != nullptr) addChild(layout_);
}

std::string DiscoveryBeginComponent::remainingText(uint64_t end, uint64_t now) {
    // Never the wrapped count of an end already past.
    const uint64_t left = end > now ? end - now : 0;
    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    // Both comparisons are strict and the divisions round down: 7199 seconds give 1 hour, exactly
    // 3600 give 60 minutes, and exactly 60 give an empty text.
    if (left > kHour)
        return std::to_string(left / kHour) + reminders->getReminderStringByIndex(kReminderHours);
    if (left > kMinute)
        return std::to_string(left / kMinute) +
               reminders->getReminderStringByIndex(kReminderMinutes);
    return {};
}

void DiscoveryBeginComponent::onShow() {
    // Without a block the end time and the text of the previous showing stay as they are.
    if (UIComponentPara* block = getComponentParam()) {
        endTime_ = block->getUInt64Param();
        if (layout_ != nullptr && layout_->getMc_info() != nullptr &&
            layout_->getMc_info()->getTxt_detail() != nullptr)
            layout_->getMc_info()->getTxt_detail()->setString(
                remainingText(endTime_, GameTime::getInstance()->getTimestamp()));
    }
    playAnimation();
}

void DiscoveryBeginComponent::playAnimation() {
    if (animation_ == nullptr && layout_ != nullptr) {
        animation_ =
            AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kAnimationFile);
        if (animation_ == nullptr) {
            engine::log("[DiscoveryBeginComponent] no animation %s", kAnimationFile);
        } else {
            animation_->setAnchorPoint(engine::Point(0, 0));
            if (layout_->getMc_gravityPoint() != nullptr)
                animation_->setPosition(layout_->getMc_gravityPoint()->getPosition());
            // The pointer is kept without a reference of its own and onHide calls through it, so
            // the node has to stay attached to the layout until then.
            animation_->setAutoRemove(false);
            layout_->addChild(animation_);
        }
    }
    // Set even when the animation could not be made, since otherwise no touch could close the
    // banner.
    ready_ = true;
}

void DiscoveryBeginComponent::onHide() {
    // Cleared first, so that a further touch during the hiding does not call hide again.
    ready_ = false;
    FubenEndUIManager::getInstance()->showNextComponent();
    if (animation_ != nullptr) animation_->removeFromParent();
    // The null pointer is what makes the next playAnimation build a new node.
    animation_ = nullptr;
    // The cast gives null when the main screen does not exist, and then no mark is added.
    if (auto* map = dynamic_cast<MainComponent*>(
            UIManager::sharedDirector()->getUICompomentPtrByName("ui_mainUI")))
        map->addDiscoverAnimate();
}

void DiscoveryBeginComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                  engine::Event*) {
    if (widget != nullptr && widget->getUIName() == "mc_touch" && ready_)
        UIManager::sharedDirector()->hide(kScreenName);
}
