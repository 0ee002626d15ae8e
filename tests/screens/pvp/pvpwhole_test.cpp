// The PvP hub "ui_pvpWhole" on the world's gates (robbing 10, the arena 12, the camp war 25)
// for a player of level 12: exactly at the arena's gate reminder 170 and the arena opens,
// below the camp war's "25级开放" and its toast (reminder 638 with the gate); a gate missing
// from "globalset.xml" counts as 0; the arena request with the arena's remembered tab 3, none
// for an arena kept without a block, 1 for an arena never made; the camp war's request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena_rig.h"
#include "config/configrecords.h"
#include "layouts/UI_pvpwhole.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/pvp/pvpwholecomponent.h"

namespace pvpwholetest {
namespace {

constexpr const char* kScreen = "ui_pvpWhole";
constexpr const char* kArena = "ui_athletics";

class PvpWholeTest : public arenatest::ArenaRig {
protected:
    void open() {
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(screen(), nullptr);
        runFrames(2);
        toasts();
        takeRequests();
    }
    PVPWholeComponent* screen() { return screenOf<PVPWholeComponent>(kScreen); }
    void touch(const std::string& name) {
        ASSERT_TRUE(tap(std::string(kScreen) + "/" + name)) << name;
        runFrames(2);
    }
};

TEST_F(PvpWholeTest, GateTextsByLevel) {
    open();
    UI_pvpwhole* layout = screen()->getLayout();
    EXPECT_EQ(layout->getMc_lveduo()->getTxt_info()->getString(), "R170:");
    EXPECT_EQ(layout->getMc_jjc()->getTxt_info()->getString(), "R170:");
    EXPECT_EQ(layout->getMc_alliance()->getTxt_info()->getString(), "25级开放");
    base().level = 11;
    screen()->update();
    EXPECT_EQ(layout->getMc_jjc()->getTxt_info()->getString(), "12级开放");
    EXPECT_EQ(PVPWholeComponent::gateText(24, 25), "25级开放");
    EXPECT_EQ(PVPWholeComponent::gateText(25, 25), "R170:");
    // A gate missing from the settings is 0: always open.
    EXPECT_EQ(PVPWholeComponent::gateText(0, 0), "R170:");
    base().level = 12;
    for (const int height : {960, 1136}) {
        useHeight(height);
        UIManager::sharedDirector()->removeAll();
        open();
        screenshot("pvp_whole_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(PvpWholeTest, AGateMissingFromTheSettingsCountsAsZero) {
    // The setting as a file without it leaves it: an empty value.
    const Qar::VarType kept = config::globalset().jjc_openlevel;
    config::globalset().jjc_openlevel = Qar::VarType();
    base().level = 1;
    open();
    EXPECT_EQ(screen()->getLayout()->getMc_jjc()->getTxt_info()->getString(), "R170:");
    EXPECT_EQ(screen()->getLayout()->getMc_alliance()->getTxt_info()->getString(), "25级开放");
    touch("mc_jjc");
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kArena));
    config::globalset().jjc_openlevel = kept;
}

TEST_F(PvpWholeTest, TheArenaOpensWithTheRequestOfItsRememberedTab) {
    const auto expected = layouts();
    // Never made: the opponents (1), then the arena's own showing asks again.
    open();
    touch("mc_jjc");
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kArena));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{expected.at("compete_1"), expected.at("compete_1")}));
    // Kept with a block of tab 3 (as the shop shows it): the request carries 3.
    UIManager::sharedDirector()->hide(kArena);
    showScreen(kArena, 0, intBlock(3), UIManager::kComponentLayer, true);
    UIManager::sharedDirector()->hide(kArena);
    runFrames(30);
    open();
    touch("mc_jjc");
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected.at("compete_3")});
    // Kept without a block (shown so by the hub just now) on tab 3: nothing is asked.
    UIManager::sharedDirector()->hide(kArena);
    runFrames(30);
    open();
    touch("mc_jjc");
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(PvpWholeTest, ClosedGatesToastAndOpenNothing) {
    base().level = 9;
    open();
    touch("mc_lveduo");
    touch("mc_jjc");
    touch("mc_alliance");
    EXPECT_EQ(toasts(), (std::vector<std::string>{"R638 10", "R638 12", "R638 25"}));
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kScreen));
    // Level 25: the camp war's request; the hub stays for its reply.
    base().level = 25;
    touch("mc_alliance");
    EXPECT_EQ(takeRequests(), std::vector<std::string>{layouts()["warcampinfo"]});
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kScreen));
    // Robbing opens "ui_pvp" by name (another step's screen) and hides the hub.
    touch("mc_lveduo");
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    open();
    touch("mc_close");
    runFrames(30);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
}

}  // namespace
}  // namespace pvpwholetest
