// The screens around the first battle on the fixture world (world.d/battleflow/newplayer.json: the
// four opening animations, the skip picture, sounds 22 and 99): the opening "ui_firstEnterGame" and
// its skip, which starts the tutorial battle once; the two visits of "ui_firstExitBattle" at both
// layout kinds (the hand at y 180 and 250, touches ignored at steps 1, 3 and 4, the name flown in
// and the main scene entered); and the lost-battle advice "ui_failhandle" in modes 1 and 2 against
// the world's gateway (10124 kind 2, value 0).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/globlesession.h"
#include "ccbext/animateactionmanager.h"
#include "engine/scene/director.h"
#include "engine/text/labelttf.h"
#include "layouts/UI_failhandler.h"
#include "manager/dungeon/questbattlehooks.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animation.h"
#include "net/recordingsender.h"
#include "net/uihooks.h"
#include "screens/battleflow/failhandlecomponent.h"
#include "screens/battleflow/firstentergamecomponent.h"
#include "screens/battleflow/firstexitbattlecomponent.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace firstbattletest {
namespace {

constexpr const char* kEnter = "ui_firstEnterGame";
constexpr const char* kExit = "ui_firstExitBattle";
constexpr const char* kAdvice = "ui_failhandle";
constexpr uint64_t kTutorialHero = 100000000;

// Counts the tutorial battles asked for.
class RecordingBattles : public QuestBattleHooks {
public:
    void startBattle(uint32_t questId) override { quests.push_back(questId); }
    std::vector<uint32_t> quests;
};

class FirstBattleTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        takeWorld();
        previousBattles = &QuestBattleHooks::get();
        QuestBattleHooks::install(&battles);
        GatewaySender::install(&sender);
        previousKind = GlobleSession::instance()->resolutionType.load();
    }
    void TearDown() override {
        QuestBattleHooks::install(previousBattles);
        GatewaySender::install(nullptr);
        GlobleSession::instance()->resolutionType = previousKind;
        MainCharacter::getInstance()->set_battlecards({});
        MainCharacter::getInstance()->remove_card(kTutorialHero);
        for (const char* name : {kEnter, kExit, kAdvice, "ui_3to1", "ui_hero", "ui_mainUI",
                                 "ui_playerInfo", "ui_mainbutton"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
        WorldRig::TearDown();
    }
    // The rig's height with the design resolution kind the game records for it.
    void useLayout(int height) {
        useHeight(height);
        GlobleSession::instance()->resolutionType = height == 1136 ? 2 : 1;
    }
    bool shown(const std::string& name) { return UIManager::sharedDirector()->isShow(name); }
    FirstExitBattleComponent* exitScreen() { return screenOf<FirstExitBattleComponent>(kExit); }

    RecordingBattles battles;
    testsupport::RecordingSender sender;
    QuestBattleHooks* previousBattles = nullptr;
    int previousKind = 1;
};

TEST_F(FirstBattleTest, TheSkipDuringTheOpeningStartsTheTutorialBattleOnce) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(testing::Message() << "640x" << height);
        battles.quests.clear();
        sender.sent.clear();
        sender.journal.clear();
        useLayout(height);
        UIManager::sharedDirector()->show(kEnter, 0, nullptr, false);
        runFrames(30);
        ASSERT_TRUE(shown(kEnter));
        // The skip picture (120 x 48) at (640 - 120, height - 100).
        engine::Node* skip = widget(std::string(kEnter) + "/" + FirstEnterGameComponent::kSkipName);
        ASSERT_NE(skip, nullptr);
        EXPECT_FLOAT_EQ(skip->getPosition().x, 520);
        EXPECT_FLOAT_EQ(skip->getPosition().y, height - 100.0f);
        EXPECT_FLOAT_EQ(skip->getContentSize().width, 120);
        screenshot("battleflow_firstentergame_640x" + std::to_string(height) + ".png");

        ASSERT_TRUE(tap(std::string(kEnter) + "/" + FirstEnterGameComponent::kSkipName));
        ASSERT_EQ(battles.quests.size(), 1u);
        EXPECT_EQ(battles.quests[0], 9999u);
        // 10108, the header only, awaiting no reply.
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(sender.sent[0].size(), 6u);
        EXPECT_EQ(sender.sent[0][0] | sender.sent[0][1] << 8, 10108);
        EXPECT_EQ(sender.journal, (std::vector<std::string>{"send", "reduce"}));
        // The tutorial hero is the whole line-up.
        const std::vector<HeroCard*> lineUp = MainCharacter::getInstance()->getBattleCardsData();
        ASSERT_EQ(lineUp.size(), 1u);
        EXPECT_EQ(lineUp[0]->info.qwthisid(), kTutorialHero);
        EXPECT_EQ(lineUp[0]->info.dwbaseid(), 9003u);
        // The opening's end (3.0 s) starts nothing more; the screen is gone.
        runSeconds(3.5f);
        EXPECT_EQ(battles.quests.size(), 1u);
        EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kEnter), nullptr);
    }
}

TEST_F(FirstBattleTest, TheOpeningsEndStartsTheTutorialBattle) {
    UIManager::sharedDirector()->show(kEnter, 0, nullptr, false);
    runSeconds(2.5f);
    EXPECT_TRUE(battles.quests.empty());
    runSeconds(1.0f);
    ASSERT_EQ(battles.quests.size(), 1u);
    EXPECT_EQ(battles.quests[0], 9999u);
    runFrames(30);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kEnter), nullptr);
}

TEST_F(FirstBattleTest, TheFirstExitPointsByLayoutKindAndIgnoresTouchesOutsideStepTwo) {
    struct Case {
        int height;
        float handY;
    } cases[] = {{960, 180}, {1136, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "640x" << c.height);
        useLayout(c.height);
        UIManager::sharedDirector()->show(kExit, 0, nullptr, false);
        runFrames(2);
        FirstExitBattleComponent* screen = exitScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getStep(), 1);
        // Step 1: a touch does nothing.
        screen->onTouchEndCompoment(nullptr, nullptr, nullptr);
        EXPECT_EQ(screen->getStep(), 1);
        EXPECT_FALSE(shown("ui_3to1"));
        EXPECT_EQ(screen->getHand(), nullptr);

        // The closing animation's end (1.0 s): the hand, step 2.
        runSeconds(1.2f);
        ASSERT_EQ(screen->getStep(), 2);
        ASSERT_NE(screen->getHand(), nullptr);
        EXPECT_FLOAT_EQ(screen->getHand()->getPosition().x, 320);
        EXPECT_FLOAT_EQ(screen->getHand()->getPosition().y, c.handY);
        screenshot("battleflow_firstexit_640x" + std::to_string(c.height) + ".png");

        // A touch anywhere: the role creation, the hand gone, step 3.
        ASSERT_TRUE(tap(std::string(kExit) + "/" + FirstExitBattleComponent::kTouchName));
        EXPECT_EQ(screen->getStep(), 3);
        EXPECT_EQ(screen->getHand(), nullptr);
        runFrames(30);
        EXPECT_TRUE(shown("ui_3to1"));
        // Step 3: touches do nothing until the second visit.
        screen->onTouchEndCompoment(nullptr, nullptr, nullptr);
        EXPECT_EQ(screen->getStep(), 3);

        UIManager::sharedDirector()->hide(kExit);
        UIManager::sharedDirector()->remove("ui_3to1");
        runFrames(30);
        EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kExit), nullptr);
    }
}

TEST_F(FirstBattleTest, TheSecondVisitFliesTheNameAndEntersTheMainScene) {
    MainCharacter::getInstance()->getBaseInfo().name = "Wren";
    UIManager::sharedDirector()->show(kExit, 0, nullptr, false);
    runSeconds(1.2f);
    FirstExitBattleComponent* screen = exitScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap(std::string(kExit) + "/" + FirstExitBattleComponent::kTouchName));
    ASSERT_EQ(screen->getStep(), 3);
    // The login handler shows it again once the role exists, through the installed hooks,
    // recorded as the current screen.
    UiHooks::get().hide("ui_3to1");
    UiHooks::get().showRecorded(kExit, 0, nullptr);
    runFrames(2);
    ASSERT_EQ(exitScreen(), screen);
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), kExit);
    engine::LabelTTF* label = screen->getNameLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Wren");
    EXPECT_FLOAT_EQ(label->getFontSize(), 35);
    EXPECT_FLOAT_EQ(label->getPosition().y, -80);
    EXPECT_EQ(label->getColor().r, 255);
    EXPECT_EQ(label->getColor().g, 0);
    EXPECT_EQ(label->getColor().b, 0);
    // The label replaced the first child's own two children.
    ASSERT_NE(label->getParent(), nullptr);
    EXPECT_EQ(label->getParent()->getChildren().size(), 1u);
    screenshot("battleflow_firstexit_name_640x960.png");

    // The flight's end (1.0 s): the entrance, the name fading over 2.0 s, step 4.
    runSeconds(1.1f);
    ASSERT_EQ(screen->getStep(), 4);
    screen->onTouchEndCompoment(nullptr, nullptr, nullptr);
    EXPECT_EQ(screen->getStep(), 4);
    EXPECT_FALSE(shown("ui_3to1"));
    EXPECT_LT(label->getOpacity(), 255);
    // The entrance's end (1.0 s): the main scene.
    runSeconds(1.2f);
    EXPECT_TRUE(shown("ui_mainUI"));
    EXPECT_TRUE(shown("ui_playerInfo"));
    EXPECT_TRUE(shown("ui_mainbutton"));
    EXPECT_FALSE(shown(kExit));
}

// --- the advice, against the world's gateway ---

class FailHandleTest : public FirstBattleTest {
protected:
    bool waitFor(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    static UIComponentPara* mode(int value) {
        auto* block = new UIComponentPara;
        block->setIntParam(value);
        return block;
    }
    FailHandleComponent* advice() { return screenOf<FailHandleComponent>(kAdvice); }
};

TEST_F(FailHandleTest, ModeOneAsksOnceMoreAndTheNextTouchOpensTheHeroScreen) {
    GatewaySender::install(nullptr);
    logInToWorld();
    for (int height : {960, 1136}) {
        SCOPED_TRACE(testing::Message() << "640x" << height);
        UIManager::sharedDirector()->remove(kAdvice);
        runFrames(10);
        useLayout(height);
        showScreen(kAdvice, 101, mode(1));
        ASSERT_NE(advice(), nullptr);
        UI_failhandler* layout = advice()->getLayout();
        ASSERT_NE(layout, nullptr);
        EXPECT_TRUE(layout->getMc_box()->isVisible());
        EXPECT_FALSE(layout->getMc_hero()->isVisible());
        screenshot("battleflow_failhandle_640x" + std::to_string(height) + ".png");
    }

    const size_t asked = world->peers().recordsStartingWith("RECV gateway 10124 ").size();
    ASSERT_TRUE(tap("ui_failhandle/mc_touch"));
    // Mode 2 at once, the panels as they were.
    EXPECT_EQ(advice()->getMode(), 2);
    EXPECT_TRUE(advice()->getLayout()->getMc_box()->isVisible());
    EXPECT_FALSE(shown("ui_hero"));
    ASSERT_TRUE(waitFor([&] {
        return world->peers().recordsStartingWith("RECV gateway 10124 ").size() > asked;
    })) << world->peers().recordText();
    // 10124: the command id, the time stamp (zeroed here), kind 2 at 6, value 0 at 7.
    const std::string line = world->peers().recordsStartingWith("RECV gateway 10124 ").back();
    std::istringstream fields(line);
    std::string word, hex;
    for (int i = 0; i < 5 && fields >> word; ++i) hex = word;
    hex = hex.substr(0, 22);
    ASSERT_EQ(hex.size(), 22u) << line;
    hex.replace(4, 8, "00000000");
    EXPECT_EQ(hex,
              "8c27"
              "00000000"
              "02"
              "00000000");

    // The world's gateway answers with mode 2: the handler shows the hero panel.
    ASSERT_TRUE(waitFor([&] { return advice()->getLayout()->getMc_hero()->isVisible(); }))
        << world->peers().recordText();
    runFrames(30);
    ASSERT_TRUE(tap("ui_failhandle/mc_touch"));
    runFrames(30);
    EXPECT_FALSE(shown(kAdvice));
    EXPECT_TRUE(shown("ui_hero"));
    UICompoment* hero = UIManager::sharedDirector()->getUICompomentPtrByName("ui_hero");
    ASSERT_TRUE(hero && hero->getComponentParam());
    EXPECT_EQ(hero->getComponentParam()->getIntParam(), 1);
}

TEST_F(FailHandleTest, CloseHidesTheAdviceAndAShowingWithoutABlockKeepsTheMode) {
    showScreen(kAdvice, 101, mode(2));
    ASSERT_NE(advice(), nullptr);
    EXPECT_TRUE(advice()->getLayout()->getMc_hero()->isVisible());
    EXPECT_FALSE(advice()->getLayout()->getMc_box()->isVisible());
    ASSERT_TRUE(tap("ui_failhandle/btn_close"));
    runFrames(30);
    EXPECT_FALSE(shown(kAdvice));
    showScreen(kAdvice, 101, nullptr);
    EXPECT_EQ(advice()->getMode(), 2);
    // Another mode changes no panel.
    UIManager::sharedDirector()->hide(kAdvice);
    runFrames(30);
    showScreen(kAdvice, 101, mode(5));
    EXPECT_EQ(advice()->getMode(), 5);
    EXPECT_TRUE(advice()->getLayout()->getMc_hero()->isVisible());
}

}  // namespace
}  // namespace firstbattletest
