/*
 * Adapts the shared compose screen to a guild's demand, where the needed count decides whether OK
 * closes the screen or leads to composing. onShow takes the item and the count from the parameter
 * block, chooseOkMode weighs the count against what is owned, and okTouched acts on the mode
 * chosen there. The other overrides supply texts, the way out to a source and the scroll position.
 */
#include "screens/guild/armymaterialcomponent.h"

#include "manager/dungeon/fubenmanager.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/screenhelpers.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

// Reminders: the OK labels (close, compose), the count label, the short materials, a VIP
// source's level and its text by the item's quality 2 to 5.
constexpr int kOkCloseLabel = 158;
constexpr int kOkComposeLabel = 590;
constexpr int kOwnedCount = 163;
constexpr int kMaterialShort = 137;
constexpr int kVipLevelText = 591;
constexpr int kVipQualityFirst = 166;
constexpr int kVipQualityLow = 2;
constexpr int kVipQualityHigh = 5;

}  // namespace

void ArmyMaterialComponent::onCreationComplete() {
    EquipComposeBase::onCreationComplete();
    if (getScrollView()) getScrollContent()->setContentSize(getScrollView()->getViewSize());
}

void ArmyMaterialComponent::onShow() {
    if (const UIComponentPara* block = getComponentParam()) {
        itemBaseId_ = static_cast<uint32_t>(block->getIntParam());
        neededCount_ = block->getUInt32Param();
    }
    viewState_ = kMainView;
}

void ArmyMaterialComponent::onHide() {
    EquipComposeBase::onHide();
    UIManager::sharedDirector()->remove(kScreenName);
}

// With 5 needed, owning 5 sets the closing mode and owning 4 goes to composeOrGet. The plain
// comparison alone would count a need of 0 as met by owning nothing.
void ArmyMaterialComponent::chooseOkMode(uint32_t owned) {
    // A needed count of 0 asks for one.
    const bool enough = neededCount_ == 0 ? owned > 0 : owned >= neededCount_;
    if (enough)
        setOkMode(kOkClose, kOkCloseLabel);
    else
        composeOrGet(kOkComposeLabel);
}

void ArmyMaterialComponent::showCount(uint32_t owned) {
    setCountText(reminder(kOwnedCount, {static_cast<int>(owned)}), owned == 0);
}

int ArmyMaterialComponent::shortMaterialReminder() const {
    return kMaterialShort;
}

// Quality 3 adds reminder 166 + 3 - 2 = 167; a quality outside 2 to 5 leaves the level text alone.
std::string ArmyMaterialComponent::vipSourceText(int level, int quality) const {
    std::string text = reminder(kVipLevelText, {level});
    if (quality >= kVipQualityLow && quality <= kVipQualityHigh)
        text += reminder(kVipQualityFirst + quality - kVipQualityLow);
    return text;
}

void ArmyMaterialComponent::okTouched() {
    if (okMode_ == kOkClose) UIManager::sharedDirector()->hide(kScreenName);
}

void ArmyMaterialComponent::leaveForSource() {
    FubenManager::getInstance()->guildComposeOrigin = true;
    UIManager::sharedDirector()->hide(kScreenName);
}

// A view 300 high over content 800 high gets the offset -500, which brings the upper end into view
// because y counts from the bottom.
void ArmyMaterialComponent::sourcesBuilt() {
    nak2000::NAK_ScrollView* view = getScrollView();
    if (!view) return;
    view->setContentOffset(
        engine::Point(0, view->getViewSize().height - getScrollContent()->getContentSize().height));
}
