// The fixture of the common blocks' tests: the screen rig (the game's wiring, the screen
// manager on a running scene, widget timers stepped by the frames, the sample layouts) with
// test controllers put under factory rows for the length of one test, either a screen of the
// test's own (borrowRow) or the screen framework's journalling test screen (journalRow). The
// screens' own controllers are registered again afterwards, so a row borrowed here is the
// real one for the tests that follow in the same program.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "screens/startup/screensstartup.h"
#include "support/screen_rig.h"
#include "ui/ui_fixture.h"
#include "ui/uicompomentcreater.h"

namespace commontest {

class BlockTest : public screenstest::ScreenRig {
protected:
    void TearDown() override {
        for (const std::string& name : borrowed_) UICompomentCreater::unregisterController(name);
        registerScreenControllers(true);
        ScreenRig::TearDown();
    }

    // The screen of that factory row is built by `maker` during this test.
    void borrowRow(const std::string& screenName, std::function<UICompoment*()> maker) {
        const std::string className = UICompomentCreater::controllerClassOf(screenName);
        ASSERT_FALSE(className.empty()) << screenName;
        borrowed_.push_back(className);
        UICompomentCreater::registerController(className, std::move(maker));
    }
    // The screen of that factory row writes "<tag>.<hook>" into `journal` during this test.
    void journalRow(const std::string& screenName, const std::string& tag) {
        borrowRow(screenName, [this, tag] { return new uitest::JournalScreen(tag, &journal); });
    }
    // The journal, emptied.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }

    // One phase (1 began, 2 ended, 3 moved) of a finger at a point of the design space,
    // through the engine's touch dispatcher.
    void touch(int phase, float x, float y) {
        engine::Director::getInstance()->getTouchDispatcher()->injectTouch(phase, 1, x, y);
    }
    void tapAt(float x, float y) {
        touch(1, x, y);
        touch(2, x, y);
        runFrames(1);
    }

    std::vector<std::string> journal;

private:
    std::vector<std::string> borrowed_;
};

}  // namespace commontest
