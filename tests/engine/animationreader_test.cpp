/*
 * Builds a compiled effect file from JSON for each test, reads it into a node tree and plays its
 * timelines frame by frame. The fixture supplies the file, a loader library that knows the root
 * class, and a delegate for extra properties that is set statically and so must be cleared again.
 * Small recorder classes stand in for the game: they note bindings, finished nodes, ended
 * timelines and property steps, and the tests compare those notes. The timeline tests start
 * playback by adding the root to a running scene, then count frames, 60 to a second.
 */
#include "engine/animation/animationreader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/actions/delaytime.h"
#include "engine/animation/animatedpropertydelegate.h"
#include "engine/animation/animationmanager.h"
#include "engine/animation/animationmanagerdelegate.h"
#include "engine/animation/keyframe.h"
#include "engine/animation/membervariableassigner.h"
#include "engine/animation/nodeloader.h"
#include "engine/animation/nodeloaderlibrary.h"
#include "engine/animation/nodeloaderlistener.h"
#include "engine/animation/selectorresolver.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/scene.h"
#include "engine_fixture.h"

namespace {

using engine::AnimationManager;
using engine::AnimationReader;
using engine::Node;
using engine::Point;
using engine::Ref;
using enginetest::EngineTest;

// The root class the test file names: binds "defaultNode" and resolves "halfway".
class TestEffect : public Node,
                   public engine::MemberVariableAssigner,
                   public engine::SelectorResolver,
                   public engine::NodeLoaderListener {
public:
    // Loaded records this string for the root, and the fixture registers the loader under the same
    // one.
    const char* getClassName() const override { return "TestEffect"; }
    bool onAssignCCBMemberVariable(Ref* target, const char* name, Node* node) override {
        // A false answer means the binding was not taken. Both the target and the name must match,
        // so a binding meant for another object or another member leaves defaultNode as it was.
        if (target != this || std::string(name) != "defaultNode") return false;
        // A borrowed pointer: nothing is retained here, so it is good only while the tree that
        // holds the node lives.
        defaultNode = node;
        return true;
    }
    engine::SelCallFuncN onResolveCCBCCCallFuncSelector(Ref* target, const char* name) override {
        if (target == this && std::string(name) == "halfway") {
            // The cast turns a pointer to a TestEffect member into the engine's general selector
            // type. Calling it is valid only on a TestEffect, which the check of target against
            // this ensures.
            return static_cast<engine::SelCallFuncN>(&TestEffect::halfway);
        }
        return nullptr;
    }
    void onNodeLoaded(Node*, engine::NodeLoader*) override { loaded = true; }
    void halfway(Node* node) {
        // A count rather than a flag, so a test can tell a callback fired once from one fired
        // twice.
        ++halfways;
        calledWith = node;
    }

    Node* defaultNode = nullptr;
    Node* calledWith = nullptr;
    int halfways = 0;
    bool loaded = false;
};

// Lets the reader make the root class the file names. Without it the root cannot be built, which
// one test brings about by unregistering it.
class TestEffectLoader : public engine::NodeLoader {
public:
    Node* createCCNode(Node*, AnimationReader*) override {
        auto* node = new TestEffect;
        node->init();
        // The reference from new is handed to the autorelease pool, so the node outlives the
        // pool's next drain only if something has retained it by then.
        node->autorelease();
        return node;
    }
};

// Records the timelines that end.
class Ends : public engine::AnimationManagerDelegate {
public:
    // The name is copied into a string, so the record does not depend on how long the caller's
    // text lives.
    void completedAnimationSequenceNamed(const char* name) override { names.push_back(name); }
    std::vector<std::string> names;
};

// Records the extra properties it is handed and answers a plain wait for each step.
class ExtraProperties : public engine::AnimatedPropertyDelegate {
public:
    void setAnimatedProperty(const std::string& name, Node* node,
                             const engine::PropertyValue& value, float tween) override {
        // std::to_string writes six decimals, which is why the expected entry for a value of 0 and
        // a tween of 0 reads "colorLevel=0.000000/0.000000".
        set.push_back(name + "=" + std::to_string(value.asFloat()) + "/" + std::to_string(tween));
        lastNode = node;
    }
    engine::Action* getAction(const engine::Keyframe* previous, const engine::Keyframe* keyframe,
                              const std::string& name, Node*) override {
        actions.push_back(name);
        // -1 marks a step with no keyframe before it, which a keyframe at time 0 could not be told
        // from otherwise. The wait below counts such a step from 0 instead.
        fromTime = previous ? previous->getTime() : -1;
        toTime = keyframe->getTime();
        toValue = keyframe->getValue().asFloat();
        // The wait lasts as long as the gap between the two keyframes: from time 0 to time 1 it is
        // one second.
        return engine::DelayTime::create(toTime - (previous ? previous->getTime() : 0));
    }
    std::vector<std::string> set;
    std::vector<std::string> actions;
    Node* lastNode = nullptr;
    float fromTime = 0;
    float toTime = 0;
    float toValue = 0;
};

// Lists the nodes read, in the order the reader finishes them.
class Loaded : public engine::NodeLoaderListener {
public:
    void onNodeLoaded(Node* node, engine::NodeLoader*) override {
        // The children of a node are listed before the node itself, so the root comes last.
        classes.push_back(node->getClassName());
    }
    std::vector<std::string> classes;
};

// Gives each test its own directory, file and loader library. The python3 command must be on the
// path, since the file is generated during set-up.
class AnimationReaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // mkdtemp overwrites the X characters in place with a unique ending, so the pattern has to
        // be a writable array and not a pointer to a literal.
        char pattern[] = "/tmp/animationreader_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        file = dir + "/effect.ccbi";
        // The two macros are string literals joined to their neighbours at compile time; just the
        // output path is added at run time. The single quotes keep a path with spaces in one piece
        // for the shell.
        std::string command = "python3 '" KESRA_SOURCE_DIR
                              "/tests/support/make_ccbi.py' '" KESRA_TEST_DATA_DIR
                              "/ccb/effect.json' '" +
                              file + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        // The fixture's own reference, given back in TearDown, keeps the library alive across the
        // frames a test runs.
        library->retain();
        auto* loader = new TestEffectLoader;
        library->registerNodeLoader("TestEffect", loader);
        // Gives up the reference from new once the library has the loader, so from here on the
        // library's hold decides how long it lives.
        loader->release();
        // The setting is static while extra belongs to one test, so it has to be undone before the
        // fixture goes.
        AnimationManager::setAnimatedPropertyDelegate(&extra);
    }
    void TearDown() override {
        // The order matters: the delegate is detached first, then the base fixture ends the
        // engine, and the library is released after that.
        AnimationManager::setAnimatedPropertyDelegate(nullptr);
        EngineTest::TearDown();
        library->release();
        ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
    }
    std::vector<uint8_t> fileBytes() const {
        std::ifstream in(file, std::ios::binary);
        // The empty braces make the end-of-stream iterator. A file that does not open gives an
        // empty vector, which the truncation test rules out by asking for more than 100 bytes.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    std::string dir;
    std::string file;
    engine::NodeLoaderLibrary* library = nullptr;
    ExtraProperties extra;
    // Outlives the scene that the fixture ends.
    Ends ends;
};

TEST_F(AnimationReaderTest, ReadsTheTreeBindsMembersAndTellsTheListeners) {
    Loaded loaded;
    // The listener passed here hears of all three nodes, while the root hears of its own loading
    // through its own onNodeLoaded.
    AnimationReader* reader = AnimationReader::create(library, nullptr, nullptr, &loaded);
    Node* root = reader->readNodeGraphFromFile(file);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->isClassNamed("TestEffect"));
    // static_cast checks nothing at run time, so the class name is asserted first.
    auto* effect = static_cast<TestEffect*>(root);
    EXPECT_EQ(root->getPosition(), Point(100, 100));
    ASSERT_EQ(root->getChildrenCount(), 1);
    Node* child = root->getChildAt(0);
    EXPECT_EQ(effect->defaultNode, child);
    EXPECT_EQ(child->getTag(), 7);
    ASSERT_EQ(child->getChildrenCount(), 1);
    auto* layer = static_cast<engine::ColorLayer*>(child->getChildAt(0));
    ASSERT_TRUE(layer->isClassNamed("ColorLayer"));
    EXPECT_EQ(layer->getContentSize(), engine::Size(30, 20));
    EXPECT_EQ(layer->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(layer->getBlendFunc(), engine::BlendFunc(1, 1));
    EXPECT_TRUE(effect->loaded);
    // Depth first with parents last: the layer, then the node that holds it, then the root.
    EXPECT_EQ(loaded.classes, (std::vector<std::string>{"ColorLayer", "Node", "TestEffect"}));

    AnimationManager* manager = reader->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    // The root carries its manager as user object, which is how the timeline tests reach it
    // without keeping the reader.
    EXPECT_EQ(root->getUserObject(), manager);
    EXPECT_EQ(manager->getRootNode(), root);
    EXPECT_EQ(manager->getAutoPlayTimelineId(), 0);
    EXPECT_STREQ(manager->getRunningTimelineName(), "Default Timeline");
    EXPECT_TRUE(manager->hasTimelineNamed("idle_loop"));
    // "idle" is the start of "idle_loop", so this fails if names are compared by prefix.
    EXPECT_FALSE(manager->hasTimelineNamed("idle"));
}

TEST_F(AnimationReaderTest, TheAutoPlayTimelineTweensToItsKeyframesAtTheirFrames) {
    Node* root = AnimationReader::create(library)->readNodeGraphFromFile(file);
    ASSERT_NE(root, nullptr);
    auto* effect = static_cast<TestEffect*>(root);
    AnimationManager* manager = static_cast<AnimationManager*>(root->getUserObject());
    // Set before the root enters the scene, so that no ending can be missed.
    manager->setDelegate(&ends);
    Node* child = effect->defaultNode;
    auto* layer = static_cast<engine::ColorLayer*>(child->getChildAt(0));
    // Nothing moves before the file's root runs in a scene.
    auto* scene = engine::Scene::create();
    director()->runWithScene(scene);
    // These five frames pass with the root outside the scene and must not count towards the
    // timeline; it starts at the addChild below.
    runFrames(5);
    EXPECT_EQ(child->getPosition(), Point(0, 0));
    scene->addChild(root);

    // Frame 15 is a quarter of a second, half way to the keyframes at frame 30, so x is 25 of 50
    // and the opacity 100 of 200.
    runFrames(15);
    EXPECT_NEAR(child->getPositionX(), 25, 1e-3);
    EXPECT_EQ(layer->getOpacity(), 100);
    // Stops at frame 29, one short of the callback's keyframe, to show that it does not fire
    // early.
    runFrames(14);
    EXPECT_EQ(effect->halfways, 0);
    runFrames(1);
    // Frame 30 of the timeline: half a second.
    EXPECT_EQ(child->getPosition(), Point(50, 0));
    EXPECT_EQ(layer->getOpacity(), 200);
    EXPECT_EQ(effect->halfways, 1);
    EXPECT_EQ(effect->calledWith, root);
    // Frame 59, the last one before the end of the one-second timeline.
    runFrames(29);
    // An instant step keeps its value up to the next keyframe.
    EXPECT_EQ(child->getPosition(), Point(50, 0));
    EXPECT_TRUE(ends.names.empty());
    // Frame 60 brings the jump to (50, 100) and the end of the timeline together. It does not
    // repeat, so no timeline is running afterwards.
    runFrames(1);
    EXPECT_EQ(child->getPosition(), Point(50, 100));
    EXPECT_EQ(ends.names, (std::vector<std::string>{"Default Timeline"}));
    EXPECT_EQ(manager->getRunningTimelineName(), nullptr);

    // The extra property went to the delegate: its first value at once, then one step with
    // both keyframes' times and the second's value.
    EXPECT_EQ(extra.set, (std::vector<std::string>{"colorLevel=0.000000/0.000000"}));
    EXPECT_EQ(extra.lastNode, layer);
    EXPECT_EQ(extra.actions, (std::vector<std::string>{"colorLevel"}));
    EXPECT_FLOAT_EQ(extra.fromTime, 0);
    EXPECT_FLOAT_EQ(extra.toTime, 1);
    EXPECT_FLOAT_EQ(extra.toValue, 0.5f);
    // Half a second more must not report a second ending.
    runFrames(30);
    EXPECT_EQ(ends.names.size(), 1u);
}

TEST_F(AnimationReaderTest, ALoopTimelineStartsAgainAndTellsTheDelegateEachTime) {
    Node* root = AnimationReader::create(library)->readNodeGraphFromFile(file);
    ASSERT_NE(root, nullptr);
    auto* manager = static_cast<AnimationManager*>(root->getUserObject());
    manager->setDelegate(&ends);
    auto* scene = engine::Scene::create();
    director()->runWithScene(scene);
    scene->addChild(root);
    Node* child = static_cast<TestEffect*>(root)->defaultNode;
    runFrames(10);
    // Cuts the first timeline off at frame 10. It never reaches its end, so the delegate is not
    // told of it: the list checked further down holds "idle_loop" alone.
    manager->runAnimationsForTimelineNamed("idle_loop");
    EXPECT_STREQ(manager->getRunningTimelineName(), "idle_loop");
    // Every property starts at its first keyframe of the new timeline.
    EXPECT_EQ(child->getPosition(), Point(0, 0));
    EXPECT_FLOAT_EQ(root->getScaleX(), 1);
    // Half of the 30-frame loop. With rate 2 the progress is 0.5 squared, 0.25, so a scale going
    // from 1 to 2 stands at 1.25.
    runFrames(15);
    EXPECT_NEAR(child->getPositionX(), 5, 1e-3);
    // Eased in with rate 2: at half time a quarter of the way.
    EXPECT_NEAR(root->getScaleX(), 1.25f, 1e-3);
    // Frame 30 is both the end of one pass and the start of the next: the ending is reported and
    // the position is back at its first keyframe in the same frame.
    runFrames(15);
    EXPECT_EQ(ends.names, (std::vector<std::string>{"idle_loop"}));
    // It started again at once.
    EXPECT_STREQ(manager->getRunningTimelineName(), "idle_loop");
    EXPECT_EQ(child->getPosition(), Point(0, 0));
    runFrames(30);
    EXPECT_EQ(ends.names, (std::vector<std::string>{"idle_loop", "idle_loop"}));
    // Goes ten frames into the third pass, so that the scale is off 1 and the return checked below
    // has something to undo.
    runFrames(10);
    EXPECT_GT(root->getScaleX(), 1);

    // Back to the first timeline: the scale, which it does not animate, returns to the
    // file's value.
    manager->runAnimationsForTimelineNamed("Default Timeline");
    EXPECT_FLOAT_EQ(root->getScaleX(), 1);
    runFrames(60);
    EXPECT_EQ(ends.names.back(), "Default Timeline");
}

TEST_F(AnimationReaderTest, AFileThatCannotBeReadGivesNullAndStillAManager) {
    AnimationReader* reader = AnimationReader::create(library);
    EXPECT_EQ(reader->readNodeGraphFromFile(dir + "/missing.ccbi"), nullptr);
    AnimationManager* missing = reader->getAnimationManager();
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getRootNode(), nullptr);
    // -1 stands for no auto-play timeline, since 0 is a real id: the one the readable file gives.
    EXPECT_EQ(missing->getAutoPlayTimelineId(), -1);
    EXPECT_FALSE(missing->hasTimelineNamed("Default Timeline"));
    // Nothing is expected of this call but that it returns, though the manager has neither a root
    // nor such a timeline.
    missing->runAnimationsForTimelineNamed("Default Timeline");

    std::vector<uint8_t> bytes = fileBytes();
    bytes.resize(bytes.size() / 2);
    EXPECT_EQ(reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, "half"), nullptr);
    ASSERT_NE(reader->getAnimationManager(), nullptr);
    // A second read on the same reader brings its own manager instead of filling the earlier one.
    EXPECT_NE(reader->getAnimationManager(), missing);
    EXPECT_EQ(reader->getAnimationManager()->getRunningTimelineName(), nullptr);
}

TEST_F(AnimationReaderTest, AnUnregisteredRootClassGivesNullButTheTimelinesAreKnown) {
    // The file stays sound; what is missing is a loader for its root class. That separates a
    // failure to build nodes from a failure to parse.
    library->unregisterNodeLoader("TestEffect");
    AnimationReader* reader = AnimationReader::create(library);
    EXPECT_EQ(reader->readNodeGraphFromFile(file), nullptr);
    AnimationManager* manager = reader->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->hasTimelineNamed("idle_loop"));
    EXPECT_EQ(manager->getRootNode(), nullptr);
    // Knowing the timeline is not enough: with no root there is nothing to animate, so it does not
    // become the running one.
    manager->runAnimationsForTimelineNamed("idle_loop");
    EXPECT_EQ(manager->getRunningTimelineName(), nullptr);
}

TEST_F(AnimationReaderTest, EveryTruncationAndEveryFlippedHeaderByteIsRefused) {
    std::vector<uint8_t> bytes = fileBytes();
    ASSERT_GT(bytes.size(), 100u);
    AnimationReader* reader = AnimationReader::create(library);
    // Tries each length from 0 to one byte short of the whole file.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_EQ(reader->readNodeGraphFromData(bytes.data(), size, nullptr, "cut"), nullptr)
            << size;
    }
    std::vector<uint8_t> longer = bytes;
    // One byte too many is refused as well, so the contents must end exactly where the data does.
    longer.push_back(0);
    EXPECT_EQ(reader->readNodeGraphFromData(longer.data(), longer.size(), nullptr, "long"),
              nullptr);
    for (std::size_t at = 0; at < 8; ++at) {
        std::vector<uint8_t> flipped = bytes;
        // Exclusive-or with a single set bit always changes the byte, whatever it held.
        flipped[at] ^= 0x40;
        EXPECT_EQ(reader->readNodeGraphFromData(flipped.data(), flipped.size(), nullptr, "flip"),
                  nullptr)
            << at;
    }
    // The unchanged bytes still load, which shows that the refusals came from the changes and that
    // the failed reads left the reader usable.
    EXPECT_NE(reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, "whole"), nullptr);
}

}  // namespace
