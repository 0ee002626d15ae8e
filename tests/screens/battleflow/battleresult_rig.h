// The battle result screen on the fixture world's pack (its animation files, sounds and
// reminder markers) with managers of the test's own: the dungeon manager rebuilt from the
// world's tables with the rows of the result's cases added (levels 1091 to 1093, a guild-boss
// section 1901 of kind 12 holding 1093, a task on level 1092, star gifts 9001 to 9003 after the
// world's own), the player, the opponents, the arena ranks and the robbery reward; requests
// recorded through the gateway sender; the screens the result returns to lent to journalling
// screens. The clock is the rig's: `runSeconds` steps the screen's timed opening.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/battlescene.h"
#include "ccbext/animateactionmanager.h"
#include "config/table_manager.h"
#include "engine/io/userdefault.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/rewardmanager.h"
#include "manager/features/taskmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/athleticsmanager.h"
#include "manager/social/pvpusermanager.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/recordingsender.h"
#include "screens/battleflow/battleresultcomponent.h"
#include "support/borrowed_rows.h"
#include "support/world.h"

namespace battleresulttest {

constexpr const char* kResult = "ui_battleResult";
constexpr int kLevel = 1091;      // a level of an ordinary section
constexpr int kTaskLevel = 1092;  // a level a task names
constexpr int kBossLevel = 1093;  // a level of the guild-boss section

// The screens the result returns to, each lent to a journalling screen under its name.
inline const std::vector<std::string> kReturnScreens = {
    "ui_mainUI",         "ui_mainbutton", "ui_playerInfo",      "ui_stargift_button",
    "ui_fuben_normal",   "ui_pvp",        "ui_newTowerSection", "ui_athletics",
    "ui_corporate_boss", "ui_gang_join",  "ui_firstExitBattle"};

class BattleResultRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        Table_Manager* tables = Table_Manager::getInstance();
        tables->parseDataLine("questMapConfig.txt", "1093\tBoss Gate\t1\t6");
        tables->parseDataLine("questSectionConfig.txt", "1901\tGuild Boss\t12\t0\t0\t0\t1093");
        // A task on level 1092 (column 9 its quest).
        tables->parseDataLine("taskInfo.txt", "9101\tTask\t1\t0\t\t0\t\t\t1092");
        // Star gifts after the world's: 9001 at 10 stars, 9002 at 20, 9003 at 30.
        tables->parseDataLine("stargift.txt", "9001\t10\t\t");
        tables->parseDataLine("stargift.txt", "9002\t20\t\t");
        tables->parseDataLine("stargift.txt", "9003\t30\t\t");
        fresh(player_);
        fresh(fuben_);
        fresh(queue_);
        fresh(opponents_);
        fresh(arena_);
        fresh(rewards_);
        fresh(tasks_);
        FubenManager::getInstance()->loadData();
        MainCharacter::getInstance()->getPlayerBaseInfo().charid = 0x0102030405060708ull;
        GatewaySender::install(&sender);
        engine::UserDefault::getInstance()->setBool("sound_off_on", true);
        for (const std::string& name : kReturnScreens) rows_.journalRow(name, name);
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kResult);
        runFrames(10);
        rows_.restore();
        GatewaySender::install(nullptr);
        WorldRig::TearDown();
        tasks_.reset();
        rewards_.reset();
        arena_.reset();
        opponents_.reset();
        queue_.reset();
        fuben_.reset();
        // A login makes a player of the world's own in place of this one.
        if (MainCharacter::getInstance() != player_.get()) (void)player_.release();
        player_.reset();
    }

    template <class T>
    static void fresh(std::unique_ptr<T>& mine) {
        delete T::getInstance();
        mine = std::make_unique<T>();
    }

    // A result block as the battle builds it.
    static BattleResultComponentParam* result(int type, bool win, int stars, int quest = kLevel) {
        auto* block = new BattleResultComponentParam();
        block->battleType = type;
        block->win = win ? 1 : 0;
        block->starLevel = stars;
        block->questId = quest;
        block->levelResult = win ? 1 : 0;
        return block;
    }

    // Shows the result (unrecorded at z-order 0, as the battle does) and lets `seconds` of
    // its opening run.
    void showResult(BattleResultComponentParam* block, float seconds) {
        UIManager::sharedDirector()->show(kResult, 0, block, false);
        runSeconds(seconds);
    }

    // One more screen lent to a journalling screen for this test.
    void journalRow(const std::string& name) { rows_.journalRow(name, name); }

    BattleResultComponent* screen() { return screenOf<BattleResultComponent>(kResult); }

    static std::string path(const std::string& below) { return std::string(kResult) + "/" + below; }
    static bool shown(const std::string& below) {
        engine::Node* node = widget(path(below));
        if (!node) return false;
        for (engine::Node* at = node; at; at = at->getParent())
            if (!at->isVisible()) return false;
        return true;
    }
    static std::string loaded(const std::string& below) {
        auto* loader = dynamic_cast<nak2000::NAK_UILoader*>(widget(path(below)));
        return loader ? loader->getCurrentPath() : "missing";
    }
    // The screens of kReturnScreens that showed since the journal was last cleared, in order.
    std::vector<std::string> screensShown() const {
        std::vector<std::string> names;
        for (const std::string& line : journal)
            if (line.size() > 7 && line.compare(line.size() - 7, 7, ".onShow") == 0)
                names.push_back(line.substr(0, line.size() - 7));
        return names;
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
    std::unique_ptr<MainCharacter> player_;
    std::unique_ptr<FubenManager> fuben_;
    std::unique_ptr<FubenEndUIManager> queue_;
    std::unique_ptr<PVPUserManager> opponents_;
    std::unique_ptr<AthleticsManager> arena_;
    std::unique_ptr<RewardManager> rewards_;
    std::unique_ptr<TaskManager> tasks_;
};

}  // namespace battleresulttest
