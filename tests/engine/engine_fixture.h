// A test fixture that runs the engine frame by frame and leaves the director as it found
// it, plus small recording objects shared by the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace enginetest {

constexpr float kFrame = 1.0f / 60;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { director()->end(); }
    void TearDown() override {
        director()->end();
        engine::AutoreleasePool::shared().drain();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // Runs `count` frames of `dt` seconds through the main loop, counting them in `frame`.
    void runFrames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            director()->mainLoop(dt);
        }
    }
    int frame = 0;
};

// Counts its own destruction.
class Counted : public engine::Node {
public:
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }

private:
    int* deaths_;
};

// A node that writes its name into a shared log when it draws or is called back.
class Probe : public engine::Node {
public:
    Probe(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}
    static Probe* make(const std::string& name, std::vector<std::string>* journal) {
        auto* probe = new Probe(name, journal);
        probe->init();
        probe->autorelease();
        return probe;
    }
    void draw(engine::Renderer*, const engine::AffineTransform&) override {
        journal_->push_back(name_);
    }
    void update(float) override { journal_->push_back(name_ + ".update"); }
    void tick(float) { journal_->push_back(name_ + ".tick"); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::vector<std::string>* journal_;
};

}  // namespace enginetest
