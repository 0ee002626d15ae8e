// The fixture of the screen framework's tests: a 640 x 960 window, a running scene with the
// screen manager on it, the widget timers driven by the frames, and a test screen class whose
// hooks write into a journal. Each test leaves the manager detached and the makers it
// registered removed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/touchdispatcher.h"
#include "nak2000/timers/nak_timermanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "ui/uicompoment.h"
#include "ui/uicompomentcreater.h"
#include "ui/uimanager.h"

namespace uitest {

// A screen whose every hook writes "<name>.<hook>" into the journal; widgets report as
// "<name>.<hook>:<widget>".
class JournalScreen : public UICompoment {
public:
    JournalScreen(std::string tag, std::vector<std::string>* journal)
        : tag_(std::move(tag)), journal_(journal) {}
    ~JournalScreen() override { note("deleted"); }

    void onShow() override { note("onShow"); }
    void onHide() override { note("onHide"); }
    void update() override {
        note("update");
        if (whenUpdated) whenUpdated();
    }
    KESRA_UI_OVERLOADS(UICompoment);
    void initUI() override { note("initUI"); }
    void addEvent() override { note("addEvent"); }
    void onDelayUpdate() override { note("onDelayUpdate"); }
    void onCreationComplete() override { note("onCreationComplete"); }
    void registerCallBackFunc(std::function<void()> callback) override {
        note(callback ? "callback" : "no callback");
        callback_ = std::move(callback);
    }
    void onClick(nak2000::NAK_UISprite* widget, engine::Touch*, engine::Event*) override {
        note("click:" + widget->getUIName());
    }
    void onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                               engine::Event*) override {
        note("began:" + widget->getUIName());
    }
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                             engine::Event*) override {
        note("ended:" + widget->getUIName());
    }
    void onTouchBeginCompoment(engine::Touch*, engine::Event*) override { note("touch1"); }

    // A button named `name` of 100 x 100 points with its lower-left corner at (x, y) in the
    // screen's space.
    nak2000::NAK_Button* addButton(const std::string& name, float x, float y) {
        auto* button = nak2000::NAK_Button::create();
        button->setUIName(name);
        button->setPreferredSize(engine::Size(100, 100));
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(x, y);
        addChild(button);
        return button;
    }

    std::function<void()> callback_;
    // Run at the end of each update (a screen that removes itself when refreshed).
    std::function<void()> whenUpdated;

private:
    void note(const std::string& what) { journal_->push_back(tag_ + "." + what); }
    std::string tag_;
    std::vector<std::string>* journal_;
};

class UiTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director()->setFrameSize(640, 960);
        director()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
        nak2000::NAK_TimerManager::initTimer(60);
        // The director's end() in the base fixture dropped the manager's schedule.
        nak2000::NAK_TimerManager::getInstance()->startTimer();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        UIManager::sharedDirector()->init(scene);
    }
    void TearDown() override {
        UIManager::sharedDirector()->detach();
        for (const std::string& name : registered_) UICompomentCreater::unregisterController(name);
        runFrames(10);
        EngineTest::TearDown();
    }

    // Makes the screen of that factory row a JournalScreen tagged `tag`.
    void registerScreen(const std::string& screenName, const std::string& tag,
                        std::function<void(JournalScreen*)> build = nullptr) {
        std::string className = UICompomentCreater::controllerClassOf(screenName);
        ASSERT_FALSE(className.empty()) << screenName;
        registered_.push_back(className);
        UICompomentCreater::registerController(className, [this, tag, build]() -> UICompoment* {
            auto* screen = new JournalScreen(tag, &journal);
            if (build) build(screen);
            return screen;
        });
    }
    void touch(int phase, float x, float y, int id = 1) {
        director()->getTouchDispatcher()->injectTouch(phase, id, x, y);
    }
    void tap(float x, float y) {
        touch(1, x, y);
        touch(2, x, y);
    }
    // The journal entries that start with `prefix`, and the journal emptied.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> journal;

private:
    std::vector<std::string> registered_;
};

}  // namespace uitest
