// The hero screen on the fixture world, logged in: the world's hero bag of twelve heroes and the
// hero detail's Warden (tests/world/world.json, the gateway's bag replies) with the line-up 5001
// (Talon, base 9990, quality 3, 7 stars, six pieces worn, four union skills), 5002 (Ember, 9991,
// quality 6, 10 stars, five pieces of a five-piece set), 5003 (Brine, 9992, quality 4, no star, two
// union skills, four entries of which one names another slot), 5004 (Moss, 9993) and 5005 (Frost,
// 9994, union id 50); level 12 opens five positions, level 30 the sixth. The screens the hero
// screen opens are journalled stand-ins (their blocks kept), the toasts read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "layouts/UI_hero.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/hero/herocomponent.h"
#include "support/borrowed_rows.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace herotest {

constexpr const char* kHero = "ui_hero";

class HeroRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        // The effect nodes' loaders, as the application's start-up registers them.
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        OthersManager::getInstance()->heroScreenState = 0;
        OthersManager::getInstance()->getFengBaoState() = FengBaoState();
    }
    void TearDown() override {
        rows_.restore();
        UIManager::sharedDirector()->remove(kHero);
        runFrames(10);
        OthersManager::getInstance()->heroScreenState = 0;
        OthersManager::getInstance()->getFengBaoState() = FengBaoState();
        WorldRig::TearDown();
    }

    // The world, logged in, with its bags and line-up arrived.
    void enterWorld() {
        takeWorld();
        logInToWorld();
        MainCharacter* player = MainCharacter::getInstance();
        for (int frame = 0; frame < 600 && !bagsArrived(); ++frame) runFrames(1);
        ASSERT_TRUE(bagsArrived()) << world->peers().recordText();
        hideMainMenu();
        // The stand-ins of the screens the hero screen opens.
        for (const char* name : {"ui_select", "ui_hero_detail", "ui_heroList", "ui_equip_new",
                                 "ui_fuwen", "ui_fuwenEquipSelect", "ui_equip_option", "ui_soulup",
                                 "ui_upgrade", "ui_hero_storm", "ui_rebirth"})
            rows_.journalRow(name, name);
        (void)player;
    }

    // The base world's bags (13 cards, 3 props, 16 items); parts of the world may add more.
    static bool bagsArrived() {
        MainCharacter* player = MainCharacter::getInstance();
        return player->bagcards().size() >= 13 && player->prop_bag().size() >= 3 &&
               player->item_bag().size() >= 16 && player->battlecards().size() == 6 &&
               player->battlecards()[0] == 5001;
    }

    static void setLevel(uint32_t level) {
        MainCharacter::getInstance()->getBaseInfo().level = level;
    }
    static void setLineUp(std::vector<uint64_t> ids) {
        ids.resize(6, 0);
        MainCharacter::getInstance()->set_battlecards(ids);
    }

    void showHero(UIComponentPara* block = nullptr) { showScreen(kHero, 0, block); }
    static UIComponentPara* keepBlock() {
        auto* block = new UIComponentPara;
        block->setBoolParam(true);
        return block;
    }
    HeroComponent* hero() { return screenOf<HeroComponent>(kHero); }

    // The strip's cell of position p (the cell layouts are looked through: their
    // "mc_hero_cell" containers are the steps), or a widget inside it.
    static std::string cell(int p, const std::string& rest = "") {
        return std::string(kHero) + "/mc_herotouchmove/mc_hero_cell[" + std::to_string(p) + "]" +
               (rest.empty() ? "" : "/" + rest);
    }
    // A tap on the cell of position p: the strip scrolled so that the cell starts at the
    // view's left edge, then a finger down and up in the middle of the view (the sample
    // layout's cells are wider than the strip's view, so the cell's own centre may lie
    // outside it).
    bool tapCell(int p) {
        nak2000::NAK_ScrollView* strip = hero()->getStrip();
        strip->setContentOffset(engine::Point(-HeroComponent::kCellSpacing * p, 0));
        const engine::Size view = strip->getViewSize();
        const engine::Point centre = strip->getParent()->convertToWorldSpace(
            strip->getPosition() + engine::Point(view.width / 2, view.height / 2));
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        constexpr int kFinger = 4;
        touches->injectTouch(1, kFinger, centre.x, centre.y);
        touches->injectTouch(2, kFinger, centre.x, centre.y);
        runSeconds(0.5f);
        return widget(cell(p)) != nullptr;
    }
    static bool shown(const std::string& path) {
        engine::Node* node = widget(path);
        return node && node->isVisible();
    }
    static std::string loaded(const std::string& path) {
        auto* loader = dynamic_cast<nak2000::NAK_UILoader*>(widget(path));
        return loader ? loader->getCurrentPath() : "missing";
    }

    // A finger down at the centre of the picture area, moved `dx` points in steps, lifted,
    // then the page move's time.
    void swipe(float dx) {
        engine::Node* area = hero()->getLayout()->getLoader_hero();
        const engine::Size size = area->getContentSize();
        const engine::Point from =
            area->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        constexpr int kFinger = 3;
        touches->injectTouch(1, kFinger, from.x, from.y);
        runFrames(1);
        for (int step = 1; step <= 4; ++step) {
            touches->injectTouch(3, kFinger, from.x + dx * step / 4, from.y);
            runFrames(1);
        }
        touches->injectTouch(2, kFinger, from.x + dx, from.y);
        runSeconds(0.5f);
    }
    float pagerX() { return hero()->getPager().getScrollView()->getContentOffset().x; }
    float pageWidth() { return hero()->getPager().getPageSize().width; }

    // Taps and answers the toasts that followed.
    std::vector<std::string> tapToasts(const std::string& path) {
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
        EXPECT_TRUE(tap(path)) << path;
        runFrames(2);
        std::vector<std::string> toasts;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node))
                toasts.push_back(toast->getText());
        return toasts;
    }

    // The block a stand-in screen was shown with; null when it is not shown.
    UIComponentPara* shownWith(const std::string& name) {
        if (!UIManager::sharedDirector()->isShow(name)) return nullptr;
        UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName(name);
        return screen ? screen->getComponentParam() : nullptr;
    }

    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

}  // namespace herotest
