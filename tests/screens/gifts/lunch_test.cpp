// The meal screen "ui_lunch" on the sample layout and the fixture world: the count-down of
// reminder 481 (60 − minute, 60 − second) at 12:59:30 and 13:00:00, the three states (a meal to
// take with its one looping food animation, no meal now, eaten) and the move between them by
// the one-second refresh, the touch on the food by the player's level and strength (mode 20 of
// the confirm box asked first, or 10153 sent at once, its bytes from shops_requests.py),
// reminder 79 outside the windows, and the world's answer to the meal playing the eating
// effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/shops_rig.h"
#include "layouts/UI_lunch.h"
#include "nak2000/animation/nak_animation.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "screens/gifts/lunchcomponent.h"

namespace lunchtest {
namespace {

constexpr const char* kScreen = "ui_lunch";

class LunchTest : public shopstest::ShopsRig {
protected:
    LunchComponent* lunch() { return screenOf<LunchComponent>(kScreen); }
    void open() {
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(lunch(), nullptr);
    }
    engine::Node* accept() { return lunch()->getLayout()->getMc_accept(); }
    int foodAnimations() {
        int count = 0;
        for (engine::Node* child : accept()->getChildren())
            if (child->getTag() == LunchComponent::kFoodTag) ++count;
        return count;
    }
    bool foodShown() { return lunch()->getLayout()->getMc_accept()->getMc_food()->isVisible(); }
    static std::string time() { return textAt("ui_lunch/txt_time"); }
};

TEST_F(LunchTest, TheCountDownIsSixtyLessTheMinuteAndTheSecondInAMealHour) {
    struct Case {
        int hour, minute, second;
        const char* text;
    };
    open();
    for (const Case& c :
         {Case{12, 59, 30, "R481 1 30"}, Case{13, 0, 0, "R481 60 60"}, Case{12, 0, 1, "R481 60 59"},
          Case{18, 5, 0, "R481 55 60"}, Case{19, 59, 59, "R481 1 1"}, Case{14, 0, 0, ""},
          Case{11, 59, 59, ""}, Case{20, 0, 0, ""}}) {
        setServerClock(today(c.hour, c.minute, c.second));
        EXPECT_EQ(lunch()->calculateLeftTime(), c.text) << c.hour << ":" << c.minute;
    }
}

TEST_F(LunchTest, AMealHourShowsTheFoodWithOneAnimationWhateverTheRefreshes) {
    setServerClock(today(12, 59, 30));
    open();
    EXPECT_TRUE(foodShown());
    EXPECT_EQ(time(), "R481 1 30");
    EXPECT_EQ(foodAnimations(), 1);
    auto* food =
        dynamic_cast<nak2000::NAK_Animation*>(accept()->getChildByTag(LunchComponent::kFoodTag));
    ASSERT_NE(food, nullptr);
    // Its point "mc_gravityPoint" on the container's own: the world's animation has frames of
    // 80 x 80 and the point (60, 20), which the widget library gives from the frame's centre
    // with y up: (60 - 40, -(20 - 40)).
    const engine::Point point =
        lunch()->getLayout()->getMc_accept()->getMc_gravityPoint()->getPosition();
    EXPECT_FLOAT_EQ(food->getPositionX(), point.x - 20);
    EXPECT_FLOAT_EQ(food->getPositionY(), point.y - 20);
    runSeconds(3.5f);
    lunch()->update();
    EXPECT_EQ(foodAnimations(), 1);
    screenshot("gifts_lunch_640x960.png");
}

TEST_F(LunchTest, TheSecondRefreshMovesBetweenTheStates) {
    setServerClock(today(13, 59, 59));
    open();
    EXPECT_TRUE(foodShown());
    EXPECT_EQ(time(), "R481 1 1");
    // The window closes: the refresh of the next second shows reminder 479.
    setServerClock(today(14, 0, 0));
    runSeconds(1.1f);
    EXPECT_FALSE(foodShown());
    EXPECT_EQ(time(), "R479:");
    EXPECT_EQ(foodAnimations(), 0);
    // The evening window opens.
    setServerClock(today(18, 0, 0));
    runSeconds(1.1f);
    EXPECT_TRUE(foodShown());
    EXPECT_EQ(time(), "R481 60 60");
    EXPECT_EQ(foodAnimations(), 1);
    // Eaten: reminder 480, the food and its animation gone.
    OthersManager::getInstance()->eatenThisMeal = true;
    runSeconds(1.1f);
    EXPECT_FALSE(foodShown());
    EXPECT_EQ(time(), "R480:");
    EXPECT_EQ(foodAnimations(), 0);
}

TEST_F(LunchTest, AYoungPlayerWithMuchStrengthIsAskedFirst) {
    struct Case {
        uint32_t level, strength;
        bool asked;
    };
    setServerClock(today(12, 30, 0));
    for (const Case& c :
         {Case{15, 51, true}, Case{15, 50, false}, Case{16, 51, false}, Case{1, 60, true}}) {
        setPlayer(c.level, c.strength, 1000, 100);
        open();
        takeRequests();
        ASSERT_TRUE(tap("ui_lunch/mc_accept")) << c.level;
        runSeconds(0.5f);
        auto* box = screenOf<ChoiceBoxComponent>("ui_choisebox");
        const bool asked = box && box->isVisible();
        EXPECT_EQ(asked, c.asked) << c.level << " " << c.strength;
        if (asked) {
            EXPECT_EQ(box->getMode(), LunchComponent::kEatMode);
            EXPECT_TRUE(takeRequests().empty());
            ASSERT_TRUE(tapOk());
            runSeconds(0.3f);
        }
        EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("eat")})
            << c.level << " " << c.strength;
        EXPECT_TRUE(toasts().empty());
        UIManager::sharedDirector()->removeAll();
        runSeconds(1);
    }
}

TEST_F(LunchTest, NoMealOutsideTheWindowsOrOnceEaten) {
    setPlayer(20, 10, 1000, 100);
    setServerClock(today(14, 0, 0));
    open();
    EXPECT_EQ(time(), "R479:");
    ASSERT_TRUE(tap("ui_lunch/mc_accept"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"R79:"});
    setServerClock(today(12, 10, 0));
    OthersManager::getInstance()->eatenThisMeal = true;
    ASSERT_TRUE(tap("ui_lunch/mc_accept"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"R79:"});
    EXPECT_TRUE(takeRequests().empty());
    ASSERT_TRUE(tap("ui_lunch/mc_close"));
    runSeconds(0.5f);
    EXPECT_FALSE(lunch()->isVisible());
}

TEST_F(LunchTest, TheWorldsAnswerToTheMealPlaysTheEatingEffect) {
    useHeight(1136);
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    setPlayer(20, 10, 1000, 100);
    setServerClock(today(12, 30, 0));
    open();
    toasts();
    ASSERT_TRUE(tap("ui_lunch/mc_accept"));
    engine::Node* point = lunch()->getLayout()->getMc_accept()->getMc_gravityPoint();
    for (int frame = 0; frame < 600 && !point->getChildByTag(LunchComponent::kEffectTag); ++frame)
        runFrames(1);
    engine::Node* effect = point->getChildByTag(LunchComponent::kEffectTag);
    ASSERT_NE(effect, nullptr) << world->peers().recordText();
    EXPECT_FLOAT_EQ(effect->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(effect->getAnchorPoint().y, 0.5f);
    EXPECT_TRUE(OthersManager::getInstance()->eatenThisMeal);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R30:"});
    runSeconds(1.1f);
    EXPECT_EQ(time(), "R480:");
    EXPECT_FALSE(foodShown());
    screenshot("gifts_lunch_640x1136.png");
}

}  // namespace
}  // namespace lunchtest
