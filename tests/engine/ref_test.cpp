/*
 * Checks reference counting through objects that bump a counter owned by the test when destroyed,
 * so a death can still be observed once the object is gone.
 */
#include "engine/base/ref.h"

#include <gtest/gtest.h>

namespace {

struct Counted : engine::Ref {
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }
    int* deaths_;
};

TEST(Ref, AutoreleasedObjectLivesUntilThePoolDrains) {
    int deaths = 0;
    auto* object = new Counted(&deaths);
    object->autorelease();
    // This second reference outlives the drain, which gives up only the autoreleased one.
    object->retain();
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, AssignRetainedSwapsReferences) {
    int deaths = 0;
    auto* a = new Counted(&deaths);
    auto* b = new Counted(&deaths);
    Counted* slot = nullptr;
    engine::assignRetained(slot, a);
    engine::assignRetained(slot, b);
    // The slot already dropped its reference to a when it took b, so this release is the last.
    a->release();
    EXPECT_EQ(deaths, 1);
    engine::assignRetained(slot, static_cast<Counted*>(nullptr));
    b->release();
    EXPECT_EQ(deaths, 2);
}

}  // namespace
