/*
 * Lets the player offer an own hero for the guild's defence or take one back. A refresh gathers
 * and sorts the eligible cards, then reloads the grid, and the filling of the slots collects which
 * cards are already offered; the counter is written last from that collection. A tap leads to
 * askAbout, which picks the question from the hero's state in ArmyManager, and the OK sends the
 * hero's id to the server.
 */
#include "screens/guild/armybarrackchoosehero.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/configrecords.h"
#include "config/reminderformat.h"
#include "config/tablerows.h"
#include "handler/msgsender.h"
#include "layouts/UI_select.h"
#include "manager/cards/cardbase.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "screens/hero/selectcell.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kQuestionMode = 44;
constexpr int kHeroKind = 1;

bool contains(const std::vector<uint64_t>& ids, uint64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Slot 0 is a valid place in the line-up, so only a negative index means that the hero is not
// defending.
bool inDefence(uint64_t id) {
    return ArmyManager::getInstance()->isInFightList(id) >= 0;
}

}  // namespace

ArmyBarrackChooseHeroComponent::~ArmyBarrackChooseHeroComponent() {
    UI_select::disposeUIAssets();
}

void ArmyBarrackChooseHeroComponent::onCreationComplete() {
    layout_ = UI_select::create();
    if (!layout_) return;
    addChild(layout_);
    table_ = createGridTable(layout_->getMc_touch());
}

void ArmyBarrackChooseHeroComponent::update() {
    refreshView();
}

// Sorts higher first at each step: quality 4 comes before quality 3 whatever the levels, and of
// two cards with the same quality and base id, level 30 comes before level 12. A card without a
// hero row counts as quality 0. Equal cards must give false both ways, as std::stable_sort
// requires.
bool ArmyBarrackChooseHeroComponent::army_cmp_card_desc(const HeroCard* a, const HeroCard* b) {
    if (!a || !b || a->info.qwthisid() == 0 || b->info.qwthisid() == 0) return false;
    const int qa = a->heroInfo ? a->heroInfo->quality : 0;
    const int qb = b->heroInfo ? b->heroInfo->quality : 0;
    if (qa != qb) return qa > qb;
    if (a->info.dwbaseid() != b->info.dwbaseid()) return a->info.dwbaseid() > b->info.dwbaseid();
    return a->info.level() > b->info.level();
}

// The list holds pointers to the bag's cards, not copies, so they are good only as long as those
// cards stay in the bag. Each refresh builds the list anew.
void ArmyBarrackChooseHeroComponent::getCardDataList() {
    cards_.clear();
    MainCharacter* player = MainCharacter::getInstance();
    for (const auto& [id, card] : player->bagcards()) {
        const uint32_t base = card.info.dwbaseid();
        if (!card.heroInfo || player->is_battlecard(id)) continue;
        // Both ends are excluded: base ids 9989 and 10000 are listed, 9990 and 9999 are not.
        if (base >= kFirstExcluded && base <= kLastExcluded) continue;
        cards_.push_back(&card);
    }
    // The stable sort leaves cards that compare equal in the bag's order, so they do not change
    // places between refreshes of an unchanged bag.
    std::stable_sort(cards_.begin(), cards_.end(), army_cmp_card_desc);
}

void ArmyBarrackChooseHeroComponent::refreshView() {
    getCardDataList();
    // Must be emptied before the reload: fillSlot only adds ids, so a hero no longer offered would
    // otherwise stay counted against the limit.
    ownCandidates_.clear();
    if (table_) table_->reloadData();
    updateSelectHeroCardNumUI(static_cast<unsigned int>(ownCandidates_.size()), getMaxSelectNum());
}

void ArmyBarrackChooseHeroComponent::updateSelectHeroCardNumUI(unsigned int count,
                                                               unsigned int limit) {
    nak2000::NAK_Label* counter = layout_ ? layout_->getMc_infobar() : nullptr;
    if (!counter) return;
    // A limit of 0 stands for the screen's own limit: count 1 and limit 0 end the text with "1/1".
    if (limit == 0) limit = getMaxSelectNum();
    counter->setString(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kCounterText) +
        std::to_string(count) + "/" + std::to_string(limit));
}

engine::Node* ArmyBarrackChooseHeroComponent::createSlot() {
    return SelectCell::create();
}

void ArmyBarrackChooseHeroComponent::fillSlot(engine::Node* slot, size_t index, unsigned int row,
                                              int) {
    auto* cell = dynamic_cast<SelectCell*>(slot);
    if (!cell) return;
    // An index past the last card gives a null card and id 0. The slot is hidden and its id
    // cleared, so a reused one does not keep the hero it showed before.
    const HeroCard* card = index < cards_.size() ? cards_[index] : nullptr;
    const uint64_t id = card ? card->info.qwthisid() : 0;
    cell->setVisible(id != 0);
    cell->setUIUInt64Data(id);
    if (id == 0) return;
    cell->setUIName(SelectCell::rowName(row));
    nak2000::NAK_UIContainer* face = cell->getHero_info_0();
    if (face) setShown(face->getUIChildByName("mc_equipstate"), false);
    UIDataManager::getInstance()->fillLoadContainer(face, kHeroKind, card->info.dwbaseid(), 1,
                                                    IMG_SIZE_MIDDLE);
    const bool offered = ArmyManager::getInstance()->isInAvailableFightList(id);
    cell->showSelected(offered);
    // A row drawn again (scrolling back) finds its candidates once.
    if (offered && !contains(ownCandidates_, id)) ownCandidates_.push_back(id);
    cell->showLocked(inDefence(id));
}

void ArmyBarrackChooseHeroComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                           engine::Event*) {
    // Notes the table at the start of the touch, which the tap test at its end relies on.
    drag_.touchBegan(table_);
}

void ArmyBarrackChooseHeroComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget,
                                                         engine::Touch*, engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "button_cancel" || name == "button_ok") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "hero_info_0" && table_ && drag_.isTap(table_)) {
        if (SelectCell* cell = SelectCell::ofTouched(widget)) askAbout(cell->getUIUInt64Data());
    }
}

// The order of the branches matters. A defending hero is handled first for ordinary members; those
// who may edit the line-up skip that and get the plain candidate questions, without a protection
// cost. The limit counts only for a hero not yet offered, so taking one back is possible at the
// limit.
void ArmyBarrackChooseHeroComponent::askAbout(uint64_t heroId) {
    touchedHero_ = heroId;
    ArmyManager* army = ArmyManager::getInstance();
    std::string question;
    if (!army->isCanOpFightList() && inDefence(heroId)) {
        // Still protected while the server's time is before the protection's end; a hero
        // without a candidate record reads an end of 0 and is free.
        const int64_t now = GameTime::getInstance()->getTimestamp();
        const int64_t end = army->getDefenceHeroInfo(heroId).cdtime();
        // Signed 64-bit difference: with the time at 1000, an end of 1600 gives -600 and the hero
        // is protected, while an end of 1000 gives 0 and it is free.
        if (now - end < 0) {
            const config::globalset_t& settings = config::globalset();
            question = ReminderFormat::format(
                "该英雄尚在出战保护时间内,是否花费%s钻石和%s贡献强制取出?",
                {settings.forcechangehero.lastdam.str(), settings.forcechangehero.lasthonor.str()});
        } else {
            question = "确定从阵容中取回该英雄吗?";
        }
    } else if (army->isInAvailableFightList(heroId)) {
        question = "确定把该英雄拿出替补阵容吗?";
    } else if (ownCandidates_.size() < getMaxSelectNum()) {
        // With a limit of 1, an empty collection allows the offer; once it holds one hero, the
        // toast appears and no box opens.
        question = "确定把该英雄放入替补阵容吗?";
    } else {
        ScrollMessageManager::sharedDirector()->show("已放入最大替补阵容数量！");
        return;
    }
    ConfirmAsk(kQuestionMode).text(question).show([] {
        if (auto* screen = dynamic_cast<ArmyBarrackChooseHeroComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName)))
            screen->onConfirmOpHero();
    });
}

// The same request serves both directions and carries only the hero's id. An id of 0, the value
// before any touch, sends nothing.
void ArmyBarrackChooseHeroComponent::onConfirmOpHero() {
    if (touchedHero_ == 0) return;
    MsgSender::getInstance()->sendReqSetDefenceHero(touchedHero_);
    // The own collection is adjusted at once, without waiting for a refresh: a hero the manager
    // lists as offered is taken out, another is added while the limit allows. The next refreshView
    // builds it again from the manager's list.
    if (ArmyManager::getInstance()->isInAvailableFightList(touchedHero_)) {
        ownCandidates_.erase(
            std::remove(ownCandidates_.begin(), ownCandidates_.end(), touchedHero_),
            ownCandidates_.end());
    } else if (ownCandidates_.size() < getMaxSelectNum()) {
        ownCandidates_.push_back(touchedHero_);
    }
}
