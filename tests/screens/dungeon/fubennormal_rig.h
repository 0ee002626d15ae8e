// The dungeon level list "ui_fuben_normal" on the fixture world: section 101 "Forest"
// (world.json, its levels 1011 to 1015 from world.d/dungeon/dungeon.json, 1015 its boss) and
// section 102 "Cave" (levels 1021 and 1022, then the discovery level 1023 of 600 s). The levels
// start as the world's gateway reports them after the login (its reply to 10086): 1011 never passed
// with 1 try, 1012 three stars and 5 tries, the elite 1013 two stars and 3 tries, 1014 one star
// and 9999 tries, 1015 one star and 2 tries. Costs: 1011 and 1012 6 strength, 1013 10, 1014 8,
// 1015 12; column 10 (the largest line-up): 1013 5, 1015 6, the others 0. Rewards (column 17):
// 1013 "3:2002" (the Potion, quality 1), 1014 "1:1101" (the Archer, quality 3), 1015
// "3:2003:1". The player: level 12 (a line-up of 5), 500 gold, 40 strength, five heroes in the
// line-up; the price of more tries ("addFubenTimePrice") is 20 gold. Requests go to a
// recording sender.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "config/tablerows.h"
#include "engine/audio/soundengine.h"
#include "layouts/UI_fuben_cell.h"
#include "manager/cards/heromanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/recordingsender.h"
#include "screens/dungeon/fubennormalcomponent.h"
#include "support/borrowed_rows.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace screenstest {

class FubenListRig : public WorldRig {
protected:
    static constexpr const char* kList = "ui_fuben_normal";

    struct LevelState {
        int level;
        int status;
        int tries;
    };
    // The world's level list after the login (its gateway's reply to 10086).
    static std::vector<LevelState> worldLevels() {
        return {{1011, 0, 1}, {1012, 3, 5}, {1013, 2, 3}, {1014, 1, 9999}, {1015, 1, 2}};
    }

    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        FubenManager* dungeons = FubenManager::getInstance();
        dungeons->clearMemData();
        dungeons->loadData();
        setPlayer(12, 500, 40);
        setLineUp(5);
        setLevels(worldLevels());
        dungeons->currentSection = dungeons->getSectionInfo(101);
    }

    void TearDown() override {
        for (const char* name : {kList, "ui_choisebox", "ui_needalter"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
        rows.restore();
        GatewaySender::install(nullptr);
        heromanager::getInstance()->update_battle_cards({});
        FubenManager* dungeons = FubenManager::getInstance();
        dungeons->clearMemData();
        dungeons->saoDangLevelId = 0;
        dungeons->raceTimeLeft = 0;
        // The confirm box's sound started the sound engine; it ends with the test.
        engine::SoundEngine::end();
        WorldRig::TearDown();
    }

    static void setPlayer(uint32_t level, uint32_t gold, uint32_t strength) {
        MainCharacter::getInstance()->modifyPlayerBaseInfo(
            7001, level, 340, 15000, gold, 120, strength, 60, 0, 20, 30, 0, 0, 15, 1, "Kestrel");
    }
    // The first `heroes` of the world's line-up 5001..5005 (base ids 9990..).
    static void setLineUp(int heroes) {
        heromanager::CardMap cards;
        for (int i = 0; i < heroes; ++i) cards[i + 1] = {uint32_t(9990 + i), uint64_t(5001 + i)};
        heromanager::getInstance()->update_battle_cards(cards);
    }
    // The levels' stars and tries, then the sections recomputed.
    static void setLevels(const std::vector<LevelState>& levels) {
        FubenManager* dungeons = FubenManager::getInstance();
        for (const LevelState& state : levels) {
            dungeons->setFubenStatus(state.level, state.status);
            dungeons->setFubenCanEnter(state.level, state.tries);
        }
        dungeons->calSectionStatus();
    }
    // The level table's row of a level, for a case that changes one of its columns (put back
    // by the case).
    static Table_questMapConfig* rowOf(int level) {
        return const_cast<Table_questMapConfig*>(
            FubenManager::getInstance()->getFubenInfo(level)->row);
    }

    // A fresh showing (every showing rebuilds the list) with the focus level as the block's int,
    // or without a block.
    void showList(int height = 960, int focus = -1) {
        UIManager::sharedDirector()->remove(kList);
        runFrames(10);
        useHeight(height);
        UIComponentPara* block = nullptr;
        if (focus >= 0) {
            block = new UIComponentPara();
            block->setIntParam(focus);
        }
        showScreen(kList, 0, block, UIManager::kComponentLayer, true);
        ASSERT_NE(list(), nullptr);
    }
    FubenNormalComponent* list() { return screenOf<FubenNormalComponent>(kList); }

    // The cell that lists the level, or null.
    UI_fuben_cell* cellOf(int level) {
        for (int i = 0;; ++i) {
            UI_fuben_cell* cell = list()->cellAt(i);
            if (cell == nullptr) return nullptr;
            if (cell->getMc_fuben() != nullptr &&
                cell->getMc_fuben()->getUIUInt32Data() == uint32_t(level))
                return cell;
        }
    }
    // The shown levels' ids, top cell first.
    std::vector<int> shownIds() {
        std::vector<int> ids;
        for (const FubenInfo* level : list()->getShownLevels()) ids.push_back(level->levelId);
        return ids;
    }

    // A touch on a cell's widget through the screen's touch hooks (the sample cell is taller
    // than the list's pitch, so its neighbours' containers lie over its buttons), with the list
    // moved by `drag` points between the touch's begin and end.
    void touchCell(int level, const char* widgetName, float drag = 0) {
        UI_fuben_cell* cell = cellOf(level);
        ASSERT_NE(cell, nullptr) << level;
        nak2000::NAK_UISprite* widget = cell->getMc_go();
        if (std::string(widgetName) == "mc_double")
            widget = cell->getMc_discovery()->getMc_double();
        list()->onTouchBeginCompoment(widget, nullptr, nullptr);
        if (drag != 0) {
            nak2000::NAK_ScrollView* view = list()->getList().getScrollView();
            const engine::Point at = view->getContentOffset();
            view->setContentOffset(engine::Point(at.x, at.y + drag));
        }
        list()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(2);
    }

    // The requests sent so far as "<id>:<hex of the bytes after the time stamp>", then forgotten.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) {
            if (cmd.size() < 6) {
                out.push_back("short");
                continue;
            }
            out.push_back(request(unsigned(cmd[0]) | unsigned(cmd[1]) << 8,
                                  std::vector<uint8_t>(cmd.begin() + 6, cmd.end())));
        }
        sender.sent.clear();
        return out;
    }
    static std::string request(unsigned id, const std::vector<uint8_t>& body) {
        std::string text = std::to_string(id) + ":";
        char hex[3];
        for (uint8_t byte : body) {
            std::snprintf(hex, sizeof hex, "%02x", byte);
            text += hex;
        }
        return text;
    }
    // Little-endian fields of an expected request.
    static std::vector<uint8_t> u32(uint32_t value) {
        return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    }
    static std::vector<uint8_t> u8(uint8_t value) { return {value}; }
    static std::string expect(unsigned id, std::vector<std::vector<uint8_t>> fields = {}) {
        std::vector<uint8_t> body;
        for (const auto& field : fields) body.insert(body.end(), field.begin(), field.end());
        return request(id, body);
    }

    // The toasts' texts, then emptied.
    static std::vector<std::string> takeToasts() { return takeShownToasts(); }

    // The block of a shown screen; null when it is not shown.
    static UIComponentPara* shownBlock(const char* name) {
        UIManager* manager = UIManager::sharedDirector();
        if (!manager->isShow(name)) return nullptr;
        return manager->getUICompomentPtrByName(name)->getComponentParam();
    }

    static bool shown(engine::Node* node) { return node != nullptr && node->isVisible(); }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;
    BorrowedRows rows{&journal};
};

}  // namespace screenstest
