/*
 * Runs engine actions frame by frame on a node in a live scene and checks the values, the frame
 * counts and the lifetimes that result. An action is attached with runAction, advances as the
 * fixture runs frames, and drops off the node when its time is up. At the default step sixty
 * frames make one second, so a duration of 0.3 takes 18 frames. Several tests also count node
 * destructions, because actions, callbacks, the scene and the test all hold references that must
 * be let go in the right order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/actionmanager.h"
#include "engine/actions/bezierto.h"
#include "engine/actions/callfunc.h"
#include "engine/actions/delaytime.h"
#include "engine/actions/easeaction.h"
#include "engine/actions/fadein.h"
#include "engine/actions/fadeout.h"
#include "engine/actions/moveby.h"
#include "engine/actions/moveto.h"
#include "engine/actions/removeself.h"
#include "engine/actions/repeat.h"
#include "engine/actions/repeatforever.h"
#include "engine/actions/rotateby.h"
#include "engine/actions/scaleby.h"
#include "engine/actions/scaleto.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/actions/tintto.h"
#include "engine/scene/colornode.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine_fixture.h"

namespace {

constexpr double pi = 3.14159265358979323846;

using engine::Action;
using engine::ColorNode;
using engine::EaseAction;
using engine::Node;
using engine::Point;
using enginetest::Counted;
using enginetest::EngineTest;

// Gives each test a running scene with one child node. The node has to be in the running scene,
// since actions on a node that is not running do not advance.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        node = ColorNode::create();
        scene->addChild(node);
    }
    // Runs frames until the node has no action left; answers how many it took.
    int runUntilIdle(int limit = 1000) {
        // The limit keeps an endless action from hanging the test: the loop then gives up and
        // returns the limit, which no expected frame count equals.
        int frames = 0;
        while (node->numberOfRunningActions() > 0 && frames < limit) {
            runFrames(1);
            ++frames;
        }
        return frames;
    }
    // Both pointers are borrowed: the fixture neither retains nor releases them, and the node
    // lives as a child of the scene.
    engine::Scene* scene = nullptr;
    ColorNode* node = nullptr;
};

TEST_F(ActionTest, ActionsEndAtExactlyTheirEndValues) {
    // Odd durations and values on purpose: the last frame must not leave rounding behind.
    node->setPosition(0.3f, 0.2f);
    // Absolute targets are compared with the very floats passed in. For relative actions, the
    // expected value is the start plus or times the argument in one float operation, so summing up
    // small steps each frame would not pass.
    node->runAction(engine::MoveTo::create(0.3f, Point(0.1f, 0.7f)));
    EXPECT_EQ(runUntilIdle(), 18);
    EXPECT_EQ(node->getPosition(), Point(0.1f, 0.7f));

    node->runAction(engine::MoveBy::create(0.35f, Point(-3.3f, 1.1f)));
    runUntilIdle();
    EXPECT_EQ(node->getPosition(), Point(0.1f + -3.3f, 0.7f + 1.1f));

    node->setScale(0.2f);
    node->runAction(engine::ScaleTo::create(0.3f, 1.33f));
    runUntilIdle();
    EXPECT_EQ(node->getScaleX(), 1.33f);
    EXPECT_EQ(node->getScaleY(), 1.33f);

    // Scales relative to the current 1.33, with separate factors for x and y.
    node->runAction(engine::ScaleBy::create(0.3f, 0.7f, 3));
    runUntilIdle();
    EXPECT_EQ(node->getScaleX(), 1.33f * 0.7f);
    EXPECT_EQ(node->getScaleY(), 1.33f * 3);

    node->setRotation(10);
    node->runAction(engine::RotateBy::create(0.7f, 360));
    runUntilIdle();
    // 10 plus 360 stays 370; the angle is not wrapped back to 10.
    EXPECT_EQ(node->getRotation(), 370);

    node->runAction(engine::TintTo::create(0.25f, 255, 0, 7));
    runUntilIdle();
    EXPECT_EQ(node->getColor(), engine::Color3B(255, 0, 7));

    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(1));
    EXPECT_EQ(runUntilIdle(), 60);
    EXPECT_EQ(node->getOpacity(), 255);
    node->runAction(engine::FadeOut::create(2));
    runUntilIdle();
    EXPECT_EQ(node->getOpacity(), 0);

    // The last point is where the curve ends; the two before it only bend the path.
    node->runAction(engine::BezierTo::create(1, Point(0, 300), Point(200, 300), Point(0.3f, 7.9f)));
    runUntilIdle();
    EXPECT_EQ(node->getPosition(), Point(0.3f, 7.9f));

    // This curve goes past its target and swings back before the end, so the exact final position
    // shows that the last frame lands on the target itself.
    node->runAction(EaseAction::createElasticOut(engine::MoveTo::create(0.6f, Point(540, 3))));
    runUntilIdle();
    EXPECT_EQ(node->getPosition(), Point(540, 3));
}

TEST_F(ActionTest, AnActionTakesItsFirstStepInTheNextFrameAndEndsOnTime) {
    node->runAction(engine::MoveBy::create(0.1f, Point(60, 0)));
    EXPECT_EQ(node->getPositionX(), 0);
    // The move lasts six frames at 10 units each, so five frames give about 50. Between frames a
    // tolerance is needed; the end value is exact.
    runFrames(5);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    runFrames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionTest, EasingCurvesAtSamplePoints) {
    // The parameter means different things by curve: the exponent for In, so that 0.5 at rate 5
    // gives 0.03125, and the period for ElasticOut, whose reference shifts by a quarter of it,
    // 0.075.
    struct Case {
        const char* name;
        EaseAction::Curve curve;
        float parameter;
        double (*reference)(double t);
    } cases[] = {
        {"sine in", EaseAction::Curve::SineIn, 1,
         [](double t) { return 1 - std::cos(t * pi / 2); }},
        {"sine out", EaseAction::Curve::SineOut, 1, [](double t) { return std::sin(t * pi / 2); }},
        {"sine in-out", EaseAction::Curve::SineInOut, 1,
         [](double t) { return (1 - std::cos(pi * t)) / 2; }},
        {"exponential in", EaseAction::Curve::ExponentialIn, 1,
         [](double t) { return std::pow(2, 10 * (t - 1)); }},
        {"exponential out", EaseAction::Curve::ExponentialOut, 1,
         [](double t) { return 1 - std::pow(2, -10 * t); }},
        {"exponential in-out", EaseAction::Curve::ExponentialInOut, 1,
         [](double t) {
             // The halves meet at 0.5, where the second one gives 1 - 1/2 = 0.5.
             return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : 1 - std::pow(2, 10 - 20 * t) / 2;
         }},
        {"elastic out", EaseAction::Curve::ElasticOut, 0.3f,
         [](double t) { return std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * pi / 0.3) + 1; }},
        {"in, rate 5", EaseAction::Curve::In, 5, [](double t) { return std::pow(t, 5); }},
    };
    for (const Case& c : cases) {
        // The ends are compared exactly because the plain formulas miss them: the exponential-in
        // reference at 0 gives 2 to the power -10, about 0.00098, and the elastic one at 1 gives
        // about 1.0005. An action relying on those would not start or stop at its true values.
        EXPECT_EQ(EaseAction::ease(c.curve, 0, c.parameter), 0) << c.name;
        EXPECT_EQ(EaseAction::ease(c.curve, 1, c.parameter), 1) << c.name;
        for (double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
            EXPECT_NEAR(EaseAction::ease(c.curve, static_cast<float>(t), c.parameter),
                        c.reference(t), 1e-5)
                << c.name << " at " << t;
        }
    }
}

TEST_F(ActionTest, AnEasedMoveFollowsItsCurve) {
    node->runAction(
        EaseAction::create(engine::MoveBy::create(1, Point(0, 100)), EaseAction::Curve::SineOut));
    // 15 of 60 frames is a progress of 0.25, which this curve turns into sin(22.5 degrees), about
    // 0.383, so the node is near 38.3 and not at 25.
    runFrames(15);
    EXPECT_NEAR(node->getPositionY(), 100 * std::sin(0.25 * M_PI / 2), 1e-3);
    runFrames(45);
    EXPECT_EQ(node->getPositionY(), 100);
}

// Handlers that the actions call back.
struct Recorder : engine::Ref {
    // Reads the fixture's frame counter at the moment of the call, so a text such as "plain@6"
    // records when the callback fired as well as that it did.
    void plain() { calls.push_back("plain@" + std::to_string(*frame)); }
    void withNode(Node* node) { nodes.push_back(node); }
    void withData(Node* node, void* data) {
        // Adds to the same list as withNode, so a test that uses both handlers finds the node
        // there twice.
        nodes.push_back(node);
        datas.push_back(data);
    }
    void removeNode(Node* node) {
        node->removeFromParent();
        calls.push_back("removed");
    }
    // Points at a counter owned by the test and must be set before plain runs, which dereferences
    // it unchecked.
    int* frame = nullptr;
    std::vector<std::string> calls;
    std::vector<Node*> nodes;
    std::vector<void*> datas;
};

TEST_F(ActionTest, ASequenceWhoseCallbackRemovesItsNodeEndsThere) {
    int deaths = 0;
    auto* doomed = new Counted(&deaths);
    scene->addChild(doomed);
    // Gives up the test's own reference, leaving the scene as the owner, so that removal from the
    // scene can destroy the node.
    doomed->release();
    // The test keeps this reference until its last line, so the recorded calls can still be read
    // after the sequence that used the recorder is gone.
    auto* recorder = new Recorder;
    recorder->frame = &frame;
    doomed->runAction(engine::Sequence::create({
        engine::MoveBy::create(0.1f, Point(10, 0)),
        engine::CallFunc::create(recorder,
                                 static_cast<engine::SelCallFuncN>(&Recorder::removeNode)),
        engine::MoveBy::create(0.1f, Point(10, 0)),
        engine::CallFunc::create(recorder, static_cast<engine::SelCallFunc>(&Recorder::plain)),
    }));
    runFrames(6);
    // Removed with cleanup in frame 6; destroyed when the frame's manager pass let go of it.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"removed"}));
    // Long enough for the second move and the plain callback, had they survived; the list must
    // stay at one entry.
    runFrames(20);
    EXPECT_EQ(recorder->calls.size(), 1u);
    recorder->release();
}

TEST_F(ActionTest, RemoveSelfInASequence) {
    int deaths = 0;
    auto* doomed = new Counted(&deaths);
    scene->addChild(doomed);
    doomed->release();
    doomed->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.05f), engine::RemoveSelf::create()}));
    // The delay of 0.05 seconds is three frames. The node must outlive the second and be gone
    // after the third, with no extra frame for the removal.
    runFrames(2);
    EXPECT_EQ(deaths, 0);
    runFrames(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(ActionTest, CallbacksFireInOrderEvenWhenAFrameJumpsPastThem) {
    auto* recorder = new Recorder;
    recorder->frame = &frame;
    int data = 0;
    // Each cast picks the create overload by the handler's signature: no argument, the node, or
    // the node plus a data pointer.
    node->runAction(engine::Sequence::create({
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create(recorder, static_cast<engine::SelCallFunc>(&Recorder::plain)),
        engine::MoveBy::create(0.2f, Point(5, 0)),
        engine::CallFunc::create(recorder, static_cast<engine::SelCallFuncN>(&Recorder::withNode)),
        engine::CallFunc::create(recorder, static_cast<engine::SelCallFuncND>(&Recorder::withData),
                                 &data),
    }));
    // One frame of five seconds against a sequence of 0.3 seconds. Every step must still be
    // completed in order within that frame, so the move ends at 5 and all three callbacks fire in
    // frame 1.
    runFrames(1, 5.0f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"plain@1"}));
    EXPECT_EQ(recorder->nodes, (std::vector<Node*>{node, node}));
    EXPECT_EQ(recorder->datas, (std::vector<void*>{&data}));
    EXPECT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    recorder->release();
}

TEST_F(ActionTest, RepeatSpawnAndRepeatForever) {
    auto* recorder = new Recorder;
    recorder->frame = &frame;
    // Each round is a six-frame move with the callback in its last frame. Calls at 6, 12 and 18
    // show that no frame is lost between rounds, and 30 that each move starts where the previous
    // one ended.
    node->runAction(engine::Repeat::create(
        engine::Sequence::create(
            {engine::MoveBy::create(0.1f, Point(10, 0)),
             engine::CallFunc::create(recorder,
                                      static_cast<engine::SelCallFunc>(&Recorder::plain))}),
        3));
    EXPECT_EQ(runUntilIdle(), 18);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"plain@6", "plain@12", "plain@18"}));
    EXPECT_EQ(node->getPositionX(), 30);

    node->setScale(1);
    // A spawn lasts as long as its longest part. The move is done after 6 frames while the scaling
    // needs 12, so six more frames remain.
    node->runAction(engine::Spawn::create(
        {engine::MoveTo::create(0.1f, Point(0, 0)), engine::ScaleTo::create(0.2f, 3)}));
    runFrames(6);
    EXPECT_EQ(node->getPosition(), Point(0, 0));
    EXPECT_LT(node->getScale(), 3);
    EXPECT_EQ(runUntilIdle(), 6);
    EXPECT_EQ(node->getScale(), 3);

    node->setRotation(0);
    node->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 360)));
    // 75 frames are 1.25 seconds, or two and a half turns of half a second, which makes 900
    // degrees. A fixed number of frames is run because this action does not finish by itself.
    runFrames(75);
    EXPECT_NEAR(node->getRotation(), 360 * 2.5, 1e-2);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    recorder->release();
}

TEST_F(ActionTest, StopByTagCountAndLookUp) {
    Action* zoom = engine::ScaleTo::create(0.01f, 1.15f);
    // The value is too large for a signed int, so the cast turns it into a negative tag; lookup
    // must work with such tags as well.
    zoom->setTag(static_cast<int>(0xCCCB0001u));
    node->runAction(zoom);
    Action* other = node->runAction(engine::MoveBy::create(1, Point(1, 0)));
    other->setTag(3);
    Action* third = node->runAction(engine::DelayTime::create(1));
    third->setTag(3);
    EXPECT_EQ(node->numberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(static_cast<int>(0xCCCB0001u)), zoom);
    // Both actions with tag 3 go at once, which takes the count from three to one.
    node->stopActionByTag(3);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    node->stopAction(zoom);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

TEST_F(ActionTest, ReversesUndoTheirActions) {
    node->setPosition(5, 5);
    Action* out = engine::Sequence::create(
        {engine::MoveBy::create(0.1f, Point(10, 0)), engine::MoveBy::create(0.2f, Point(0, 20))});
    // Forward and back cancel out: x goes from 5 to 15 and returns, y from 5 to 25 and returns.
    node->runAction(engine::Sequence::create({out, out->reverse()}));
    runUntilIdle();
    EXPECT_EQ(node->getPosition(), Point(5, 5));
    // A move to a fixed point holds no distance that could be undone, so it answers null. The
    // elastic case wraps a move that can be reversed, so there the null comes from the curve.
    // Callers have to check, as a sequence refuses a null member.
    EXPECT_EQ(engine::MoveTo::create(1, Point())->reverse(), nullptr);
    EXPECT_EQ(EaseAction::createElasticOut(engine::MoveBy::create(1, Point()))->reverse(), nullptr);
}

TEST_F(ActionTest, ActionsFollowTheTimeScaleAndWaitWhileTheNodeIsNotRunning) {
    director()->getScheduler()->setTimeScale(2);
    node->runAction(engine::MoveBy::create(0.1f, Point(30, 0)));
    // At double speed 0.1 seconds of action time pass in 0.05 seconds, which is three frames.
    EXPECT_EQ(runUntilIdle(), 3);
    director()->getScheduler()->setTimeScale(1);

    ColorNode* loose = ColorNode::create();
    // No parent holds this node, so the test keeps it alive across the frames and releases it at
    // the end.
    loose->retain();
    loose->runAction(engine::MoveBy::create(0.1f, Point(30, 0)));
    runFrames(10);
    EXPECT_EQ(loose->getPositionX(), 0);
    // The ten frames spent waiting do not count towards the duration: after entering, the move
    // still takes its full six frames.
    loose->onEnter();
    runFrames(6);
    EXPECT_EQ(loose->getPositionX(), 30);
    loose->onExit();
    loose->release();
}

// A node off the scene whose only owner is its own waiting callback: removing the actions
// releases the callback, which destroys the node while its actions are being removed. Every
// removal finds it so, the director's end among them; the other nodes' actions go too.
TEST_F(ActionTest, RemovingTheActionsThatAloneKeepTheirNodeAliveDestroysItOnce) {
    enum class How { All, FromTarget, One, ByTag };
    for (How how : {How::All, How::FromTarget, How::One, How::ByTag}) {
        int deaths = 0;
        auto* loose = new Counted(&deaths);
        loose->init();
        // The delay of ten seconds is far longer than the frames run here, so the callback never
        // fires; it is there only to hold a reference to its own node.
        Action* wait = loose->runAction(engine::Sequence::create(
            {engine::DelayTime::create(10),
             engine::CallFunc::create(loose, static_cast<engine::SelCallFunc>(&Node::cleanup))}));
        wait->setTag(7);
        // A second action on the same node, so that removing just the first one destroys the node
        // while another action is still registered for it.
        loose->runAction(engine::DelayTime::create(10));
        node->runAction(engine::MoveBy::create(1, Point(10, 0)));
        // From here on the callback is the only owner. The pointer may be used up to the removal
        // call but not after it.
        loose->release();
        runFrames(2);
        ASSERT_EQ(deaths, 0);
        switch (how) {
            case How::All:
                director()->getActionManager()->removeAllActions();
                EXPECT_EQ(node->numberOfRunningActions(), 0u);
                break;
            case How::FromTarget:
                director()->getActionManager()->removeAllActionsFromTarget(loose);
                break;
            case How::One:
                director()->getActionManager()->removeAction(wait);
                break;
            case How::ByTag:
                director()->getActionManager()->removeActionByTag(7, loose);
                break;
        }
        // A count of 0 would mean that the node leaked, and 2 that it was destroyed twice. The
        // frames that follow check that the manager can still run afterwards.
        EXPECT_EQ(deaths, 1) << int(how);
        runFrames(2);
        node->stopAllActions();
    }
}

// Game code derives its own actions from the two bases.
class Recording : public engine::IntervalAction {
public:
    static Recording* create(float duration, std::vector<float>* seen) {
        auto* action = new Recording;
        action->initWithDuration(duration);
        // The vector is borrowed and shared with copies, so it must outlive every action that was
        // given it.
        action->seen_ = seen;
        action->autorelease();
        return action;
    }
    void update(float t) override { seen_->push_back(t); }
    Action* copyWithZone() const override { return create(duration_, seen_); }

private:
    std::vector<float>* seen_ = nullptr;
};

// Counts how often it is triggered. Copies share the counter, and as the class defines no reverse
// of its own, the one from the base must return an action that still flips.
class Switch : public engine::InstantAction {
public:
    static Switch* create(int* flips) {
        auto* action = new Switch;
        action->flips_ = flips;
        action->autorelease();
        return action;
    }
    void update(float) override { ++*flips_; }
    Action* copyWithZone() const override { return create(flips_); }

private:
    int* flips_ = nullptr;
};

TEST_F(ActionTest, DerivedActionsSeeTheirProgress) {
    std::vector<float> seen;
    int flips = 0;
    node->runAction(engine::Sequence::create(
        {Recording::create(0.05f, &seen), Switch::create(&flips)->reverse()}));
    runUntilIdle();
    // Three frames give the progress values 1/3, 2/3 and exactly 1, with no call for 0. The size
    // is asserted first because the elements are read by index next.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 1.0 / 3, 1e-5);
    EXPECT_NEAR(seen[1], 2.0 / 3, 1e-5);
    EXPECT_EQ(seen[2], 1);
    EXPECT_EQ(flips, 1);
}

TEST_F(ActionTest, BadCompositionsAreRefused) {
    EXPECT_EQ(engine::Sequence::create({}), nullptr);
    EXPECT_EQ(engine::Sequence::create({engine::DelayTime::create(1), nullptr}), nullptr);
    // An endless action has no duration from which the spawn could work out its own, so the whole
    // spawn is refused.
    EXPECT_EQ(engine::Spawn::create({engine::RepeatForever::create(engine::DelayTime::create(1))}),
              nullptr);
    EXPECT_EQ(engine::Repeat::create(nullptr, 2), nullptr);
    // The cast is needed even for null, since a bare nullptr would not say which overload is
    // meant.
    EXPECT_EQ(engine::CallFunc::create(nullptr, static_cast<engine::SelCallFunc>(nullptr)),
              nullptr);
    Action* running = node->runAction(engine::DelayTime::create(1));
    ColorNode* second = ColorNode::create();
    // An action serves one node at a time, so handing a running one to a second node leaves that
    // node without any action.
    second->runAction(running);
    EXPECT_EQ(second->numberOfRunningActions(), 0u);
}

}  // namespace
