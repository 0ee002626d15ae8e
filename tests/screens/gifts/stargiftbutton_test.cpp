// The star gift button "ui_stargift_button" on the fixture world's five gifts (gift k needs
// 2, 4, 6, 9 and 12 stars): the counter "stars − base / target − base" and the bar of each
// case worked out by hand from the rule (base: the claimed gift's stars; target: the next
// gift's, the last gift's once every gift is claimed), the bar full rather than a division by
// zero when nothing is left to gather, the glow while the next gift is reachable, and the
// touch that opens the gift list.
#include <gtest/gtest.h>

#include <string>

#include "gifts_rig.h"
#include "layouts/UI_stargift_button.h"
#include "nak2000/animation/nak_animation.h"
#include "screens/gifts/stargiftbuttoncomponent.h"

namespace stargiftbuttontest {
namespace {

constexpr const char* kButton = "ui_stargift_button";

class StarGiftButtonTest : public giftstest::GiftsRig {
protected:
    StarGiftButtonComponent* button() { return screenOf<StarGiftButtonComponent>(kButton); }
    float barScale() {
        return button()->getLayout()->getMc_star()->getMc_starbar_bar()->getScaleX();
    }
};

TEST_F(StarGiftButtonTest, TheCounterAndTheBarMeasureTheWayToTheNextGift) {
    struct Case {
        uint32_t claimed;
        int stars;
        const char* counter;
        float bar;
        bool glow;
    } cases[] = {
        {0, 0, "0 / 2", 0, false},
        {0, 1, "1 / 2", 0.5f, false},
        {0, 2, "2 / 2", 1, true},
        // From gift 1 (2 stars) to gift 2 (4).
        {1, 3, "1 / 2", 0.5f, false},
        // From gift 3 (6) to gift 4 (9), two of three gathered.
        {3, 8, "2 / 3", 2.0f / 3, false},
        // More than the next gift needs: the bar stops at full. From gift 2 (4) to gift 3 (6).
        {2, 7, "3 / 2", 1, true},
        {1, 7, "5 / 2", 1, true},
        // Every gift claimed: target and base are both gift 5's 12 stars; the bar is full.
        {5, 12, "0 / 0", 1, true},
        {5, 10, "-2 / 0", 1, false},
        // A claimed index beyond the table: no base row, the last gift's target.
        {7, 12, "12 / 12", 1, true},
    };
    showScreen(kButton, 0);
    ASSERT_NE(button(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "claimed " << c.claimed << ", stars " << c.stars);
        setClaimed(c.claimed);
        setStars(c.stars);
        button()->update();
        EXPECT_EQ(textAt(std::string(kButton) + "/mc_star/txt_starnum"), c.counter);
        EXPECT_FLOAT_EQ(barScale(), c.bar);
        EXPECT_EQ(button()->getGlow() != nullptr, c.glow);
    }
}

TEST_F(StarGiftButtonTest, TheShareNeverDividesByZero) {
    // Progress values the table cannot make: a target at or below the base is a full bar,
    // whatever the stars; stars below the base make an empty one, not a reversed one.
    struct Case {
        int stars, base, target;
        float share;
    } cases[] = {
        {12, 12, 12, 1}, {0, 12, 12, 1}, {5, 9, 6, 1},
        {3, 6, 9, 0},    {0, 0, 0, 1},   {7, 6, 9, 1.0f / 3},
    };
    for (const Case& c : cases) {
        StarGiftButtonComponent::Progress progress;
        progress.stars = c.stars;
        progress.base = c.base;
        progress.target = c.target;
        EXPECT_FLOAT_EQ(progress.share(), c.share) << c.stars << " " << c.base << " " << c.target;
    }
}

TEST_F(StarGiftButtonTest, TheGlowPlaysWhileTheNextGiftIsReachable) {
    setStars(2);
    for (int height : {960, 1136}) {
        UIManager::sharedDirector()->remove(kButton);
        runFrames(10);
        useHeight(height);
        showScreen(kButton, 0);
        ASSERT_NE(button(), nullptr);
        // The layout at (5, 110); the glow endless, in its middle, playing.
        EXPECT_FLOAT_EQ(button()->getLayout()->getPositionX(), 5);
        EXPECT_FLOAT_EQ(button()->getLayout()->getPositionY(), 110);
        nak2000::NAK_Animation* glow = button()->getGlow();
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->getParent(), button()->getLayout());
        const engine::Size size = button()->getLayout()->getContentSize();
        EXPECT_FLOAT_EQ(glow->getPositionX(), size.width / 2);
        EXPECT_FLOAT_EQ(glow->getPositionY(), size.height / 2);
        EXPECT_TRUE(glow->isPlaying());
        screenshot("gifts_stargift_button_640x" + std::to_string(height) + ".png");
    }
    // A second refresh plays the same one again; a refresh short of the gift removes it.
    nak2000::NAK_Animation* glow = button()->getGlow();
    button()->update();
    EXPECT_EQ(button()->getGlow(), glow);
    int glows = 0;
    for (engine::Node* child : button()->getLayout()->getChildren())
        if (dynamic_cast<nak2000::NAK_Animation*>(child)) ++glows;
    EXPECT_EQ(glows, 1);
    setStars(1);
    button()->update();
    EXPECT_EQ(button()->getGlow(), nullptr);
    for (engine::Node* child : button()->getLayout()->getChildren())
        EXPECT_EQ(dynamic_cast<nak2000::NAK_Animation*>(child), nullptr);
}

TEST_F(StarGiftButtonTest, TheStarsOpenTheGiftListAtTheClaimedIndex) {
    journalRow("ui_stargift", "gift");
    setClaimed(3);
    showScreen(kButton, 0);
    ASSERT_TRUE(tap(std::string(kButton) + "/mc_star"));
    UICompoment* list = UIManager::sharedDirector()->getUICompomentPtrByName("ui_stargift");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_stargift"));
    ASSERT_NE(list->getComponentParam(), nullptr);
    EXPECT_EQ(list->getComponentParam()->getIntParam(), 3);
    EXPECT_EQ(list->getZOrder(), 0);
    EXPECT_NE(UIManager::sharedDirector()->getCurrentComponentName(), "ui_stargift");
}

TEST_F(StarGiftButtonTest, TheDungeonsRefreshTheButtonWhenTheirStarsChange) {
    showScreen(kButton, 0);
    setStars(1);
    EXPECT_EQ(textAt(std::string(kButton) + "/mc_star/txt_starnum"), "1 / 2");
    setStars(4);
    EXPECT_EQ(textAt(std::string(kButton) + "/mc_star/txt_starnum"), "4 / 2");
}

}  // namespace
}  // namespace stargiftbuttontest
