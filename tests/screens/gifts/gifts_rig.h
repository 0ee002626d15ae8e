// The rig of the star gift screens' tests on the fixture world: its star gift rows
// (tests/world/world.d/gifts/stargift.json; gift k needs 2, 4, 6, 9 and 12 stars for k = 1 to 5),
// the player's star total made by giving the world's four battle levels (1011, 1012, 1021,
// 1022) their stars and letting the dungeon manager count them, the claimed index set
// directly, the requests caught by a recording sender, and the screens the gift screens open
// (the recharge and summon screens) as borrowed journal rows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "net/recordingsender.h"
#include "support/borrowed_rows.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace giftstest {

class GiftsRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        FubenManager::getInstance()->clearMemData();
        FubenManager::getInstance()->loadData();
        MainCharacter::getInstance()->starGift = 0;
    }
    void TearDown() override {
        rows_.restore();
        for (const char* name : {"ui_stargift", "ui_stargift_button", "ui_starinfo"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
        GatewaySender::install(nullptr);
        FubenManager::getInstance()->clearMemData();
        MainCharacter::getInstance()->starGift = 0;
        WorldRig::TearDown();
    }

    // The star total, 0 to 12: up to three stars on each of the four levels in turn.
    static void setStars(int total) {
        FubenManager* dungeons = FubenManager::getInstance();
        for (int level : {1011, 1012, 1021, 1022}) {
            const int stars = std::min(3, std::max(0, total));
            dungeons->setFubenStatus(level, stars);
            total -= stars;
        }
        dungeons->calSectionStatus();
    }
    static void setClaimed(uint32_t index) { MainCharacter::getInstance()->starGift = index; }
    static UIComponentPara* intBlock(int value) {
        auto* block = new UIComponentPara;
        block->setIntParam(value);
        return block;
    }

    // The toasts shown since the last call, then cleared.
    static std::vector<std::string> takeToasts() {
        std::vector<std::string> texts;
        engine::Node* toasts = ScrollMessageManager::sharedDirector()->getToastNode();
        for (engine::Node* node : toasts->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node)) texts.push_back(toast->getText());
        toasts->removeAllChildren();
        return texts;
    }
    // The claimed indexes of the star gift requests sent since the last call, each checked
    // against the request's layout (10 bytes: the id 10098, then the index at offset 6).
    std::vector<uint32_t> takeClaims() {
        std::vector<uint32_t> claims;
        for (const std::vector<uint8_t>& cmd : sender.sent) {
            EXPECT_EQ(cmd.size(), 10u);
            if (cmd.size() != 10) continue;
            EXPECT_EQ(cmd[0] | cmd[1] << 8, 10098);
            claims.push_back(uint32_t(cmd[6]) | uint32_t(cmd[7]) << 8 | uint32_t(cmd[8]) << 16 |
                             uint32_t(cmd[9]) << 24);
        }
        sender.sent.clear();
        return claims;
    }

    void journalRow(const std::string& screenName, const std::string& tag) {
        rows_.journalRow(screenName, tag);
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

}  // namespace giftstest
