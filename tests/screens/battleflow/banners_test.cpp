// The one-touch banners on the fixture world (its part world.d/dungeon/sweep.json: the two
// animation files of class SoulLevelUp, reminders 405 and 628 plain, so they read "R405:" and
// "R628:"): "ui_guide_newfunction" with its title and animation, and "ui_discovery_open" with the
// discovery's time left, its touch taken only once the animation is in place, and the queue
// of the screens after a level advanced when it hides.
#include <gtest/gtest.h>

#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "layouts/UI_discovery_begin.h"
#include "layouts/UI_guide_newfunction.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "net/gametime.h"
#include "screens/battleflow/discoverybegincomponent.h"
#include "screens/battleflow/guidenewfunctioncomponent.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace bannerstest {
namespace {

constexpr const char* kNewFunction = "ui_guide_newfunction";
constexpr const char* kDiscovery = "ui_discovery_open";

class BannersTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        takeWorld();
    }
    void TearDown() override {
        for (const char* name : {kNewFunction, kDiscovery, "ui_moveback"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
        FubenEndUIManager::getInstance()->setState(FUBENENDUI_STATE_IDLE);
        WorldRig::TearDown();
    }

    static UIComponentPara* titleBlock(const std::string& title) {
        auto* block = new UIComponentPara();
        block->setStringparam(title);
        return block;
    }
    static UIComponentPara* endBlock(uint64_t end) {
        auto* block = new UIComponentPara();
        block->setUInt64Param(end);
        return block;
    }
    GuideNewFunctionComponent* newFunction() {
        return screenOf<GuideNewFunctionComponent>(kNewFunction);
    }
    DiscoveryBeginComponent* discovery() { return screenOf<DiscoveryBeginComponent>(kDiscovery); }
};

TEST_F(BannersTest, TheNewFunctionBannerShowsItsTitleAndClosesOnATouch) {
    showScreen(kNewFunction, 0, titleBlock("Arena"));
    ASSERT_NE(newFunction(), nullptr);
    EXPECT_EQ(textAt("ui_guide_newfunction/txt_function"), "Arena");
    SoulLevelUp* animation = newFunction()->getAnimation();
    ASSERT_NE(animation, nullptr);
    UI_guide_newfunction* layout = newFunction()->getLayout();
    EXPECT_EQ(animation->getParent(), layout);
    EXPECT_EQ(animation->getZOrder(), 10);
    EXPECT_EQ(layout->getZOrder(), 1);
    EXPECT_FALSE(animation->isAutoRemove());
    EXPECT_EQ(animation->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(animation->getPosition(), layout->getMc_gravityPoint()->getPosition());
    // Kept after its timeline.
    runSeconds(1);
    EXPECT_EQ(animation->getParent(), layout);
    screenshot("battleflow_newfunction_640x960.png");

    ASSERT_TRUE(tap("ui_guide_newfunction/mc_touch"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kNewFunction));
    EXPECT_EQ(newFunction()->getAnimation(), nullptr);

    // An empty title shows none: the hide emptied the label.
    showScreen(kNewFunction, 0, titleBlock(""));
    EXPECT_EQ(textAt("ui_guide_newfunction/txt_function"), "");
    EXPECT_NE(newFunction()->getAnimation(), nullptr);
    useHeight(1136);
    showScreen(kNewFunction, 0, titleBlock("Arena"));
    screenshot("battleflow_newfunction_640x1136.png");
}

TEST_F(BannersTest, TheDiscoveryTimeInHoursOrMinutes) {
    // remainingText against a fixed clock: the rule's cases.
    struct Case {
        int64_t ahead;
        std::string text;
    } cases[] = {
        {7201, "2R405:"},                     // over an hour: the whole hours
        {3601, "1R405:"}, {3600, "60R628:"},  // exactly an hour: minutes
        {61, "1R628:"},   {60, ""},           // a minute or less: nothing
        {0, ""},          {-500, ""},         // an end in the past: nothing, never a wrapped count
    };
    const uint64_t now = 1800000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        EXPECT_EQ(DiscoveryBeginComponent::remainingText(uint64_t(int64_t(now) + c.ahead), now),
                  c.text);
    }
    // On the banner, against the server clock: 7201 s ahead shows two hours (a second may
    // pass before the showing: still two).
    const uint64_t start = GameTime::getInstance()->getTimestamp();
    showScreen(kDiscovery, 0, endBlock(start + 7201));
    ASSERT_NE(discovery(), nullptr);
    EXPECT_EQ(discovery()->getEndTime(), start + 7201);
    EXPECT_EQ(textAt("ui_discovery_open/mc_info/txt_detail"), "2R405:");
    screenshot("battleflow_discovery_640x960.png");
    useHeight(1136);
    showScreen(kDiscovery, 0, endBlock(start + 7201));
    screenshot("battleflow_discovery_640x1136.png");
}

TEST_F(BannersTest, ATouchBeforeTheAnimationIsInPlaceDoesNothing) {
    UIManager* screens = UIManager::sharedDirector();
    showScreen(kDiscovery, 0, endBlock(GameTime::getInstance()->getTimestamp() + 600));
    DiscoveryBeginComponent* banner = discovery();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->isReady());
    SoulLevelUp* animation = banner->getAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(animation->getPosition(), banner->getLayout()->getMc_gravityPoint()->getPosition());
    EXPECT_FALSE(animation->isAutoRemove());

    // The hide clears the ready flag; a touch that reaches the banner then is ignored.
    screens->hide(kDiscovery);
    runSeconds(1);
    EXPECT_FALSE(banner->isReady());
    EXPECT_EQ(banner->getAnimation(), nullptr);
    banner->onTouchEndCompoment(banner->getLayout()->getMc_touch(), nullptr, nullptr);
    EXPECT_FALSE(screens->isShow(kDiscovery));
    // A showing without a block keeps the end and makes a new animation.
    showScreen(kDiscovery, 0, nullptr);
    EXPECT_TRUE(banner->isReady());
    EXPECT_NE(banner->getAnimation(), nullptr);
    ASSERT_TRUE(tap("ui_discovery_open/mc_touch"));
    runSeconds(1);
    EXPECT_FALSE(screens->isShow(kDiscovery));
}

TEST_F(BannersTest, HidingTheDiscoveryBannerAdvancesTheQueue) {
    // The banner on show as the queue shows it, the backdrop queued after it.
    FubenEndUIManager* queue = FubenEndUIManager::getInstance();
    ComponentInfo next;
    next.name = "ui_moveback";
    queue->addComponentInfo(FubenEndUIManager::kKeyDailySignIn, next);
    queue->setState(FUBENENDUI_STATE_SHOWING);
    showScreen(kDiscovery, 399, endBlock(GameTime::getInstance()->getTimestamp() + 3600));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_moveback"));
    ASSERT_TRUE(tap("ui_discovery_open/mc_touch"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDiscovery));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_moveback"));
    EXPECT_EQ(queue->queuedCount(), 0u);
}

}  // namespace
}  // namespace bannerstest
