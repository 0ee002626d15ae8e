// The screens' effect scripts run frame by frame at 60 frames a second: widget entries that
// slide in and end where they were, names a script does not list, a widget already moving,
// and the whole-screen motions of the scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/actions/moveby.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/componenteffects.h"
#include "ui_fixture.h"

namespace {

using uitest::JournalScreen;
using uitest::UiTest;

nak2000::NAK_UIContainer* widget(JournalScreen* screen, const std::string& name, float x, float y) {
    auto* box = nak2000::NAK_UIContainer::create();
    box->setUIName(name);
    box->setContentSize(engine::Size(40, 20));
    box->setPosition(x, y);
    screen->addChild(box);
    return box;
}

engine::Node* child(const std::string& screenName, const std::string& widgetName) {
    UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName(screenName);
    for (engine::Node* node : screen->getChildren()) {
        if (nak2000::NAK_UISprite::widgetOf(node)->getUIName() == widgetName) return node;
    }
    return nullptr;
}

TEST_F(UiTest, LoginFieldsSlideInFromTheSides) {
    registerScreen("ui_login", "login", [](JournalScreen* s) {
        widget(s, "mc_logo", 100, 700);
        widget(s, "mc_name", 100, 400);
        widget(s, "mc_other", 100, 200);
    });
    UIManager::sharedDirector()->show("ui_login", 0, nullptr, false);
    EXPECT_FLOAT_EQ(child("ui_login", "mc_name")->getPositionX(), 100 + 640);
    EXPECT_FLOAT_EQ(child("ui_login", "mc_logo")->getPositionX(), 100 - 640);
    EXPECT_FLOAT_EQ(child("ui_login", "mc_other")->getPositionX(), 100);
    EXPECT_EQ(child("ui_login", "mc_other")->numberOfRunningActions(), 0u);
    runFrames(3);  // half way through the 0.1 s slide
    EXPECT_NEAR(child("ui_login", "mc_name")->getPositionX(), 100 + 320, 0.01);
    runFrames(3);
    EXPECT_FLOAT_EQ(child("ui_login", "mc_name")->getPositionX(), 100);
    EXPECT_FLOAT_EQ(child("ui_login", "mc_logo")->getPositionX(), 100);
}

TEST_F(UiTest, AWidgetAlreadyMovingKeepsItsAction) {
    registerScreen("ui_hero", "hero", [](JournalScreen* s) {
        widget(s, "mc_hero_0", 200, 300)
            ->runAction(engine::MoveBy::create(1.0f, engine::Point(0, 60)));
        widget(s, "mc_wepon4", 300, 300);
        widget(s, "mc_hero_6", 400, 300);
    });
    UIManager::sharedDirector()->show("ui_hero", 0, nullptr, false);
    EXPECT_FLOAT_EQ(child("ui_hero", "mc_hero_0")->getPositionX(), 200);
    EXPECT_FLOAT_EQ(child("ui_hero", "mc_wepon4")->getPositionX(), 300 + 150);
    EXPECT_FLOAT_EQ(child("ui_hero", "mc_hero_6")->getPositionX(), 400);
    runFrames(60);
    EXPECT_FLOAT_EQ(child("ui_hero", "mc_hero_0")->getPositionY(), 360);
    EXPECT_FLOAT_EQ(child("ui_hero", "mc_wepon4")->getPositionX(), 300);
}

TEST_F(UiTest, ADroppedScreenBouncesBackToTheCentre) {
    registerScreen("ui_pvpWhole", "shop");  // ShopComponentEffect
    UIManager::sharedDirector()->show("ui_pvpWhole", 0, nullptr, false);
    UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName("ui_pvpWhole");
    EXPECT_FLOAT_EQ(screen->getPositionY(), 480 + 960);
    runFrames(6);  // 0.1 s: down to 100 above its place
    EXPECT_NEAR(screen->getPositionY(), 480 + 100, 0.01);
    runFrames(36);  // then 0.6 s of elastic settling
    EXPECT_NEAR(screen->getPositionY(), 480, 0.01);
    runFrames(1);
    // The hide gives no effect: hidden at once.
    UIManager::sharedDirector()->hide("ui_pvpWhole");
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(UiTest, StarGiftGrowsOutOfItsPointAndShrinksBack) {
    registerScreen("ui_stargift", "gift");
    UIManager::sharedDirector()->show("ui_stargift", 0, nullptr, false);
    UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName("ui_stargift");
    EXPECT_FLOAT_EQ(screen->getScale(), 0.1f);
    EXPECT_EQ(screen->getPosition(), engine::Point(0, 105));
    runFrames(9);
    EXPECT_FLOAT_EQ(screen->getScale(), 1.0f);
    EXPECT_EQ(screen->getPosition(), engine::Point(320, 480));
    runFrames(1);
    UIManager::sharedDirector()->hide("ui_stargift");
    runFrames(9);
    EXPECT_FLOAT_EQ(screen->getScale(), 0.1f);
    EXPECT_EQ(screen->getPosition(), engine::Point(0, 105));
}

TEST_F(UiTest, PopReanchorsAtTheCentreAndKeepsThePlace) {
    auto* node = engine::Node::create();
    node->setContentSize(engine::Size(100, 50));
    node->setPosition(10, 20);
    RoleLevelupComponentEffect script;
    EXPECT_EQ(script.playUIEffect("mc_other", node), nullptr);
    engine::Action* pop = script.playUIEffect("mc_info", node);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(node->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(node->getPosition(), engine::Point(60, 45));
    EXPECT_FLOAT_EQ(node->getScale(), 0.6f);
}

}  // namespace
