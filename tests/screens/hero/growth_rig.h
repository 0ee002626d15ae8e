// The rig of the growth screens' tests (rebirth, storm purchase, soul-up and develop): the
// fixture world logged in, its growth part's cards in the bag
// (tests/world/world.d/hero/growth.json: 6111 Sable, level 25, soul level 0, develop level 40; 6112
// Sable+1 of the same family; 6113 Dusk, level 30, soul level 4; 3 rebirth stones 6190 and 5 soul
// stones 853), the player at level 30 (the growth screens open from 20), the connecting overlay and
// the main menu out of the way. The connection is pumped a frame at a time while a test waits for a
// reply.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "engine/text/labelbmfont.h"
#include "hero/hero_rig.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "net/cmdhandler.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace growthtest {

constexpr uint64_t kSable = 6111;
constexpr uint64_t kSableForm = 6112;
constexpr uint64_t kDusk = 6113;
constexpr uint32_t kPlayerLevel = 30;

// A label's text ("(none)" without the label) and colour.
inline std::string text(nak2000::NAK_Label* label) {
    return label ? label->getString() : "(none)";
}
inline std::string text(nak2000::NAK_ImageLabel* label) {
    return label && label->getLabel() ? label->getLabel()->getString() : "(none)";
}
inline std::vector<int> rgb(nak2000::NAK_Label* label) {
    const engine::Color3B c = label->getColor();
    return {c.r, c.g, c.b};
}

class GrowthRig : public herotest::HeroWorldRig {
protected:
    void SetUp() override {
        HeroWorldRig::SetUp();
        // The effect nodes' loaders, as the application's start-up registers them.
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        OthersManager::getInstance()->getFengBaoState() = FengBaoState();
        takeWorld();
        logInToWorld();
        ASSERT_TRUE(runUntil([] {
            MainCharacter* player = MainCharacter::getInstance();
            return player->get_cardData(kDusk) != nullptr && player->get_prop_num(853) == 5;
        })) << world->peers().recordText();
        // The login's requests the world leaves unanswered keep the connecting overlay over
        // the screens: they are forgotten and the overlay hidden.
        CmdHandler::getInstance()->setCmdCount(0);
        UIManager::sharedDirector()->hide("ui_loading");
        hideMainMenu();
        UIManager::sharedDirector()->hide("ui_playerInfo");
        MainCharacter::getInstance()->getBaseInfo().level = kPlayerLevel;
        runSeconds(0.5f);
    }

    // Frames with the connection pumped, until `done` or about four seconds.
    bool pumpUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 2000; ++frame) {
            if (done()) return true;
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // The requests of that id the gateway read, each as its bytes in hex with the time stamp
    // (bytes 2 to 5) zeroed, as tests/peer/request_layouts.py writes them.
    std::vector<std::string> received(int id) {
        std::vector<std::string> out;
        for (const std::string& line :
             world->peers().recordsStartingWith("RECV gateway " + std::to_string(id) + " ")) {
            std::istringstream fields(line);
            std::string word, hex;
            for (int i = 0; i < 5 && fields >> word; ++i) hex = word;
            if (hex.size() >= 12) hex.replace(4, 8, "00000000");
            out.push_back(hex);
        }
        return out;
    }

    // Whether a request the gateway read is `want` (hex, as request_layouts.py writes it): the
    // peer keeps the zero bytes that pad an encrypted block after a command whose size it does
    // not know, at most seven.
    static bool sameCommand(const std::string& got, const std::string& want) {
        if (got.size() < want.size() || got.compare(0, want.size(), want) != 0) return false;
        const std::string pad = got.substr(want.size());
        return pad.size() <= 14 && pad.find_first_not_of('0') == std::string::npos;
    }
    // The one request of that id the gateway read is `want`.
    ::testing::AssertionResult sentOnce(int id, const std::string& want) {
        const std::vector<std::string> got = received(id);
        if (got.size() != 1)
            return ::testing::AssertionFailure() << got.size() << " requests " << id << " read";
        if (!sameCommand(got[0], want))
            return ::testing::AssertionFailure() << got[0] << " read, " << want << " wanted";
        return ::testing::AssertionSuccess();
    }

    // A command handed to the handlers as if the gateway had sent it.
    static void deliver(std::vector<uint8_t> bytes) {
        CmdHandler::getInstance()->cmd_msg_parse(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }

    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node)) texts.push_back(toast->getText());
        return texts;
    }
    static void clearToasts() {
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
    }
};

}  // namespace growthtest
