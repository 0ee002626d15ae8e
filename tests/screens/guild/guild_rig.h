// The rig of the guild screens' tests on the fixture world (tests/world/world.d/guild/guild.json:
// the player's guild 19001 "Falcons" of level 3, whose deputy the player is, the rivals 19002
// "Wolves", 19003 "Bears" and 19004 "Owls", the `gang` rows of levels 1 to 4 and the
// gateway's answers to the guild requests): the requests caught by a recording sender (each
// read as its carrier's type and fields as protoc --decode_raw prints them), the toasts, the
// guild data of ArmyManager set and cleared, and the screens the guild screens open as
// borrowed journal rows.
#pragma once

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/choicebox_fixture.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "net/recordingsender.h"
#include "proto/corps.pb.h"
#include "support/borrowed_rows.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace guildtest {

class GuildRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        ArmyManager::getInstance()->clear_data();
    }
    void TearDown() override {
        rows_.restore();
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        GatewaySender::install(nullptr);
        ArmyManager::getInstance()->clear_data();
        WorldRig::TearDown();
    }

    // A record of the type from protobuf's text form; a failed parse fails the test.
    template <class Message>
    static Message fromText(const std::string& text) {
        Message message;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
        return message;
    }
    static void setMoney(uint32_t money) {
        MainCharacter::getInstance()->getPlayerBaseInfo().money = money;
    }
    static UIComponentPara* intBlock(int value) {
        auto* block = new UIComponentPara;
        block->setIntParam(value);
        return block;
    }

    // The requests sent since the last call, each as "<type> <fields>" (carriers) or the
    // command id, then cleared.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) {
            const int id = cmd.size() >= 2 ? cmd[0] | cmd[1] << 8 : 0;
            out.push_back(id == 10001 ? choiceboxtest::carried(cmd) : std::to_string(id));
        }
        sender.sent.clear();
        return out;
    }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }

    void journalRow(const std::string& screenName, const std::string& tag) {
        rows_.journalRow(screenName, tag);
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

}  // namespace guildtest
