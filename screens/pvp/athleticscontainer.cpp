/*
 * Holds the content of one arena tab. kind_, set at creation, makes it either a set of opponent
 * cells or a table of ranked players or exchange goods. The arena screen creates it, calls
 * createAthleticCells once for the opponents and then updateContainer at each refresh. Cells and
 * rows carry their index as int data, and a tap looks that index up again in the current list or
 * table. An exchange is checked in onClickExchange, remembered in askedExchange_ and sent by
 * onConfirmAthleticsChange.
 */
#include "screens/pvp/athleticscontainer.h"

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "handler/socialcmdhandler.h"
#include "layouts/UI_jjc_cell.h"
#include "layouts/UI_jjc_cell_2.h"
#include "layouts/UI_jjc_exchangecell.h"
#include "manager/player/maincharacter.h"
#include "manager/social/athleticsmanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "screens/pvp/arenaband.h"
#include "screens/pvp/athleticscomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kHeroIconSize = 6;
constexpr int kGoodIconSize = 3;
constexpr size_t kQuestionBuffer = 100;
// The arena data's slots (AthleticsManager::counters).
constexpr int kOpponentRankSlot = 1;
constexpr int kPointsSlot = 2;
constexpr int kTriesLeftSlot = 4;

std::string nameAndLevel(const msg::CompeterInfo& player) {
    return ReminderFormat::format("%s Lv%d", {player.name(), static_cast<int>(player.level())});
}

// The good's name and text by its kind (1 a hero, 2 or 3 an item); false for another kind.
bool goodTexts(const Table_jjcexchange& good, std::string& name, std::string& text) {
    Table_Manager* tables = Table_Manager::getInstance();
    if (good.goodsKind == 1) {
        if (const Table_heroInfo* hero = tables->getTable_heroInfo(good.goodsId)) {
            name = hero->name;
            text = hero->tips;
        }
        // True means the kind is known, not that a row was found: with no hero row the strings
        // stay as the caller passed them. The item branch works the same way.
        return true;
    }
    if (good.goodsKind == 2 || good.goodsKind == 3) {
        if (const Table_item* item = tables->getTable_item(good.goodsId)) {
            name = item->name;
            text = item->tips;
        }
        return true;
    }
    return false;
}

}  // namespace

AthleticsContainer* AthleticsContainer::createAthleticsContainer(const engine::Size& size,
                                                                 int kind) {
    auto* container = new AthleticsContainer();
    // The caller must attach or retain the container before the autorelease pool drains;
    // AthleticsComponent::update does both.
    container->autorelease();
    // Set before the table is made, because the row count, row size and row type all depend on it.
    container->kind_ = kind;
    // With anchor and position at zero the container's origin is that of the list area, so the
    // points from getRedPointVec fit without a further shift.
    container->setAnchorPoint(engine::Point(0, 0));
    container->setPosition(0, 0);
    container->setContentSize(size);
    // A node inside the arena: its table's taps reach it without a showing of its own.
    container->setAcceptTouch(true);
    // The opponents kind leaves table_ null and is drawn from child cells alone.
    if (kind == kRanking || kind == kExchange)
        container->table_ = createTableViewFor(container, container, engine::Point(kTableX, 0));
    return container;
}

AthleticsContainer::~AthleticsContainer() {
    UI_jjc_cell::disposeUIAssets();
    UI_jjc_cell_2::disposeUIAssets();
    UI_jjc_exchangecell::disposeUIAssets();
}

void AthleticsContainer::createAthleticCells(const std::vector<engine::Point>& points) {
    // All or nothing: the loop indexes points up to kOpponentCells - 1. With too few points no
    // cell exists, and the later refresh finds nothing to fill.
    if (points.size() < static_cast<size_t>(kOpponentCells)) return;
    for (int i = 0; i < kOpponentCells; ++i) {
        UI_jjc_cell_2* cell = UI_jjc_cell_2::create();
        // A failed cell leaves a gap, not a shift: the others keep the tags and indexes of their
        // own places.
        if (!cell) continue;
        cell->setAnchorPoint(engine::Point(0, 0));
        cell->setPosition(points[static_cast<size_t>(i)]);
        // The tag is how opponentCell finds the cell. The name and int data serve the arena
        // screen, which recognises the tap by the name and passes the number to onClickAthletic.
        cell->setTag(kFirstCellTag + i);
        cell->setUIName(kOpponentCellName + std::to_string(i));
        cell->setUIIntData(i);
        addChild(cell);
    }
}

UI_jjc_cell_2* AthleticsContainer::opponentCell(int index) const {
    // Null when no child has the tag or the child is of another type, so callers must check.
    return dynamic_cast<UI_jjc_cell_2*>(getChildByTag(kFirstCellTag + index));
}

void AthleticsContainer::updateContainer() {
    if (kind_ == kOpponents) {
        setCellsDataForAthletic();
    } else if (kind_ == kRanking) {
        if (table_) table_->reloadData();
    } else if (kind_ == kExchange) {
        reloadKeepingOffset(table_);
    }
}

void AthleticsContainer::setCellsDataForAthletic() {
    const msg::CompeterPlayerInfo& list =
        AthleticsManager::getInstance()->getAthleticPlayerInfoList();
    for (int b = 0; b < kOpponentCells; ++b) {
        UI_jjc_cell_2* cell = opponentCell(b);
        if (!cell) continue;
        // With two players in the list, cells 0 and 1 are filled and cell 2 is hidden.
        if (list.competerinfos_size() <= b) {
            cell->setVisible(false);
            continue;
        }
        // An earlier, shorter list may have hidden this cell.
        cell->setVisible(true);
        const msg::CompeterInfo& player = list.competerinfos(b);
        setText(cell->getTxt_info(), nameAndLevel(player));
        setText(cell->getTxt_status(),
                ReminderFormat::format("%d", {static_cast<int>(player.fightpoint())}));
        arenaband::showRank(cell->getMc_rank(), arenaband::kOpponentStyle, player.rank());
        // heroid(0) may be read only when the list has an entry. The kind 1 passed below means a
        // hero, as in goodTexts.
        if (cell->getMc_hero_head() && player.heroid_size() > 0)
            UIDataManager::getInstance()->fillLoadContainer(cell->getMc_hero_head(), 1,
                                                            player.heroid(0), 0, kHeroIconSize);
    }
}

void AthleticsContainer::onClickAthletic(int index) {
    if (kind_ != kOpponents) return;
    AthleticsManager* arena = AthleticsManager::getInstance();
    // Tries are checked before energy, so a player short of both sees only the reminder about
    // tries.
    if (arena->counters[kTriesLeftSlot] == 0) {
        ScrollMessageManager::sharedDirector()->showReminder(kNoTriesReminder);
        return;
    }
    // Energy equal to kChallengeEnergy is enough. Nothing is deducted here.
    if (MainCharacter::getInstance()->getPlayerBaseInfo().energy < kChallengeEnergy) {
        UIDataManager::getInstance()->showNeedAlter(kEnergyKind, 0);
        return;
    }
    const msg::CompeterPlayerInfo& list = arena->getAthleticPlayerInfoList();
    // The index was set when the cell was made, while the list can be replaced later, so it is
    // checked against the list as it is now.
    if (index < 0 || index >= list.competerinfos_size()) return;
    const msg::CompeterInfo& player = list.competerinfos(index);
    MsgSender::getInstance()->sendReqCompeteOnePlayer(player.charid(), player.rank());
    // Leaves the challenged rank in the shared counters, where code outside this container can
    // read it. The early returns above leave the slot unchanged.
    arena->counters[kOpponentRankSlot] = player.rank();
}

unsigned int AthleticsContainer::numberOfCellsInTableView(engine::TableView*) {
    if (kind_ == kRanking)
        return static_cast<unsigned int>(
            AthleticsManager::getInstance()->getRankPlayerInfoList().competerinfos_size());
    if (kind_ == kExchange)
        return static_cast<unsigned int>(
            Table_Manager::getInstance()->getTable_jjcexchangeList().size());
    // The opponents kind has no table, so it reports no rows.
    return 0;
}

engine::Size AthleticsContainer::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    if (kind_ == kExchange) return engine::Size(kExchangeRowWidth, kExchangeRowHeight);
    return engine::Size(kRowWidth, idx == 0 ? kFirstRowHeight : kRowHeight);
}

engine::Node* AthleticsContainer::createRow(unsigned int) {
    // Each kind uses one cell type, and fillRow casts to that same type. If the two disagreed, the
    // cast would give null and the row would stay unfilled.
    if (kind_ == kRanking) {
        UI_jjc_cell* cell = UI_jjc_cell::create();
        if (cell) cell->setPositionX(kRankCellX);
        return cell;
    }
    UI_jjc_exchangecell* cell = UI_jjc_exchangecell::create();
    if (cell) cell->setPositionX(0);
    return cell;
}

void AthleticsContainer::fillRow(engine::Node* row, unsigned int idx, int) {
    if (kind_ == kRanking)
        setCellDataForRank(dynamic_cast<UI_jjc_cell*>(row), idx);
    else if (kind_ == kExchange)
        setCellDataForExchange(dynamic_cast<UI_jjc_exchangecell*>(row), idx);
}

void AthleticsContainer::setCellDataForRank(UI_jjc_cell* cell, unsigned int row) {
    const msg::CompeterPlayerInfo& list = AthleticsManager::getInstance()->getRankPlayerInfoList();
    // protobuf does not promise a valid result for an index past the end, so the row is checked
    // before competerinfos is read.
    if (!cell || row >= static_cast<unsigned int>(list.competerinfos_size())) return;
    const msg::CompeterInfo& player = list.competerinfos(static_cast<int>(row));
    // The visit tap reads this number back to find the player, so it is set on every fill, as a
    // row can be reused for another index.
    cell->setUIIntData(static_cast<int>(row));
    if (cell->getMc_jjc_battle()) cell->getMc_jjc_battle()->setVisible(false);
    if (cell->getMc_go()) cell->getMc_go()->setVisible(false);
    setText(cell->getTxt_info(), nameAndLevel(player));
    setText(cell->getTxt_status(),
            ReminderFormat::format("%d", {static_cast<int>(player.fightpoint())}));
    arenaband::showRank(cell->getMc_playerrank(), arenaband::kRankStyle, player.rank());
    // Both conditions must hold: one of the first kVisitRows rows and an id below kFirstRobotId.
    // If kVisitRows were 10, rows 0 to 9 would qualify and row 10 would not. The value is set
    // either way, so a reused row loses a control it should not show.
    if (cell->getMc_jjc_rank())
        cell->getMc_jjc_rank()->setVisible(row < static_cast<unsigned int>(kVisitRows) &&
                                           player.charid() < kFirstRobotId);
}

void AthleticsContainer::setCellDataForExchange(UI_jjc_exchangecell* cell, unsigned int row) {
    if (!cell) return;
    cell->setUIIntData(static_cast<int>(row));
    // Rows count from 0 and keys from 1: row 0 reads key 1. onClickExchange makes the same shift,
    // so the good shown is the good bought.
    const Table_jjcexchange* good =
        Table_Manager::getInstance()->getTable_jjcexchange(static_cast<int>(row) + 1);
    if (!good) return;
    std::string name;
    std::string text;
    // A good of unknown kind gets no icon and leaves both strings empty, but its price is still
    // written below.
    if (goodTexts(*good, name, text)) {
        // A level of 0 means no VIP condition, so the name gets no suffix.
        if (good->needVipLevel != 0)
            name += ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                kVipTextReminder, {good->needVipLevel});
        if (cell->getMc_item())
            UIDataManager::getInstance()->fillLoadContainer(cell->getMc_item(), good->goodsKind,
                                                            static_cast<uint32_t>(good->goodsId),
                                                            good->goodsCount, kGoodIconSize);
    }
    // Written even when empty, so a reused row does not keep the text of another good.
    setText(cell->getTxt_name(), name);
    setText(cell->getTxt_info(), text);
    if (cell->getButton_exchange())
        setText(cell->getButton_exchange()->getTxt_money(),
                ReminderFormat::format("%d", {good->price}));
}

void AthleticsContainer::onClickExchange(int row) {
    if (kind_ != kExchange) return;
    const Table_jjcexchange* good = Table_Manager::getInstance()->getTable_jjcexchange(row + 1);
    if (!good) return;
    // The VIP level is checked before the points, so a player lacking both gets the VIP offer.
    // Nothing is sent to the server before the box is confirmed.
    if (MainCharacter::getInstance()->getCurrentVipLevel() < good->needVipLevel) {
        ConfirmAsk(kVipOfferMode).show();
        return;
    }
    // Read as signed, then widened: a counter of 4294967291 counts as -5 and falls short of a
    // price of 0 or more.
    const int64_t points =
        static_cast<int32_t>(AthleticsManager::getInstance()->counters[kPointsSlot]);
    // Points equal to the price are enough: at a price of 50, 50 points pass and 49 bring the
    // reminder.
    if (points < good->price) {
        ScrollMessageManager::sharedDirector()->showReminder(kPointsShortReminder);
        return;
    }
    // Holds the good's own id, not its row, and is set before the box opens because the callback
    // captures nothing.
    askedExchange_ = static_cast<uint32_t>(good->id);
    std::string name;
    std::string text;
    // The result is not needed: an unknown kind leaves the name empty in the question. The VIP
    // suffix shown in the row is not added here.
    goodTexts(*good, name, text);
    const std::string question = SocialCmdHandler::fitBuffer(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kExchangeQuestion,
                                                                         {good->price, name}),
        kQuestionBuffer);
    // The box's OK runs the callback after the box has gone: the exchange tab is found again
    // through the arena then, so a container removed meanwhile is never reached.
    ConfirmAsk(kExchangeMode).text(question).show([] {
        auto* arena = dynamic_cast<AthleticsComponent*>(
            UIManager::sharedDirector()->findComponentByName(AthleticsComponent::kScreenName));
        // A container kind is used as a tab number here, which works because the arena creates
        // each container with its tab as the kind and tags it with the same number.
        if (AthleticsContainer* exchange = arena ? arena->containerOf(kExchange) : nullptr)
            exchange->onConfirmAthleticsChange();
    });
}

void AthleticsContainer::onConfirmAthleticsChange() {
    // Depends on onClickExchange having stored the id; the checks made there are not repeated.
    MsgSender::getInstance()->sendReqClickExchange(askedExchange_);
}

// Handles the two table kinds only. A tap on an opponent cell is dealt with by the arena screen,
// which calls onClickAthletic.
void AthleticsContainer::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_show" && kind_ == kRanking) {
        // mc_show stands in the visit control, which stands in the row.
        engine::Node* control = widget->getUIParent();
        auto* row = dynamic_cast<UI_jjc_cell*>(control ? control->getParent() : nullptr);
        if (!row) return;
        const msg::CompeterPlayerInfo& list =
            AthleticsManager::getInstance()->getRankPlayerInfoList();
        const int k = row->getUIIntData();
        // The ranking may have changed since the row was filled, so the stored index is checked
        // again. The visit goes to whoever stands at that index now.
        if (k < 0 || k >= list.competerinfos_size()) return;
        const uint64_t id = list.competerinfos(k).charid();
        // The same id limit as in setCellDataForRank: ids from kFirstRobotId up are not visited.
        if (id < kFirstRobotId) MsgSender::getInstance()->sendReqObserveOtherUserInfo(id);
    } else if (name == "button_exchange" && kind_ == kExchange) {
        // The button's UI parent is the row itself, one level up, where the visit control above
        // needs two.
        auto* row = dynamic_cast<UI_jjc_exchangecell*>(widget->getUIParent());
        if (row) onClickExchange(row->getUIIntData());
    }
}
