/*
 * Fills in the shared compose screen's hooks for equipment opened with a hero card and a slot.
 * onShow copies these from the parameter block, chooseOkMode turns them and the owned count into
 * the button's mode, and okTouched acts on that mode by closing the screen or sending the wear
 * request. Composing and listing sources stay with the base class.
 */
#include "screens/items/equipnewcomponent.h"

#include "config/celltext.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "manager/dungeon/fubenmanager.h"
#include "screens/common/screenhelpers.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

// Reminders: the OK labels (close, wear, compose), the count labels (worn, owned).
constexpr int kOkCloseLabel = 158;
constexpr int kOkWearLabel = 159;
constexpr int kOkComposeLabel = 160;
constexpr int kWornCount = 162;
constexpr int kOwnedCount = 163;
constexpr int kMaterialShort = 38;
constexpr int kVipLevelText = 165;
// A VIP source's text by the item's quality 2 to 5.
constexpr int kVipQualityFirst = 406;
constexpr int kVipQualityLow = 2;
constexpr int kVipQualityHigh = 5;
// The count label holds what a 100-byte buffer held.
constexpr size_t kCountTextBytes = 99;

}  // namespace

void EquipNewComponent::onShow() {
    // Without a block the values of the previous showing stay in force.
    if (const UIComponentPara* block = getComponentParam()) {
        itemBaseId_ = static_cast<uint32_t>(block->getIntParam());
        heroCardId_ = block->getUInt64Param();
        isWorn_ = block->getBoolParam();
        slotIndex_ = tablecell::CellText::toInt(block->getStringParam());
    }
    viewState_ = kMainView;
}

void EquipNewComponent::chooseOkMode(uint32_t owned) {
    // Worn is tested first, so a worn piece offers closing even when spare copies are owned.
    // Composing or finding it is offered only with none owned.
    if (isWorn_)
        setOkMode(kOkClose, kOkCloseLabel);
    else if (owned > 0)
        setOkMode(kOkWear, kOkWearLabel);
    else
        composeOrGet(kOkComposeLabel);
}

void EquipNewComponent::showCount(uint32_t owned) {
    std::string text;
    // Without a hero card the label is emptied, though its colour is still set.
    if (heroCardId_ != 0) {
        text = isWorn_ ? reminder(kWornCount) : reminder(kOwnedCount, {static_cast<int>(owned)});
        text = engine::utf8Prefix(text, kCountTextBytes);
    }
    setCountText(text, owned == 0 && !isWorn_);
}

int EquipNewComponent::shortMaterialReminder() const {
    return kMaterialShort;
}

std::string EquipNewComponent::vipSourceText(int level, int quality) const {
    std::string text = "VIP" + std::to_string(level) + reminder(kVipLevelText);
    // Quality 4 adds reminder 406 + 4 - 2 = 408; a quality outside 2 to 5 adds nothing.
    if (quality >= kVipQualityLow && quality <= kVipQualityHigh)
        text += reminder(kVipQualityFirst + quality - kVipQualityLow);
    return text;
}

void EquipNewComponent::okTouched() {
    // The compose and get modes do not arrive here, since the base class opens the detail view for
    // them.
    if (okMode_ == kOkClose) {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (okMode_ == kOkWear) {
        wearEquip();
        UIManager::sharedDirector()->hide(kScreenName);
    }
}

void EquipNewComponent::wearEquip() {
    MsgSender::getInstance()->sendReqHeroTakeItem(heroCardId_, itemBaseId_,
                                                  static_cast<uint16_t>(slotIndex_));
}

void EquipNewComponent::leaveForSource() {
    // Called by the base class before it opens the source's screen, so both screens are hidden by
    // the time that one is shown.
    FubenManager::getInstance()->returnToHero = true;
    UIManager* screens = UIManager::sharedDirector();
    screens->hide("ui_hero");
    screens->hide(kScreenName);
}
