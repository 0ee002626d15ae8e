// The rig of the card-drawing, angel, worship and festival screens' tests on the fixture
// world (tests/world/world.d/events/events-b.json): the device clock stands still (so that a
// count-down reads the same however long a step takes, and a test moves it on by hand), every
// request the screens send is recorded instead of reaching the gateway, and the toasts are read
// back.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/gametime.h"
#include "net/recordingsender.h"
#include "proto/wirebytes.h"
#include "screens/common/tablelistcomponent.h"
#include "support/request_table.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uimanager.h"

namespace eventstest {

class EventScreensRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        clock = GameTime::systemClock();
        GameTime::setDeviceClock([] { return clock; });
        GatewaySender::install(&sender);
        // The effect nodes' loaders, as the shell registers them at launch (the gold drop).
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        MainCharacter* player = MainCharacter::getInstance();
        player->getBaseInfo().level = 12;
        player->getBaseInfo().gold = 500;
        screenstest::takeShownToasts();
    }
    void TearDown() override {
        for (const char* name : {"ui_cardactive", "ui_active_angel", "ui_active_angel_get",
                                 "ui_active_god", "ui_active_holliday", "ui_choisebox", "ui_tips",
                                 "ui_itemtips", "ui_charge", "ui_otherlist2", "ui_heroStarDetail"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
        OthersManager* others = OthersManager::getInstance();
        others->angelScreenFlag = false;
        others->angelScreenValues = {};
        others->cardDrawFree = false;
        others->cardDrawRunning = false;
        others->getAngleDiamondData() = AngelDiamondRecord();
        others->getNiubilityData() = NiubilityRecord();
        others->getHolidayRewardData() = HolidayRewardRecord();
        GatewaySender::install(nullptr);
        GameTime::setDeviceClock(nullptr);
        WorldRig::TearDown();
    }

    // The server clock as the screens read it.
    static uint32_t now() { return GameTime::getInstance()->getTimestamp(); }
    // Moves the standing clock on.
    static void passSeconds(uint32_t seconds) { clock += seconds; }

    // The requests sent since the last call, each in hexadecimal, then cleared.
    std::vector<std::string> takeSent() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& bytes : sender.sent)
            out.push_back(wirebytes::toHex(std::string(bytes.begin(), bytes.end())));
        sender.sent.clear();
        sender.journal.clear();
        return out;
    }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }
    static bool shown(const std::string& name) { return UIManager::sharedDirector()->isShow(name); }
    static bool exists(const std::string& name) {
        return UIManager::sharedDirector()->getUICompomentPtrByName(name) != nullptr;
    }

    // Steps frames until `done` (at most 20 s of the wall clock); the world's answers arrive so.
    bool waitFor(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Logs in to the world's gateway, which the screens' requests then reach.
    void logInWithGateway() {
        GatewaySender::install(nullptr);
        logInToWorld();
        hideMainMenu();
    }

    // The row layout the table shows for row `idx` (under the row tag 100), or null.
    template <class Row>
    static Row* rowAt(nak2000::NAK_TableView* table, unsigned int idx) {
        if (!table) return nullptr;
        for (nak2000::NAK_TableViewCell* cell : table->getTableViewCellList())
            if (cell && cell->getIdx() == idx)
                return dynamic_cast<Row*>(
                    TableListComponent::rowOf(cell, TableListComponent::kRowTag));
        return nullptr;
    }

    // The requests of eventscreens_requests.py by case, in hexadecimal.
    static const std::map<std::string, std::string>& expectedRequests() {
        static const std::map<std::string, std::string> table =
            screenstest::namedCases("screens/events", "eventscreens_requests.py");
        return table;
    }
    static std::string request(const std::string& name) {
        const auto found = expectedRequests().find(name);
        // In the form takeSent gives.
        return found == expectedRequests().end()
                   ? "missing " + name
                   : wirebytes::toHex(wirebytes::fromHex(found->second));
    }

    static inline uint32_t clock = 0;
    testsupport::RecordingSender sender;
};

}  // namespace eventstest
