// Keyframe action animations: the file read as anim_fixture.py reads it, the pacing of the
// advances against anim_sim.py, the nodes made, placed and removed frame by frame, the label
// and frame-number handlers, and the end of play.
#include "nak2000/animation/nak_actionanimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_support.h"
#include "engine/render/sprite.h"
#include "engine/render/spriteframe.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/director.h"
#include "nak2000/animation/nak_actionanimationassets.h"
#include "nak2000/animation/nak_actionframe.h"
#include "nak2000/animation/nak_actionobject.h"

namespace {

using engine::Point;
using engine::Size;
using nak2000::NAK_ActionAnimation;
using nak2000::NAK_ActionAnimationAssets;
using nak2000::NAK_ActionFrame;
using nak2000::NAK_ActionObject;
using naktest::handler;
using naktest::Recorder;
using naktest::Rows;

// Each test builds a fresh animation from treasureMap.xml and drives it in one of three ways:
// onPlayAnimation called directly for single steps, update called with chosen ticks, or updates(n)
// to run the shared timer. What should happen comes either from the Python scripts or from numbers
// worked out by hand from the six-frame fixture.
class ActionAnimationTest : public naktest::AnimationTest {
protected:
    // Callers get no reference of their own. A test that drains the autorelease pool must first
    // retain the animation or give it a parent. A failed load is recorded here but does not end
    // the test.
    NAK_ActionAnimation* make() {
        NAK_ActionAnimation* animation =
            NAK_ActionAnimation::createWithAssetsUrl("animiAssets", "treasureMap.xml");
        EXPECT_NE(animation, nullptr);
        return animation;
    }
    // Applies frame `index` the way an advance does, without the timer.
    static void advanceTo(NAK_ActionAnimation* animation, int index) {
        while (animation->getFrameIndex() != index) animation->onPlayAnimation();
        // The loop stops with `index` due but not yet applied, and this last call applies it.
        // Afterwards getFrameIndex() reports the next frame, or 0 after frame 5. An index outside
        // 0..5 would loop forever.
        animation->onPlayAnimation();
    }
    // The result follows the fixed order of this list, not the drawing order, so comparisons hold
    // even when a frame swaps its objects.
    static std::vector<std::string> shownNames(NAK_ActionAnimation* animation) {
        std::vector<std::string> names;
        for (const char* name : {"chest", "box", "ghost", "stale"}) {
            if (animation->findSprite(name)) names.push_back(name);
        }
        return names;
    }
    // Handlers are registered with this object's address, so it is a member of the fixture and
    // outlives the test body.
    Recorder recorder;
};

TEST_F(ActionAnimationTest, TheFileIsReadAsTheLayoutSays) {
    const Rows rows = naktest::fixtureRows("actions", "animiAssets", "treasureMap.xml");
    ASSERT_FALSE(rows.empty()) << "anim_fixture.py did not run";
    NAK_ActionAnimationAssets* assets =
        NAK_ActionAnimationAssets::create("animiAssets", "treasureMap.xml");
    ASSERT_NE(assets, nullptr);
    // The "frames" row holds the frame count, the width and the height, in that order.
    const std::vector<double>& head = rows.at("frames");
    EXPECT_EQ(assets->getTotalFrames(), head[0]);
    EXPECT_EQ(assets->getWidth(), head[1]);
    EXPECT_EQ(assets->getHeight(), head[2]);

    for (int number = 0; number < assets->getTotalFrames(); ++number) {
        SCOPED_TRACE(number);
        NAK_ActionFrame* frame = assets->getActionFrame(number);
        // The space after the number ends the prefix, so that 1 cannot also match a key for 10.
        const std::vector<std::string> labels =
            naktest::keysStartingWith(rows, "framelabel " + std::to_string(number) + " ");
        // Both readers must agree on gaps too: a number without a label row has to give a null
        // frame, and the other way round.
        ASSERT_EQ(frame != nullptr, !labels.empty());
        if (!frame) continue;
        // The key carries the label in quotes, so a frame with an empty label still has a row,
        // ending in ''.
        EXPECT_EQ(labels[0],
                  "framelabel " + std::to_string(number) + " '" + frame->getFrameLabel() + "'");
        EXPECT_EQ(frame->getFrame(), rows.at(labels[0])[0]);
        const std::vector<NAK_ActionObject*>& objects = frame->getActionObjectList();
        const std::vector<std::string> expected =
            naktest::keysStartingWith(rows, "object " + std::to_string(number) + " ");
        ASSERT_EQ(objects.size(), expected.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            const NAK_ActionObject* o = objects[i];
            // The position in the list is part of the key, so two objects read in the wrong order
            // fail here even if all their values are right.
            const std::string key =
                "object " + std::to_string(number) + " " + std::to_string(i) + " " + o->getName();
            ASSERT_TRUE(rows.count(key)) << key;
            // The values stand in the order of the script's row. Integer getters need the cast
            // because a braced list of doubles refuses narrowing from int; the flag becomes 1 or 0
            // so that the row can be compared as numbers.
            const std::vector<double> actual = {o->getX(),
                                                o->getY(),
                                                static_cast<double>(o->getWidth()),
                                                static_cast<double>(o->getHeight()),
                                                o->getScaleX(),
                                                o->getScaleY(),
                                                o->getRotation(),
                                                o->getAlpha(),
                                                o->hasColor() ? 1.0 : 0.0,
                                                static_cast<double>(o->getColor())};
            const std::vector<double>& want = rows.at(key);
            // This has to stop the test on a mismatch, since the loop below indexes both lists by
            // the length of the first.
            ASSERT_EQ(actual.size(), want.size());
            for (size_t v = 0; v < actual.size(); ++v) EXPECT_NEAR(actual[v], want[v], 1e-4) << key;
        }
    }
    // Number 4 lies within the six frames but has no entry in the file. The check is made here
    // without relying on the script's rows.
    EXPECT_EQ(assets->getActionFrame(4), nullptr);

    std::vector<std::string> paths;
    for (const std::string& key : naktest::keysStartingWith(rows, "texturepath ")) {
        // The path is the last word of the key, so this works for paths without spaces.
        paths.push_back(key.substr(key.rfind(' ') + 1));
    }
    EXPECT_EQ(assets->getTexturePaths(), paths);

    // b.png is texture 3: the empty piece keeps its number.
    for (const char* name : {"chest", "ghost", "zero", "past", "box"}) {
        engine::SpriteFrame* frame = assets->getSpriteFrame(name);
        auto row = rows.find(std::string("spriteframe ") + name);
        // A name without a picture must be missing on both sides, which is how the colour-only box
        // can stand in this list.
        ASSERT_EQ(frame != nullptr, row != rows.end()) << name;
        if (!frame) continue;
        const std::vector<double>& want = row->second;
        // The row starts with the texture number. The cast matters: to_string on the double 3
        // would give "3.000000", and the prefix "texture 3 " would not be found.
        const std::string texture = naktest::keysStartingWith(
            rows, "texture " + std::to_string(static_cast<int>(want[0])) + " ")[0];
        EXPECT_EQ(frame->getTexture(),
                  textureOf("animiAssets/" + texture.substr(texture.rfind(' ') + 1)));
        const std::vector<double> actual = {
            frame->getRect().origin.x,      frame->getRect().origin.y,
            frame->getRect().size.width,    frame->getRect().size.height,
            frame->isRotated() ? 1.0 : 0.0, frame->getOffset().x,
            frame->getOffset().y,           frame->getOriginalSize().width,
            frame->getOriginalSize().height};
        // The row is shifted by one because want[0] is the texture number: actual[0], the
        // rectangle's x, pairs with want[1], and the original height with want[9].
        for (size_t v = 0; v < actual.size(); ++v) EXPECT_NEAR(actual[v], want[v + 1], 1e-4);
    }
}

TEST_F(ActionAnimationTest, AnObjectWithNeitherPictureNorColourIsReportedOnceAndNotShown) {
    // The report is written while the file loads, so capturing has to start before make().
    testing::internal::CaptureStderr();
    NAK_ActionAnimation* animation = make();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(animation, nullptr);
    const std::string line = "animiAssets/treasureMap.xml: object \"ghost\"";
    const size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos) << log;
    // The second search starts one past the first hit. Had there been no hit, npos + 1 wraps to 0
    // and the whole log is searched again, which is harmless.
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
    animation->play();
    advanceTo(animation, 2);
    EXPECT_EQ(animation->findSprite("ghost"), nullptr);
    EXPECT_EQ(shownNames(animation), std::vector<std::string>{"box"});
}

TEST_F(ActionAnimationTest, MissingFilesOrSectionsAreRefusedWithoutACrash) {
    testing::internal::CaptureStderr();
    // A file that cannot be read gives null and names its path on stderr. A file that merely lacks
    // its sprites element, tested next, still gives an animation, one that plays without making
    // nodes.
    EXPECT_EQ(NAK_ActionAnimation::createWithAssetsUrl("animiAssets", "absent.xml"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("animiAssets/absent.xml"),
              std::string::npos);

    // The first capture ended when its text was fetched, so the second message needs a new one.
    testing::internal::CaptureStderr();
    NAK_ActionAnimation* plain =
        NAK_ActionAnimation::createWithAssetsUrl("animiAssets", "noSprites.xml");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(log.find("animiAssets/noSprites.xml has no sprites element"), std::string::npos)
        << log;
    plain->play();
    updates(30);
    EXPECT_EQ(plain->getChildrenCount(), 0);
}

TEST_F(ActionAnimationTest, TheContentSizeAndPacingComeFromTheFileAndTheFrameRate) {
    NAK_ActionAnimation* animation = make();
    EXPECT_EQ(animation->getContentSize(), Size(64, 48));
    EXPECT_EQ(animation->getTotalFrame(), 6);
    EXPECT_EQ(animation->getFrameRate(), 25);
    // Asked for 0 updates, the script prints a single row whose second field is the interval. The
    // size is checked before that row is indexed.
    const auto interval = naktest::pythonTable("anim_sim.py", "actions 25 0");
    ASSERT_EQ(interval.size(), 1u);
    EXPECT_EQ(animation->getFrameInterval(), std::stoi(interval[0][1]));
    animation->setFrameRate(30);
    EXPECT_EQ(animation->getFrameInterval(),
              std::stoi(naktest::pythonTable("anim_sim.py", "actions 30 0")[0][1]));
    // A rate of 0 is refused and the earlier 30 stays in force.
    animation->setFrameRate(0);
    EXPECT_EQ(animation->getFrameRate(), 30);
}

TEST_F(ActionAnimationTest, UpdateAdvancesWhenMoreThanTheIntervalHasPassed) {
    const std::vector<int> ticks = {0, 2, 3, 4, 5, 6, 7, 8};
    std::string arguments = "ticks 24";
    for (int tick : ticks) arguments += " " + std::to_string(tick);
    std::vector<int> expected;
    for (const auto& row : naktest::pythonTable("anim_sim.py", arguments)) {
        expected.push_back(std::stoi(row[1]));
    }
    // Fixing the script's answer here keeps an empty or changed output from passing unnoticed.
    // After the advance at tick 5, tick 7 is two ticks on and too early, while tick 8 is three
    // ticks on and advances.
    ASSERT_EQ(expected, (std::vector<int>{5, 8}));

    NAK_ActionAnimation* animation = make();
    // The script was given 24 as its interval, so the comparison means something only if the
    // animation uses the same one.
    ASSERT_EQ(animation->getFrameInterval(), 24);
    // No timer updates run here: update is driven by hand.
    animation->play();
    std::vector<int> advanced;
    for (int tick : ticks) {
        const int before = animation->getFrameIndex();
        animation->update(tick);
        // An advance is recognised by the index moving. This works because a single step in a
        // six-frame animation cannot land on the index it started from.
        if (animation->getFrameIndex() != before) advanced.push_back(tick);
    }
    EXPECT_EQ(advanced, expected);
}

TEST_F(ActionAnimationTest, PlayedOnTheTimerItAdvancesAsTheTimerRulesSay) {
    std::vector<int> expected;
    for (const auto& row : naktest::pythonTable("anim_sim.py", "actions 25 12")) {
        // The output also holds a row with the interval, which is skipped. Updates are numbered
        // from 1, as the loop below counts them.
        if (row[0] == "advance") expected.push_back(std::stoi(row[1]));
    }
    ASSERT_FALSE(expected.empty());
    NAK_ActionAnimation* animation = make();
    animation->play();
    std::vector<int> advanced;
    for (int update = 1; update <= 12; ++update) {
        const int before = animation->getFrameIndex();
        updates(1);
        if (animation->getFrameIndex() != before) advanced.push_back(update);
    }
    EXPECT_EQ(advanced, expected);
}

TEST_F(ActionAnimationTest, ReplayedAfterStopItCountsTicksAfresh) {
    NAK_ActionAnimation* animation = make();
    animation->play();
    // With advances at updates 5, 8, 11 and so on up to 38, forty updates give twelve advances,
    // two whole runs, so the index is back at 0.
    updates(40);
    animation->stop();
    const int index = animation->getFrameIndex();
    animation->play();
    // The new timer's first advance comes as the first one did: on its fifth run.
    updates(5);
    // Five updates must give exactly one advance, as the next would come on the eighth. The modulo
    // covers a stop at the last frame.
    EXPECT_EQ(animation->getFrameIndex(), (index + 1) % animation->getTotalFrame());
}

TEST_F(ActionAnimationTest, NodesAreMadePlacedAndRemovedFrameByFrame) {
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    NAK_ActionAnimation* animation = make();
    animation->play();
    // play() by itself makes no nodes; the first advance does.
    EXPECT_EQ(animation->getChildrenCount(), 0);

    advanceTo(animation, 0);
    ASSERT_EQ(shownNames(animation), (std::vector<std::string>{"chest", "box"}));
    auto* chest = dynamic_cast<engine::Sprite*>(animation->findSprite("chest"));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getAnchorPoint(), Point(0, 0));
    // The file measures y down from the window's top and nodes are placed upwards by their
    // lower-left corner, so the top distance 6 and the height 8 both come off the window height.
    EXPECT_EQ(chest->getPosition(), Point(4, windowHeight - 6 - 8));
    EXPECT_EQ(chest->getScaleX(), 2);
    EXPECT_EQ(chest->getScaleY(), 1.5f);
    EXPECT_EQ(chest->getRotation(), 30);
    // An alpha of 0.5 gives 127.5, and the fraction is dropped. The 63 at frame 2 fits 0.25 in the
    // same way, from 63.75.
    EXPECT_EQ(chest->getOpacity(), 127);
    EXPECT_EQ(chest->getZOrder(), 0);
    auto* box = dynamic_cast<engine::ColorLayer*>(animation->findSprite("box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getColor(), engine::Color3B(0xFF, 0x80, 0x00));
    EXPECT_EQ(box->getContentSize(), Size(10, 6));
    // No scale or alpha in the file: drawn as it is.
    EXPECT_EQ(box->getScaleX(), 1);
    EXPECT_EQ(box->getScaleY(), 1);
    EXPECT_EQ(box->getOpacity(), 255);
    // The z order is the object's place in the frame's list, so the last one listed is also the
    // last child and is drawn on top.
    EXPECT_EQ(box->getZOrder(), 1);
    EXPECT_EQ(animation->getChildren().back(), box);

    // Frame 1 lists the box first: the later object is drawn on top.
    advanceTo(animation, 1);
    // An object present in two successive frames keeps its node, which is only moved and restyled.
    // Pointers taken at frame 0 therefore still hold here.
    EXPECT_EQ(animation->findSprite("chest"), chest);
    EXPECT_EQ(animation->findSprite("box"), box);
    EXPECT_EQ(box->getZOrder(), 0);
    EXPECT_EQ(chest->getZOrder(), 1);
    EXPECT_EQ(animation->getChildren().back(), chest);
    EXPECT_EQ(box->getPosition(), Point(22, windowHeight - 12 - 6));

    // Frame 2 leaves the chest out; frame 3 is empty; frame 4 does not exist.
    advanceTo(animation, 2);
    EXPECT_EQ(shownNames(animation), std::vector<std::string>{"box"});
    EXPECT_EQ(box->getRotation(), -45);
    EXPECT_EQ(box->getOpacity(), 63);
    advanceTo(animation, 3);
    EXPECT_TRUE(shownNames(animation).empty());
    EXPECT_EQ(animation->getChildrenCount(), 0);
    // A number without a frame is stepped over like an empty one and the index still moves on.
    advanceTo(animation, 4);
    EXPECT_EQ(animation->getChildrenCount(), 0);

    // The chest comes back as a new node.
    advanceTo(animation, 5);
    ASSERT_EQ(shownNames(animation), std::vector<std::string>{"chest"});
    // Frame 0 gave the chest scale 2 and opacity 127. Plain values here show that nothing of the
    // removed node is carried over.
    EXPECT_EQ(animation->findSprite("chest")->getScaleX(), 1);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(animation->findSprite("chest"))->getOpacity(), 255);
}

TEST_F(ActionAnimationTest, LabelAndFrameHandlersRunAtTheirFrames) {
    NAK_ActionAnimation* animation = make();
    std::vector<std::string> seen;
    // The index is read during the call, so it must still be that of the frame being applied.
    recorder.hook = [&](const std::string& what) {
        seen.push_back(what + " " + std::to_string(animation->getFrameIndex()));
    };
    animation->addEnterFrameHandle("", &recorder, handler(&Recorder::onLabel));
    animation->addEnterFrameHandle("start", &recorder, handler(&Recorder::onLabel));
    // A null target or a null handler must not be registered or called.
    animation->addEnterFrameHandle(std::string("7"), nullptr, handler(&Recorder::onLabel));
    animation->addEnterFrameHandle(std::string("7"), &recorder, nullptr);
    animation->addEnterFrameHandle(1, &recorder, handler(&Recorder::onLabel));
    // The second handler for number 1 replaces the first: the result holds "number 1" and no
    // "label 1". Number 7 lies beyond the six frames, so its handler does not run.
    animation->addEnterFrameHandle(1, &recorder, handler(&Recorder::onNumber));
    animation->addEnterFrameHandle(7, &recorder, handler(&Recorder::onNumber));
    animation->play();
    for (int i = 0; i < 6; ++i) animation->onPlayAnimation();
    // The empty label: frame 2 (no label) and frame 4 (no frame); "start" at 0; number 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"label 0", "number 1", "label 2", "label 4"}));
    for (const Recorder::Call& call : recorder.calls) EXPECT_EQ(call.sender, animation);
}

TEST_F(ActionAnimationTest, TheLastRunCallsTheHandlerThenLeavesTheParent) {
    engine::Node* parent = engine::Node::create();
    parent->retain();
    NAK_ActionAnimation* animation = make();
    parent->addChild(animation);
    animation->setLoop(2);
    animation->setPlayEndRemove(true);
    animation->setPlayEndHandler(&recorder, handler(&Recorder::onPlayEnd));
    int childrenAtEnd = -1;
    // The count shows the order at the end: 1 means the animation was still a child when the
    // handler ran, and -1 would mean it did not run.
    recorder.hook = [&](const std::string&) { childrenAtEnd = parent->getChildrenCount(); };
    animation->play();
    // Once the pool lets go, the parent alone holds the animation, so removal at the end may
    // destroy it. The parent survives the drain because it was retained.
    engine::AutoreleasePool::shared().drain();
    // Two runs of six frames, an advance every third update after the first five.
    updates(5 + 3 * 11 - 1);
    EXPECT_EQ(recorder.count("end"), 0);
    updates(1);
    ASSERT_EQ(recorder.count("end"), 1);
    EXPECT_EQ(childrenAtEnd, 1);
    EXPECT_EQ(parent->getChildrenCount(), 0);
    EXPECT_TRUE(nak2000::NAK_Timer::getTimerList().empty());
    parent->release();
}

TEST_F(ActionAnimationTest, ReleasingTheAssetsTakesTheirImagesOutOfTheTextureCache) {
    NAK_ActionAnimation* animation = make();
    animation->retain();
    EXPECT_NE(textureOf("animiAssets/a.png"), nullptr);
    EXPECT_NE(textureOf("animiAssets/b.png"), nullptr);
    animation->play();
    // This gives back the test's own reference, but the pool still holds the one from creation.
    // The animation goes at the drain, taking its assets, their textures and its running timer
    // with it.
    animation->release();
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(textureOf("animiAssets/a.png"), nullptr);
    EXPECT_EQ(textureOf("animiAssets/b.png"), nullptr);
    EXPECT_TRUE(nak2000::NAK_Timer::getTimerList().empty());
}

}  // namespace
