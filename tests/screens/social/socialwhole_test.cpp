// The social hub "ui_scoialwhole" and the share popup "ui_share" on the sample layouts with the
// world's reminders: the guild gate (153 with the gate level, 170 when open), the guild entry
// by guild membership, the friends entry's two requests and its one awaited reply fewer, the
// friends screen opened only by the friend list's arrival, the connecting overlay over the
// world's two real replies, and the share modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/configrecords.h"
#include "layouts/UI_share.h"
#include "layouts/UI_socialwhole.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_label.h"
#include "net/cmdhandler.h"
#include "net/traffichooks.h"
#include "screens/social/sharecomponent.h"
#include "screens/social/socialwholecomponent.h"
#include "social_rig.h"

namespace socialwholetest {
namespace {

constexpr const char* kHub = "ui_scoialwhole";
constexpr const char* kShare = "ui_share";

class SocialWholeTest : public socialtest::SocialRig {
protected:
    void SetUp() override {
        SocialRig::SetUp();
        MainCharacter::getInstance()->getPlayerBaseInfo().level = 12;
    }
    void TearDown() override {
        config::globalset().armyGroup_level_limit = Qar::VarType("");
        ArmyManager::getInstance()->clear_data();
        MainCharacter::getInstance()->getPlayerBaseInfo() = PlayerBaseInfo();
        SocialRig::TearDown();
    }
    void showHub() {
        showScreen(kHub, 0);
        ASSERT_NE(hub(), nullptr);
    }
    SocialWholeComponent* hub() { return screenOf<SocialWholeComponent>(kHub); }
    std::string guildText() { return hub()->getLayout()->getMc_gang()->getTxt_info()->getString(); }
    void touch(nak2000::NAK_UISprite* widget) {
        ASSERT_NE(widget, nullptr);
        hub()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(10);
    }
    static bool shown(const char* name) { return UIManager::sharedDirector()->isShow(name); }
    static bool exists(const char* name) {
        return UIManager::sharedDirector()->getUICompomentPtrByName(name) != nullptr;
    }
};

TEST_F(SocialWholeTest, BelowTheGuildGateTheGuildEntryOnlyTellsTheLevel) {
    config::globalset().armyGroup_level_limit = Qar::VarType("15");
    showHub();
    EXPECT_EQ(guildText(), "R153 15");
    takeRequests();
    touch(hub()->getLayout()->getMc_gang());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R638 15"});
    EXPECT_TRUE(shown(kHub));
    EXPECT_FALSE(shown("ui_army_entrance"));
    EXPECT_FALSE(shown("ui_gang_join"));
    screenshot("social_hub_gate_640x960.png");
}

TEST_F(SocialWholeTest, TheGuildEntryByMembership) {
    config::globalset().armyGroup_level_limit = Qar::VarType("10");
    for (bool member : {true, false}) {
        SCOPED_TRACE(member);
        ArmyManager::getInstance()->set_armyID(member ? 19001 : 0);
        showHub();
        EXPECT_EQ(guildText(), "R170:");
        touch(hub()->getLayout()->getMc_gang());
        EXPECT_FALSE(exists(kHub));
        if (member) {
            EXPECT_TRUE(shown("ui_army_entrance"));
            EXPECT_FALSE(shown("ui_gang_join"));
        } else {
            ASSERT_TRUE(shown("ui_gang_join"));
            const UIComponentPara* block = UIManager::sharedDirector()
                                               ->getUICompomentPtrByName("ui_gang_join")
                                               ->getComponentParam();
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->getIntParam(), 0);
        }
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
    }
}

TEST_F(SocialWholeTest, TheFriendsEntryAsksTwiceAwaitsOneReplyAndLeavesAtOnce) {
    showHub();
    sender.journal.clear();
    takeCarried();
    touch(hub()->getLayout()->getMc_friend());
    EXPECT_EQ(takeCarried(), (std::vector<std::string>{"10083", "massive.ReqTuiJianInfo"}));
    // Two requests, then the awaited count lowered once: the overlay waits for one reply.
    EXPECT_EQ(sender.journal, (std::vector<std::string>{"send", "send", "reduce"}));
    EXPECT_EQ(NewFriendManager::getInstance()->openOnLoad, 1);
    EXPECT_FALSE(exists(kHub));
    // No friend list yet: no friends screen.
    EXPECT_FALSE(shown("ui_new_friend"));
    NewFriendManager::getInstance()->openOnLoad = 0;
}

TEST_F(SocialWholeTest, TheWorldsFriendListOpensTheFriendsScreenAfterTheHub) {
    logInToWorld();
    hideMainMenu();
    GatewaySender::install(nullptr);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove("ui_new_friend");
        runFrames(10);
        useHeight(height);
        showHub();
        screenshot("social_hub_640x" + std::to_string(height) + ".png");
        touch(hub()->getLayout()->getMc_friend());
        EXPECT_FALSE(exists(kHub));
        for (int frame = 0; frame < 600 && !shown("ui_new_friend"); ++frame) runFrames(1);
        ASSERT_TRUE(shown("ui_new_friend"));
        // The invitation data came with it.
        for (int frame = 0;
             frame < 600 && NewFriendManager::getInstance()->getTuijianData().mycode.empty();
             ++frame)
            runFrames(1);
        EXPECT_EQ(NewFriendManager::getInstance()->getTuijianData().mycode, "KES-2600");
    }
    NewFriendManager::getInstance()->openOnLoad = 0;
}

// The replies the connection dispatches, each with the frame it came in and, for a carrier,
// whether it brought the invitation data (the friends entry's second reply).
class ReplyWatch : public TrafficHooks {
public:
    void commandDispatched(uint16_t id) override {
        if (id == kFriendList && friendListFrame < 0) friendListFrame = frame;
        if (id == kCarrier && invitationFrame < 0 &&
            !NewFriendManager::getInstance()->getTuijianData().mycode.empty())
            invitationFrame = frame;
    }
    static constexpr uint16_t kFriendList = 10082;
    static constexpr uint16_t kCarrier = 10001;
    int frame = 0;
    int friendListFrame = -1;
    int invitationFrame = -1;
};

TEST_F(SocialWholeTest, TheOverlayHidesOnlyOnceTheAwaitedFriendListHasArrived) {
    logInToWorld();
    hideMainMenu();
    GatewaySender::install(nullptr);
    CmdHandler* connection = CmdHandler::getInstance();
    ASSERT_NE(connection, nullptr);
    // The login's own replies all in first: nothing awaited, no overlay.
    for (int frame = 0; frame < 600 && (connection->getCmdCount() != 0 || shown("ui_loading"));
         ++frame)
        runFrames(1);
    ASSERT_EQ(connection->getCmdCount(), 0);
    ASSERT_FALSE(shown("ui_loading"));
    NewFriendManager::getInstance()->getTuijianData() = NewFriendManager::TuijianData();

    ReplyWatch watch;
    TrafficHooks::install(&watch);
    showHub();
    // Touched without a frame after it: the loopback gateway answers within a few frames.
    hub()->onTouchEndCompoment(hub()->getLayout()->getMc_friend(), nullptr, nullptr);
    // Two requests out, one of them not awaited: the overlay is up for one reply.
    EXPECT_EQ(connection->getCmdCount(), 1);
    EXPECT_TRUE(shown("ui_loading"));
    int hiddenFrame = -1;
    for (; watch.frame < 600 &&
           (watch.friendListFrame < 0 || watch.invitationFrame < 0 || hiddenFrame < 0);
         ++watch.frame) {
        runFrames(1);
        if (hiddenFrame < 0 && !shown("ui_loading")) hiddenFrame = watch.frame;
    }
    TrafficHooks::install(nullptr);
    ASSERT_GE(watch.friendListFrame, 0) << "the friend list never arrived";
    ASSERT_GE(watch.invitationFrame, 0) << "the invitation data never arrived";
    ASSERT_GE(hiddenFrame, 0) << "the overlay never hid";
    // The world's gateway answers in order: the overlay stays up until the friend list, the
    // awaited reply, is in; the invitation reply, not awaited, leaves the count at 0.
    EXPECT_GE(hiddenFrame, watch.friendListFrame);
    EXPECT_LE(watch.friendListFrame, watch.invitationFrame);
    EXPECT_EQ(connection->getCmdCount(), 0);
    EXPECT_FALSE(shown("ui_loading"));
    EXPECT_TRUE(shown("ui_new_friend"));
    EXPECT_EQ(NewFriendManager::getInstance()->getTuijianData().mycode, "KES-2600");
    NewFriendManager::getInstance()->openOnLoad = 0;
}

TEST_F(SocialWholeTest, TheShareButtonByMode) {
    auto shareBlock = [](int mode, const std::string& text) { return block(mode, 0, text); };
    struct Case {
        int mode;
        bool shares;
    } cases[] = {{1, true}, {2, true}, {3, true}, {0, false}, {4, false}};
    for (const Case& c : cases) {
        showScreen(kShare, 10, shareBlock(c.mode, "http://example.invalid/kesra"));
        auto* share = screenOf<ShareComponent>(kShare);
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->getMode(), c.mode);
        EXPECT_EQ(share->share(), c.shares) << c.mode;
        share->onTouchEndCompoment(share->getLayout()->getMc_share(), nullptr, nullptr);
        EXPECT_TRUE(shown(kShare));
    }
    // A showing without a block keeps the last mode and text; close hides.
    showScreen(kShare, 10, shareBlock(2, "A new hero"));
    UIManager::sharedDirector()->hide(kShare);
    runFrames(10);
    showScreen(kShare, 10);
    auto* share = screenOf<ShareComponent>(kShare);
    EXPECT_EQ(share->getMode(), 2);
    EXPECT_EQ(share->getText(), "A new hero");
    for (int height : {960, 1136}) {
        UIManager::sharedDirector()->remove(kShare);
        runFrames(10);
        useHeight(height);
        showScreen(kShare, 10, shareBlock(1, ""));
        screenshot("social_share_640x" + std::to_string(height) + ".png");
    }
    share = screenOf<ShareComponent>(kShare);
    share->onTouchEndCompoment(share->getLayout()->getBtn_close(), nullptr, nullptr);
    runFrames(10);
    EXPECT_FALSE(shown(kShare));
}

}  // namespace
}  // namespace socialwholetest
