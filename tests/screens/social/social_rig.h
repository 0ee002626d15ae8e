// The rig of the social screens' tests on the fixture world
// (tests/world/world.d/social/social.json: the private box and the battle reports beside the
// world's system box, the reminders of the mail screens): the requests caught by a recording
// sender, read in hexadecimal against social_requests.py beside this file, the toasts, and the mail
// boxes emptied around each test.
#pragma once

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dialogs/choicebox_fixture.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/mailmanager.h"
#include "manager/social/newfriendmanager.h"
#include "nak2000/python_table.h"
#include "net/recordingsender.h"
#include "proto/message.pb.h"
#include "support/cardbags.h"
#include "support/request_table.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace socialtest {

class SocialRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        MailManager::getInstance()->clear_data();
        NewFriendManager::getInstance()->clear_data();
        screenstest::takeShownToasts();
    }
    void TearDown() override {
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        GatewaySender::install(nullptr);
        MailManager::getInstance()->clear_data();
        NewFriendManager::getInstance()->clear_data();
        MainCharacter::getInstance()->prop_bag().clear();
        WorldRig::TearDown();
    }

    // The requests sent since the last call, each in hexadecimal, then cleared.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) out.push_back(screenstest::hex(cmd));
        sender.sent.clear();
        return out;
    }
    // The requests sent since the last call, a carrier as its type and fields as protoc
    // --decode_raw prints them ("massive.ReqGetFriendStr 1: 0"), a command as its id.
    std::vector<std::string> takeCarried() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) {
            const int id = cmd.size() >= 2 ? cmd[0] | cmd[1] << 8 : 0;
            out.push_back(id == 10001 ? choiceboxtest::carried(cmd) : std::to_string(id));
        }
        sender.sent.clear();
        return out;
    }
    // The request of the named case of social_requests.py.
    static std::string expected(const std::string& name) {
        static const std::map<std::string, std::string> cases =
            screenstest::namedCases("screens/social", "social_requests.py");
        return screenstest::caseNamed(cases, name);
    }
    static std::vector<std::string> toasts() { return screenstest::takeShownToasts(); }

    // One mail into the box as the new-mail command adds it.
    static void addMail(int box, const std::string& text) {
        msg::mail_info info;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &info)) << text;
        MailManager::getInstance()->addMailInfo(box, info);
    }
    static UIComponentPara* block(int mode, uint64_t value, const std::string& text = "") {
        auto* para = new UIComponentPara;
        para->setIntParam(mode);
        para->setUInt64Param(value);
        if (!text.empty()) para->setStringparam(text);
        return para;
    }

    // The friend list as the gateway's 10082 carries it (a u16 body length at 6, the body
    // from 8): requests are state 1, friends state 2.
    static void loadFriends(const std::string& text) {
        msg::relation_data data;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &data)) << text;
        const std::string body = data.SerializeAsString();
        std::vector<uint8_t> cmd(8 + body.size(), 0);
        cmd[0] = 10082 & 0xFF;
        cmd[1] = 10082 >> 8;
        cmd[6] = static_cast<uint8_t>(body.size() & 0xFF);
        cmd[7] = static_cast<uint8_t>(body.size() >> 8);
        std::copy(body.begin(), body.end(), cmd.begin() + 8);
        NewFriendManager::getInstance()->loadAllData(
            reinterpret_cast<const Cmd::stLoadFriend*>(cmd.data()),
            static_cast<unsigned>(cmd.size()));
    }

    testsupport::RecordingSender sender;
};

}  // namespace socialtest
