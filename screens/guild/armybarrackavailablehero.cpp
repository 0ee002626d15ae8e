/*
 * Shows the heroes offered for the guild's defence and lets an officer edit the line-up through
 * them. The rows and counters are drawn from ArmyManager's lists at every update. A touch on a row
 * passes the officer check, then askAbout keeps the hero and its current slot and opens a
 * question. The OK comes back through the screen's name to onConfirmChooseFightHero, which
 * combines the kept hero with the target slot from onShow, changes a copy of the line-up and sends
 * it whole.
 */
#include "screens/guild/armybarrackavailablehero.h"

#include <string>
#include <vector>

#include "config/configrecords.h"
#include "config/reminderformat.h"
#include "config/tablerows.h"
#include "engine/ui/tableviewcell.h"
#include "handler/msgsender.h"
#include "layouts/UI_army_myhero.h"
#include "layouts/UI_herolist.h"
#include "manager/cards/cardbase.h"
#include "manager/cards/propertymanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kQuestionMode = 44;
constexpr int kHeroKind = 1;
constexpr float kTableShift = 20;
constexpr const char* kChooser = "ui_army_barracks_choose_hero";

const corps::RetCorpHero& candidates() {
    return ArmyManager::getInstance()->get_myArmyHeros();
}

// A base id without a hero row gives an empty name, so the label of a reused row is cleared and
// does not keep another hero's name.
std::string heroName(uint32_t baseId) {
    const Table_heroInfo* row = propertymanager::getInstance()->getbase(baseId);
    return row ? row->name : std::string();
}

}  // namespace

ArmyBarrackAvailableHero::~ArmyBarrackAvailableHero() {
    UI_army_myhero::disposeUIAssets();
}

void ArmyBarrackAvailableHero::onCreationComplete() {
    layout_ = UI_army_myhero::create();
    if (!layout_) return;
    addChild(layout_);
    // The list area's place moved 20 points to the right.
    table_ = createTableView(layout_->getMc_touch(), engine::Point(kTableShift, 0));
}

void ArmyBarrackAvailableHero::onShow() {
    // The parameter counts slots from 1 and targetSlot_ from 0: a parameter of 3 gives slot 2, and
    // 0 is taken as slot 0, so the subtraction cannot wrap. Without a parameter block the value
    // stays as it was, at first -1 for no target.
    if (const UIComponentPara* block = getComponentParam()) {
        const uint32_t slot = block->getUInt32Param();
        targetSlot_ = slot == 0 ? 0 : static_cast<int>(slot - 1);
    }
}

void ArmyBarrackAvailableHero::update() {
    refreshView();
}

unsigned int ArmyBarrackAvailableHero::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(candidates().herolist_size());
}

engine::Size ArmyBarrackAvailableHero::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::Node* ArmyBarrackAvailableHero::createRow(unsigned int) {
    return UI_herolist::create();
}

void ArmyBarrackAvailableHero::fillRow(engine::Node* node, unsigned int idx, int) {
    auto* row = dynamic_cast<UI_herolist*>(node);
    if (!row) return;
    const corps::RetCorpHero& list = candidates();
    // An index past the list falls back to the message's default instance, whose id is 0, so the
    // row takes the same path as one without a hero and is hidden.
    const corps::defence_hero_info& hero = idx < static_cast<unsigned int>(list.herolist_size())
                                               ? list.herolist(static_cast<int>(idx))
                                               : corps::defence_hero_info::default_instance();
    // A row of no hero forgets the hero its reused cell showed before.
    row->setVisible(hero.qwthisid() != 0);
    row->setUIUInt64Data(hero.qwthisid());
    if (hero.qwthisid() == 0) return;
    row->setUIName("hero_cell_" + std::to_string(idx));
    UIDataManager::getInstance()->fillLoadContainer(row->getMc_item(), kHeroKind, hero.dwbaseid(),
                                                    1, IMG_SIZE_MIDDLE);
    setText(row->getTxt_name(), heroName(hero.dwbaseid()));
    if (UI_herolist_mc_starbar2* stars = row->getMc_starbar2())
        setText(stars->getTxt_star(), ReminderFormat::format("%u", {hero.star()}));
    setText(row->getTxt_player(), hero.owner());
    setText(row->getTxt_player_lv(), ReminderFormat::format("Lv%u", {hero.level()}));
    // The mark stands for any slot of the line-up. The test is against 0 inclusive because slot 0
    // is a real place and only a negative result means the hero is not standing.
    setShown(row->getBtn_select(), ArmyManager::getInstance()->isInFightList(hero.qwthisid()) >= 0);
    if (nak2000::NAK_UILoader* soul = row->getLoader_herosoul())
        soul->loadRGBAJPG(hero.soul() != 0 ? "itemicon/img_soul_" + std::to_string(hero.soul())
                                           : std::string());
}

void ArmyBarrackAvailableHero::refreshView() {
    // The table is reloaded before the layout is checked; everything after this needs the layout's
    // labels.
    if (table_) table_->reloadData();
    if (!layout_) return;
    ArmyManager* army = ArmyManager::getInstance();
    const corps::RetCorpHero& list = candidates();
    setShown(layout_->getTxt_myhero_without(), list.herolist_size() == 0);
    UI_army_myhero_mc_personal* personal = layout_->getMc_personal();
    if (!personal) return;
    setText(personal->getTxt_number(),
            ReminderFormat::format("%u/%u", {static_cast<uint32_t>(list.herolist_size()),
                                             army->getMyArmyMaxAvailableMember()}));
    const std::vector<corps::defence_hero_info> mine = army->getMyHeroInfoInAvailableFightList();
    const config::globalset_t& settings = config::globalset();
    // Those who may edit the line-up and ordinary members have separate maximums in the global
    // settings. Only the number shown depends on it here; nothing is refused.
    const uint32_t allowed = army->isCanOpFightList()
                                 ? settings.armyBarrackAvailabelPostion.official.asUInt32()
                                 : settings.armyBarrackAvailabelPostion.member.asUInt32();
    setText(personal->getTxt_myhero_number(),
            ReminderFormat::format("%u/%u", {static_cast<uint32_t>(mine.size()), allowed}));
    // There are labels for two names only. With three own candidates the counter says 3 and the
    // first two are named; with one, the second label is hidden.
    nak2000::NAK_Label* names[] = {personal->getTxt_myhero_1(), personal->getTxt_myhero_2()};
    MainCharacter* player = MainCharacter::getInstance();
    for (size_t i = 0; i < 2; ++i) {
        setShown(names[i], i < mine.size());
        if (i >= mine.size()) continue;
        // A name label keeps its text when the hero card is not found.
        const HeroCard* card = player->get_cardData(mine[i].qwthisid());
        if (card && card->heroInfo) setText(names[i], card->heroInfo->name);
    }
}

void ArmyBarrackAvailableHero::tableCellTouched(engine::TableView*, engine::TableViewCell* cell,
                                                engine::Touch*, engine::Event*) {
    // The rank is checked before anything is kept, so a member's touch changes neither
    // touchedHero_ nor touchedSlot_.
    if (!ArmyManager::getInstance()->isCanOpFightList()) {
        ScrollMessageManager::sharedDirector()->show("军团官员才可以操作阵容");
        return;
    }
    auto* row = dynamic_cast<UI_herolist*>(rowOf(cell, getRowTag()));
    if (!row) return;
    askAbout(row->getUIUInt64Data());
}

void ArmyBarrackAvailableHero::askAbout(uint64_t heroId) {
    touchedHero_ = heroId;
    touchedSlot_ = ArmyManager::getInstance()->isInFightList(heroId);
    const char* question = "确定选择该英雄上阵吗?";
    // A hero outside the line-up is asked about being put in. One that stands in it is asked about
    // being taken out if there is no target or the target is its own slot, and about moving
    // otherwise: standing in slot 1, target -1 or 1 means out, target 4 means move.
    if (touchedSlot_ >= 0)
        question = targetSlot_ == -1 || targetSlot_ == touchedSlot_ ? "确定从阵容中卸下该英雄吗?"
                                                                    : "确定把英雄替换到新位置吗?";
    // The callback captures no pointer to the screen. It finds the screen by name when the OK
    // arrives, so a screen closed meanwhile is not touched.
    ConfirmAsk(kQuestionMode).text(question).show([] {
        if (auto* screen = dynamic_cast<ArmyBarrackAvailableHero*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName)))
            screen->onConfirmChooseFightHero();
    });
}

// Works on the line-up as it is at the OK, but with the slot noted at the touch. The branches
// follow the cases of askAbout and must stay in step with them, or the player agrees to one change
// and another is sent.
void ArmyBarrackAvailableHero::onConfirmChooseFightHero() {
    std::vector<uint64_t> lineUp = ArmyManager::getInstance()->getFightHeroVec();
    // Brings the copy to the full size, empty slots being 0, so that each index checked below lies
    // inside it.
    lineUp.resize(ArmyManager::kFightListSize, 0);
    const int slots = static_cast<int>(ArmyManager::kFightListSize);
    // Only the upper end is refused; -1 passes, as it means that no target was given.
    if (targetSlot_ >= slots) return;
    if (touchedSlot_ < 0) {
        int slot = targetSlot_;
        if (slot == -1) slot = ArmyManager::getInstance()->getAvailableFightIndex();
        if (slot < 0) return;  // no free slot
        // A hero already in the target slot is replaced: with A in slot 0, target 0 and C touched,
        // C stands there and A leaves the line-up.
        lineUp[size_t(slot)] = touchedHero_;
    } else if (targetSlot_ == -1) {
        lineUp[size_t(touchedSlot_)] = 0;
    } else if (targetSlot_ == touchedSlot_) {
        uint64_t& slot = lineUp[size_t(targetSlot_)];
        // Empties the slot if the hero still stands there. If the line-up changed while the
        // question was open and the slot holds something else, the hero is put in.
        slot = slot == touchedHero_ ? 0 : touchedHero_;
    } else {
        // Moving is an exchange, so no hero is lost: from A, B, 0 with B touched and target 2
        // comes A, 0, B; with target 0 it becomes B, A, 0.
        std::swap(lineUp[size_t(targetSlot_)], lineUp[size_t(touchedSlot_)]);
    }
    MsgSender::getInstance()->sendReqSetFightList(lineUp);
}

void ArmyBarrackAvailableHero::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                   engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "btn_common") {
        UIManager::sharedDirector()->show(kChooser, 0, nullptr, true);
    }
}
