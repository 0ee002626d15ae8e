// One frame of the engine for a busy scene: 5,000 nodes, 1,000 running actions and 500
// scheduled selectors, against a plain loop that does the same work on the same amount of
// data (moves, turns, counts and places every node). The counter "ratio" is the engine's
// frame time over the plain loop's; "frame_us" is the engine's own cost per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/actions/moveby.h"
#include "engine/actions/repeatforever.h"
#include "engine/actions/rotateby.h"
#include "engine/actions/sequence.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

// Leaves are numbered across all groups and take their work by that number: 0 to 499 turn, 500 to
// 999 move, 1,000 to 1,499 have a selector, and the remaining 3,400 stay idle. kActions +
// kSelectors must therefore not exceed 4,900, or some of the work is never handed out.
constexpr int kGroups = 100;
constexpr int kLeavesPerGroup = 49;  // 100 groups + 4,900 leaves = 5,000 nodes
constexpr int kActions = 1000;
constexpr int kSelectors = 500;
constexpr float kFrame = 1.0f / 60;

class Ticker : public engine::Node {
public:
    void tick(float) { ++ticks; }
    long ticks = 0;
};

// The engine's scene, built once per benchmark run.
engine::Scene* buildScene() {
    engine::Director* director = engine::Director::getInstance();
    // The benchmark library may call the benchmark function several times while it settles on an
    // iteration count, so each build first ends whatever the director was running.
    director->end();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    int leaf = 0;
    for (int g = 0; g < kGroups; ++g) {
        auto* group = engine::Node::create();
        // Integer division and remainder lay the groups out in rows of ten: group 37 stands at (7
        // * 60, 3 * 90) = (420, 270).
        group->setPosition(static_cast<float>(g % 10) * 60, static_cast<float>(g / 10) * 90);
        scene->addChild(group);
        for (int i = 0; i < kLeavesPerGroup; ++i, ++leaf) {
            // Built by hand because the node has to be a Ticker. The autorelease gives up the
            // creating reference at the drain below, so the node must be in its group by then.
            auto* node = new Ticker;
            node->init();
            node->autorelease();
            node->setContentSize(engine::Size(20, 20));
            node->setAnchorPoint(engine::Point(0.5f, 0.5f));
            node->setPosition(static_cast<float>(i % 7) * 8, static_cast<float>(i / 7) * 8);
            group->addChild(node, i % 3);
            if (leaf < kActions / 2) {
                node->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
            } else if (leaf < kActions) {
                // One second out and one back make a two-second cycle, which plainFrame repeats
                // with its fmod by 2.
                auto* out = engine::MoveBy::create(1, engine::Point(10, 0));
                node->runAction(
                    engine::RepeatForever::create(engine::Sequence::create({out, out->reverse()})));
            } else if (leaf < kActions + kSelectors) {
                // Odd leaves ask for interval 0, even ones for a tenth of a second, about six
                // frames at kFrame.
                float interval = leaf % 2 ? 0 : 0.1f;
                node->schedule(static_cast<engine::SelSchedule>(&Ticker::tick), interval);
            }
        }
    }
    engine::AutoreleasePool::shared().drain();
    return scene;
}

// The same work without the engine: plain arrays, the same transforms.
struct PlainNode {
    // The anchor is in points, not a fraction: a leaf's 10 is 0.5 of its size of 20. The parent is
    // an index into PlainScene::nodes, or -1 for a group, and a to ty hold the transform with the
    // parent's already applied.
    float x, y, rotation, scale, anchorX, anchorY;
    int parent;
    float a, b, c, d, tx, ty;
};

struct PlainScene {
    std::vector<PlainNode> nodes;
    std::vector<float> moveStart;
    std::vector<long> ticks;
    double time = 0;
};

PlainScene buildPlain() {
    PlainScene plain;
    for (int g = 0; g < kGroups; ++g) {
        plain.nodes.push_back(PlainNode{static_cast<float>(g % 10) * 60,
                                        static_cast<float>(g / 10) * 90, 0, 1, 0, 0, -1, 1, 0, 0, 1,
                                        0, 0});
    }
    // Leaves go in after all the groups, so leaf n is nodes[kGroups + n] and a parent always
    // precedes its children. plainFrame relies on both.
    for (int g = 0; g < kGroups; ++g) {
        for (int i = 0; i < kLeavesPerGroup; ++i) {
            plain.nodes.push_back(PlainNode{static_cast<float>(i % 7) * 8,
                                            static_cast<float>(i / 7) * 8, 0, 1, 10, 10, g, 1, 0, 0,
                                            1, 0, 0});
        }
    }
    for (int i = 0; i < kActions / 2; ++i)
        plain.moveStart.push_back(plain.nodes[kGroups + kActions / 2 + i].x);
    plain.ticks.assign(kSelectors, 0);
    return plain;
}

// Kept out of line so that each count costs a real call, as a selector does, instead of melting
// into the caller's loop.
__attribute__((noinline)) void plainTick(long* counter) {
    ++*counter;
}

void plainFrame(PlainScene& plain) {
    plain.time += kFrame;
    PlainNode* leaves = plain.nodes.data() + kGroups;
    // 360 degrees in 2 seconds is 3 degrees a frame, the rate of the engine's RotateBy.
    for (int i = 0; i < kActions / 2; ++i) leaves[i].rotation += 360 * kFrame / 2;
    double phase = std::fmod(plain.time, 2.0);
    // The offset rises from 0 to 10 and falls back: at phase 0.5 it is 5, at 1.25 it is 7.5.
    float offset = static_cast<float>(phase < 1 ? phase * 10 : (2 - phase) * 10);
    for (int i = 0; i < kActions / 2; ++i) {
        // Set from the stored start rather than added to x, so rounding does not build up over the
        // frames.
        leaves[kActions / 2 + i].x = plain.moveStart[i] + offset;
    }
    for (int i = 0; i < kSelectors; ++i) plainTick(&plain.ticks[i]);
    // A single forward pass is enough because the groups come first: p already holds this frame's
    // transform when a leaf reads it.
    for (PlainNode& node : plain.nodes) {
        float cosine = 1;
        float sine = 0;
        if (node.rotation != 0) {
            // The minus sign makes positive degrees turn clockwise with y pointing up.
            float radians = -node.rotation * static_cast<float>(M_PI) / 180;
            cosine = std::cos(radians);
            sine = std::sin(radians);
        }
        float a = cosine * node.scale, b = sine * node.scale, c = -sine * node.scale,
              d = cosine * node.scale;
        // Shifts the origin so that the anchor lands on (x, y): an unrotated leaf at x = 8 with
        // anchor 10 gets tx = -2, and in a group at x = 60 it ends at 58.
        float tx = node.x - (a * node.anchorX + c * node.anchorY);
        float ty = node.y - (b * node.anchorX + d * node.anchorY);
        if (node.parent >= 0) {
            const PlainNode& p = plain.nodes[static_cast<std::size_t>(node.parent)];
            node.a = a * p.a + b * p.c;
            node.b = a * p.b + b * p.d;
            node.c = c * p.a + d * p.c;
            node.d = c * p.b + d * p.d;
            node.tx = tx * p.a + ty * p.c + p.tx;
            node.ty = tx * p.b + ty * p.d + p.ty;
        } else {
            node.a = a, node.b = b, node.c = c, node.d = d, node.tx = tx, node.ty = ty;
        }
    }
    // Makes the array count as used, so the compiler can't discard the transforms that nothing
    // else reads.
    benchmark::DoNotOptimize(plain.nodes.data());
}

// Building the arrays stays outside the timed part. frames must be above zero, since it divides
// the total.
double secondsPerPlainFrame(int frames) {
    PlainScene plain = buildPlain();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) plainFrame(plain);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

// What the scene really holds: nodes, running actions, scheduled selectors.
void countScene(const engine::Node* node, double& nodes, double& actions, double& selectors) {
    // Adds to the caller's totals, which must start at zero; they are doubles because the
    // benchmark's counters are.
    nodes += 1;
    actions += node->numberOfRunningActions();
    if (node->isScheduled(static_cast<engine::SelSchedule>(&Ticker::tick))) selectors += 1;
    for (const engine::Node* child : node->getChildren()) {
        countScene(child, nodes, actions, selectors);
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Scene* scene = buildScene();
    double nodes = 0, actions = 0, selectors = 0;
    // Starting from the scene's children leaves the scene itself out, so the count can be compared
    // with the 5,000 of the constants.
    for (const engine::Node* group : scene->getChildren()) {
        countScene(group, nodes, actions, selectors);
    }
    engine::Director* director = engine::Director::getInstance();
    long frames = 0;
    // The function keeps its own clock because the ratio needs the engine's time per frame here,
    // next to the plain loop's.
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        director->mainLoop(kFrame);
        ++frames;
    }
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    double engineFrame = spent.count() / static_cast<double>(frames);
    // At least 200 plain frames are averaged, so a short run with few iterations still has a
    // steady divisor for the ratio.
    double plain = secondsPerPlainFrame(static_cast<int>(std::max(frames, 200L)));
    state.counters["frame_us"] = engineFrame * 1e6;
    state.counters["plain_us"] = plain * 1e6;
    state.counters["ratio"] = engineFrame / plain;
    state.counters["nodes"] = nodes;
    state.counters["actions"] = actions;
    state.counters["selectors"] = selectors;
    director->end();
    engine::AutoreleasePool::shared().drain();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Times the plain loop under the library's own clock, which gives a figure to hold against
// "plain_us".
void BM_PlainFrame(benchmark::State& state) {
    PlainScene plain = buildPlain();
    for (auto _ : state) plainFrame(plain);
}
BENCHMARK(BM_PlainFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
