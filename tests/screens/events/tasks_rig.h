// The rig of the activity list's and the timed events' tests: the fixture world loaded (its
// dailytask rows, items and reminder markers), the gateway's commands recorded instead of
// sent, the daily-task entries made from the world's rows, the player at level 12 (the
// world's daily tasks open at 10), and the managers' event records emptied afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/choicebox_fixture.h"
#include "manager/features/othersmanager.h"
#include "manager/features/rewardmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/cmdhandler.h"
#include "net/gametime.h"
#include "net/recordingsender.h"
#include "support/borrowed_rows.h"
#include "support/itemtips.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"
#include "ui/uitableviewcomponent.h"

namespace taskstest {

class TasksTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        OthersManager::getInstance()->loadDailyTaskList();
        MainCharacter::getInstance()->getPlayerBaseInfo().level = 12;
    }
    void TearDown() override {
        rows_.restore();
        OthersManager* others = OthersManager::getInstance();
        others->serverOpenValues = {};
        others->getServerOpenCharge().Clear();
        others->getExpendDiamondData() = DiamondConsumeRecord();
        RewardManager::getInstance()->clear_data();
        GatewaySender::install(nullptr);
        WorldRig::TearDown();
    }

    // The screens write "<name>.<hook>" into the journal instead of being built.
    void journalRows(const std::vector<std::string>& screens) {
        for (const std::string& screen : screens) rows_.journalRow(screen, screen);
    }
    // The screens of the journal that were shown, in order.
    std::vector<std::string> shownJournal() const {
        std::vector<std::string> out;
        for (const std::string& line : journal)
            if (line.size() > 7 && line.compare(line.size() - 7, 7, ".onShow") == 0)
                out.push_back(line.substr(0, line.size() - 7));
        return out;
    }
    // Each recorded command: a carrier as its type and fields, else "<id> <size> bytes".
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) {
            const unsigned id = cmd[0] | cmd[1] << 8;
            if (id == 10001)
                out.push_back(choiceboxtest::carried(cmd));
            else
                out.push_back(std::to_string(id) + " " + std::to_string(cmd.size()) + " bytes");
        }
        return out;
    }
    std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node)) out.push_back(toast->getText());
        return out;
    }
    static bool shown(const std::string& path) {
        engine::Node* node = widget(path);
        if (!node) return false;
        for (engine::Node* up = node; up; up = up->getParent())
            if (!up->isVisible()) return false;
        return true;
    }
    // A command handed to the handlers as if the gateway had sent it.
    static void deliver(std::vector<uint8_t> bytes) {
        CmdHandler::getInstance()->cmd_msg_parse(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    // The table's cell of the row: the one it shows, or else one filled by the screen as the
    // table would fill it when scrolled there (the sample layouts' list areas show a row or two).
    static engine::TableViewCell* cellFor(UITableViewComponent* screen,
                                          nak2000::NAK_TableView* table, unsigned int index) {
        if (!screen || !table) return nullptr;
        if (engine::TableViewCell* shown = table->cellAtIndex(index)) return shown;
        engine::TableViewCell* cell = screen->createCellAt(table, index);
        if (cell) screen->updateCellAt(cell, index, 0);
        return cell;
    }
    static uint32_t now() { return GameTime::getInstance()->getTimestamp(); }
    // The tips a touch on the icon holder shows: their int and 64-bit value ("2 29101"), ""
    // when none are shown; the tips screen is removed afterwards.
    std::string tipsOnTouch(UICompoment* screen, nak2000::NAK_UIContainer* holder) {
        if (!screen || !holder) return "no screen or holder";
        screen->onTouchEndCompoment(holder, nullptr, nullptr);
        runFrames(2);
        const std::string tips = screenstest::shownTips();
        UIManager::sharedDirector()->remove("ui_itemtips");
        runFrames(2);
        return tips;
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

}  // namespace taskstest
