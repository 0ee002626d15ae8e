// The round banner "ui_battle_round" on the fixture world's reminders (reminder 314 takes the
// round number, "R314 %d"; 315 is the last round's, "R315:"): the text of the last round and
// of the others, the slide-in of the banner image from the left and of the text from the
// right, the layout hidden 2.0 s after each showing, a showing replayed from the start, and
// the banner as the battle scene shows it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/flow/battlescene.h"
#include "engine/scene/director.h"
#include "layouts/UI_battle_round.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "screens/battleflow/battleroundcomponent.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace battleroundtest {
namespace {

constexpr const char* kBanner = "ui_battle_round";
constexpr int kZOrder = 9;

class BattleRoundTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kBanner);
        runFrames(10);
        WorldRig::TearDown();
    }

    static UIComponentPara* roundBlock(int round, uint64_t rounds) {
        auto* block = new UIComponentPara;
        block->setIntParam(round);
        block->setUInt64Param(rounds);
        return block;
    }
    // Shown as the battle scene shows it (z-order 9, not the current screen), without the
    // rig's second of settling: the slide is measured from the showing.
    void showRound(int round, uint64_t rounds) {
        UIManager::sharedDirector()->show(kBanner, kZOrder, roundBlock(round, rounds), false);
    }
    BattleRoundComponent* banner() { return screenOf<BattleRoundComponent>(kBanner); }
    UI_battle_round* layout() { return banner() ? banner()->getLayout() : nullptr; }
};

TEST_F(BattleRoundTest, TheLastRoundHasItsOwnTextTheOthersTheirNumber) {
    struct Case {
        int round;
        uint64_t rounds;
        const char* text;
    } cases[] = {
        {3, 3, "R315:"},
        {2, 3, "R314 2"},
        {1, 3, "R314 1"},
        {1, 1, "R315:"},
        // Only the low word of the 64-bit value counts: 2^32 + 3 is 3 rounds.
        {3, (uint64_t(1) << 32) + 3, "R315:"},
        // A rune dungeon's rounds have no end: round 4 of none is not the last.
        {4, 0, "R314 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " of " << c.rounds);
        showRound(c.round, c.rounds);
        runFrames(1);
        ASSERT_NE(banner(), nullptr);
        EXPECT_EQ(textAt(std::string(kBanner) + "/txt_round"), c.text);
        EXPECT_EQ(banner()->getRound(), c.round);
        EXPECT_EQ(banner()->getRoundCount(), static_cast<int>(c.rounds & 0xffffffffu));
    }
}

TEST_F(BattleRoundTest, ARoundTextWhoseConversionsDoNotMatchShowsTheRoundAndTheRestAsWritten) {
    // The hostile record: reminder 314 reads "R314 %s %s %n".
    takeWorld({}, screenstest::World::Reminders::Hostile);
    showRound(2, 3);
    runFrames(1);
    EXPECT_EQ(textAt(std::string(kBanner) + "/txt_round"), "R314 2 %s %n");
}

TEST_F(BattleRoundTest, TheBannerSlidesInAndTheLayoutHidesTwoSecondsLater) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(testing::Message() << "640x" << height);
        UIManager::sharedDirector()->remove(kBanner);
        runFrames(10);
        useHeight(height);
        showRound(2, 3);
        ASSERT_NE(layout(), nullptr);
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        // The layout stands in the middle of the window, anchored at its own middle.
        EXPECT_FLOAT_EQ(layout()->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(layout()->getAnchorPoint().y, 0.5f);
        EXPECT_FLOAT_EQ(layout()->getPositionX(), window.width / 2);
        EXPECT_FLOAT_EQ(layout()->getPositionY(), window.height / 2);
        nak2000::NAK_Image* image = layout()->getUi_battle_round_defaultName_0();
        nak2000::NAK_ImageLabel* text = layout()->getTxt_round();
        ASSERT_NE(image, nullptr);
        ASSERT_NE(text, nullptr);
        const engine::Point imageHome = banner()->getBannerHome();
        const engine::Point textHome = banner()->getTextHome();
        const float width = layout()->getContentSize().width;
        // Started outside the window: the image at -(window width / 2) - width / 2, the text
        // at width / 2 + window width / 2, each at its own height.
        const float left = -(window.width / 2) - width / 2;
        const float right = width / 2 + window.width / 2;
        EXPECT_FLOAT_EQ(image->getPositionX(), left);
        EXPECT_FLOAT_EQ(text->getPositionX(), right);
        EXPECT_FLOAT_EQ(image->getPositionY(), imageHome.y);
        EXPECT_FLOAT_EQ(text->getPositionY(), textHome.y);
        // Half way (0.2 s), then home after 0.4 s.
        runFrames(12);
        EXPECT_GT(image->getPositionX(), left);
        EXPECT_LT(image->getPositionX(), imageHome.x);
        EXPECT_LT(text->getPositionX(), right);
        EXPECT_GT(text->getPositionX(), textHome.x);
        runFrames(13);
        EXPECT_FLOAT_EQ(image->getPositionX(), imageHome.x);
        EXPECT_FLOAT_EQ(text->getPositionX(), textHome.x);
        screenshot("battleflow_round_640x" + std::to_string(height) + ".png");
        // Shown until 2.0 s after the showing, then the layout hides; the screen stays.
        runFrames(90);
        EXPECT_TRUE(layout()->isVisible());
        runFrames(10);
        EXPECT_FALSE(layout()->isVisible());
        EXPECT_TRUE(UIManager::sharedDirector()->isShow(kBanner));
        EXPECT_EQ(dump(kBanner), "");
    }
}

TEST_F(BattleRoundTest, EachShowingReplaysTheSlideFromTheStart) {
    showRound(1, 3);
    runSeconds(1.5f);
    // The next round comes before the first banner hid: its slide and its 2.0 s start anew.
    showRound(2, 3);
    ASSERT_NE(layout(), nullptr);
    const float width = layout()->getContentSize().width;
    EXPECT_FLOAT_EQ(layout()->getUi_battle_round_defaultName_0()->getPositionX(), -320 - width / 2);
    EXPECT_EQ(textAt(std::string(kBanner) + "/txt_round"), "R314 2");
    runSeconds(1.0f);
    EXPECT_TRUE(layout()->isVisible());  // 2.5 s after the first showing
    runSeconds(1.1f);
    EXPECT_FALSE(layout()->isVisible());
    // A showing after the hiding shows the layout again.
    showRound(3, 3);
    runFrames(1);
    EXPECT_TRUE(layout()->isVisible());
    EXPECT_EQ(textAt(std::string(kBanner) + "/txt_round"), "R315:");
}

TEST_F(BattleRoundTest, TheBattleScenesRoundReachesTheBanner) {
    BattleScene* scene = BattleScene::create();
    scene->retain();
    scene->showBattleRound(2, 3);
    runFrames(1);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kBanner));
    EXPECT_EQ(textAt(std::string(kBanner) + "/txt_round"), "R314 2");
    scene->showBattleRound(3, 3);
    runFrames(1);
    EXPECT_EQ(textAt(std::string(kBanner) + "/txt_round"), "R315:");
    // Not the current screen: the banner is shown over the battle without being recorded.
    EXPECT_NE(UIManager::sharedDirector()->getCurrentComponentName(), kBanner);
    scene->release();
}

}  // namespace
}  // namespace battleroundtest
