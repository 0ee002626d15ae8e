/*
 * Shows a copied reward record in a fixed row of named slots and handles what follows the OK
 * button. Counting and filling both walk the record through forEachDrawable, so the number of
 * slots shown and the entries put in them follow the same filter and order. update first resets
 * and centres the slots, then fills them. The OK button hides the box before it looks at which
 * other screens are showing.
 */
#include "screens/rewards/rewardboxcomponent.h"

#include "config/table_manager.h"
#include "layouts/UI_rewardbox.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/rewards/rewardboxparam.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kFailHandle = "ui_failhandle";
constexpr const char* kStarGift = "ui_stargift";
constexpr const char* kStarInfo = "ui_starinfo";
constexpr int kStarInfoZOrder = 9;
constexpr uint32_t kStarInfoLevel = 5;
constexpr int kPieceKindA = 100;
constexpr int kPieceKindB = 101;

// Slot names count from 0: "mc_item_0" to "mc_item_3".
std::string slotName(int k) {
    return "mc_item_" + std::to_string(k);
}

// What one drawable entry shows.
struct Shown {
    int quality = 0;
    int icon = 0;
    std::string name;
    // Only materials carry their type, so setRewardIcon can put the piece mark on them alone.
    int kind = 0;  // the item type for materials, else 0
};

// The entries the box draws, in order: an entry with id 0 or without its row is left out.
template <class Visit>
void forEachDrawable(const msg::reward_data& reward, Visit visit) {
    const Table_Manager* tables = Table_Manager::getInstance();
    for (const auto& hero : reward.hero_list()) {
        if (hero.baseid() == 0) continue;
        if (const Table_heroInfo* row = tables->getTable_heroInfo(static_cast<int>(hero.baseid())))
            visit(Shown{row->quality, row->midIconId, row->name, 0}, hero.num());
    }
    for (const auto& equip : reward.equip_list()) {
        if (equip.baseid() == 0) continue;
        if (const Table_item* row = tables->getTable_item(static_cast<int>(equip.baseid())))
            visit(Shown{row->quality, row->midIconId, row->name, 0}, equip.num());
    }
    for (const auto& material : reward.material_list()) {
        if (material.baseid() == 0) continue;
        if (const Table_item* row = tables->getTable_item(static_cast<int>(material.baseid())))
            visit(Shown{row->quality, row->midIconId, row->name, row->type}, material.num());
    }
}

void loadInto(nak2000::NAK_UIContainer* slot, const char* name, const std::string& picture) {
    // A slot without a loader of that name is passed over.
    if (nak2000::NAK_UILoader* loader = slot->getChildUILoader(name)) loader->loadRGBAJPG(picture);
}

}  // namespace

RewardBoxComponent::~RewardBoxComponent() {
    UI_rewardbox::disposeUIAssets();
}

void RewardBoxComponent::onCreationComplete() {
    layout_ = UI_rewardbox::create();
    if (layout_) addChild(layout_);
}

void RewardBoxComponent::onShow() {
    // Copying lets the box redraw later without depending on the block's lifetime.
    if (const msg::reward_data* reward = RewardBoxParam::rewardOf(getComponentParam()))
        reward_.CopyFrom(*reward);
}

void RewardBoxComponent::update() {
    // Must come before updateReward: it empties "loader_piece" in every slot, which would wipe
    // marks just loaded. The clearing is needed because setRewardIcon loads a mark but never
    // removes one.
    setIconPosition(getRewardNum());
    updateReward();
}

int RewardBoxComponent::getRewardNum() const {
    // Only what updateReward draws is counted, so that no shown slot is left unfilled.
    int count = 0;
    forEachDrawable(reward_, [&count](const Shown&, uint32_t) { ++count; });
    return count;
}

void RewardBoxComponent::setIconPosition(int count) {
    if (!layout_) return;
    nak2000::NAK_UIContainer* slots[kSlots] = {};
    for (int k = 0; k < kSlots; ++k) {
        slots[k] = layout_->getChildContainerByName(slotName(k));
        if (!slots[k]) continue;
        loadInto(slots[k], "loader_piece", "");
        slots[k]->setVisible(false);
    }
    // Any count outside 1 to 4 leaves every slot hidden. Slot 0 is required because its width
    // stands for all of them.
    if (count < 1 || count > kSlots || !slots[0]) return;
    const float width = slots[0]->getContentSize().width;
    // Centres the row: with a layout 640 wide, slots 150 wide and 3 entries, left is (640 - 450) /
    // 2 = 95 and the slots go to 95, 245 and 395.
    const float left = (layout_->getContentSize().width - count * width) / 2;
    for (int k = 0; k < count; ++k) {
        if (!slots[k]) continue;
        slots[k]->setVisible(true);
        slots[k]->setPositionX(left + k * width);
    }
}

void RewardBoxComponent::updateReward() {
    if (!layout_) return;
    int k = 0;
    forEachDrawable(reward_, [this, &k](const Shown& shown, uint32_t num) {
        nak2000::NAK_UIContainer* slot = layout_->getChildContainerByName(slotName(k));
        // Advances even when the slot is missing, so later entries keep the slot that matches
        // their place in the order.
        ++k;
        if (slot)
            setRewardIcon(slot, shown.quality, shown.icon, static_cast<int>(num), shown.name,
                          shown.kind);
    });
}

void RewardBoxComponent::setRewardIcon(nak2000::NAK_UIContainer* slot, int quality, int icon,
                                       int count, const std::string& name, int kind) {
    if (!slot) return;
    // The quality picks the backing picture: quality 3 loads "itemicon/img_miditem_3". The icon id
    // names its picture directly.
    loadInto(slot, "loader_iconbottom", "itemicon/img_miditem_" + std::to_string(quality));
    loadInto(slot, "loader_icon", "itemicon/" + std::to_string(icon));
    if (kind == kPieceKindA || kind == kPieceKindB) loadInto(slot, "loader_piece", kPieceMark);
    if (nak2000::NAK_Label* label = slot->getChildLabelByName("txt_name")) label->setString(name);
    if (nak2000::NAK_ImageLabel* label = slot->getChildImageLabelByName("txt_level"))
        label->setString(std::to_string(count));
}

// At most one follow-up happens. A showing failure advice is refreshed and ends the matter, so the
// star information is considered only without it, and then needs the star gifts showing, a
// summonCount of 0 and level 5 or more.
void RewardBoxComponent::clickOk() {
    UIManager* screens = UIManager::sharedDirector();
    screens->hide(kScreenName);
    if (screens->isShow(kFailHandle)) {
        if (UICompoment* advice = screens->getUICompomentPtrByName(kFailHandle)) advice->update();
        return;
    }
    const MainCharacter* player = MainCharacter::getInstance();
    if (screens->isShow(kStarGift) && player->summonCount == 0 &&
        player->getlevel() >= kStarInfoLevel)
        screens->show(kStarInfo, kStarInfoZOrder, nullptr, false);
}

void RewardBoxComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (widget && widget->getUIName() == "btn_ok") clickOk();
}
