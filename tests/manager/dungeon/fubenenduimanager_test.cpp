/*
 * Checks the order, state and contents of a keyed queue of screens. Entries go in under an integer
 * key, showComponentInfo starts the showing, and showNextComponent moves it on; the queue's state
 * decides which of these calls has an effect. Each test builds its own DungeonWorld and compares
 * the names recorded by its overlay with the entries it queued.
 */
#include "manager/dungeon/fubenenduimanager.h"

#include <gtest/gtest.h>

#include "dungeonfakes.h"

using dungeontest::DungeonWorld;

namespace {

// The high half of uint64Param is all ones, so a copy cut to 32 bits would show: 30 gives "s30"
// and 0xFFFFFFFF0000001E. onOk and displayNumber are set so that a test can see them left out of
// the shown block.
ComponentInfo entry(const std::string& name, int value) {
    ComponentInfo info;
    info.name = name;
    info.para.intParam = value;
    info.para.boolParam = true;
    info.para.stringParam = "s" + std::to_string(value);
    info.para.uint64Param = 0xFFFFFFFF00000000ull + uint64_t(value);
    info.para.onOk = [] {};
    info.para.displayNumber = 4;
    return info;
}

std::vector<std::string> shownNames(const DungeonWorld& world) {
    std::vector<std::string> names;
    for (const auto& s : world.overlay.shown) names.push_back(s.name);
    return names;
}

TEST(FubenEndUIManager, ShowsByKeyOneAtATime) {
    DungeonWorld world;
    FubenEndUIManager& queue = *world.queue;
    // Added as 40, 0, 10 but expected as 0, 10, 40: the key decides, not the time of adding.
    queue.addComponentInfo(40, entry("ui_dailysignin", 40));
    queue.addComponentInfo(0, entry("ui_battleDialog", 0));
    queue.addComponentInfo(10, entry("ui_newitem_shine", 10));
    queue.showComponentInfo();
    EXPECT_EQ(queue.getState(), FUBENENDUI_STATE_SHOWING);
    // While a queued screen is on show nothing else comes.
    queue.showComponentInfo();
    EXPECT_EQ(shownNames(world), std::vector<std::string>{"ui_battleDialog"});
    queue.showNextComponent();
    queue.showNextComponent();
    EXPECT_EQ(shownNames(world),
              (std::vector<std::string>{"ui_battleDialog", "ui_newitem_shine", "ui_dailysignin"}));
    // The third call finds nothing left, so the state returns to idle and the record stays at
    // three screens.
    queue.showNextComponent();
    EXPECT_EQ(queue.getState(), FUBENENDUI_STATE_IDLE);
    EXPECT_EQ(world.overlay.shown.size(), 3u);
}

TEST(FubenEndUIManager, TheShownBlockCarriesFlagIntegerTextAndValueOnly) {
    DungeonWorld world;
    world.queue->addComponentInfo(30, entry("ui_discovery_open", 30));
    world.queue->showComponentInfo();
    ASSERT_EQ(world.overlay.shown.size(), 1u);
    const dungeontest::Shown& shown = world.overlay.shown[0];
    EXPECT_EQ(shown.zOrder, 399);
    EXPECT_TRUE(shown.last);
    EXPECT_TRUE(shown.block.boolParam);
    EXPECT_EQ(shown.block.intParam, 30);
    EXPECT_EQ(shown.block.stringParam, "s30");
    EXPECT_EQ(shown.block.uint64Param, 0xFFFFFFFF0000001Eull);
    EXPECT_FALSE(bool(shown.block.onOk));
    EXPECT_EQ(shown.block.displayNumber, 0);
}

TEST(FubenEndUIManager, AKeyKeepsItsFirstEntry) {
    DungeonWorld world;
    world.queue->addComponentInfo(20, entry("ui_role_levelup", 1));
    world.queue->addComponentInfo(20, entry("ui_share", 2));
    EXPECT_EQ(world.queue->queuedCount(), 1u);
    world.queue->showComponentInfo();
    EXPECT_EQ(shownNames(world), std::vector<std::string>{"ui_role_levelup"});
    EXPECT_EQ(world.overlay.shown[0].block.intParam, 1);
}

TEST(FubenEndUIManager, NextDoesNothingWhileIdle) {
    DungeonWorld world;
    world.queue->addComponentInfo(0, entry("ui_battleDialog", 0));
    world.queue->showNextComponent();
    // The entry is still queued after this, as the last check of the test shows.
    EXPECT_TRUE(world.overlay.shown.empty());
    // Waiting for the discovery reply: the reply's next call shows the queue.
    world.queue->setState(FUBENENDUI_STATE_WAITING);
    world.queue->showComponentInfo();
    EXPECT_TRUE(world.overlay.shown.empty());
    world.queue->showNextComponent();
    EXPECT_EQ(shownNames(world), std::vector<std::string>{"ui_battleDialog"});
}

}  // namespace
