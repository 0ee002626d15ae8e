// The world map "ui_mainUI" on the fixture world (tests/world/world.json): its three sections
// 101 "Forest" (point mc_point_60, road mc_road_1, level 1, extent 3, levels 1011 to 1015;
// the dungeon list's part world.d/dungeon/dungeon.json adds 1013 to 1015), 102 "Cave" after 101
// (mc_point_59, mc_road_2, level 15, extent 6, levels 1021 and 1022 and the discovery level
// 1023 of 600 s) and 103 "Tower", a tower section after 102 (mc_point_58, mc_road_3, level
// 10, extent 9); the player at level 12; the tile pictures bigmap/img_map_close_1..8 of
// 640 x 1136. Requests go to a recording sender; the screens the map opens are journalling
// stand-ins.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globlesession.h"
#include "ccbext/animateactionmanager.h"
#include "layouts/UI_bigmap.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "net/recordingsender.h"
#include "screens/main/maincomponent.h"
#include "support/borrowed_rows.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace screenstest {

class MainMapRig : public WorldRig {
protected:
    static constexpr const char* kMap = "ui_mainUI";

    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        // The effect nodes' loaders, as the application's start registers them.
        AnimateActionManager* effects = AnimateActionManager::getInstance();
        if (!effects->isReady()) {
            ASSERT_TRUE(effects->init());
        }
        GatewaySender::install(&sender);
        resetScale();
        FubenManager* fuben = FubenManager::getInstance();
        fuben->clearMemData();
        fuben->loadData();
        MainCharacter::getInstance()->getBaseInfo().level = 12;
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kMap);
        runFrames(10);
        rows_.restore();
        GatewaySender::install(nullptr);
        FubenManager::getInstance()->clearMemData();
        resetScale();
        GlobleSession::instance()->resolutionType = 1;
        WorldRig::TearDown();
    }

    static void resetScale() {
        GlobleSession::instance()->bigMapScaleX = 1.0f;
        GlobleSession::instance()->bigMapScaleY = 1.0f;
    }

    // A fresh map at the height, the layout kind that goes with it (1 for 960, 2 for 1136).
    void showMap(int height) {
        UIManager::sharedDirector()->remove(kMap);
        runFrames(10);
        useHeight(height);
        GlobleSession::instance()->resolutionType = height == 960 ? 1 : 2;
        resetScale();
        showScreen(kMap, -100, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(map(), nullptr);
    }
    MainComponent* map() { return screenOf<MainComponent>(kMap); }

    // The screens the map opens write "<tag>.<hook>" into the journal. The star-gift button
    // (a small button in the game) is left out: its stand-in would cover the whole map.
    void journalOpenedScreens() {
        for (const char* name :
             {"ui_fuben_normal", "ui_tower", "ui_sunshine", "ui_newTower", "ui_task"})
            rows_.journalRow(name, name);
    }
    void journalStarGiftButton() { rows_.journalRow("ui_stargift_button", "ui_stargift_button"); }
    // The journal's showings ("ui_tower.onShow"), then emptied.
    std::vector<std::string> takeShowings() {
        std::vector<std::string> shown;
        for (const std::string& line : journal)
            if (line.size() > 7 && line.compare(line.size() - 7, 7, ".onShow") == 0)
                shown.push_back(line);
        journal.clear();
        return shown;
    }

    // The shown toasts' texts, then emptied.
    static std::vector<std::string> takeToasts() { return takeShownToasts(); }

    // The requests sent so far, each as its command id, and for a carrier the type it
    // carries ("10001 massive.ReqBuyFengBaoState"), then forgotten.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) out.push_back(describe(cmd));
        sender.sent.clear();
        return out;
    }
    static std::string describe(const std::vector<uint8_t>& cmd) {
        if (cmd.size() < 2) return "short";
        const unsigned id = unsigned(cmd[0]) | unsigned(cmd[1]) << 8;
        std::string text = std::to_string(id);
        if (id == 10001 && cmd.size() >= 38) {
            std::string type(cmd.begin() + 6, cmd.begin() + 38);
            text += " " + type.substr(0, type.find('\0'));
        }
        return text;
    }

    static bool shown(const std::string& path) {
        engine::Node* node = widget(path);
        return node != nullptr && node->isVisible();
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;

private:
    BorrowedRows rows_{&journal};
};

}  // namespace screenstest
