/*
 * Injects touches into a ControlButton in a running scene and checks what comes back: the events a
 * Listener records, the state derived from the flags, the zoom action, and the title and
 * background picked for a state. makeButton subscribes the fixture's listener to every event bit,
 * so the recorded list is the full sequence in sending order. Tests then either send touches by
 * point or set the flags directly. The last test builds its own button around a TTF title and has
 * nothing to check where the font is absent.
 */
#include "engine/ui/controlbutton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/scene.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/text/labelttf.h"
#include "engine_fixture.h"
#include "font_fixture.h"

namespace {

using engine::ControlButton;
using engine::ControlEvent;
using engine::ControlState;
using engine::Point;
using engine::Size;
using engine::TouchPhase;
namespace ControlEvents = engine::ControlEvents;
using enginetest::EngineTest;

// Writes the events a control sends it.
class Listener : public engine::Ref {
public:
    void onEvent(engine::Ref* sender, ControlEvent event) {
        // Both lists grow together, so the same index in each describes one event.
        senders.push_back(sender);
        events.push_back(event);
    }
    std::vector<engine::Ref*> senders;
    std::vector<ControlEvent> events;
};

class ControlButtonTest : public EngineTest {
protected:
    // A 100 x 40 button centred at (200, 300) in a running scene, listening for every event.
    ControlButton* makeButton() {
        auto* scene = engine::Scene::create();
        director()->runWithScene(scene);
        // Kept as a plain pointer in the fixture so that tests can ask whether this node or
        // another one is the background on show.
        background = engine::Node::create();
        ControlButton* button = ControlButton::create(background);
        button->setPreferredSize(Size(100, 40));
        button->setPosition(200, 300);
        // The mask ~0u has all bits set, so no event is filtered out before the exact comparisons.
        // The cast turns a Listener member pointer into the handler type of the base class, which
        // works only because the target really is a Listener.
        button->addTargetWithActionForControlEvents(
            &listener, static_cast<engine::SelControlHandler>(&Listener::onEvent), ~0u);
        scene->addChild(button);
        return button;
    }
    static void touch(TouchPhase phase, float x, float y) {
        // The touch number is 1 for every phase, so a Began and the Moved and Ended after it
        // belong to one finger.
        director()->getTouchDispatcher()->injectTouch(phase, 1, Point(x, y));
    }
    Listener listener;
    engine::Node* background = nullptr;
};

TEST_F(ControlButtonTest, TheFlagsGiveTheState) {
    ControlButton* button = makeButton();
    struct Case {
        bool enabled;
        bool selected;
        bool highlighted;
        ControlState state;
    };
    // The rows fix the precedence: disabled beats selected, and selected beats highlighted. With
    // all three flags on, the state is Selected; switching enabled off with the other two still on
    // gives Disabled.
    const Case cases[] = {
        {true, false, false, ControlState::Normal},
        {true, false, true, ControlState::Highlighted},
        {true, true, true, ControlState::Selected},
        {false, true, true, ControlState::Disabled},
        {false, false, false, ControlState::Disabled},
    };
    for (const Case& c : cases) {
        // One button serves all rows, so each row sets all three flags and nothing is left over
        // from the row before.
        button->setEnabled(c.enabled);
        button->setSelected(c.selected);
        button->setHighlighted(c.highlighted);
        EXPECT_EQ(button->getState(), c.state)
            << c.enabled << " " << c.selected << " " << c.highlighted;
    }
}

TEST_F(ControlButtonTest, ATapInsideSendsTouchDownAndTouchUpInside) {
    ControlButton* button = makeButton();
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    // A 100 x 40 button centred at (200, 300) covers 150..250 by 280..320, so this point is inside
    // but off centre.
    touch(TouchPhase::Began, 180, 310);
    EXPECT_TRUE(button->isPushed());
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getState(), ControlState::Highlighted);
    touch(TouchPhase::Moved, 185, 305);
    touch(TouchPhase::Ended, 185, 305);
    EXPECT_FALSE(button->isPushed());
    EXPECT_EQ(button->getState(), ControlState::Normal);
    // The move to (185, 305) never leaves the rectangle, so it counts as a drag inside, with no
    // enter or exit event.
    EXPECT_EQ(listener.events,
              (std::vector<ControlEvent>{ControlEvents::kTouchDown, ControlEvents::kTouchDragInside,
                                         ControlEvents::kTouchUpInside}));
    EXPECT_EQ(listener.senders[2], button);
}

TEST_F(ControlButtonTest, LeavingTheButtonEndsOutside) {
    makeButton();
    touch(TouchPhase::Began, 200, 300);
    // The right edge is at x = 250, so 400 is outside. The first move across the edge is an exit,
    // and only the next one, at 410, is a drag outside.
    touch(TouchPhase::Moved, 400, 300);
    touch(TouchPhase::Moved, 410, 300);
    touch(TouchPhase::Moved, 200, 300);
    touch(TouchPhase::Moved, 400, 300);
    touch(TouchPhase::Ended, 400, 300);
    // Six touches give six events. Crossing the edge replaces the plain drag event for that move,
    // and the release is judged by where the finger is then, not by where it began.
    EXPECT_EQ(listener.events, (std::vector<ControlEvent>{
                                   ControlEvents::kTouchDown, ControlEvents::kTouchDragExit,
                                   ControlEvents::kTouchDragOutside, ControlEvents::kTouchDragEnter,
                                   ControlEvents::kTouchDragExit, ControlEvents::kTouchUpOutside}));
}

TEST_F(ControlButtonTest, ADisabledOrHiddenButtonTakesNoTouch) {
    ControlButton* button = makeButton();
    button->setEnabled(false);
    touch(TouchPhase::Began, 200, 300);
    touch(TouchPhase::Ended, 200, 300);
    button->setEnabled(true);
    // Here the scene is hidden, not the button, whose own visible flag stays on. The button has to
    // take its ancestors into account to refuse the touch.
    button->getParent()->setVisible(false);
    touch(TouchPhase::Began, 200, 300);
    touch(TouchPhase::Ended, 200, 300);
    touch(TouchPhase::Began, 20, 30);
    touch(TouchPhase::Ended, 20, 30);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(ControlButtonTest, ZoomsWhileHeldWithItsTaggedAction) {
    ControlButton* button = makeButton();
    touch(TouchPhase::Began, 200, 300);
    // As an unsigned number the tag is above the largest 32-bit int, so the cast yields a negative
    // int. The lookup must use the same signed value as the button.
    engine::Action* zoom = button->getActionByTag(static_cast<int>(0xCCCB0001u));
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->isClassNamed("ScaleTo"));
    // The zoom has to be finished within five frames, both growing here and shrinking after the
    // release.
    runFrames(5);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    touch(TouchPhase::Ended, 200, 300);
    runFrames(5);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    // A selected button does not grow; without zoom on touch nothing runs.
    button->setSelected(true);
    // Highlighting a selected button leaves its state at Selected, which does not start the
    // growth.
    button->setHighlighted(true);
    runFrames(5);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    button->setSelected(false);
    button->setZoomOnTouchDown(false);
    button->setHighlighted(true);
    EXPECT_EQ(button->getActionByTag(ControlButton::kZoomActionTag), nullptr);
}

TEST_F(ControlButtonTest, StatesFallBackToNormalsTitleColourAndBackground) {
    ControlButton* button = makeButton();
    button->setTitleForState("go", ControlState::Normal);
    button->setTitleColorForState(engine::Color3B(1, 2, 3), ControlState::Normal);
    // Normal and Highlighted now have their own colours, while the title exists for Normal only.
    // Asking for Disabled's colour or Highlighted's title therefore has to fall back to Normal.
    button->setTitleColorForState(engine::Color3B(0, 255, 0), ControlState::Highlighted);
    EXPECT_EQ(button->getTitleForState(ControlState::Highlighted), "go");
    EXPECT_EQ(button->getTitleColorForState(ControlState::Disabled), engine::Color3B(1, 2, 3));
    EXPECT_EQ(button->getTitleColorForState(ControlState::Highlighted), engine::Color3B(0, 255, 0));

    engine::Node* pressed = engine::Node::create();
    // Registering a background for a state that is not current must not swap the one on show; the
    // new node is hidden until its state comes up.
    button->setBackgroundSpriteForState(pressed, ControlState::Highlighted);
    EXPECT_EQ(button->getBackgroundSprite(), background);
    EXPECT_TRUE(background->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    button->setHighlighted(true);
    EXPECT_EQ(button->getBackgroundSprite(), pressed);
    EXPECT_FALSE(background->isVisible());
    // The node was created without a size, so 100 x 40 shows that the button stretches its
    // backgrounds to its preferred size.
    EXPECT_EQ(pressed->getContentSize(), Size(100, 40));
    // The highlight flag is still on, but Disabled wins and has no background of its own, so
    // Normal's returns.
    button->setEnabled(false);
    EXPECT_EQ(button->getBackgroundSprite(), background);
}

TEST_F(ControlButtonTest, ATargetMayRemoveItselfWhileTold) {
    ControlButton* button = makeButton();
    // Removes itself from the button's targets inside the very call the button makes to it, so the
    // target list changes while the button is sending. The null handler with a full mask is meant
    // to match this target whatever it registered.
    class Once : public engine::Ref {
    public:
        explicit Once(ControlButton* button) : button_(button) {}
        void onUp(engine::Ref*, ControlEvent) {
            ++calls;
            button_->removeTargetWithActionForControlEvents(this, nullptr, ~0u);
        }
        int calls = 0;

    private:
        ControlButton* button_;
    };
    Once once(button);
    button->addTargetWithActionForControlEvents(
        &once, static_cast<engine::SelControlHandler>(&Once::onUp), ControlEvents::kTouchUpInside);
    // The second tap shows that the removal lasted: Once still counts one call.
    for (int i = 0; i < 2; ++i) {
        touch(TouchPhase::Began, 200, 300);
        touch(TouchPhase::Ended, 200, 300);
    }
    EXPECT_EQ(once.calls, 1);
    // Two taps give a touch down and a touch up inside each. The count of four also shows that the
    // other target missed nothing when its neighbour left.
    EXPECT_EQ(listener.events.size(), 4u);
}

TEST_F(ControlButtonTest, ATTFTitleShowsEachStatesTextColourAndSize) {
    if (!enginetest::haveCJKFont()) return;
    ControlButton* button = ControlButton::create("开始", enginetest::kCJKFont, 20);
    ASSERT_NE(button, nullptr);
    // The cast itself checks nothing, so the class name is asserted before the label is used as a
    // LabelTTF.
    auto* label = static_cast<engine::LabelTTF*>(button->getTitleLabel());
    ASSERT_TRUE(label->isClassNamed("LabelTTF"));
    // The label's text is the normal title; the button is the title plus its margins.
    EXPECT_EQ(button->getTitleForState(ControlState::Normal), "开始");
    // A copy of the size at 20 points, needed further down after the label has been resized.
    Size title = label->getContentSize();
    EXPECT_GT(title.width, 0);
    EXPECT_EQ(button->getContentSize(), Size(title.width + 2 * ControlButton::kMarginH,
                                             title.height + 2 * ControlButton::kMarginV));
    EXPECT_EQ(label->getPosition(),
              Point(button->getContentSize().width / 2, button->getContentSize().height / 2));

    button->setTitleForState("按下", ControlState::Highlighted);
    button->setTitleColorForState(engine::Color3B(0, 255, 0), ControlState::Highlighted);
    button->setTitleTTFSizeForState(30, ControlState::Highlighted);
    // One change of state must bring in the text, the colour and the size together. The title is
    // wider than the saved one.
    button->setHighlighted(true);
    EXPECT_EQ(label->getString(), "按下");
    EXPECT_EQ(label->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_FLOAT_EQ(label->getFontSize(), 30);
    EXPECT_GT(label->getContentSize().width, title.width);
    // Everything goes back to Normal's values. White is the colour a title has when none was set.
    button->setHighlighted(false);
    EXPECT_EQ(label->getString(), "开始");
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getColor(), engine::Color3B::kWhite);
    // A font that cannot be found gives a null button, so callers must test the result.
    EXPECT_EQ(ControlButton::create("x", "fonts/NoSuchFont.ttf", 20), nullptr);
}

}  // namespace
