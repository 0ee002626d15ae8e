// The rig of the two equipment compose screens' tests ("ui_equip_new", "ui_equip_new_gang"):
// the world with its compose rows (tests/world/world.d/items/compose.json), the dungeon records
// built from its tables, the bag set by each case (the props kept under their base ids, as
// the prop counts look them up), the requests caught by a recording sender, the screen's
// widgets and touches through its hooks as the layout hands them on, and the factory rows of
// the screens it opens lent to journalling stand-ins.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "layouts/UI_equip_new.h"
#include "layouts/UI_equipnew_getcell.h"
#include "layouts/UI_equipnew_mixcell.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "net/recordingsender.h"
#include "proto/message.pb.h"
#include "screens/items/equipcomposebase.h"
#include "support/borrowed_rows.h"
#include "support/world.h"
#include "ui/uimanager.h"

namespace composetest {

inline bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

// An image-font label's text; empty without its font.
inline std::string imageText(const nak2000::NAK_ImageLabel* label) {
    return label && label->getLabel() ? label->getLabel()->getString() : std::string();
}

// The text of the cell's image-font label of that name.
inline std::string labelText(nak2000::NAK_UIContainer* cell, const char* name) {
    if (!cell) return "<no cell>";
    if (auto* label = dynamic_cast<nak2000::NAK_ImageLabel*>(cell->getUIChildByName(name)))
        return imageText(label);
    return "<no label>";
}

template <class Screen>
class ComposeRig : public screenstest::WorldRig {
protected:
    // The parts of the world that this test's rows need beyond the base world (World).
    virtual std::vector<std::string> worldParts() const { return {}; }
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld({}, screenstest::World::Reminders::Markers, worldParts());
        GatewaySender::install(&sender);
        FubenManager* dungeons = FubenManager::getInstance();
        dungeons->clearMemData();
        dungeons->loadData();
        emptyBag();
        MainCharacter::getInstance()->set_charge_info(msg::vip_get_step());
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(Screen::kScreenName);
        runFrames(10);
        rows_.restore();
        GatewaySender::install(nullptr);
        emptyBag();
        FubenManager* dungeons = FubenManager::getInstance();
        dungeons->returnToHero = false;
        dungeons->guildComposeOrigin = false;
        dungeons->setCurEquipID(0);
        dungeons->currentSection = nullptr;
        dungeons->clearMemData();
        ArmyManager::getInstance()->chosenMaterial = 0;
        WorldRig::TearDown();
    }

    static void emptyBag() {
        MainCharacter* player = MainCharacter::getInstance();
        player->item_bag().clear();
        player->prop_bag().clear();
    }
    static void giveItem(uint64_t id, uint32_t baseId, uint64_t wearer = 0) {
        msg::iteminfo item;
        item.set_qwthisid(id);
        item.set_dwbaseid(baseId);
        item.set_level(1);
        item.set_num(1);
        item.set_heroid(wearer);
        MainCharacter::getInstance()->add_item(item);
    }
    static void giveProp(uint32_t baseId, uint32_t count) {
        msg::iteminfo prop;
        prop.set_qwthisid(baseId);
        prop.set_dwbaseid(baseId);
        prop.set_num(count);
        MainCharacter::getInstance()->add_prop(prop);
    }
    // The VIP level through the charged amount (the world's VIP rows: 10, 100, 1000 for levels
    // 1 to 3, ten times the recorded charge).
    static void setVip(uint32_t charge) {
        msg::vip_get_step record;
        record.set_charge_num(charge);
        MainCharacter::getInstance()->set_charge_info(record);
    }

    // Frames stepped until `done` holds, for what the world's peers answer; the limit only
    // keeps a broken test from hanging. Whether it held.
    bool runUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    Screen* screen() { return screenOf<Screen>(Screen::kScreenName); }
    UI_equip_new_mc_equip* panel() { return screen()->getLayout()->getMc_equip(); }
    UI_equip_new_mc_detail* detail() { return screen()->getLayout()->getMc_detail(); }
    std::string okLabel() { return imageText(panel()->getMc_ok()->getTxt_ok()); }

    // A touch of the widget through the screen's hooks, then the frames a delayed builder
    // needs.
    void touch(nak2000::NAK_UISprite* widget) {
        ASSERT_NE(widget, nullptr);
        screen()->onTouchBeginCompoment(nullptr, nullptr);
        screen()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(3);
    }
    void touchOk() { touch(panel()->getMc_ok()->getBtn_ok()); }
    void touchBack() { touch(detail()->getBtn_back()); }
    void touchDone() { touch(detail()->getMc_done()->getBtn_done()); }
    nak2000::NAK_UIContainer* material(int k) {
        UI_equipnew_mixcell* mix = screen()->getMixCell();
        if (!mix) return nullptr;
        nak2000::NAK_UIContainer* cells[] = {mix->getMc_eatitem_0(), mix->getMc_eatitem_1(),
                                             mix->getMc_eatitem_2(), mix->getMc_eatitem_3()};
        return cells[k];
    }
    nak2000::NAK_UIContainer* redPoint(int k) {
        UI_equipnew_mixcell* mix = screen()->getMixCell();
        if (!mix) return nullptr;
        nak2000::NAK_UIContainer* points[] = {mix->getMc_redpoint_0(), mix->getMc_redpoint_1(),
                                              mix->getMc_redpoint_2(), mix->getMc_redpoint_3()};
        return points[k];
    }
    std::vector<UI_equipnew_getcell*> sourceCells() {
        std::vector<UI_equipnew_getcell*> cells;
        for (engine::Node* child : screen()->getScrollContent()->getChildren())
            if (auto* cell = dynamic_cast<UI_equipnew_getcell*>(child)) cells.push_back(cell);
        return cells;
    }
    std::vector<std::string> sourceTexts() {
        std::vector<std::string> texts;
        for (UI_equipnew_getcell* cell : sourceCells())
            texts.push_back(cell->getTxt_position()->getString());
        return texts;
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;
    screenstest::BorrowedRows rows_{&journal};
};

}  // namespace composetest
