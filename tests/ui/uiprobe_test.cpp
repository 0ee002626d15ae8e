// The probe's search from a node that is no screen (the host reaches the battle's display so):
// steps through unnamed nodes, repeated names by index, the refusals; and the touch it gives a
// found widget refused for a missing or hidden one.
#include "ui/uiprobe.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "nak2000/widgets/nak_uicontainer.h"

namespace {

using nak2000::NAK_UIContainer;

NAK_UIContainer* named(engine::Node* parent, const std::string& name) {
    NAK_UIContainer* widget = NAK_UIContainer::create();
    widget->setUIName(name);
    parent->addChild(widget);
    return widget;
}

class ProbeBelowTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = new engine::Node();
        root_->init();
        // root / mc_hud / (an unnamed node) / btn_start; root / cell, cell / btn_go
        mc_hud_ = named(root_, "mc_hud");
        auto* plain = new engine::Node();
        plain->init();
        plain->autorelease();
        mc_hud_->addChild(plain);
        btn_start_ = named(plain, "btn_start");
        first_cell_ = named(root_, "cell");
        second_cell_ = named(root_, "cell");
        second_go_ = named(second_cell_, "btn_go");
    }
    void TearDown() override {
        root_->removeAllChildren();
        root_->release();
        engine::AutoreleasePool::shared().drain();
    }

    engine::Node* root_ = nullptr;
    NAK_UIContainer* mc_hud_ = nullptr;
    NAK_UIContainer* btn_start_ = nullptr;
    NAK_UIContainer* first_cell_ = nullptr;
    NAK_UIContainer* second_cell_ = nullptr;
    NAK_UIContainer* second_go_ = nullptr;
};

TEST_F(ProbeBelowTest, FindsThroughUnnamedNodesAndByIndex) {
    EXPECT_EQ(mc_hud_, uiprobe::findWidgetBelow(root_, "mc_hud"));
    EXPECT_EQ(btn_start_, uiprobe::findWidgetBelow(root_, "mc_hud/btn_start"));
    EXPECT_EQ(first_cell_, uiprobe::findWidgetBelow(root_, "cell"));
    EXPECT_EQ(first_cell_, uiprobe::findWidgetBelow(root_, "cell[0]"));
    EXPECT_EQ(second_cell_, uiprobe::findWidgetBelow(root_, "cell[1]"));
    EXPECT_EQ(second_go_, uiprobe::findWidgetBelow(root_, "cell[1]/btn_go"));
}

TEST_F(ProbeBelowTest, RefusesMissingStepsAndBadPaths) {
    // A named widget is a step of its own: its children are not found past it.
    EXPECT_EQ(nullptr, uiprobe::findWidgetBelow(root_, "btn_start"));
    EXPECT_EQ(nullptr, uiprobe::findWidgetBelow(root_, "cell/btn_go"));
    for (const char* path : {"cell[2]", "mc_hud/", "", "cell[x]", "cell[", "mc_none"})
        EXPECT_EQ(nullptr, uiprobe::findWidgetBelow(root_, path)) << path;
    EXPECT_EQ(nullptr, uiprobe::findWidgetBelow(nullptr, "mc_hud"));
}

TEST_F(ProbeBelowTest, NoTouchForAMissingOrHiddenWidget) {
    EXPECT_FALSE(uiprobe::tapNode(nullptr));
    mc_hud_->setVisible(false);
    EXPECT_FALSE(uiprobe::tapNode(btn_start_));
}

}  // namespace
