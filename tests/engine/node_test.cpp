/*
 * Exercises the scene graph through its nodes: child order, drawing order, ownership, running
 * state, placement and colour. Probe nodes write what happens to them into a journal, and the
 * tests compare that journal with the expected order, while counting nodes report their deaths and
 * so show who still holds a reference. Nodes made with new start with one reference that the test
 * must release; a parent adds its own. Some tests run a scene through the director and step
 * frames, others call onEnter, visit or onExit by hand. The largest test changes the child list
 * from inside the walks over it.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/moveby.h"
#include "engine/render/nullrenderer.h"
#include "engine/scene/colornode.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine_fixture.h"

namespace {

using engine::AffineTransform;
using engine::Node;
using engine::Point;
using engine::SelSchedule;
using engine::Size;
using enginetest::Counted;
using enginetest::EngineTest;
using enginetest::Probe;

// The cast is unchecked, so every child of the given parent must be a Probe.
std::vector<std::string> namesOf(const Node* parent) {
    std::vector<std::string> names;
    for (Node* child : parent->getChildren()) names.push_back(static_cast<Probe*>(child)->name());
    return names;
}

// The journal lives in the fixture and the probes write to it through a pointer.
class NodeTest : public EngineTest {
protected:
    // How many callbacks the journal holds (draws are journalled too).
    int ticks() const {
        int count = 0;
        for (const std::string& entry : journal) {
            // Looks at the last five characters, as in "node.tick". The size test comes first,
            // because without it a shorter entry would make size() - 5 wrap round to a huge
            // position.
            if (entry.size() > 5 && entry.compare(entry.size() - 5, 5, ".tick") == 0) ++count;
        }
        return count;
    }
    // A probe that ticks every frame and moves 1 point a frame.
    void keepBusy(Probe* probe) {
        // An interval of 0 asks for a call in every frame. The cast turns the Probe method into
        // the base-class pointer type the scheduler takes; isScheduled needs the same cast to find
        // it again.
        probe->schedule(static_cast<SelSchedule>(&Probe::tick), 0);
        // 60 points in one second is 1 point for a frame of 1/60 second, so the x position counts
        // the frames in which the action ran.
        probe->runAction(engine::MoveBy::create(1, Point(60, 0)));
    }
    std::vector<std::string> journal;
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    struct Added {
        const char* name;
        int z;
    } added[] = {{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}};
    for (const Added& a : added) parent->addChild(Probe::make(a.name, &journal), a.z);
    // z -1 first, then b and e at 0 and a and c at 1, each pair in the order it was added.
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "b", "e", "a", "c"}));

    // Reordering gives a new arrival: the child comes after its new equals.
    parent->reorderChild(parent->getChildAt(1), 1);
    // The child at index 1 was b. It moves from z 0 to 1 and lands behind a and c, although it was
    // added between them.
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "e", "a", "c", "b"}));
    // The child at index 2 is now a. Setting z on the child itself must reorder the parent's list
    // too, and a lands behind d, the earlier arrival at -1.
    parent->getChildAt(2)->setZOrder(-1);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"d", "a", "e", "c", "b"}));
}

TEST_F(NodeTest, VisitDrawsNegativeZBeforeTheNodeAndTheRestAfter) {
    Probe* root = Probe::make("root", &journal);
    root->addChild(Probe::make("above", &journal), 2);
    root->addChild(Probe::make("below", &journal), -3);
    Probe* hidden = Probe::make("hidden", &journal);
    // The hidden node's child is itself visible, so its absence from the journal shows that an
    // invisible node cuts off its whole subtree.
    hidden->addChild(Probe::make("under-hidden", &journal));
    hidden->setVisible(false);
    root->addChild(hidden, 1);
    // Added last but with z 0, so it draws right after the root and before the node at 2. Zero
    // counts with the nodes drawn after their parent.
    root->addChild(Probe::make("level", &journal));
    engine::NullRenderer renderer;
    root->visit(&renderer, AffineTransform::identity());
    EXPECT_EQ(journal, (std::vector<std::string>{"below", "root", "level", "above"}));
}

TEST_F(NodeTest, AddChildFormsAndRefusals) {
    Node* parent = Node::create();
    Node* child = Node::create();
    child->setTag(7);
    child->setZOrder(3);
    // The short form keeps the z and tag the child already has; the three-argument form below sets
    // both.
    parent->addChild(child);
    EXPECT_EQ(child->getZOrder(), 3);
    EXPECT_EQ(parent->getChildByTag(7), child);
    Node* tagged = Node::create();
    parent->addChild(tagged, -2, 9);
    EXPECT_EQ(tagged->getZOrder(), -2);
    EXPECT_EQ(parent->getChildByTag(9), tagged);
    EXPECT_EQ(child->getParent(), parent);

    Node* other = Node::create();
    // Each of the next four calls is refused and leaves the lists as they were. A node that became
    // its own ancestor would send every walk down the tree round without end.
    other->addChild(child);     // has a parent
    parent->addChild(nullptr);  // null
    child->addChild(parent);    // would be its own ancestor
    child->addChild(child);     // itself
    EXPECT_EQ(other->getChildrenCount(), 0);
    EXPECT_EQ(parent->getChildrenCount(), 2);
    EXPECT_EQ(child->getChildrenCount(), 0);

    // z -2 puts the tagged node before the child at 3, though it was added later.
    EXPECT_EQ(parent->getChildAt(0), tagged);
    // Two children have the indices 0 and 1; an index off either end gives null.
    EXPECT_EQ(parent->getChildAt(2), nullptr);
    EXPECT_EQ(parent->getChildAt(-1), nullptr);
    parent->removeChildByTag(9);
    EXPECT_EQ(parent->getChildrenCount(), 1);
    EXPECT_EQ(tagged->getParent(), nullptr);
}

TEST_F(NodeTest, ParentHoldsItsChildrenUntilRemoved) {
    int deaths = 0;
    Node* parent = new Node;
    auto* child = new Counted(&deaths);
    parent->addChild(child);
    // Gives up the test's own reference, so the parent's is the last one and the child must still
    // be alive.
    child->release();
    EXPECT_EQ(deaths, 0);
    // Removing the child drops that last reference and it dies at once, so the pointer must not be
    // used after this line.
    parent->removeChild(child);
    EXPECT_EQ(deaths, 1);

    auto* second = new Counted(&deaths);
    parent->addChild(second);
    second->release();
    // A parent that dies lets go of the children it still has, which takes the second child with
    // it.
    parent->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndSelectorsOfTheWholeSubtree) {
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    Probe* node = Probe::make("node", &journal);
    Probe* grandchild = Probe::make("grandchild", &journal);
    node->addChild(grandchild);
    scene->addChild(node);
    keepBusy(node);
    keepBusy(grandchild);
    runFrames(1);
    // Both probes ticked once in the single frame. Asserted first, so that the unchanged count
    // further down means something.
    ASSERT_EQ(ticks(), 2);

    // Keeps the node alive once the scene lets go of it. The grandchild needs no such hold, since
    // the node still owns it.
    node->retain();
    // Removal without an argument cleans up as well, and the checks below cover the grandchild to
    // show that the cleanup goes all the way down.
    node->removeFromParent();
    EXPECT_FALSE(node->isRunning());
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(grandchild->numberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled(static_cast<SelSchedule>(&Probe::tick)));
    EXPECT_FALSE(grandchild->isScheduled(static_cast<SelSchedule>(&Probe::tick)));

    // Back in the scene nothing resumes: the callbacks are gone, not paused.
    scene->addChild(node);
    runFrames(3);
    EXPECT_EQ(ticks(), 2);
    // The single point moved in the first frame; the action is gone and does not start again.
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);
    node->release();
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesUntilTheNodeReturns) {
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    Probe* node = Probe::make("node", &journal);
    scene->addChild(node);
    keepBusy(node);
    runFrames(1);

    node->retain();
    // With false the node stops running but keeps its action and selector, so the three frames
    // that follow add neither a tick nor a point.
    node->removeFromParentAndCleanup(false);
    runFrames(3);
    EXPECT_EQ(ticks(), 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);

    scene->addChild(node);
    runFrames(1);
    // Back in the scene both carry on where they stopped: one more frame gives 2 ticks and x = 2,
    // not the 5 it would be if the frames spent outside counted.
    EXPECT_EQ(ticks(), 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 2);
    node->release();
}

TEST_F(NodeTest, ANodeThatDiesWithoutCleanupLeavesNoCallbacks) {
    int deaths = 0;
    auto* node = new Counted(&deaths);
    // Entered by hand, without a scene or parent, so the test's reference is the one that keeps it
    // alive and no removal or cleanup comes before its death.
    node->onEnter();
    node->scheduleUpdate();
    node->runAction(engine::MoveBy::create(1, Point(1, 1)));
    node->release();
    EXPECT_EQ(deaths, 1);
    // Had the scheduler or the action manager kept an entry for the dead node, these frames would
    // call into freed memory.
    runFrames(2);
}

TEST_F(NodeTest, ANodeCanBeDrawnUnderTwoParents) {
    int deaths = 0;
    Probe* spriteA = Probe::make("a", &journal);
    Probe* spriteB = Probe::make("b", &journal);
    // Entered by hand so that both parents are running and a child added to them runs too.
    spriteA->onEnter();
    spriteB->onEnter();
    auto* bone = new Counted(&deaths);
    auto* leaf = Probe::make("leaf", &journal);
    bone->addChild(leaf);

    spriteA->addChild(bone);
    // Clearing the parent link lets the second addChild accept the bone, which it would refuse
    // while a parent is set. The first sprite still lists it and still holds its reference.
    bone->setParent(nullptr);
    spriteB->addChild(bone);
    bone->release();
    EXPECT_EQ(bone->getParent(), spriteB);

    engine::NullRenderer renderer;
    // Drawing goes down the child lists and does not ask for the parent link, so the leaf is drawn
    // once under each sprite, each time with that sprite's transform.
    spriteA->visit(&renderer, AffineTransform::translation(100, 0));
    spriteB->visit(&renderer, AffineTransform::identity());
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "leaf", "b", "leaf"}));

    // The first sprite drops the bone; it keeps running and stays linked under the second.
    spriteA->removeAllChildren();
    // The bone's parent link points to the second sprite, so the first one's removal drops a
    // reference without making the bone exit or breaking that link.
    EXPECT_TRUE(bone->isRunning());
    EXPECT_EQ(bone->getParent(), spriteB);
    EXPECT_EQ(spriteB->getChildrenCount(), 1);
    EXPECT_EQ(deaths, 0);
    // Now the last reference goes and the bone dies. Deaths count 1, so it was released exactly
    // once by each holder.
    spriteB->removeAllChildren();
    EXPECT_EQ(deaths, 1);
    // Matches the onEnter calls made by hand above.
    spriteA->onExit();
    spriteB->onExit();
}

TEST_F(NodeTest, PlacementAndSpaces) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(10, 0);
    child->setRotation(90);
    parent->addChild(child);

    // The child's centre sits at its position in the parent.
    Point centre = child->convertToWorldSpace(Point(10, 5));
    // The child's centre is its anchor and stands at (10, 0) in the parent: 100 + 2 * 10 = 120 and
    // 50 + 2 * 0 = 50.
    EXPECT_NEAR(centre.x, 120, 1e-4);
    EXPECT_NEAR(centre.y, 50, 1e-4);
    // Rotation is clockwise: the content's right edge points down.
    Point right = child->convertToWorldSpace(Point(20, 5));
    // The right edge lies 10 from the centre. Turned 90 degrees clockwise it points to (0, -10),
    // doubled by the parent's scale: 50 - 20 = 30.
    EXPECT_NEAR(right.x, 120, 1e-4);
    EXPECT_NEAR(right.y, 30, 1e-4);
    Point back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 20, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
    Point fromAnchor = child->convertToNodeSpaceAR(right);
    // The same point measured from the anchor instead of the lower-left corner: 20 - 10 = 10 and 5
    // - 5 = 0.
    EXPECT_NEAR(fromAnchor.x, 10, 1e-4);
    EXPECT_NEAR(fromAnchor.y, 0, 1e-4);

    // The box is in the parent's space, without the parent's scale. The 20 x 10 content turned on
    // its side is 10 x 20 round (10, 0), so x runs from 5 to 15 and y from -10 to 10.
    engine::Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 5, 1e-4);
    EXPECT_NEAR(box.origin.y, -10, 1e-4);
    EXPECT_NEAR(box.size.width, 10, 1e-4);
    EXPECT_NEAR(box.size.height, 20, 1e-4);

    child->setScaleX(3);
    child->setScaleY(0.5f);
    // Content size times the node's own scale, 20 * 3 and 10 * 0.5; neither the rotation nor the
    // parent's scale comes into it.
    EXPECT_EQ(child->getRealContentSize(), Size(60, 5));
}

TEST_F(NodeTest, AdditionalTransformAppliesAfterThePlacement) {
    Node* node = Node::create();
    node->setPosition(5, 5);
    node->setAdditionalTransform(AffineTransform::scaling(2, 2));
    // Placement first gives (6, 5), which the scaling doubles to (12, 10). The other order would
    // give (2, 0) + (5, 5) = (7, 5).
    EXPECT_EQ(node->convertToWorldSpace(Point(1, 0)), Point(12, 10));
    node->clearAdditionalTransform();
    EXPECT_EQ(node->convertToWorldSpace(Point(1, 0)), Point(6, 5));
}

TEST_F(NodeTest, EnterAndExitReachTheOwnedSubtree) {
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    // Built while nothing is running, so no node enters until the root does; the later addition
    // below enters as soon as it joins a running parent.
    child->addChild(grandchild);
    root->addChild(child);
    root->onEnter();
    EXPECT_TRUE(grandchild->isRunning());
    Node* late = Node::create();
    child->addChild(late);
    EXPECT_TRUE(late->isRunning());
    root->onExit();
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(late->isRunning());
}

// A node that journals its enter, exit and cleanup, runs a hook after each, and counts its
// death.
class Hooked : public Node {
public:
    // The journal and the death counter are borrowed, so both must outlive every node that writes
    // to them, the destructor included.
    Hooked(std::string name, std::vector<std::string>* journal, int* deaths)
        : name_(std::move(name)), journal_(journal), deaths_(deaths) {}
    ~Hooked() override { ++*deaths_; }
    void onEnter() override {
        journal_->push_back(name_ + ".enter");
        Node::onEnter();
        // The hook comes after the base call, so the node already runs when the hook adds a child
        // to it.
        if (onEnterHook) onEnterHook();
    }
    void onExit() override {
        journal_->push_back(name_ + ".exit");
        Node::onExit();
        // The hook may remove this very node, and the line after it still reads members. That
        // works only if the node is kept alive until the walk over it has ended.
        if (onExitHook) onExitHook();
        // Still alive once its own callback has taken it out of its parent.
        journal_->push_back(name_ + ".exit-done");
    }
    void cleanup() override {
        journal_->push_back(name_ + ".cleanup");
        Node::cleanup();
        // Nothing of the node is touched after this hook.
        if (onCleanupHook) onCleanupHook();
    }
    // Empty by default; calling an empty std::function throws, hence the test before each call.
    std::function<void()> onEnterHook, onExitHook, onCleanupHook;

private:
    std::string name_;
    std::vector<std::string>* journal_;
    int* deaths_;
};

// A parent with the children a, b and c (each held by the parent alone) and a spare node n;
// each case sets one hook, then runs the parent's enter, exit or cleanup walk and compares
// the journal of that walk with what the rules of the scene graph give: every child listed
// when the walk began is reached once, in that order, unless it left the list meanwhile; a
// child added to a running parent is entered by the adding; a child removed exits (when it
// runs) and is cleaned up by the removal, and stays alive until the walk is over.
TEST_F(NodeTest, EnterExitAndCleanupWalksSurviveCallbacksThatChangeTheList) {
    enum class Walk { Enter, Exit, Cleanup };
    struct Case {
        const char* what;
        Walk walk;
        std::function<void(Node* parent, Hooked* a, Hooked* b, Hooked* c, Hooked* n)> hook;
        std::vector<std::string> expected;
        // Read right after the walk, before the test lets go of the parent and the spare node.
        int deathsAfterWalk;
    };
    const std::vector<Case> cases = {
        {"a child removed during the exit of its sibling",
         Walk::Exit,
         [](Node* parent, Hooked* a, Hooked* b, Hooked*, Hooked*) {
             // b is still running, so its removal makes it exit and clean up inside a's hook,
             // between "a.exit" and "a.exit-done". The walk must then pass over b and go on to c.
             a->onExitHook = [parent, b] { parent->removeChild(b); };
         },
         {"a.exit", "b.exit", "b.exit-done", "b.cleanup", "a.exit-done", "c.exit", "c.exit-done"},
         1},
        {"a child that takes itself out during its own exit",
         Walk::Exit,
         [](Node*, Hooked*, Hooked* b, Hooked*, Hooked*) {
             // By the time the hook runs b has already stopped running, so the removal adds a
             // cleanup but no second exit.
             b->onExitHook = [b] { b->removeFromParent(); };
         },
         {"a.exit", "a.exit-done", "b.exit", "b.cleanup", "b.exit-done", "c.exit", "c.exit-done"},
         1},
        {"a node added during the enter of a child",
         Walk::Enter,
         [](Node* parent, Hooked* a, Hooked*, Hooked*, Hooked* n) {
             // n goes to the end of the list but enters first, through addChild on the running
             // parent. When the walk goes on it must not enter n a second time.
             a->onEnterHook = [parent, n] { parent->addChild(n); };
         },
         {"a.enter", "n.enter", "b.enter", "c.enter"},
         0},
        {"a node added under the child being entered",
         Walk::Enter,
         [](Node*, Hooked* a, Hooked*, Hooked*, Hooked* n) {
             // a runs by the time its hook is called, so n enters through the adding, although the
             // parent's walk has not yet reached b.
             a->onEnterHook = [a, n] { a->addChild(n); };
         },
         {"a.enter", "n.enter", "b.enter", "c.enter"},
         0},
        {"a child removed before its turn is not entered",
         Walk::Enter,
         [](Node* parent, Hooked* a, Hooked* b, Hooked*, Hooked*) {
             // b has not entered yet, so its removal gives a cleanup without an exit, and the walk
             // skips it.
             a->onEnterHook = [parent, b] { parent->removeChild(b); };
         },
         {"a.enter", "b.cleanup", "c.enter"},
         1},
        {"an entered child removed during a later sibling's enter",
         Walk::Enter,
         [](Node* parent, Hooked* a, Hooked*, Hooked* c, Hooked*) {
             // Here a has entered already, so it must exit before it is cleaned up, even though
             // the parent's enter walk is not finished.
             c->onEnterHook = [parent, a] { parent->removeChild(a); };
         },
         {"a.enter", "b.enter", "c.enter", "a.exit", "a.exit-done", "a.cleanup"},
         1},
        {"a child moved to the front during its sibling's enter",
         Walk::Enter,
         [](Node* parent, Hooked* a, Hooked*, Hooked* c, Hooked*) {
             // The list becomes c, a, b. A walk by plain index would go on at index 1, enter a
             // again and miss c; going by the order at the start gives a, b, c.
             a->onEnterHook = [parent, c] { parent->reorderChild(c, -1); };
         },
         {"a.enter", "b.enter", "c.enter"},
         0},
        {"every child removed during the first one's exit",
         Walk::Exit,
         [](Node* parent, Hooked* a, Hooked*, Hooked*, Hooked*) {
             // a has exited and gets its cleanup only; b and c still run, so each exits and then
             // cleans up. All three must outlive the hook, since the walk still has a's callback
             // to finish.
             a->onExitHook = [parent] { parent->removeAllChildren(); };
         },
         {"a.exit", "a.cleanup", "b.exit", "b.exit-done", "b.cleanup", "c.exit", "c.exit-done",
          "c.cleanup", "a.exit-done"},
         3},
        {"a child removed during its sibling's cleanup is cleaned up once",
         Walk::Cleanup,
         [](Node* parent, Hooked* a, Hooked* b, Hooked*, Hooked*) {
             // The cleanup walk runs on an exited parent, so b gets no exit. It is cleaned up by
             // the removal, and the walk must not do it again.
             a->onCleanupHook = [parent, b] { parent->removeChild(b); };
         },
         {"a.cleanup", "b.cleanup", "c.cleanup"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        int deaths = 0;
        Node* parent = new Node;
        Hooked* children[3] = {new Hooked("a", &log, &deaths), new Hooked("b", &log, &deaths),
                               new Hooked("c", &log, &deaths)};
        for (Hooked* child : children) {
            parent->addChild(child);
            // Leaves the parent as the one holder, so a removal would kill the child at once
            // unless something keeps it for the length of the walk.
            child->release();
        }
        // The test keeps its own reference to the spare, since in most cases nobody adds it to a
        // parent.
        auto* spare = new Hooked("n", &log, &deaths);
        // An exit walk needs a running parent, and a cleanup walk is prepared by entering and then
        // exiting.
        if (c.walk != Walk::Enter) parent->onEnter();
        if (c.walk == Walk::Cleanup) parent->onExit();
        // Hooks are set after the preparing walks, which would otherwise set them off too early;
        // clearing the log then drops the entries those walks made.
        c.hook(parent, children[0], children[1], children[2], spare);
        log.clear();
        // The removed children die only after the walk: the callbacks above still use them.
        if (c.walk == Walk::Enter) parent->onEnter();
        if (c.walk == Walk::Exit) parent->onExit();
        if (c.walk == Walk::Cleanup) parent->cleanup();
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(deaths, c.deathsAfterWalk);
        // Children still listed must match the parent's state: running after an enter walk,
        // stopped after the other two.
        for (Node* child : parent->getChildren()) {
            EXPECT_EQ(child->isRunning(), c.walk == Walk::Enter);
        }
        // Drops the test's reference. Where a hook has added the spare to the tree, it lives on
        // until the parent is released.
        spare->release();
        parent->release();
    }
}

TEST_F(NodeTest, ColourCascadesOnlyWhereSwitchedOn) {
    engine::ColorNode* parent = engine::ColorNode::create();
    engine::ColorNode* child = engine::ColorNode::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(200);
    parent->setColor(engine::Color3B(255, 0, 128));
    // The parent's opacity of 128 has no effect yet, because cascading is off until it is switched
    // on.
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Integer arithmetic: 200 * 128 / 255 = 25600 / 255, cut down to 100. It is worked out from
    // the values set before the switch, so switching on must update children already there.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 128));
    EXPECT_TRUE(child->isClassNamed("ColorNode"));
    // The name has to match the node's own class; that of its base class does not count.
    EXPECT_FALSE(child->isClassNamed("Node"));
}

}  // namespace
