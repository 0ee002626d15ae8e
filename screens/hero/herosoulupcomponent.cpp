/*
 * Draws a two-tab growth screen for one hero card and sends its growth requests. onShow takes the
 * hero id and tab from the parameter block, and update draws that tab's panel; a click then
 * switches the tab and redraws, leaves for another screen, or runs one of the two ok methods.
 * Those methods test live player data again instead of relying on what the panel last showed. They
 * share awaitingReply_, which is raised just before a send and lowered by addEffectByType or a new
 * showing. Card lookups start from hero_ each time, so no card pointer is kept between calls.
 */
#include "screens/hero/herosoulupcomponent.h"

#include <cmath>

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "handler/msgsender.h"
#include "layouts/UI_soulup.h"
#include "manager/cards/cardbase.h"
#include "manager/cards/propertymanager.h"
#include "manager/features/conditionmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/player/remindertext.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/materialslots.h"
#include "screens/common/screenhelpers.h"
#include "screens/hero/growtheffect.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kHeroKind = 1;
constexpr int kPropKind = 2;
// The highest level with a name. okHeroSoulup tests the same limit with a literal 3, so the two
// have to change together.
constexpr int kTopSoulLevel = 4;
constexpr int kFirstSoulName = 460;
// What the soul-up and develop gates answer.
constexpr int kSoulLevelReminder = 69;
constexpr int kSoulTopReminder = 70;
constexpr int kHeroLevelReminder = 71;
// Serves both gates: no other family hero in okHeroSoulup, too few stones in okHeroDevelop.
constexpr int kShortReminder = 72;
constexpr int kDevelopCapReminder = 73;
constexpr int kDevelopLevelReminder = 55;
// The labels' leading reminders.
constexpr int kNextLevelText = 456;
constexpr int kLevelLimitText = 457;
constexpr int kAttackText = 418;
constexpr int kDefenceText = 419;
constexpr int kMaxSoulText = 458;
constexpr int kTopLevelText = 459;
constexpr int kSoulStoneText = 453;
constexpr int kDevelopAttackText = 454;
constexpr int kDevelopLeftText = 455;
constexpr int kDefenceAlsoText = 442;
// This plus is the full-width character, not the ASCII "+" that nameBeforePlus searches for.
constexpr const char* kPlus = " ＋";
constexpr const char* kUnknown = "???";

constexpr int kHeroScreenZOrder = 0;
constexpr int kStarScreenZOrder = 11;

std::string text(int reminder) {
    return remindertext::get(reminder);
}

uint32_t money() {
    return MainCharacter::getInstance()->getPlayerBaseInfo().getMoney();
}

// The hero's name up to its first "+" (the whole name when it has none).
std::string nameBeforePlus(const std::string& name) {
    // Without a "+" find returns npos, which substr takes as "up to the end".
    return name.substr(0, name.find('+'));
}

}  // namespace

// layout_ was handed to the node tree by addChild, so it is not deleted here; only the layout
// class's static cleanup is called.
HeroSoulupComponent::~HeroSoulupComponent() {
    UI_soulup::disposeUIAssets();
}

void HeroSoulupComponent::initUI() {
    layout_ = UI_soulup::create();
    // layout_ stays null when create gives nothing, which is why the drawing methods test it
    // first.
    if (layout_) addChild(layout_);
}

void HeroSoulupComponent::onShow() {
    // Without a block the hero and tab of the previous showing stay in force.
    if (UIComponentPara* block = getComponentParam()) {
        hero_ = block->getUInt64Param();
        tab_ = static_cast<int>(block->getUInt32Param());
    }
    // Reset even without a block; otherwise a reply that never came would keep both ok methods
    // shut on the next showing.
    awaitingReply_ = false;
}

// Level 1 gives reminder 460 and level 4 gives 463. Level 0, a hero not yet raised, has no name
// and gives an empty string.
std::string HeroSoulupComponent::getSoullevelName(int level) {
    if (level < 1 || level > kTopSoulLevel) return std::string();
    return text(kFirstSoulName + level - 1);
}

// One stone, plus one more for each full 40 levels: dl 0 to 39 costs 1, dl 40 costs 2, dl 85 costs
// 3 (2.125 floored, plus 1).
uint32_t HeroSoulupComponent::developStones(uint32_t dl) {
    // Single precision, as the cost has always been computed.
    const float stones = std::floor(static_cast<float>(dl) / 40.0f) + 1.0f;
    return static_cast<uint32_t>(stones);
}

// The cost is 10000 + 2.2 × dl² + 100 × dl with the fraction cut off: dl 1 gives 10102.2, so
// 10102, and dl 10 gives 10000 + 220 + 1000 = 11220. The square starts to wrap at dl 65536.
uint32_t HeroSoulupComponent::developMoney(uint32_t dl) {
    // dl × dl and dl × 100 wrap as 32-bit unsigned numbers before the double sum.
    const uint32_t square = dl * dl;
    const uint32_t hundreds = dl * 100u;
    return static_cast<uint32_t>(10000 + static_cast<double>(square) * 2.2 +
                                 static_cast<double>(hundreds));
}

// A card that comes back from here has a non-zero id and a heroInfo row, so the drawing methods
// use heroInfo without testing it. The ok methods do their own lookup because the player-level
// reminder comes before their heroInfo test.
HeroCard* HeroSoulupComponent::heroCard() const {
    if (hero_ == 0) return nullptr;
    HeroCard* card = MainCharacter::getInstance()->get_cardData(hero_);
    if (card == nullptr || card->info.qwthisid() == 0 || card->heroInfo == nullptr) return nullptr;
    return card;
}

// Dereferences heroInfo unchecked, so call it only after that pointer has been tested. The result
// is null when the table has no row for this quality and soul level, and callers must stop then.
const Table_soulupData* HeroSoulupComponent::currentRow(const HeroCard& card) const {
    return propertymanager::getInstance()->getSoulupData(card.heroInfo->quality,
                                                         static_cast<int>(card.info.soullevel()));
}

// Compares the player's level, not the hero's. Reaching the limit is enough: with a limit of 30,
// level 29 is below and level 30 is not. Both tabs share this limit but answer with different
// reminders.
bool HeroSoulupComponent::belowGrowthLevel() const {
    return MainCharacter::getInstance()->getlevel() <
           config::globalset().heroPeiYang_limit.level.asUInt32();
}

// With any other tab value, such as the initial 0, both panels stay as they are and only the
// buttons are refreshed.
void HeroSoulupComponent::update() {
    if (!layout_) return;
    if (tab_ == kSoulTab) {
        setShown(layout_->getMc_ui_develop(), false);
        setShown(layout_->getMc_ui_soulup(), true);
        updateSoulup();
    } else if (tab_ == kDevelopTab) {
        setShown(layout_->getMc_ui_soulup(), false);
        setShown(layout_->getMc_ui_develop(), true);
        updateDevelop();
    }
    updateTypeSelectState();
}

void HeroSoulupComponent::updateTypeSelectState() {
    if (!layout_) return;
    nak2000::NAK_Button* soul =
        layout_->getMc_soulup() ? layout_->getMc_soulup()->getBtn_item() : nullptr;
    nak2000::NAK_Button* develop =
        layout_->getMc_develop() ? layout_->getMc_develop()->getBtn_equip() : nullptr;
    // Both are cleared before one is set, so a tab change never leaves two buttons selected. Each
    // button is tested separately because either may be missing from the layout.
    if (soul) soul->setSelected(false);
    if (develop) develop->setSelected(false);
    if (tab_ == kSoulTab && soul) soul->setSelected(true);
    if (tab_ == kDevelopTab && develop) develop->setSelected(true);
}

void HeroSoulupComponent::updateSoulup() {
    HeroCard* card = heroCard();
    UI_soulup_mc_ui_soulup* panel = layout_ ? layout_->getMc_ui_soulup() : nullptr;
    if (card == nullptr || panel == nullptr) return;
    UI_soulup_mc_material* material = panel->getMc_material();
    UI_soulup_mc_info* info = panel->getMc_info();
    // The parts dereferenced further down are tested here in one place, so a missing one leaves
    // the panel untouched instead of half drawn.
    if (!panel->getMc_mainhero() || !material || !material->getMc_eathero_0() ||
        !material->getMc_money() || !info)
        return;
    const Table_heroInfo& row = *card->heroInfo;
    UIDataManager* data = UIDataManager::getInstance();
    data->fillHeroContainer(panel->getMc_mainhero(), card, &row, IMG_SIZE_WHOLE, true);
    UI_soulup_mc_eathero_0* slot = material->getMc_eathero_0();
    // The slot shows the hero's own base id to stand for its family. No particular other hero is
    // picked on this screen; the request carries only hero_.
    data->fillLoadContainer(slot, kHeroKind, card->info.dwbaseid(), 1, IMG_SIZE_MIDDLE);
    setText(slot->getTxt_heroname(), nameBeforePlus(row.name));
    if (material->getMc_money()->getLoader_gold())
        material->getMc_money()->getLoader_gold()->loadRGBAJPG(kGoldIcon);

    const Table_soulupData* current = currentRow(*card);
    // The portrait and slot are already filled here, so a missing row still shows the hero while
    // the price, count and info texts keep their former content.
    if (current == nullptr) return;
    const uint32_t cost = static_cast<uint32_t>(current->money);
    materialslots::showPrice(material->getMc_money()->getTxt_gold(), cost, money() >= cost);

    // One other hero of the family is needed: the count is written needed first.
    const uint32_t family = MainCharacter::getInstance()->get_hero_num_by_unionid(
        static_cast<uint32_t>(row.unionId), hero_);
    materialslots::showCount(slot, materialslots::countText(1, family), family > 0,
                             materialslots::Other::Hidden);

    // No row for the next level means the hero is at the top, and the else branch then writes
    // question marks instead of gains.
    const Table_soulupData* next = propertymanager::getInstance()->getSoulupData(
        row.quality, static_cast<int>(card->info.soullevel()) + 1);
    if (next != nullptr) {
        setText(
            info->getTxt_level(),
            text(kNextLevelText) + getSoullevelName(static_cast<int>(card->info.soullevel()) + 1));
        // The required hero level comes from the current row, not the next one, and is the same
        // field okHeroSoulup compares with.
        setText(info->getTxt_levellimit(),
                text(kLevelLimitText) + std::to_string(current->minHeroLevel));
        // The bonuses in the table are totals per soul level, so the gain is a difference: 120 now
        // and 200 next shows 80. The defence and develop cap lines work the same way.
        setText(
            info->getTxt_attack(),
            text(kAttackText) + kPlus + std::to_string(next->attackBonus - current->attackBonus));
        setText(info->getTxt_defence(),
                text(kDefenceText) + kPlus +
                    std::to_string(next->defenceBonus - current->defenceBonus));
        setText(info->getTxt_maxsoul(),
                text(kMaxSoulText) + kPlus +
                    std::to_string(next->maxDevelopLevel - current->maxDevelopLevel));
    } else {
        setText(info->getTxt_level(), text(kTopLevelText));
        setText(info->getTxt_attack(), text(kAttackText) + kPlus + kUnknown);
        setText(info->getTxt_defence(), text(kDefenceText) + kPlus + kUnknown);
        setText(info->getTxt_maxsoul(), text(kMaxSoulText) + kPlus + kUnknown);
        setText(info->getTxt_levellimit(), text(kLevelLimitText) + " " + kUnknown);
    }
}

void HeroSoulupComponent::updateDevelop() {
    HeroCard* card = heroCard();
    UI_soulup_mc_ui_develop* panel = layout_ ? layout_->getMc_ui_develop() : nullptr;
    if (card == nullptr || panel == nullptr) return;
    UI_soulup_mc_material_2* material = panel->getMc_material();
    UI_soulup_mc_info_2* info = panel->getMc_info();
    if (!panel->getMc_mainhero() || !material || !material->getMc_eathero_0() ||
        !material->getMc_money() || !info)
        return;
    UIDataManager* data = UIDataManager::getInstance();
    data->fillHeroContainer(panel->getMc_mainhero(), card, card->heroInfo, IMG_SIZE_WHOLE, true);
    const uint32_t dl = card->info.developlevel();
    UI_soulup_mc_eathero_0_2* slot = material->getMc_eathero_0();
    data->fillLoadContainer(slot, kPropKind, kSoulStone, 1, IMG_SIZE_MIDDLE);
    // The stones needed first, then the stones owned.
    const uint32_t needed = developStones(dl);
    const uint32_t owned = MainCharacter::getInstance()->get_prop_num(kSoulStone);
    // The two helpers take their numbers in opposite order: countText wants needed first, isEnough
    // wants owned first.
    materialslots::showCount(slot, materialslots::countText(needed, owned),
                             materialslots::isEnough(owned, needed), materialslots::Other::Emptied);
    if (material->getMc_money()->getLoader_gold())
        material->getMc_money()->getLoader_gold()->loadRGBAJPG(kGoldIcon);
    // Written as plain text, without the affordable-or-not state that showPrice receives on the
    // other tab. Money is first compared in okHeroDevelop.
    setText(material->getMc_money()->getTxt_gold(), std::to_string(developMoney(dl)));

    const Table_soulupData* current = currentRow(*card);
    if (current == nullptr) return;
    const int f = config::globalset().herosoul.fightnum.asInt32();
    const std::string perLevel = std::to_string(f);
    // Each develop level adds f to attack and to defence, so dl 12 with f 5 shows 60. The product
    // is taken in signed 64 bits because uint32_t times int would be computed as unsigned and
    // could wrap.
    const std::string reached = std::to_string(static_cast<int64_t>(dl) * f);
    setText(info->getTxt_soulstone(),
            text(kSoulStoneText) + perLevel + ", " + text(kDefenceAlsoText) + perLevel);
    setText(info->getTxt_attack(),
            text(kDevelopAttackText) + reached + ", " + text(kDefenceAlsoText) + reached);
    // Subtracted in 64 bits so that a develop level above the cap gives a negative number, shown
    // as 0, rather than a huge unsigned one.
    const int64_t left = static_cast<int64_t>(current->maxDevelopLevel) - dl;
    setText(info->getTxt_maxsoul(), text(kDevelopLeftText) + std::to_string(left > 0 ? left : 0));
}

// The order of the gates decides which single reminder the player sees. A pending request or
// missing data ends the call silently.
void HeroSoulupComponent::okHeroSoulup() {
    if (awaitingReply_) return;
    HeroCard* card = MainCharacter::getInstance()->get_cardData(hero_);
    if (hero_ == 0 || card == nullptr || card->info.qwthisid() == 0) return;
    if (belowGrowthLevel()) return toast(kSoulLevelReminder);
    if (card->heroInfo == nullptr) return;
    const Table_soulupData* current = currentRow(*card);
    if (current == nullptr) return;
    // Soul level 4 stops here. The test follows the row lookup, so the reminder appears only if
    // the table also has a row for the top level.
    if (card->info.soullevel() > 3) return toast(kSoulTopReminder);
    // Equal levels pass. The cast keeps the comparison signed, since the card's level and the
    // table's column differ in type.
    if (static_cast<int64_t>(card->info.level()) < current->minHeroLevel)
        return toast(kHeroLevelReminder);
    if (MainCharacter::getInstance()->get_hero_num_by_unionid(
            static_cast<uint32_t>(card->heroInfo->unionId), hero_) == 0)
        return toast(kShortReminder);
    const uint32_t cost = static_cast<uint32_t>(current->money);
    if (money() < cost) {
        UIDataManager::getInstance()->showNeedAlter(kMoneyKind, cost);
        return;
    }
    // Raised only after the last gate, so a refused attempt leaves OK usable.
    awaitingReply_ = true;
    MsgSender::getInstance()->sendReqHeroSoulup(hero_);
}

// The type is only passed on in the request, as 16 bits; it changes neither the gates nor the
// cost. onClick passes kMoneyDevelop.
void HeroSoulupComponent::okHeroDevelop(int type) {
    if (awaitingReply_) return;
    HeroCard* card = MainCharacter::getInstance()->get_cardData(hero_);
    if (hero_ == 0 || card == nullptr || card->info.qwthisid() == 0) return;
    if (belowGrowthLevel()) return toast(kDevelopLevelReminder);
    if (card->heroInfo == nullptr) return;
    const Table_soulupData* current = currentRow(*card);
    if (current == nullptr) return;
    const uint32_t dl = card->info.developlevel();
    // The cap can be reached but not passed: with a cap of 40, level 39 may still develop and
    // level 40 is refused.
    if (static_cast<int64_t>(dl) >= current->maxDevelopLevel) return toast(kDevelopCapReminder);
    if (MainCharacter::getInstance()->get_prop_num(kSoulStone) < developStones(dl))
        return toast(kShortReminder);
    // Stones and money come from the same two functions updateDevelop prints, so the price shown
    // and the price checked agree for the same level.
    const uint32_t cost = developMoney(dl);
    if (money() < cost) {
        UIDataManager::getInstance()->showNeedAlter(kMoneyKind, cost);
        return;
    }
    awaitingReply_ = true;
    MsgSender::getInstance()->sendReqHeroDevelopCmd(static_cast<uint16_t>(type), hero_);
}

void HeroSoulupComponent::addEffectByType(int type) {
    // Lowered before the early return and the type test, so a missing layout or an unknown result
    // cannot leave OK blocked.
    awaitingReply_ = false;
    if (!layout_) return;
    if (type == kSoulDone) {
        if (layout_->getMc_ui_soulup())
            growtheffect::play(layout_->getMc_ui_soulup()->getMc_material(), kSoulEffect);
    } else if (type == kDevelopDone || type == kDevelopCritical) {
        if (layout_->getMc_ui_develop())
            growtheffect::play(layout_->getMc_ui_develop()->getMc_material(),
                               type == kDevelopDone ? kDevelopEffect : kCriticalEffect);
    }
}

// Rewrites only the price, without a full redraw. It does not look at tab_, so the soul-up price
// is kept current even while the develop tab is in front.
void HeroSoulupComponent::updateSoulupMoney() {
    HeroCard* card = heroCard();
    if (card == nullptr || !layout_ || !layout_->getMc_ui_soulup()) return;
    UI_soulup_mc_material* material = layout_->getMc_ui_soulup()->getMc_material();
    if (material == nullptr || material->getMc_money() == nullptr) return;
    const Table_soulupData* current = currentRow(*card);
    if (current == nullptr) return;
    const uint32_t cost = static_cast<uint32_t>(current->money);
    materialslots::showPrice(material->getMc_money()->getTxt_gold(), cost, money() >= cost);
}

// Widgets are told apart by name alone; "mc_ok" confirms the soul-up tab and "mc_goldok" the
// develop tab. Other names do nothing.
void HeroSoulupComponent::onClick(nak2000::NAK_UISprite* widget, engine::Touch*, engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "mc_soulup") {
        tab_ = kSoulTab;
        update();
    } else if (name == "mc_develop") {
        tab_ = kDevelopTab;
        update();
    } else if (name == "mc_herostar") {
        // Tested before hide, so a refusal leaves the player on this screen.
        if (!ConditionManager::isCanUseStarUpUI(true)) return;
        screens->hide(kScreenName);
        auto* block = new UIComponentPara;
        // HeroStarComponent::update reads the hero back with getUInt64Param, so the id has to
        // travel in this field.
        block->setUInt64Param(hero_);
        screens->show("ui_heroStar", kStarScreenZOrder, block, true);
    } else if (name == "btn_back") {
        screens->hide(kScreenName);
        screens->show("ui_hero", kHeroScreenZOrder, nullptr, true);
    } else if (name == "mc_ok") {
        okHeroSoulup();
    } else if (name == "mc_goldok") {
        okHeroDevelop(kMoneyDevelop);
    }
}
