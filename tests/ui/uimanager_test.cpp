// Screens shown, hidden, refreshed and removed by name on their layers, with the factory's
// rows made of a test screen class; touches injected through the engine's touch dispatcher
// reach the screens through the screen layer, the alert layer taking every touch while it
// shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/touch.h"
#include "manager/player/maincharacter.h"
#include "ui/uicomponentpara.h"
#include "ui/uieffectscript.h"
#include "ui/uiobjectlayer.h"
#include "ui_fixture.h"

namespace {

using uitest::JournalScreen;
using uitest::UiTest;
using Journal = std::vector<std::string>;

// True when one entry equals the text exactly. It serves the checks where other entries may stand
// beside the wanted one; the rest compare the whole journal, order included.
bool contains(const Journal& journal, const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

// The two shows differ in what they journal: the first runs creation, initUI and addEvent before
// the handover, the second starts at the handover and keeps the same object. Each take() empties
// the journal, so every comparison covers only what happened since the one before.
TEST_F(UiTest, FirstShowBuildsTheScreenAndEveryShowHandsOverBlockAndRefreshes) {
    registerScreen("ui_mail", "mail");
    auto* manager = UIManager::sharedDirector();
    manager->show("ui_mail", 5, nullptr, true);
    EXPECT_EQ(take(), (Journal{"mail.onCreationComplete", "mail.initUI", "mail.addEvent",
                               "mail.no callback", "mail.onShow", "mail.update"}));
    UICompoment* screen = manager->getUICompomentPtrByName("ui_mail");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getUIName(), "ui_mail");
    EXPECT_EQ(screen->getParent(), manager->getLayer()->getComponentNode());
    // "ui_mail" drops in with its effect script, whose show effect cancels the delayed refresh.
    ASSERT_NE(screen->getEffectScript(), nullptr);
    EXPECT_STREQ(screen->getEffectScript()->getClassName(), "MailComponentEffect");
    // Sixty frames are one second, far beyond the two frames after which a screen without an
    // effect has had its onDelayUpdate, so a refresh that was merely late would still be caught.
    runFrames(60);
    EXPECT_FALSE(contains(take(), "mail.onDelayUpdate"));

    auto* block = new UIComponentPara;
    block->setIntParam(7);
    // The second show changes the order from 5 to 9 and replaces the missing block with this one,
    // which the screen then holds by the same pointer. The journal still says "no callback",
    // because that entry is about the callback and not the block.
    manager->show("ui_mail", 9, block, true);
    EXPECT_EQ(take(), (Journal{"mail.no callback", "mail.onShow", "mail.update"}));
    EXPECT_EQ(manager->getUICompomentPtrByName("ui_mail"), screen);
    EXPECT_EQ(screen->getComponentParam(), block);
    EXPECT_EQ(screen->getZOrder(), 9);
    EXPECT_EQ(manager->getCurrentComponentName(), "ui_mail");
    // Both shows passed true and were recorded, so the second moved "ui_mail" from current to
    // previous and made it current again. The list still holds one screen, since a repeated name
    // adds none.
    EXPECT_EQ(manager->getPreviousComponentName(), "ui_mail");
    EXPECT_EQ(manager->getComponents().size(), 1u);
}

TEST_F(UiTest, AScreenWithoutEffectGetsBothRefreshes) {
    registerScreen("ui_bag", "bag");
    UIManager::sharedDirector()->show("ui_bag", 0, nullptr, false);
    // Drops the entries of the show itself, so that the next comparison sees the delayed refresh
    // alone.
    take();
    runFrames(2);
    EXPECT_EQ(take(), (Journal{"bag.onDelayUpdate"}));
    UIManager::sharedDirector()->updateComponent("ui_bag");
    EXPECT_EQ(take(), (Journal{"bag.update"}));
    runFrames(2);
    EXPECT_EQ(take(), (Journal{"bag.onDelayUpdate"}));
    // Not recorded: the names stay empty.
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "");
}

TEST_F(UiTest, UnknownAndUnbuiltNamesShowNothing) {
    // The trailing space belongs to the registered name. Names are matched exactly, so the same
    // text without the space finds nothing in the loop below, while the full name shows the screen
    // afterwards.
    registerScreen("ui_gang_exchange ", "exchange");
    auto* manager = UIManager::sharedDirector();
    for (const char* name : {"ui_gang_exchange", "UI_BAG", "ui_bag", "nothing"}) {
        // Each pass hands over a new block and keeps no pointer to it: the manager has to release
        // it when no screen is built.
        manager->show(name, 0, new UIComponentPara, false);
        EXPECT_EQ(manager->getUICompomentPtrByName(name), nullptr) << name;
        EXPECT_FALSE(manager->isShow(name)) << name;
    }
    EXPECT_TRUE(manager->getComponents().empty());
    manager->show("ui_gang_exchange ", 0, nullptr, false);
    EXPECT_TRUE(manager->isShow("ui_gang_exchange "));
    // Hiding, refreshing and removing a name not in the list do nothing.
    manager->hide("ui_bag");
    manager->updateComponent("ui_bag");
    manager->remove("ui_bag");
    EXPECT_EQ(manager->getComponents().size(), 1u);
}

// A caller that asks every frame for a screen that does not exist logs it once, not each time.
TEST_F(UiTest, ANameThatIsNotFoundIsLoggedOnce) {
    auto* manager = UIManager::sharedDirector();
    // Capturing has to start before the first call, since the one expected line per name is
    // written during the first pass of the loop.
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 100; ++frame) {
        manager->showAlert("ui_loading_missing", 10000, nullptr, nullptr);
        manager->show("ui_other_missing", 0, nullptr, false);
    }
    std::string log = testing::internal::GetCapturedStderr();
    for (const char* name : {"ui_loading_missing", "ui_other_missing"}) {
        std::string line = std::string("UIManager::showUI]") + name + " is not found.";
        std::string::size_type first = log.find(line);
        EXPECT_NE(first, std::string::npos) << log;
        // Searching again from one past the first hit finds any repeat. If the first search
        // failed, npos + 1 wraps to 0 and this search fails too, so only the check above reports
        // the missing line.
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << name;
    }
}

// A block handed over for a screen that cannot be built is released, not lost.
TEST_F(UiTest, ABlockForAScreenThatIsNotBuiltIsReleased) {
    // Counts its destructions through a pointer to an int outside the block, so the count can
    // still be read once the block is gone.
    struct CountedPara : UIComponentPara {
        explicit CountedPara(int* deaths) : deaths_(deaths) {}
        ~CountedPara() override { ++*deaths_; }
        int* deaths_;
    };
    int deaths = 0;
    UIManager::sharedDirector()->show("ui_bag", 0, new CountedPara(&deaths), false);
    EXPECT_EQ(deaths, 1);
    UIManager::sharedDirector()->detach();
    // The same rule for showAlert, called after detach(). The counter runs on from 1, so 2 means
    // this block was released exactly once as well.
    UIManager::sharedDirector()->showAlert("ui_bag", 0, new CountedPara(&deaths), nullptr);
    EXPECT_EQ(deaths, 2);
}

TEST_F(UiTest, HideRunsTheHideEffectOnceAndKeepsTheScreen) {
    registerScreen("ui_settings", "settings");  // CommonSmallComponentEffect
    auto* manager = UIManager::sharedDirector();
    manager->show("ui_settings", 0, nullptr, false);
    UICompoment* screen = manager->getUICompomentPtrByName("ui_settings");
    // The show effect starts at scale 0.6 and reaches 1.0 after 0.1 s, which is 6 frames at 60 per
    // second.
    EXPECT_FLOAT_EQ(screen->getScale(), 0.6f);
    runFrames(6);  // 0.1 s
    EXPECT_FLOAT_EQ(screen->getScale(), 1.0f);
    take();
    manager->hide("ui_settings");
    EXPECT_TRUE(screen->isVisible());
    // Touches stop at once, while the screen stays visible until its effect has run. The scale
    // gets to 0.1 after 9 frames, and the screen disappears on the frame after that.
    EXPECT_FALSE(screen->isAcceptTouch());
    runFrames(9);  // 0.15 s
    EXPECT_FLOAT_EQ(screen->getScale(), 0.1f);
    runFrames(1);
    EXPECT_FALSE(screen->isVisible());
    // This hide meets a screen that is already hidden. The ten frames give a second effect time to
    // show up, yet the journal holds a single onHide for both calls.
    manager->hide("ui_settings");
    runFrames(10);
    EXPECT_EQ(take(), (Journal{"settings.onHide"}));
    EXPECT_FALSE(manager->isShow("ui_settings"));
    EXPECT_EQ(manager->getUICompomentPtrByName("ui_settings"), screen);
}

TEST_F(UiTest, LoadingStaysWhilePaymentFinishes) {
    registerScreen("ui_loading", "loading");
    auto* manager = UIManager::sharedDirector();
    manager->showAlert("ui_loading", 10000, nullptr, [] {});
    EXPECT_TRUE(contains(take(), "loading.callback"));
    EXPECT_EQ(manager->getUICompomentPtrByName("ui_loading")->getParent(),
              manager->getLayer()->getAlertNode());
    // With a pay result of 1 the hide of "ui_loading" is refused and the screen stays. Once the
    // result is back to 0 the same call hides it at once, with no frames run in between.
    MainCharacter::getInstance()->setPayResult(1);
    manager->hide("ui_loading");
    EXPECT_TRUE(manager->isShow("ui_loading"));
    MainCharacter::getInstance()->setPayResult(0);
    manager->hide("ui_loading");
    EXPECT_FALSE(manager->isShow("ui_loading"));
}

// No frames run between the calls and the checks, so each onHide has to come within the call
// itself. "ui_settings" is included because an ordinary hide would play its effect first.
TEST_F(UiTest, HideAllExceptAndHideAllUseNoEffects) {
    registerScreen("ui_mainbutton", "button");
    registerScreen("ui_settings", "settings");
    registerScreen("ui_chat", "chat");
    auto* manager = UIManager::sharedDirector();
    for (const char* name : {"ui_mainbutton", "ui_settings", "ui_chat"}) {
        manager->show(name, 0, nullptr, false);
    }
    take();
    manager->hideAllExcept("ui_mainbutton");
    EXPECT_EQ(take(), (Journal{"settings.onHide", "chat.onHide"}));
    EXPECT_TRUE(manager->isShow("ui_mainbutton"));
    manager->hideAllComponent();
    // Only the button reports here: the other two were hidden by the call before, and a hidden
    // screen gets no second onHide.
    EXPECT_EQ(take(), (Journal{"button.onHide"}));
}

TEST_F(UiTest, RemoveFreesTheNameAndReleasesTheScreenFourTicksLater) {
    registerScreen("ui_settings", "settings");
    auto* manager = UIManager::sharedDirector();
    manager->show("ui_settings", 0, nullptr, false);
    UICompoment* first = manager->getUICompomentPtrByName("ui_settings");
    UIEffectScript* firstScript = first->getEffectScript();
    take();
    manager->remove("ui_settings");
    EXPECT_EQ(take(), (Journal{"settings.onHide"}));
    EXPECT_EQ(manager->getUICompomentPtrByName("ui_settings"), nullptr);
    // The removed screen can still be read through the old pointer because its release is delayed.
    // After the fifth frame below, the pointer must not be used.
    EXPECT_EQ(first->getParent(), nullptr);
    // The widget timers tick once per frame; the fifth tick fires an interval of four.
    runFrames(4);
    EXPECT_TRUE(take().empty());
    runFrames(1);
    EXPECT_EQ(take(), (Journal{"settings.deleted"}));

    manager->show("ui_settings", 0, nullptr, false);
    UICompoment* second = manager->getUICompomentPtrByName("ui_settings");
    ASSERT_NE(second, nullptr);
    // The creation entry is what proves a new screen. Comparing addresses would not, since the new
    // object may be given the memory of the freed one.
    EXPECT_TRUE(contains(take(), "settings.onCreationComplete"));
    EXPECT_NE(second->getEffectScript(), nullptr);
    (void)firstScript;

    manager->removeAll();
    EXPECT_TRUE(manager->getComponents().empty());
    runFrames(6);
    // Unlike remove, removeAll journals no onHide, so the deletion is the only entry. Six frames
    // cover the five ticks it needs.
    EXPECT_EQ(take(), (Journal{"settings.deleted"}));
}

// A screen that removes itself while it is being shown (its refresh finds it has nothing to
// show) starts neither its delayed refresh nor its show effect: nothing then keeps it alive
// past its release, and the next screen of the name is a new one.
TEST_F(UiTest, AScreenThatRemovesItselfWhileShownIsReleasedFourTicksLater) {
    for (const char* name : {"ui_bag", "ui_settings"}) {  // without and with a show effect
        registerScreen(name, "gone", [name](JournalScreen* screen) {
            // Runs inside the manager's own show call, at the update step, so the screen leaves
            // the list while show is still working on it.
            screen->whenUpdated = [name] { UIManager::sharedDirector()->remove(name); };
        });
        auto* manager = UIManager::sharedDirector();
        manager->show(name, 0, nullptr, false);
        EXPECT_EQ(take(),
                  (Journal{"gone.onCreationComplete", "gone.initUI", "gone.addEvent",
                           "gone.no callback", "gone.onShow", "gone.update", "gone.onHide"}))
            << name;
        EXPECT_EQ(manager->getUICompomentPtrByName(name), nullptr);
        runFrames(5);
        // A delayed refresh that had been started would appear here before the deletion, and a
        // reference kept by an effect would hold the deletion back.
        EXPECT_EQ(take(), (Journal{"gone.deleted"})) << name;
    }
}

TEST_F(UiTest, TouchesReachTheTopmostScreenAndFallThroughToTheModuleLayer) {
    registerScreen("ui_mainbutton", "lower",
                   [](JournalScreen* s) { s->addButton("btn_low", 0, 0); });
    registerScreen("ui_bag", "upper", [](JournalScreen* s) { s->addButton("btn_up", 0, 0); });
    auto* manager = UIManager::sharedDirector();
    manager->show("ui_mainbutton", 0, nullptr, false);
    // Both buttons lie at the same place, so order 1 against 0 alone decides which screen gets the
    // tap at (50, 50).
    manager->show("ui_bag", 1, nullptr, false);
    auto* battle = new JournalScreen("battle", &journal);
    battle->addButton("btn_battle", 300, 300);
    battle->setAcceptTouch(true);
    battle->show();
    manager->showModule(battle, 0);
    // Gives up the reference from new. From here the module layer keeps the screen alive, so the
    // pointer is good only until removeModule at the end.
    battle->release();
    take();

    tap(50, 50);
    // The upper screen handled the touch, so the lower one was not even asked: it has no touch1
    // entry.
    EXPECT_EQ(take(), (Journal{"upper.touch1", "upper.began:btn_up", "upper.ended:btn_up",
                               "upper.click:btn_up"}));
    // Outside every screen button: both screens are asked, then the module layer.
    tap(350, 350);
    Journal journal2 = take();
    EXPECT_TRUE(contains(journal2, "upper.touch1"));
    EXPECT_TRUE(contains(journal2, "lower.touch1"));
    EXPECT_TRUE(contains(journal2, "battle.click:btn_battle"));
    // A hidden screen takes no touch: the one below gets it.
    manager->hideAllExcept("ui_mainbutton");
    take();
    tap(50, 50);
    EXPECT_EQ(take(), (Journal{"lower.touch1", "lower.began:btn_low", "lower.ended:btn_low",
                               "lower.click:btn_low"}));
    manager->removeModule(battle);
}

TEST_F(UiTest, AnAlertTakesEveryTouchWhileItShows) {
    registerScreen("ui_bag", "screen", [](JournalScreen* s) { s->addButton("btn_bag", 0, 0); });
    registerScreen("ui_choisebox", "alert",
                   [](JournalScreen* s) { s->addButton("btn_ok", 500, 800); });
    auto* manager = UIManager::sharedDirector();
    manager->show("ui_bag", 0, nullptr, false);
    manager->showAlert("ui_choisebox", 1000, nullptr, nullptr);
    take();
    tap(50, 50);  // outside the alert's button, on the screen's
    // The alert is asked and finds no widget under the finger, but the touch ends there: nothing
    // from "ui_bag" is journalled, although its button lies at that point.
    EXPECT_EQ(take(), (Journal{"alert.touch1"}));
    manager->hide("ui_choisebox");
    // Leaves time for a hide effect to finish, so that the second tap comes when the alert no
    // longer shows.
    runFrames(20);
    take();
    tap(50, 50);
    EXPECT_TRUE(contains(take(), "screen.click:btn_bag"));
}

TEST_F(UiTest, GuideOverlayPassesTouchesToTheScreensBelowIt) {
    registerScreen("ui_mainbutton", "lower",
                   [](JournalScreen* s) { s->addButton("btn_low", 0, 0); });
    registerScreen("ui_newPlayerGuide", "guide",
                   [](JournalScreen* s) { s->addButton("btn_guide", 0, 0); });
    auto* manager = UIManager::sharedDirector();
    manager->show("ui_mainbutton", 0, nullptr, false);
    manager->show("ui_newPlayerGuide", 5, nullptr, false);
    take();
    UICompoment* guide = manager->getUICompomentPtrByName("ui_newPlayerGuide");
    engine::Touch finger;
    finger.setTouchInfo(3, 50, 50);
    engine::Event began(engine::TouchPhase::Began);
    engine::Event ended(engine::TouchPhase::Ended);
    // The touch is handed on in the guide's name. The guide is above and has a button at the same
    // point, yet only the lower screen reports. Both phases go to the same finger at the same
    // place, because a click needs began and ended on one widget.
    manager->dispatchTouchBegan(guide, &finger, &began);
    manager->dispatchTouchEnded(guide, &finger, &ended);
    EXPECT_EQ(take(), (Journal{"lower.touch1", "lower.began:btn_low", "lower.ended:btn_low",
                               "lower.click:btn_low"}));
}

}  // namespace
