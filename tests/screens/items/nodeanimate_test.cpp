// The fly-in sequencer on the test's clock: four nodes on a running scene leave one visible
// width (640) to the right and come home one after another, a move of 0.3 s started every
// 0.15 s (the rune success screen's timings), so node k starts at (k + 1) x 0.15 s and arrives
// 0.3 s later; the last arrives at 0.9 s. Expected times follow from those two figures.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "screens/items/nodeanimateactionmanager.h"
#include "screens/items/nodeanimatecompleteddelegate.h"
#include "support/screen_rig.h"

namespace nodeanimatetest {
namespace {

class Recorder : public NodeAnimateCompletedDelegate {
public:
    void completedNodeAnimate() override {
        ++calls;
        finishedSeen = NodeAnimateActionManager::getInstance()->getFinishedCount();
    }
    int calls = 0;
    unsigned int finishedSeen = 0;
};

class NodeAnimate : public screenstest::ScreenRig {
protected:
    static NodeAnimateActionManager* sequencer() { return NodeAnimateActionManager::getInstance(); }

    // Four nodes on the scene at (100, 100 + 50 k).
    void makeNodes(int count) {
        for (int k = 0; k < count; ++k) {
            engine::Node* node = engine::Node::create();
            node->setPosition(100, 100 + 50.0f * k);
            scene->addChild(node);
            nodes.push_back(node);
        }
    }
    void start(Recorder* recorder, float step = 0.15f, float move = 0.3f) {
        for (engine::Node* node : nodes) sequencer()->addNode(node);
        sequencer()->setDelegate(recorder);
        sequencer()->setStepInterval(step);
        sequencer()->setMoveDuration(move);
        sequencer()->startPlaying();
    }
    // A node at the scene's origin, standing for a screen, that takes over these nodes.
    engine::Node* screenHolding(std::initializer_list<int> ks) {
        engine::Node* screen = engine::Node::create();
        scene->addChild(screen);
        for (int k : ks) {
            nodes[k]->retain();
            nodes[k]->removeFromParent();
            screen->addChild(nodes[k]);
            nodes[k]->release();
        }
        return screen;
    }
    bool atHome(int k) const {
        return nodes[k]->getPositionX() == 100 && nodes[k]->getPositionY() == 100 + 50.0f * k;
    }
    void expectDefaults() const {
        EXPECT_TRUE(sequencer()->getNodes().empty());
        EXPECT_TRUE(sequencer()->getStoredPositions().empty());
        EXPECT_EQ(sequencer()->getDelegate(), nullptr);
        EXPECT_EQ(sequencer()->getNextIndex(), 0u);
        EXPECT_EQ(sequencer()->getFinishedCount(), 0u);
        EXPECT_EQ(sequencer()->getShiftMode(), 1);
        EXPECT_FLOAT_EQ(sequencer()->getStepInterval(), 0.5f);
        EXPECT_FLOAT_EQ(sequencer()->getMoveDuration(), 0.5f);
    }

    std::vector<engine::Node*> nodes;
};

TEST_F(NodeAnimate, ItStartsFromItsDefaults) {
    expectDefaults();
    EXPECT_FALSE(sequencer()->isRunning());
}

TEST_F(NodeAnimate, StoredPositionsAndTheShiftOfOneVisibleWidth) {
    makeNodes(3);
    for (engine::Node* node : nodes) sequencer()->addNode(node);
    sequencer()->storeOldPosition();
    ASSERT_EQ(sequencer()->getStoredPositions().size(), 3u);
    EXPECT_FLOAT_EQ(sequencer()->getStoredPositions()[2].y, 200);
    sequencer()->calculateNewPositon();
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 740);
    EXPECT_FLOAT_EQ(nodes[2]->getPositionY(), 200);
    // Another mode leaves them where they are.
    sequencer()->setShiftMode(2);
    sequencer()->calculateNewPositon();
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 740);
    // Storing again starts the list afresh from the positions now.
    sequencer()->storeOldPosition();
    EXPECT_EQ(sequencer()->getStoredPositions().size(), 3u);
    EXPECT_FLOAT_EQ(sequencer()->getStoredPositions()[0].x, 740);
    sequencer()->forgetDelegate(nullptr);  // no delegate: nothing
    EXPECT_EQ(sequencer()->getNodes().size(), 3u);
    // Leave the process-wide object as the next test expects it.
    Recorder recorder;
    sequencer()->setDelegate(&recorder);
    sequencer()->forgetDelegate(&recorder);
    expectDefaults();
}

TEST_F(NodeAnimate, TheNodesComeHomeOneAfterAnother) {
    makeNodes(4);
    Recorder recorder;
    start(&recorder);
    EXPECT_TRUE(sequencer()->isRunning());
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(nodes[k]->getPositionX(), 740) << k;

    runSeconds(0.1f);  // nothing has started
    EXPECT_EQ(sequencer()->getNextIndex(), 0u);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 740);

    runSeconds(0.15f);  // 0.25 s: node 0 on its way (since 0.15 s), node 1 not yet
    EXPECT_EQ(sequencer()->getNextIndex(), 1u);
    EXPECT_LT(nodes[0]->getPositionX(), 740);
    EXPECT_GT(nodes[0]->getPositionX(), 100);
    EXPECT_FLOAT_EQ(nodes[1]->getPositionX(), 740);

    runSeconds(0.25f);  // 0.5 s: node 0 home (0.45 s), nodes 1 and 2 on their way
    EXPECT_TRUE(atHome(0));
    EXPECT_EQ(sequencer()->getNextIndex(), 3u);
    EXPECT_EQ(sequencer()->getFinishedCount(), 1u);
    EXPECT_EQ(recorder.calls, 0);

    runSeconds(0.3f);  // 0.8 s: every node started, the last not yet home (0.9 s)
    EXPECT_EQ(sequencer()->getNextIndex(), 4u);
    EXPECT_TRUE(atHome(2));
    EXPECT_FALSE(atHome(3));
    EXPECT_EQ(recorder.calls, 0);

    runSeconds(0.2f);  // 1.0 s: all home, the delegate told once, the manager at rest
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(atHome(k)) << k;
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_EQ(recorder.finishedSeen, 4u);
    expectDefaults();
    EXPECT_FALSE(sequencer()->isRunning());

    runSeconds(1);  // no step after the end
    EXPECT_EQ(recorder.calls, 1);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(atHome(k)) << k;
}

TEST_F(NodeAnimate, ASecondFlyInWithTheDefaultTimings) {
    makeNodes(2);
    Recorder first;
    start(&first);
    runSeconds(1);
    ASSERT_EQ(first.calls, 1);

    // The defaults: a move of 0.5 s every 0.5 s, so two nodes are home at 1.5 s.
    Recorder second;
    for (engine::Node* node : nodes) sequencer()->addNode(node);
    sequencer()->setDelegate(&second);
    sequencer()->startPlaying();
    EXPECT_FLOAT_EQ(nodes[1]->getPositionX(), 740);
    runSeconds(1.4f);
    EXPECT_EQ(second.calls, 0);
    EXPECT_TRUE(atHome(0));
    EXPECT_FALSE(atHome(1));
    runSeconds(0.2f);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(atHome(1));
    EXPECT_EQ(first.calls, 1);
}

TEST_F(NodeAnimate, AFlyInWithoutNodesEndsAtOnce) {
    Recorder recorder;
    start(&recorder);
    EXPECT_EQ(recorder.calls, 1);
    expectDefaults();
    runSeconds(1);
    EXPECT_EQ(recorder.calls, 1);
}

TEST_F(NodeAnimate, ADelegateThatGoesAwayAbandonsItsFlyIn) {
    makeNodes(3);
    Recorder recorder;
    start(&recorder);
    runSeconds(0.2f);  // node 0 on its way
    sequencer()->forgetDelegate(&recorder);
    expectDefaults();
    EXPECT_FALSE(sequencer()->isRunning());
    const float stoppedAt = nodes[0]->getPositionX();
    runSeconds(1);
    EXPECT_EQ(recorder.calls, 0);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), stoppedAt);  // its move was stopped
    EXPECT_FLOAT_EQ(nodes[1]->getPositionX(), 740);        // never started
}

// A screen going away before its fly-in started: its listed nodes (under its own node) leave
// the list, the others stay, and the next fly-in ends as it should.
TEST_F(NodeAnimate, TheNodesOfAScreenGoingAwayLeaveAListNotYetStarted) {
    makeNodes(2);
    engine::Node* screen = engine::Node::create();
    scene->addChild(screen);
    engine::Node* panel = engine::Node::create();
    screen->addChild(panel);
    engine::Node* row = engine::Node::create();
    panel->addChild(row);
    sequencer()->addNode(row);
    sequencer()->addNode(panel);
    sequencer()->addNode(nodes[0]);
    sequencer()->forgetNodesUnder(nullptr);  // nobody: nothing
    ASSERT_EQ(sequencer()->getNodes().size(), 3u);
    sequencer()->forgetNodesUnder(screen);
    EXPECT_EQ(sequencer()->getNodes(), std::vector<engine::Node*>{nodes[0]});
    EXPECT_FALSE(sequencer()->isRunning());
    // The next fly-in: the kept node and one more, home at 0.45 s and 0.6 s.
    Recorder recorder;
    nodes.erase(nodes.begin());
    start(&recorder);
    runSeconds(0.7f);
    EXPECT_EQ(recorder.calls, 1);
    expectDefaults();
}

// Nodes dropped from a fly-in under way: at 0.5 s node 0 has arrived (0.45 s), nodes 1 and 2
// are moving (since 0.3 s and 0.45 s), node 3 has not started (0.6 s). Dropping nodes 0 and 2
// leaves nodes 1 and 3 to arrive: node 1 at 0.6 s, node 3 at 0.9 s; the delegate is told then.
TEST_F(NodeAnimate, NodesDroppedFromAFlyInUnderWayKeepItsCounts) {
    makeNodes(4);
    engine::Node* screen = screenHolding({0, 2});
    Recorder recorder;
    start(&recorder);
    runSeconds(0.5f);
    ASSERT_EQ(sequencer()->getFinishedCount(), 1u);
    ASSERT_EQ(sequencer()->getNextIndex(), 3u);
    sequencer()->forgetNodesUnder(screen);
    EXPECT_EQ(sequencer()->getNodes(), (std::vector<engine::Node*>{nodes[1], nodes[3]}));
    EXPECT_EQ(sequencer()->getStoredPositions().size(), 2u);
    EXPECT_EQ(sequencer()->getFinishedCount(), 0u);
    EXPECT_EQ(sequencer()->getNextIndex(), 1u);
    const float stoppedAt = nodes[2]->getPositionX();
    runSeconds(0.3f);  // 0.8 s
    EXPECT_TRUE(atHome(1));
    EXPECT_EQ(recorder.calls, 0);
    runSeconds(0.2f);  // 1.0 s
    EXPECT_TRUE(atHome(3));
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_FLOAT_EQ(nodes[2]->getPositionX(), stoppedAt);  // its move was stopped
    expectDefaults();
}

// Dropping the one node a fly-in still waits for ends it: the delegate is told at once.
TEST_F(NodeAnimate, DroppingTheLastNodeAwaitedEndsTheFlyIn) {
    makeNodes(2);
    engine::Node* screen = screenHolding({1});
    Recorder recorder;
    start(&recorder);
    runSeconds(0.5f);  // node 0 home (0.45 s), node 1 on its way (since 0.3 s)
    ASSERT_EQ(recorder.calls, 0);
    sequencer()->forgetNodesUnder(screen);
    EXPECT_EQ(recorder.calls, 1);
    expectDefaults();
    runSeconds(1);
    EXPECT_EQ(recorder.calls, 1);
}

TEST_F(NodeAnimate, ANullNodeIsRefused) {
    sequencer()->addNode(nullptr);
    EXPECT_TRUE(sequencer()->getNodes().empty());
}

}  // namespace
}  // namespace nodeanimatetest
