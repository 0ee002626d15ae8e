// The rig of the robbing and camp-war screens' tests on the fixture world
// (tests/world/world.d/pvp/pvp.json: the exchange goods 25021 to 25024 and their items, the
// reminder markers): the requests caught by a recording sender and compared as bytes with
// pvp_requests.py, the toasts, the opponents, rankings and camp lists of PVPUserManager filled
// from the records the gateway's replies carry, and the player's energy and exploit set per
// case.
#pragma once

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/pvpusermanager.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/recordingsender.h"
#include "proto/message.pb.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicompoment.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace pvptest {

class PvpRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        clearOpponents();
        PlayerBaseInfo& player = MainCharacter::getInstance()->getPlayerBaseInfo();
        player.energy = 20;
        player.exploit = 15;
        for (const auto& row : naktest::pythonTableIn("screens/pvp", "pvp_requests.py"))
            if (row.size() == 2) expected_[row[0]] = row[1];
        ASSERT_FALSE(expected_.empty()) << "pvp_requests.py did not run";
    }
    void TearDown() override {
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        GatewaySender::install(nullptr);
        clearOpponents();
        WorldRig::TearDown();
    }

    static void clearOpponents() {
        PVPUserManager* users = PVPUserManager::getInstance();
        users->clearUserMap();
        users->clear_lueduoRankList();
        users->getOrinInfoList().Clear();
        users->getTelmuInfoList().Clear();
        users->getCampInfoList().Clear();
        users->getAllianceScore().clear();
    }

    template <class Message>
    static Message fromText(const std::string& text) {
        Message message;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
        return message;
    }
    static UIComponentPara* intBlock(int value) {
        auto* block = new UIComponentPara;
        block->setIntParam(value);
        return block;
    }

    // The requests sent since the last call, in hexadecimal, then cleared.
    std::vector<std::string> takeRequests() {
        static const char* digits = "0123456789abcdef";
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) {
            std::string hex;
            for (uint8_t b : cmd) {
                hex += digits[b >> 4];
                hex += digits[b & 15];
            }
            out.push_back(hex);
        }
        sender.sent.clear();
        return out;
    }
    // The Python cases' bytes by name, in order.
    std::vector<std::string> expected(std::initializer_list<const char*> names) {
        return expected(std::vector<const char*>(names));
    }
    std::vector<std::string> expected(const std::vector<const char*>& names) {
        std::vector<std::string> out;
        for (const char* name : names) {
            EXPECT_TRUE(expected_.count(name)) << name;
            out.push_back(expected_[name]);
        }
        return out;
    }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }

    // The confirm box's mode, or -1 when it is not shown.
    static int confirmMode() {
        UIManager* screens = UIManager::sharedDirector();
        if (!screens->isShow("ui_choisebox")) return -1;
        UICompoment* box = screens->getUICompomentPtrByName("ui_choisebox");
        return box && box->getComponentParam() ? box->getComponentParam()->getIntParam() : -1;
    }
    static UIComponentPara* confirmBlock() {
        UICompoment* box = UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox");
        return box ? box->getComponentParam() : nullptr;
    }
    void confirm() {
        runSeconds(1);
        ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
        ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
        runSeconds(1);
    }
    void closeConfirm() {
        UIManager::sharedDirector()->remove("ui_choisebox");
        runFrames(10);
    }

    testsupport::RecordingSender sender;

private:
    std::map<std::string, std::string> expected_;
};

}  // namespace pvptest
