/*
 * Shows a hero beside its next form with the price and materials, and sends the upgrade request.
 * The hero id comes in with the parameter block, and update turns the recipe into the slots and
 * into usedCards_, the list that updateHero later tests and sends. That list is therefore only as
 * fresh as the last update. A success arrives through updateRetInfo, which forgets the hero, shows
 * the result and clears the rest of the screen one second later.
 */
#include "screens/hero/heroupgradecomponent.h"

#include <algorithm>
#include <string>

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "config/celltext.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_upgrate.h"
#include "manager/cards/cardbase.h"
#include "manager/cards/itemmanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "screens/common/materialslots.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

using tablecell::CellText;

constexpr int kHeroKind = 1;
constexpr int kItemKind = 2;
// Has the same number as kItemKind but another use: it goes to the money prompt, not into a
// material.
constexpr int kNeedMoneyKind = 2;
// Materials that cannot be paid, missing equipment, a recipe the request cannot carry.
constexpr int kCannotPayReminder = 72;
// Table sound's row of the upgrade.
constexpr float kClearDelay = 1.0f;
// Used for two tests: the number of ids in the hero row's equipment column and the number of
// equipment entries on the card.
constexpr size_t kEquipmentPieces = 6;
constexpr int kSelectUpgradeMode = 3;
constexpr int kOtherScreenZOrder = 0;

// A slot's own widgets, found by name among its direct children (the six slot classes have
// the same ones).
template <class T>
T* part(nak2000::NAK_UIContainer* slot, const char* name) {
    // Null when the slot is missing, has no child of that name, or the child is of another type;
    // callers test this one result for all three.
    return slot ? dynamic_cast<T*>(slot->getUIChildByName(name)) : nullptr;
}

void unload(nak2000::NAK_UIContainer* slot, const char* name) {
    if (auto* loader = part<nak2000::NAK_UILoader>(slot, name)) loader->unLoad();
}

}  // namespace

HeroUpgradeComponent::~HeroUpgradeComponent() {
    // The delayed clear may still be pending, and it must not fire on a destroyed screen.
    unscheduleAllSelectors();
    UI_upgrate::disposeUIAssets();
}

void HeroUpgradeComponent::onCreationComplete() {
    layout_ = UI_upgrate::create();
    if (layout_) addChild(layout_);
}

void HeroUpgradeComponent::onShow() {
    // A new showing starts without a pending money prompt. The hero changes only when a block came
    // with the showing.
    moneyPrompt_ = false;
    if (UIComponentPara* block = getComponentParam()) hero_ = block->getUInt64Param();
}

nak2000::NAK_UIContainer* HeroUpgradeComponent::slot(int i) const {
    return materialslots::eatheroSlot(layout_ ? layout_->getMc_material() : nullptr, i);
}

// Null means either that the card is gone or that its form has no further upgrade, so callers that
// must tell the two apart look up the card themselves.
const Table_heroupgrate* HeroUpgradeComponent::upgradeRow() const {
    const HeroCard* card = MainCharacter::getInstance()->get_cardData(hero_);
    return card ? Table_Manager::getInstance()->getTable_heroupgrate(
                      static_cast<int>(card->info.dwbaseid()))
                : nullptr;
}

void HeroUpgradeComponent::clearTxt() {
    for (int i = 0; i < kSlotCount; ++i) materialslots::clearCount(slot(i));
    if (layout_) setText(layout_->getTxt_upgrateskill(), std::string());
}

// Empties pictures, counts and frames of all the slots, where clearTxt removes only the counts and
// the skill text.
void HeroUpgradeComponent::clearSlots() {
    for (int i = 0; i < kSlotCount; ++i) {
        nak2000::NAK_UIContainer* box = slot(i);
        if (!box) continue;
        unload(box, "loader_eathero_bottom");
        unload(box, "loader_eathero_icon");
        materialslots::clearCount(box);
        setShown(box->getUIChildByName("mc_img_itembottom3"), false);
    }
}

void HeroUpgradeComponent::update() {
    // After a success the hero id is 0, so a redraw that comes in meanwhile leaves the result on
    // show.
    if (hero_ == 0 || !layout_) return;
    clearTxt();
    layout_->setVisible(true);
    usedCards_.clear();
    MainCharacter* player = MainCharacter::getInstance();
    HeroCard* card = player->get_cardData(hero_);
    const Table_Manager* tables = Table_Manager::getInstance();
    const Table_heroInfo* row =
        card ? tables->getTable_heroInfo(static_cast<int>(card->info.dwbaseid())) : nullptr;
    auto* mainHero = layout_->getMc_mainhero();
    if (!card || !row || !mainHero) return;
    setShown(mainHero->getMc_imgbottom(), true);
    UIDataManager* fill = UIDataManager::getInstance();
    fill->fillHeroContainer(mainHero, card, row, IMG_SIZE_WHOLE, false);

    auto* showHero = layout_->getMc_showhero();
    const Table_heroupgrate* upgrade = upgradeRow();
    if (!upgrade) {
        // The top form.
        if (showHero) {
            setShown(showHero->getTxt_countupgrate(), true);
            fill->clearHeroContainer(showHero);
            setShown(showHero->getMc_imgbottom(), false);
        }
        setText(layout_->getTxt_gold(), std::string());
        setText(layout_->getTxt_upgrateskill(), std::string());
        clearSlots();
        return;
    }
    // The player's present card is drawn with the row of the next form, which gives the preview.
    if (const Table_heroInfo* next = tables->getTable_heroInfo(upgrade->nextHeroId);
        next && showHero) {
        setShown(showHero->getTxt_countupgrate(), false);
        setShown(showHero->getMc_imgbottom(), true);
        fill->fillHeroContainer(showHero, card, next, IMG_SIZE_WHOLE, false);
    }
    showUpgradeNotify(upgrade->nextHeroId);
    // A negative price counts as 0. Without the max, -1 would turn into 4294967295 in the unsigned
    // type and no player could pay it.
    const auto cost = static_cast<uint32_t>(std::max(upgrade->money, 0));
    materialslots::showPrice(layout_->getTxt_gold(), cost,
                             player->getPlayerBaseInfo().getMoney() >= cost);

    std::vector<HeroUpgradeMaterial> materials;
    player->getMaterialList(upgrade, materials);
    checkMaterialInBag(materials);
    // The screen draws the first two materials.
    for (size_t i = 0; i < materials.size() && i < 2; ++i)
        updateMaterial(static_cast<int>(i), materials[i]);
    // A recipe without materials shows the hero's six equipment pieces in the slots instead.
    if (materials.empty()) updateWeaponInfo(card->info);
}

// Looks up frame, icon and id in the hero table for kind 1 and in the item table for kind 2. An id
// without a row leaves the slot as it was.
void HeroUpgradeComponent::updateMaterial(int i, const HeroUpgradeMaterial& material) {
    nak2000::NAK_UIContainer* box = slot(i);
    if (!box) return;
    const Table_Manager* tables = Table_Manager::getInstance();
    int frame = 0;
    int icon = 0;
    uint64_t key = 0;
    if (material.kind == kHeroKind) {
        const Table_heroInfo* row = tables->getTable_heroInfo(static_cast<int>(material.baseid));
        if (!row) return;
        frame = row->quality;
        icon = row->iconId;
        key = static_cast<uint64_t>(row->heroId);
    } else if (material.kind == kItemKind) {
        const Table_item* row = tables->getTable_item(static_cast<int>(material.baseid));
        if (!row) return;
        frame = row->quality;
        icon = row->iconId;
        key = static_cast<uint64_t>(row->itemId);
    }
    // The id and the kind stay on the slot, because the touch handler reads them back to open the
    // matching tip.
    box->setUIUInt64Data(key);
    box->setUIIntData(material.kind);
    if (auto* bottom = part<nak2000::NAK_UILoader>(box, "loader_eathero_bottom"))
        bottom->loadRGBAJPG("itemicon/img_item_" + std::to_string(frame));
    if (auto* picture = part<nak2000::NAK_UILoader>(box, "loader_eathero_icon"))
        picture->loadRGBAJPG("itemicon/" + std::to_string(icon));
    setShown(box->getUIChildByName("mc_img_itembottom3"), true);
    materialslots::showCount(box, materialslots::countText(material.found, material.needed),
                             materialslots::isEnough(material.found, material.needed),
                             materialslots::Other::Hidden);
}

// Builds the list that is tested and sent: the hero first, then what the search adds for each
// material. The list is passed along from one search to the next, so each can see the cards taken
// so far.
void HeroUpgradeComponent::checkMaterialInBag(std::vector<HeroUpgradeMaterial>& materials) {
    usedCards_.clear();
    usedCards_.push_back(hero_);
    for (HeroUpgradeMaterial& material : materials)
        MainCharacter::getInstance()->getHeroUpgradeCard(material, usedCards_);
}

// A 0 in the list stands for a material that was not found. For hero 501 with one material found
// as card 700 and the other missing, the list 501, 700, 0 gives false. An empty list gives true,
// so callers need further tests.
bool HeroUpgradeComponent::canUpgradeHero() const {
    return std::find(usedCards_.begin(), usedCards_.end(), 0) == usedCards_.end();
}

void HeroUpgradeComponent::showUpgradeNotify(int baseId) {
    if (!layout_) return;
    // The first row for the given form wins. Without a match the text stays empty, since update
    // cleared it beforehand.
    for (const Table_upgrateskill* skill :
         Table_Manager::getInstance()->getTable_upgrateskillList()) {
        if (skill->heroId != baseId) continue;
        setText(layout_->getTxt_upgrateskill(), skill->description);
        return;
    }
}

void HeroUpgradeComponent::updateWeaponInfo(const msg::heroinfo& hero) {
    const Table_heroInfo* row =
        Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(hero.dwbaseid()));
    if (!row) return;
    const std::vector<int> pieces = CellText::splitInts(row->equipIds, ":");
    // The column must split into exactly six ids; with any other number no slot is drawn.
    if (pieces.size() != kEquipmentPieces) return;
    const ItemManager* items = ItemManager::getInstance();
    for (size_t i = 0; i < pieces.size(); ++i) {
        HeroUpgradeMaterial piece;
        piece.kind = kItemKind;
        piece.baseid = static_cast<uint32_t>(pieces[i]);
        piece.needed = 1;
        // Positions on the hero count from 1 while the loop counts from 0, so the first id is
        // looked for at position 1 and the sixth at position 6. A worn piece counts as one of one.
        piece.found =
            items->isWearEquipByIndex(hero, piece.baseid, static_cast<uint32_t>(i + 1)) ? 1 : 0;
        updateMaterial(static_cast<int>(i), piece);
    }
}

// Hands the current hero to the selection screen together with the upgrade mode.
void HeroUpgradeComponent::selectHero() {
    auto* block = new UIComponentPara;
    block->setIntParam(kSelectUpgradeMode);
    block->setUInt64Param(hero_);
    UIManager::sharedDirector()->show("ui_select", kOtherScreenZOrder, block, true);
}

// Tests from the materials to the money and sends only when all of them pass. The money comes
// last, so the prompt to get more appears only when nothing else stands in the way.
void HeroUpgradeComponent::updateHero() {
    ScrollMessageManager* messages = ScrollMessageManager::sharedDirector();
    if (!canUpgradeHero()) {
        messages->showReminder(kCannotPayReminder);
        return;
    }
    // The request carries the hero and four materials: a recipe of more is never sent cut.
    if (usedCards_.size() > kRequestMaterials + 1) {
        // The list holds the hero as well, so five entries still pass and six end here; the log
        // takes the hero off again to give the number of materials.
        engine::log(
            "[HeroUpgradeComponent::updateHero]hero %llu asks for %zu materials, the "
            "request carries %zu: not sent",
            static_cast<unsigned long long>(hero_), usedCards_.size() - 1, kRequestMaterials);
        messages->showReminder(kCannotPayReminder);
        return;
    }
    MainCharacter* player = MainCharacter::getInstance();
    // The card is fetched anew, because it may have gone since the last update.
    const HeroCard* card = player->get_cardData(hero_);
    // The card must carry exactly six equipment entries; five are refused with the same reminder
    // as a missing material.
    if (!card || static_cast<size_t>(card->info.equip_size()) != kEquipmentPieces) {
        messages->showReminder(kCannotPayReminder);
        return;
    }
    const Table_heroupgrate* upgrade = upgradeRow();
    // The top form can get this far, because update leaves its list empty and an empty list
    // contains no 0. Here it ends without a request.
    if (!upgrade) return;
    const auto cost = static_cast<uint32_t>(std::max(upgrade->money, 0));
    if (player->getPlayerBaseInfo().getMoney() < cost) {
        // Remembers that the player was sent to get money, so that refreshHeroUpgradeMoney may
        // redraw the price afterwards.
        moneyPrompt_ = true;
        UIDataManager::getInstance()->showNeedAlter(kNeedMoneyKind, cost);
        return;
    }
    MsgSender::getInstance()->sendReqHeroUpgradeQuality(hero_, usedCards_);
    moneyPrompt_ = false;
}

// Acts only after a refusal for lack of money, until a request is sent or the screen is shown
// anew. It redraws the price alone and leaves the slots and usedCards_ untouched.
void HeroUpgradeComponent::refreshHeroUpgradeMoney() {
    if (!moneyPrompt_ || !layout_) return;
    const Table_heroupgrate* upgrade = upgradeRow();
    if (!upgrade) return;
    const auto cost = static_cast<uint32_t>(std::max(upgrade->money, 0));
    materialslots::showPrice(layout_->getTxt_gold(), cost,
                             MainCharacter::getInstance()->getPlayerBaseInfo().getMoney() >= cost);
}

void HeroUpgradeComponent::updateRetInfo(uint64_t heroId) {
    // The id and the list go before anything is drawn: the consumed cards must not be offered
    // again, and update does nothing while the id is 0.
    hero_ = 0;
    usedCards_.clear();
    HeroCard* card = MainCharacter::getInstance()->get_cardData(heroId);
    const Table_heroInfo* row = card ? Table_Manager::getInstance()->getTable_heroInfo(
                                           static_cast<int>(card->info.dwbaseid()))
                                     : nullptr;
    auto* showHero = layout_ ? layout_->getMc_showhero() : nullptr;
    if (!card || !row || !showHero) return;
    UIDataManager::getInstance()->fillHeroContainer(showHero, card, row, IMG_SIZE_WHOLE, true);
    palyUpgradeQualityState();
}

void HeroUpgradeComponent::palyUpgradeQualityState() {
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kHeroUpgrade);
    const auto clear = static_cast<engine::SelSchedule>(&HeroUpgradeComponent::clearUIAfterEffect);
    // A pending clear is dropped first, so the latest result gets its full second: with results at
    // 0 and 0.6 seconds the clear comes at 1.6, not at 1.0.
    unschedule(clear);
    scheduleOnce(clear, kClearDelay);
}

// Clears the old hero, the price and the slots but not the upgraded hero, which stays on show as
// the result.
void HeroUpgradeComponent::clearUIAfterEffect(float) {
    if (!layout_) return;
    if (auto* mainHero = layout_->getMc_mainhero()) {
        UIDataManager::getInstance()->clearHeroContainer(mainHero);
        setShown(mainHero->getMc_imgbottom(), false);
    }
    setText(layout_->getTxt_gold(), std::string());
    clearSlots();
}

void HeroUpgradeComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    // The prefix has 11 characters, so the digit is at index 11 and the whole name is 12 long.
    // "mc_eathero_3" passes, while "mc_eathero_6" and "mc_eathero_10" do not.
    if (name.rfind("mc_eathero_", 0) == 0 && name.size() == 12 && name[11] >= '0' &&
        name[11] <= '5') {
        // A slot that was never filled has no kind or id, and touching it opens nothing.
        if (widget->getUIIntData() != 0 && widget->getUIUInt64Data() != 0)
            UIDataManager::getInstance()->showIconTips(widget->getUIIntData(),
                                                       static_cast<int>(widget->getUIUInt64Data()));
    } else if (name == "btn_back") {
        screens->hide(kScreenName);
        screens->show("ui_hero", kOtherScreenZOrder, nullptr, true);
    } else if (name == "mc_mainhero") {
        // This screen closes before the selection opens; a hero handed back in a block is picked
        // up by onShow.
        screens->hide(kScreenName);
        selectHero();
    } else if (name == "mc_ok") {
        updateHero();
    }
}
