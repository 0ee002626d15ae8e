// The tower screens on the fixture world (world.d/tower/tower-a.json): the old tower's section 110
// "Old Tower" with the floors 1101 to 1106 ("Floor One" to "Floor Six"; 1104 needs the
// player's level 30; each needs the floor before it; waves 5, 5, 6, 6, 7, 7; most heroes 3, 3,
// then 6; showcase rewards "3:2002", "1:1101", "3:2003", "3:2002", none, "3:2003"), as the
// world's gateway reports them after the login (its reply to 10086): 1101 passed (status 20)
// with 2 entries, 1102 passed with none, 1103 at wave 7 with 3, 1104 not begun; the three new
// tower sections 111 "Normal Climb", 112 "Hard Climb" and 113 "Hell Climb" (kind 10), each of
// six steps: 1111 to 1122, 1131 to 1142, 1151 to 1162, stage and bonus alternating; the bonus
// kinds 1 "Attack" (30, 15, 5), 2 "Defence", 3 "Skill", 4 "Moves" (6, 3, 1), 5 "Lives". The
// player is level 12 with five heroes in the line-up (a line-up of 5 at level 12). Requests go
// to a recording sender; their bytes come from tower_requests.py beside this file.
#pragma once

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/soundengine.h"
#include "manager/cards/heromanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/python_table.h"
#include "net/recordingsender.h"
#include "support/request_table.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uimanager.h"

namespace towertest {

class TowerRig : public screenstest::WorldRig {
protected:
    static constexpr int kOldTower = 110;

    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        FubenManager* fuben = FubenManager::getInstance();
        fuben->clearMemData();
        fuben->loadData();
        setPlayer(12);
        setLineUp(5);
        setFloor(1101, 20, 2);
        setFloor(1102, 20, 0);
        setFloor(1103, 7, 3);
        setFloor(1104, 0, 3);
        fuben->calSectionStatus();
        fuben->currentSection = fuben->getSectionInfo(kOldTower);
        fuben->towerTriesLeft = 3;
        fuben->newTowerDifficulty = 0;
        fuben->towerMapX = 0;
        fuben->towerMapY = 0;
        fuben->getNewFuWenData().Clear();
        fuben->setRankData(msg::pve_rank_list());
    }

    void TearDown() override {
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        GatewaySender::install(nullptr);
        heromanager::getInstance()->update_battle_cards({});
        FubenManager* fuben = FubenManager::getInstance();
        fuben->getNewFuWenData().Clear();
        fuben->clearMemData();
        fuben->towerTriesLeft = 0;
        fuben->newTowerDifficulty = 0;
        engine::SoundEngine::end();
        WorldRig::TearDown();
    }

    static void setPlayer(uint32_t level) {
        MainCharacter::getInstance()->modifyPlayerBaseInfo(7001, level, 340, 15000, 500, 120, 40,
                                                           60, 0, 20, 30, 0, 0, 15, 1, "Kestrel");
    }
    static void setLineUp(int heroes) {
        heromanager::CardMap cards;
        for (int i = 0; i < heroes; ++i) cards[i + 1] = {uint32_t(9990 + i), uint64_t(5001 + i)};
        heromanager::getInstance()->update_battle_cards(cards);
    }
    static void setFloor(int level, int status, int entries) {
        FubenManager::getInstance()->setFubenStatus(level, status);
        FubenManager::getInstance()->setFubenCanEnter(level, entries);
    }
    // The new tower record from its text form.
    static void setRecord(const std::string& text) {
        msg::new_fuwen_data& record = FubenManager::getInstance()->getNewFuWenData();
        record.Clear();
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &record)) << text;
    }

    // The requests sent so far, each as the hex of its bytes (time stamp zeroed), then
    // forgotten.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> out;
        for (std::vector<uint8_t> cmd : sender.sent) {
            for (size_t i = 2; i < 6 && i < cmd.size(); ++i) cmd[i] = 0;
            std::string text;
            char hex[3];
            for (uint8_t byte : cmd) {
                std::snprintf(hex, sizeof hex, "%02x", byte);
                text += hex;
            }
            out.push_back(text);
        }
        sender.sent.clear();
        return out;
    }
    // The request of the named case of tower_requests.py.
    static std::string expected(const std::string& name) {
        static const std::map<std::string, std::string> cases =
            screenstest::namedCases("screens/tower", "tower_requests.py");
        return screenstest::caseNamed(cases, name);
    }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }

    testsupport::RecordingSender sender;
};

}  // namespace towertest
