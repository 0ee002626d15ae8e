/*
 * Draws the star-up screen of one hero, picks the material heroes for its next star and sends the
 * request. update takes the hero id and rebuilds everything through setUIData: portrait, material
 * slots, then texts. Filling the slots is also what chooses the materials: it puts card ids into
 * materials_ and the required number into materialsNeeded_. An OK touch compares the two and later
 * sends materials_ as it stands, so the slots must have been filled for the current hero first.
 * awaitingReply_ holds back a second request once one is sent, and update lowers it.
 */
#include "screens/hero/herostarcomponent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/celltext.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_herolist_star.h"
#include "manager/cards/cardbase.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "screens/common/confirmask.h"
#include "screens/common/materialslots.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

using tablecell::CellText;

constexpr const char* kMaterialEffect = "ccb/shenxing_1.ccbi";
constexpr const char* kMainCardEffect = "ccb/shenxing_2.ccbi";
// Lets the effects on the material slots start half a second before the one on the hero.
constexpr float kMainCardEffectDelay = 0.5f;
constexpr float kMainCardEffectOffsetX = -10;

// The confirm box's mode that asks before a valuable material is consumed.
constexpr int kSeniorConfirmMode = 30;
constexpr int kNeedMoneyKind = 2;
// Reminders: top star; next star; its attack and defence gain; its cost; the valuable
// material's question; materials short.
constexpr int kTopStarReminder = 464;
constexpr int kNextStarReminder = 465;
constexpr int kGainReminder = 466;
constexpr int kCostReminder = 467;
constexpr int kSeniorReminder = 468;
constexpr int kShortReminder = 74;
// The gain of one star at quality 1, before the quality's factor.
constexpr double kGainPerStar = 20;
constexpr double kQualityFactor = 1.5;

constexpr int kItemTipsHero = 1;
constexpr int kOtherScreenZOrder = 0;
// These two must equal kSoulTab and kDevelopTab of HeroSoulupComponent, whose onShow reads the
// value straight into its tab.
constexpr uint32_t kSoulupTab = 1;
constexpr uint32_t kDevelopTab = 2;

// Quality 1 gives 1, quality 2 gives 1.5 and quality 3 gives 2.25. Cost and gain both scale by
// this factor.
double qualityFactor(int quality) {
    return std::pow(kQualityFactor, quality - 1);
}

}  // namespace

HeroStarComponent::~HeroStarComponent() {
    // addMainCardEffect may still be scheduled when the screen goes away; the timer must not fire
    // on a destroyed object.
    unscheduleAllSelectors();
    UI_herolist_star::disposeUIAssets();
}

void HeroStarComponent::onCreationComplete() {
    layout_ = UI_herolist_star::create();
    if (layout_) addChild(layout_);
}

// The chosen cards and the required number are dropped together, because each means something only
// beside the other. hero_ is kept, so a later update without a block still knows its hero.
void HeroStarComponent::onHide() {
    materials_.clear();
    materialsNeeded_ = 0;
}

// star is the current star, so the first step, from star 0, is not free. Star 2 at quality 3 with
// a money factor of 1000 costs 3 × 1000 × 2.25 = 6750. Adding 1 after the conversion to double
// avoids unsigned wrapping.
int64_t HeroStarComponent::starUpCost(uint32_t star, int quality, int moneyFactor) {
    return static_cast<int64_t>((static_cast<double>(star) + 1) * moneyFactor *
                                qualityFactor(quality));
}

// Star 2 at quality 2 gives 3 × 20 × 1.5 = 90. Fractions are cut off: star 0 at quality 4 gives
// 67.5, shown as 67.
int64_t HeroStarComponent::starUpGain(uint32_t star, int quality) {
    const auto gain = static_cast<int64_t>((static_cast<double>(star) + 1) * kGainPerStar *
                                           qualityFactor(quality));
    return std::max<int64_t>(gain, 0);
}

// Finds the row through the table by the card's base id and does not use the card's own heroInfo
// pointer. Null when the player no longer has the card or the table lacks the id.
const Table_heroInfo* HeroStarComponent::heroRow() const {
    const HeroCard* card = MainCharacter::getInstance()->get_cardData(hero_);
    if (!card) return nullptr;
    return Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(card->info.dwbaseid()));
}

// Keyed by the union id, so heroes of one family share the same material lists and money factor.
const Table_herostar* HeroStarComponent::starRow() const {
    const Table_heroInfo* row = heroRow();
    return row ? Table_Manager::getInstance()->getTable_herostar(row->unionId) : nullptr;
}

// Can return null, for instance without a layout, so test the result before use.
nak2000::NAK_UIContainer* HeroStarComponent::slot(int i) const {
    return materialslots::eatheroSlot(layout_ ? layout_->getMc_material() : nullptr, i);
}

void HeroStarComponent::update() {
    if (UIComponentPara* block = getComponentParam()) hero_ = block->getUInt64Param();
    // Any redraw opens OK again. Calling update while a request is still under way would therefore
    // let sendStarUpMessage send a second one.
    awaitingReply_ = false;
    setUIData();
    if (!layout_) return;
    if (auto* develop = layout_->getMc_develop(); develop && develop->getBtn_equip())
        develop->getBtn_equip()->setSelected(false);
    if (auto* soulup = layout_->getMc_soulup(); soulup && soulup->getBtn_item())
        soulup->getBtn_item()->setSelected(false);
    if (auto* star = layout_->getMc_herostar(); star && star->getBtn_herostar())
        star->getBtn_herostar()->setSelected(true);
}

void HeroStarComponent::setUIData() {
    // Must come before setMaterialData, because the search passes over cards already in materials_
    // and old picks would count as taken. If setMaterialData returns early, the count stays 0.
    materials_.clear();
    materialsNeeded_ = 0;
    setMainHeroData();
    setMaterialData();
    starUpInfo();
}

void HeroStarComponent::setMainHeroData() {
    if (!layout_) return;
    HeroCard* card = MainCharacter::getInstance()->get_cardData(hero_);
    UIDataManager::getInstance()->fillHeroContainer(layout_->getMc_mainhero(), card, heroRow(),
                                                    IMG_SIZE_WHOLE, true);
}

void HeroStarComponent::setMaterialData() {
    const Table_heroInfo* row = heroRow();
    const Table_herostar* star = starRow();
    const HeroCard* card = MainCharacter::getInstance()->get_cardData(hero_);
    if (!row || !star || !card) return;
    // The column holds one list per current star, split by ":", and each list names families split
    // by "_". With "7_7_9:12", a hero at star 0 needs two cards of family 7 and one of family 9,
    // and at star 1 one card of family 12.
    const std::vector<std::string_view> lists = CellText::split(star->starMaterials, ":");
    const uint32_t s = card->info.star();
    // No list for this star means nothing further to collect, so the slots are hidden and
    // materialsNeeded_ stays 0.
    if (s >= lists.size()) {
        for (int i = 0; i < kSlotCount; ++i)
            if (nak2000::NAK_UIContainer* box = slot(i)) box->setVisible(false);
        return;
    }
    const std::vector<int> families = CellText::splitInts(lists[s], "_");
    // This counts the whole list, while the loop below fills at most kSlotCount slots. A longer
    // list could never be completed, and OK would answer with the short reminder.
    materialsNeeded_ = static_cast<int>(families.size());
    const Table_Manager* tables = Table_Manager::getInstance();
    for (int i = 0; i < kSlotCount; ++i) {
        nak2000::NAK_UIContainer* box = slot(i);
        if (!box) continue;
        if (i >= materialsNeeded_) {
            box->setVisible(false);
            continue;
        }
        // Each call records its pick in materials_, so when a family is listed twice the second
        // slot gets a different card. Call it exactly once per slot.
        const MetialResult result = getMetialResultByUnionID(families[static_cast<size_t>(i)]);
        UIDataManager::getInstance()->fillHeroMetialContainer(
            box, tables->getTable_heroInfo(static_cast<int>(result.baseId)), result.found ? 1 : 0,
            1, IMG_SIZE_SMALL);
        box->setVisible(true);
        // Kept on the widget so that a touch on the slot can open the tips for the hero shown in
        // it.
        box->setUIIntData(static_cast<int32_t>(result.baseId));
    }
}

// An id of 0 means no card here and never counts as lined up, even if the list holds zeros.
bool HeroStarComponent::inLineUp(uint64_t id) const {
    const std::vector<uint64_t>& lineUp = MainCharacter::getInstance()->battlecards();
    return id != 0 && std::find(lineUp.begin(), lineUp.end(), id) != lineUp.end();
}

// A missing card or row counts as step 0, which getPriorThisID treats as the cheapest to give up.
int HeroStarComponent::stepOf(uint64_t id) const {
    const HeroCard* card = MainCharacter::getInstance()->get_cardData(id);
    const Table_heroInfo* row = card ? Table_Manager::getInstance()->getTable_heroInfo(
                                           static_cast<int>(card->info.dwbaseid()))
                                     : nullptr;
    return row ? row->step : 0;
}

// Chooses which of two cards to give up. A card already taken for another slot never replaces a.
// Next, a card outside the line-up beats one inside it, whatever their steps: a lined up at step 1
// loses to b outside at step 3. Otherwise the lower step wins, and a tie keeps a.
uint64_t HeroStarComponent::getPriorThisID(uint64_t a, uint64_t b) const {
    if (materials_.count(b) != 0 || a == 0) return a;
    const bool aLined = inLineUp(a);
    const bool bLined = inLineUp(b);
    if (aLined && !bLined) return b;
    if (!aLined && bLined) return a;
    return stepOf(b) < stepOf(a) ? b : a;
}

// Has three outcomes: a usable card, which is also recorded in materials_; a card that is in the
// line-up, returned with its ids but found left false; or no card, with baseId only naming a
// family member to picture.
HeroStarComponent::MetialResult HeroStarComponent::getMetialResultByUnionID(int unionId) {
    MetialResult result;
    const Table_Manager* tables = Table_Manager::getInstance();
    uint64_t candidate = 0;
    for (const auto& [id, card] : MainCharacter::getInstance()->bagcards()) {
        // The hero being starred up is never its own material.
        if (id == hero_) continue;
        const Table_heroInfo* row =
            tables->getTable_heroInfo(static_cast<int>(card.info.dwbaseid()));
        if (!row || row->unionId != unionId) continue;
        // The first free card is taken as it is. While no candidate exists, a card already taken
        // goes to getPriorThisID, which hands back 0, so the search goes on.
        if (candidate == 0 && materials_.count(id) == 0)
            candidate = id;
        else
            candidate = getPriorThisID(candidate, id);
    }
    if (candidate != 0) {
        result.baseId = MainCharacter::getInstance()->get_card(candidate).dwbaseid();
        result.cardId = candidate;
    }
    if (candidate != 0 && result.baseId != 0) {
        // Cards outside the line-up are preferred, so a lined-up winner means no other free one
        // exists. It is shown but not recorded, which keeps materials_ short and makes OK refuse.
        if (inLineUp(candidate)) return result;
        // The step is stored with the id because isHaveSeniorHeroInMaterial judges by it later.
        materials_[candidate] = stepOf(candidate);
        result.found = true;
        return result;
    }
    result.baseId = 0;
    // With no card to show, the first table row of the family lends its picture. baseId stays 0 if
    // the family has no row.
    for (const Table_heroInfo* row : tables->getTable_heroInfoList()) {
        if (row->unionId == unionId) {
            result.baseId = static_cast<uint32_t>(row->heroId);
            break;
        }
    }
    return result;
}

void HeroStarComponent::starUpInfo() {
    if (!layout_) return;
    const HeroCard* card = MainCharacter::getInstance()->get_cardData(hero_);
    const uint32_t s = card ? card->info.star() : 0;
    // Tested before the row lookups, so a hero at the limit gets the top text and blank gain and
    // cost lines even without a herostar row.
    if (s >= kStarLimit) {
        setText(layout_->getTxt_star(), reminder(kTopStarReminder, {}));
        setText(layout_->getTxt_info(), std::string());
        setText(layout_->getTxt_gold2(), std::string());
        return;
    }
    const Table_herostar* star = starRow();
    const Table_heroInfo* row = heroRow();
    if (!star || !row) return;
    // One number fills both places of the reminder, since attack and defence rise by the same
    // amount.
    const long long gain = starUpGain(s, row->quality);
    setText(layout_->getTxt_star(), reminder(kNextStarReminder, {static_cast<int>(s + 1)}));
    setText(layout_->getTxt_info(), reminder(kGainReminder, {gain, gain}));
    setText(layout_->getTxt_gold2(),
            reminder(kCostReminder,
                     {static_cast<long long>(starUpCost(s, row->quality, star->moneyFactor))}));
}

bool HeroStarComponent::isHaveSeniorHeroInMaterial() const {
    MainCharacter* player = MainCharacter::getInstance();
    for (const auto& [id, step] : materials_) {
        const HeroCard* card = player->get_cardData(id);
        // Both limits are exclusive: a card exactly at kSeniorLevel or kSeniorStep raises no
        // question. The level is read from the card now, while the step was stored when the card
        // was picked.
        if ((card && card->info.level() > kSeniorLevel) || step > kSeniorStep) return true;
    }
    return false;
}

// Expects the caller to have compared the number of materials already; only money and valuable
// cards are looked at here.
void HeroStarComponent::onClickWhenMatialIsEnough() {
    const Table_heroInfo* row = heroRow();
    const Table_herostar* star = starRow();
    const HeroCard* card = MainCharacter::getInstance()->get_cardData(hero_);
    if (!row || !star || !card) return;
    const int64_t cost = starUpCost(card->info.star(), row->quality, star->moneyFactor);
    // Money comes before the question about valuable cards, so the player is not asked to confirm
    // something they cannot pay for.
    if (static_cast<int64_t>(MainCharacter::getInstance()->getPlayerBaseInfo().getMoney()) < cost) {
        UIDataManager::getInstance()->showNeedAlter(kNeedMoneyKind, static_cast<uint32_t>(cost));
        return;
    }
    if (isHaveSeniorHeroInMaterial()) {
        // The box's OK calls sendStarUpMessage directly, which sends materials_ as it is at that
        // moment, not a copy made here.
        ConfirmAsk(kSeniorConfirmMode)
            .text(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kSeniorReminder))
            .onOk(this, static_cast<engine::SelCallFunc>(&HeroStarComponent::sendStarUpMessage))
            .show();
        return;
    }
    sendStarUpMessage();
}

void HeroStarComponent::sendStarUpMessage() {
    // One touch, one request: a second one before the reply would consume a second set.
    if (awaitingReply_) {
        engine::log("[HeroStarComponent::sendStarUpMessage]hero %llu awaits its reply",
                    static_cast<unsigned long long>(hero_));
        return;
    }
    awaitingReply_ = true;
    MsgSender::getInstance()->sendReqHeroUpgradeStar(hero_, materials_);
}

void HeroStarComponent::addStarUpEffect() {
    // Uses the count from the last setMaterialData. After a redraw that is the next star's count,
    // so the order of redraw and effect decides which slots light up.
    for (int i = 0; i < materialsNeeded_ && i < kSlotCount; ++i) {
        nak2000::NAK_UIContainer* box = slot(i);
        if (!box) continue;
        SoulLevelUp* effect =
            AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kMaterialEffect);
        if (!effect) continue;
        const engine::Size size = box->getContentSize();
        effect->setPosition(size.width / 2, size.height / 2);
        box->addChild(effect);
    }
    const auto main = static_cast<engine::SelSchedule>(&HeroStarComponent::addMainCardEffect);
    // A repeated call within the delay drops the pending timer first, so the hero effect starts
    // once, counted from the latest call.
    unschedule(main);
    scheduleOnce(main, kMainCardEffectDelay);
}

void HeroStarComponent::addMainCardEffect(float) {
    // Runs later from the scheduler, so the layout and portrait are looked up afresh.
    engine::Node* hero = layout_ ? layout_->getMc_mainhero() : nullptr;
    if (!hero) return;
    SoulLevelUp* effect =
        AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kMainCardEffect);
    if (!effect) return;
    const engine::Size size = hero->getContentSize();
    effect->setPosition(size.width * 0.5f + kMainCardEffectOffsetX, size.height * 0.5f);
    hero->addChild(effect);
}

void HeroStarComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "mc_soulup" || name == "mc_develop") {
        screens->hide(kScreenName);
        auto* block = new UIComponentPara;
        // HeroSoulupComponent::onShow reads the tab from the 32-bit value and the hero from the
        // 64-bit one, so both must be set.
        block->setUInt32Param(name == "mc_soulup" ? kSoulupTab : kDevelopTab);
        block->setUInt64Param(hero_);
        screens->show("ui_soulup", kOtherScreenZOrder, block, true);
    } else if (name == "btn_back") {
        screens->show("ui_hero", kOtherScreenZOrder, nullptr, true);
        screens->hide(kScreenName);
    } else if (name == "mc_ok") {
        // materials_ is keyed by card id, so equal sizes mean that every required slot found its
        // own distinct card.
        if (static_cast<int>(materials_.size()) != materialsNeeded_) {
            ScrollMessageManager::sharedDirector()->showReminder(kShortReminder);
            return;
        }
        onClickWhenMatialIsEnough();
    } else if (name.find("mc_eathero_") != std::string::npos) {
        UIDataManager::getInstance()->showIconTips(kItemTipsHero, widget->getUIIntData());
    }
}
