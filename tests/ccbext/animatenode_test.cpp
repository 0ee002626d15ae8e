// Effect nodes read from fixture animation files and played frame by frame: the manager's
// registry, the typed creation, the end of a timeline (delegate first, then removal unless
// the name holds "loop" or "list"), the "defaultNode" member and the card fronts' callbacks.
#include "ccbext/animatenode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccb_fixture.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/animatecompleteddelegate.h"
#include "ccbext/ccbpparticlesystemext.h"
#include "ccbext/ccspriteextend.h"
#include "ccbext/effectnodes.h"
#include "engine/animation/animationmanager.h"
#include "engine/animation/nodeloaderlibrary.h"
#include "engine/scene/scene.h"

namespace {

using ccbtest::CcbTest;
using engine::AnimationManager;
using engine::Node;

// What the completion delegate heard, and whether the node still had its parent then.
struct Completion {
    AnimateNode* node;
    std::string name;
    bool hasList;
    bool hasLoop;
    bool hadParent;
};

class Recorder : public AnimateCompletedDelegate {
public:
    void completedAnimationSequenceNamed(AnimateNode* node, const char* name, bool hasList,
                                         bool hasLoop) override {
        heard.push_back({node, name, hasList, hasLoop, node->getParent() != nullptr});
    }
    std::vector<Completion> heard;
};

class AnimateNodeTest : public CcbTest {
protected:
    // The level-up file as a SoulLevelUp in a running scene, retained by the test.
    SoulLevelUp* playSoulLevelUp() {
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        SoulLevelUp* node = effects()->createAniNode<SoulLevelUp>(soulFile.c_str());
        if (!node) return nullptr;
        node->retain();
        held = node;
        node->setAniDelegate(&recorder);
        scene->addChild(node);
        return node;
    }
    void SetUp() override {
        CcbTest::SetUp();
        soulFile = file("soullevelup");
    }
    void TearDown() override {
        if (held) held->release();
        CcbTest::TearDown();
    }

    std::string soulFile;
    engine::Scene* scene = nullptr;
    Node* held = nullptr;
    Recorder recorder;
};

TEST_F(AnimateNodeTest, AnUnregisteredTypeNameGivesNullAndLeavesTheManagerOutput) {
    AnimationManager* sentinel = AnimationManager::create();
    for (const char* name : {"NoSuchNode", "BoxDropDownNode", "BoxDropOpenNode"}) {
        AnimationManager* manager = sentinel;
        EXPECT_EQ(effects()->createAniNode(soulFile.c_str(), name, &manager), nullptr) << name;
        EXPECT_EQ(manager, sentinel) << name;
    }
}

TEST_F(AnimateNodeTest, AFileThatCannotBeReadStillHandsOutItsManager) {
    AnimationManager* manager = nullptr;
    EXPECT_EQ(
        effects()->createAniNode((folder.path() + "missing.ccbi").c_str(), "SoulLevelUp", &manager),
        nullptr);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getRootNode(), nullptr);
    // The class's loader left the library with the read.
    EXPECT_EQ(effects()->getLibrary()->getNodeLoader("SoulLevelUp"), nullptr);
}

TEST_F(AnimateNodeTest, AFileNamingAClassNothingRegistersGivesNoNode) {
    std::string box = file("boxdrop");
    AnimationManager* manager = nullptr;
    EXPECT_EQ(effects()->createAniNode(box.c_str(), "SoulLevelUp", &manager), nullptr);
    EXPECT_NE(manager, nullptr);
}

TEST_F(AnimateNodeTest, TheTypedFormDropsARootOfAnotherClass) {
    std::string front = file("qianghua_qian");
    EXPECT_EQ(effects()->createAniNode<SoulLevelUp>(front.c_str()), nullptr);
    EXPECT_EQ(effects()->createAniNode<GoldDropNode>(soulFile.c_str()), nullptr);
    UpgradeFrontNode* node = effects()->createAniNode<UpgradeFrontNode>(front.c_str());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getTypeName(), "UpgradeFrontNode");
    EXPECT_EQ(node->getAniManager(), node->getUserObject());
}

TEST_F(AnimateNodeTest, WithoutAFileTheLoaderMakesABareNodeAndStaysInTheLibrary) {
    AnimationManager* sentinel = AnimationManager::create();
    AnimationManager* manager = sentinel;
    Node* node = effects()->createAniNode(nullptr, "DituTishiNode", &manager);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->isClassNamed("DituTishiNode"));
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(manager, sentinel);
    EXPECT_NE(effects()->getLibrary()->getNodeLoader("DituTishiNode"), nullptr);
    effects()->getLibrary()->unregisterNodeLoader("DituTishiNode");
}

TEST_F(AnimateNodeTest, TheFileIsReadIntoItsClassesWithTheDefaultNodeBound) {
    SoulLevelUp* node = playSoulLevelUp();
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->getChildrenCount(), 3);
    EXPECT_EQ(node->getDefaultNode(), node->getChildAt(0));
    EXPECT_NE(dynamic_cast<CCBPParticleSystemExt*>(node->getChildAt(1)), nullptr);
    EXPECT_NE(dynamic_cast<CCSpriteExtend*>(node->getChildAt(2)), nullptr);
    EXPECT_TRUE(node->isAnimateSeqExist("Timeline2_loop"));
    EXPECT_FALSE(node->isAnimateSeqExist("Timeline4"));
    auto* system = static_cast<CCBPParticleSystemExt*>(node->getChildAt(1));
    EXPECT_EQ(system->getSplitX(), 2);
    EXPECT_FLOAT_EQ(system->getIntervalTime(), 0.25f);
}

TEST_F(AnimateNodeTest, TheAutoPlayTimelinePlaysFrameByFrameThenTheNodeRemovesItself) {
    SoulLevelUp* node = playSoulLevelUp();
    ASSERT_NE(node, nullptr);
    Node* content = node->getDefaultNode();
    auto* system = static_cast<CCBPParticleSystemExt*>(node->getChildAt(1));
    auto* sprite = static_cast<CCSpriteExtend*>(node->getChildAt(2));

    // Position from (-16, 0) to (16, 0) over 32 steps: one point a step.
    step(8);
    EXPECT_NEAR(content->getPositionX(), -8, 1e-3);
    // "active" is off until its keyframe at 0.25 s (step 16).
    EXPECT_FALSE(system->isActive());
    step(7);
    EXPECT_FALSE(system->isActive());
    step(1);
    EXPECT_TRUE(system->isActive());
    EXPECT_NEAR(content->getPositionX(), 0, 1e-3);
    // The light colour halfway from (0, 0, 0) to (255, 128, 10).
    EXPECT_EQ(sprite->getLightColor(), engine::Color3B(127, 64, 5));

    step(15);
    EXPECT_EQ(node->getParent(), scene);
    EXPECT_TRUE(recorder.heard.empty());
    step(2);
    ASSERT_EQ(recorder.heard.size(), 1u);
    const Completion& end = recorder.heard[0];
    EXPECT_EQ(end.node, node);
    EXPECT_EQ(end.name, "Timeline1");
    EXPECT_FALSE(end.hasList);
    EXPECT_FALSE(end.hasLoop);
    EXPECT_TRUE(end.hadParent);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(sprite->getLightColor(), engine::Color3B(255, 128, 10));
}

TEST_F(AnimateNodeTest, LoopAndListTimelinesKeepTheNodeAsDoesAClearedFlag) {
    struct Case {
        const char* timeline;
        bool autoRemove;
        bool hasList;
        bool hasLoop;
        bool stays;
    };
    const Case cases[] = {
        {"Timeline2_loop", true, false, true, true},
        {"Timeline3_list", true, true, false, true},
        {"Timeline1", false, false, false, true},
        {"Timeline1", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.timeline) + (c.autoRemove ? " auto-remove" : " kept"));
        director()->end();
        recorder.heard.clear();
        if (held) held->release();
        held = nullptr;
        SoulLevelUp* node = playSoulLevelUp();
        ASSERT_NE(node, nullptr);
        node->setAutoRemove(c.autoRemove);
        node->runAnimate(c.timeline);
        step(40);
        ASSERT_FALSE(recorder.heard.empty());
        EXPECT_EQ(recorder.heard[0].name, c.timeline);
        EXPECT_EQ(recorder.heard[0].hasList, c.hasList);
        EXPECT_EQ(recorder.heard[0].hasLoop, c.hasLoop);
        EXPECT_TRUE(recorder.heard[0].hadParent);
        EXPECT_EQ(node->getParent() != nullptr, c.stays);
    }
}

TEST_F(AnimateNodeTest, ALoopingTimelineIsToldAtEveryRound) {
    SoulLevelUp* node = playSoulLevelUp();
    ASSERT_NE(node, nullptr);
    node->runAnimate("Timeline2_loop");
    step(16 * 3 + 1);
    EXPECT_EQ(recorder.heard.size(), 3u);
    EXPECT_EQ(node->getParent(), scene);
}

TEST_F(AnimateNodeTest, TheAutoPlayTimelineRunsAgainOnRequest) {
    SoulLevelUp* node = playSoulLevelUp();
    ASSERT_NE(node, nullptr);
    node->setAutoRemove(false);
    step(40);
    ASSERT_EQ(recorder.heard.size(), 1u);
    node->runAutoAnimate();
    EXPECT_STREQ(node->getAniManager()->getRunningTimelineName(), "Timeline1");
    step(8);
    EXPECT_NEAR(node->getDefaultNode()->getPositionX(), -8, 1e-3);
}

TEST_F(AnimateNodeTest, ANodeThatDiesTakesItselfOffItsManager) {
    SoulLevelUp* node = effects()->createAniNode<SoulLevelUp>(soulFile.c_str());
    ASSERT_NE(node, nullptr);
    AnimationManager* manager = node->getAniManager();
    ASSERT_NE(manager->getDelegate(), nullptr);
    manager->retain();
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(manager->getDelegate(), nullptr);
    manager->release();
}

TEST_F(AnimateNodeTest, TheDefaultNodeMemberBindsOnlyForItselfAndOnce) {
    auto* node =
        static_cast<AnimateNode*>(AnimateNode::Loader::create()->createCCNode(nullptr, nullptr));
    ASSERT_NE(node, nullptr);
    Node* child = Node::create();
    unsigned int before = child->getReferenceCount();
    EXPECT_FALSE(node->onAssignCCBMemberVariable(node, "otherNode", child));
    EXPECT_FALSE(node->onAssignCCBMemberVariable(child, "defaultNode", child));
    EXPECT_EQ(node->getDefaultNode(), nullptr);
    EXPECT_TRUE(node->onAssignCCBMemberVariable(node, "defaultNode", child));
    EXPECT_TRUE(node->onAssignCCBMemberVariable(node, "defaultNode", child));
    EXPECT_EQ(node->getDefaultNode(), child);
    EXPECT_EQ(child->getReferenceCount(), before + 1u);
}

// A file that binds the node itself, or a node above it, as its default node would make the
// node hold itself: such a binding is refused and nothing is retained.
TEST_F(AnimateNodeTest, TheDefaultNodeIsNeverTheNodeItselfOrANodeAboveIt) {
    auto* node =
        static_cast<AnimateNode*>(AnimateNode::Loader::create()->createCCNode(nullptr, nullptr));
    ASSERT_NE(node, nullptr);
    Node* parent = Node::create();
    parent->addChild(node);
    const unsigned int nodeBefore = node->getReferenceCount();
    const unsigned int parentBefore = parent->getReferenceCount();
    EXPECT_TRUE(node->onAssignCCBMemberVariable(node, "defaultNode", node));
    EXPECT_TRUE(node->onAssignCCBMemberVariable(node, "defaultNode", parent));
    EXPECT_EQ(node->getDefaultNode(), nullptr);
    EXPECT_EQ(node->getReferenceCount(), nodeBefore);
    EXPECT_EQ(parent->getReferenceCount(), parentBefore);
}

TEST_F(AnimateNodeTest, TheContentNodeGoesInsideTheDefaultNodeAndReplacesTheOneBefore) {
    SoulLevelUp* node = playSoulLevelUp();
    ASSERT_NE(node, nullptr);
    Node* first = Node::create();
    Node* second = Node::create();
    node->setDefaultNode(first);
    EXPECT_EQ(first->getParent(), node->getDefaultNode());
    node->setDefaultNode(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), node->getDefaultNode());
    EXPECT_EQ(node->getContentNode(), second);
}

TEST_F(AnimateNodeTest, ATypeNameAnswersOnlyForItsOwnClass) {
    auto* gold =
        static_cast<AnimateNode*>(GoldDropNode::Loader::create()->createCCNode(nullptr, nullptr));
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->_isKindOf("GoldDropNode"));
    EXPECT_FALSE(gold->_isKindOf("AnimateNode"));
    EXPECT_FALSE(gold->_isKindOf("GoldDropNod"));
    EXPECT_EQ(gold->getTypeName(), "GoldDropNode");
    EXPECT_EQ(GoldDropNode::Loader::create()->getClassTypename(), "GoldDropNode");
    EXPECT_EQ(TypeLoader().getClassTypename(), "");
}

TEST_F(AnimateNodeTest, TheRegistryHoldsTheRegisteredClassesAndKeepsTheFirstLoader) {
    for (std::size_t i = 0; i < kEffectNodeCount; ++i) {
        TypeLoader* loader = effects()->getLoader(kEffectNodes[i].typeName);
        EXPECT_EQ(loader != nullptr, kEffectNodes[i].registered) << kEffectNodes[i].typeName;
    }
    TypeLoader* first = effects()->getLoader("SoulLevelUp");
    effects()->registerLoader("SoulLevelUp", GoldDropNode::Loader::create());
    EXPECT_EQ(effects()->getLoader("SoulLevelUp"), first);
    // The three loaders every file may use.
    for (const char* name : {"CCParticleSystemQuadExt", "CCSpriteExtend", "ColorLayer"}) {
        EXPECT_NE(effects()->getLibrary()->getNodeLoader(name), nullptr) << name;
    }
}

TEST_F(AnimateNodeTest, TheUpgradeFrontResolvesDefaultTimelineOnlyForItself) {
    auto* front = static_cast<UpgradeFrontNode*>(
        UpgradeFrontNode::Loader::create()->createCCNode(nullptr, nullptr));
    ASSERT_NE(front, nullptr);
    EXPECT_NE(front->onResolveCCBCCCallFuncSelector(front, "Default Timeline"), nullptr);
    EXPECT_EQ(front->onResolveCCBCCCallFuncSelector(Node::create(), "Default Timeline"), nullptr);
    EXPECT_EQ(front->onResolveCCBCCCallFuncSelector(front, "playend"), nullptr);
    auto* soul =
        static_cast<SoulLevelUp*>(SoulLevelUp::Loader::create()->createCCNode(nullptr, nullptr));
    EXPECT_EQ(soul->onResolveCCBCCCallFuncSelector(soul, "Default Timeline"), nullptr);
}

// The new-item screen, which reveals the card behind a BuyFrontNode.
class CardScreen : public BuyFrontNodeDelegate {
public:
    void showCardAnimation(BuyFrontNode* node) override {
        ++reveals;
        from = node;
    }
    int reveals = 0;
    BuyFrontNode* from = nullptr;
};

TEST_F(AnimateNodeTest, TheCardFlipRevealsItsCardOnItsScreenOnce) {
    std::string flip = file("fanpai_chufa");
    for (bool timerFirst : {false, true}) {
        SCOPED_TRACE(timerFirst ? "the screen's timer first" : "the file's playend first");
        director()->end();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        CardScreen screen;
        BuyFrontNode* node = effects()->createAniNode<BuyFrontNode>(flip.c_str());
        ASSERT_NE(node, nullptr);
        node->setRevealDelegate(&screen);
        scene->addChild(node);
        if (timerFirst) {
            EXPECT_TRUE(node->revealCard());
        }
        // "playend" at 0.25 s.
        step(20);
        EXPECT_EQ(screen.reveals, 1);
        EXPECT_EQ(screen.from, node);
        EXPECT_TRUE(node->isCardRevealed());
        EXPECT_FALSE(node->revealCard());
        EXPECT_EQ(screen.reveals, 1);
        node->setRevealDelegate(nullptr);
        director()->end();
    }
}

TEST_F(AnimateNodeTest, APlayendWithoutAScreenRevealsNothingAndLeavesTheCardForTheTimer) {
    std::string flip = file("fanpai_chufa");
    scene = engine::Scene::create();
    director()->runWithScene(scene);
    BuyFrontNode* node = effects()->createAniNode<BuyFrontNode>(flip.c_str());
    ASSERT_NE(node, nullptr);
    node->retain();
    held = node;
    scene->addChild(node);
    step(20);
    EXPECT_FALSE(node->isCardRevealed());
    CardScreen screen;
    node->setRevealDelegate(&screen);
    EXPECT_TRUE(node->revealCard());
    EXPECT_EQ(screen.reveals, 1);
    node->setRevealDelegate(nullptr);
}

}  // namespace
