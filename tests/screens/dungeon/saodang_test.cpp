// The sweep panel "ui_fuben_info" on the fixture world (fubennormal_rig.h; the world's part
// world.d/dungeon/sweep.json): level 1031 "Sweep Hill" (3 strength, showcase "3:2002", the Potion),
// level 1032 "Sweep Spring" (no strength cost, showcase "2002" without a kind) and the
// cooldown's price step 30 and cap 100 ("clearSaoDangCDPrice"). The player of the rig: level
// 12, 500 gold, 40 strength; a case sets the level, strength and VIP it needs. Reminders are
// the world's markers: "R" + number, then each value after a space. Requests are checked as
// their bytes after the time stamp: 10088 level (u32), sweep (u8), count (u32); 10207 nothing.
// The cooldown is counted on the game's server clock (GameTime), which runs with the real
// one: a case that reads a count-down takes the clock before and after and tries again when
// a second passed in between.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "dungeon/fubennormal_rig.h"
#include "layouts/UI_fuben_info.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/gametime.h"
#include "proto/message.pb.h"
#include "screens/dungeon/saodangcomponent.h"

namespace saodangtest {
namespace {

constexpr const char* kPanel = "ui_fuben_info";
constexpr const char* kButton = "ui_fuben_info/mc_sao10/txt_button";
constexpr const char* kTips = "ui_fuben_info/txt_itemtips";
constexpr const char* kName = "ui_fuben_info/txt_itemname";

uint32_t serverNow() {
    return GameTime::getInstance()->getTimestamp();
}

class SaoDangTest : public screenstest::FubenListRig {
protected:
    void SetUp() override {
        FubenListRig::SetUp();
        setSweepData(0, 0);
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kPanel);
        setSweepData(0, 0);
        MainCharacter::getInstance()->set_charge_info(msg::vip_get_step());
        FubenListRig::TearDown();
    }

    // The sweep-data reply as the dungeon handler keeps it: the cooldown's end at 6, the
    // purchases at 10, little-endian.
    static void setSweepData(uint32_t cooldownEnd, uint32_t bought) {
        auto& bytes = FubenManager::getInstance()->saoDangCommand;
        for (int i = 0; i < 4; ++i) {
            bytes[size_t(6 + i)] = uint8_t(cooldownEnd >> (8 * i));
            bytes[size_t(10 + i)] = uint8_t(bought >> (8 * i));
        }
    }
    // VIP from the world's rows (1 from 10 charged, 2 from 100; the record counts tens).
    static void setVip(int level) {
        msg::vip_get_step record;
        record.set_charge_num(level >= 2 ? 10 : level == 1 ? 1 : 0);
        MainCharacter::getInstance()->set_charge_info(record);
    }
    static void setTries(int level, int tries) {
        FubenManager::getInstance()->setFubenCanEnter(level, tries);
    }

    void showPanel(int level, int height = 960) {
        UIManager::sharedDirector()->remove(kPanel);
        runFrames(10);
        useHeight(height);
        FubenManager::getInstance()->saoDangLevelId = level;
        showScreen(kPanel, 0, nullptr, UIManager::kComponentLayer, false);
        ASSERT_NE(panel(), nullptr);
    }
    SaoDangComponent* panel() { return screenOf<SaoDangComponent>(kPanel); }
    int buttonState() { return panel()->getLayout()->getMc_sao10()->getUIIntData(); }
    // A touch on one of the panel's widgets through its touch hook.
    void touch(const char* name) {
        UI_fuben_info* layout = panel()->getLayout();
        nak2000::NAK_UISprite* widget = nullptr;
        const std::string which = name;
        if (which == "btn_close") widget = layout->getBtn_close();
        if (which == "mc_ok") widget = layout->getMc_ok();
        if (which == "mc_sao") widget = layout->getMc_sao();
        if (which == "mc_sao10") widget = layout->getMc_sao10();
        ASSERT_NE(widget, nullptr) << name;
        panel()->onTouchEndCompoment(widget, nullptr, nullptr);
        runFrames(2);
    }
    // Frames pass until the server clock has reached `second` (at most 20 s of real time).
    void runUntilServerTime(uint32_t second) {
        for (int i = 0; i < 2000 && serverNow() < second; ++i) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_GE(serverNow(), second);
    }
};

TEST_F(SaoDangTest, TheTipsShowTheTriesAndTheCostAndTheShowcaseReward) {
    setPlayer(40, 500, 40);
    struct Case {
        const char* what;
        int level;
        int tries;
        std::string name;
        std::string tips;
        bool icon;
    } cases[] = {
        // 9999 tries: reminder 575 with the cost alone.
        {"unlimited tries", 1031, 9999, "Sweep Hill", "R575 3", true},
        // Any other count: reminder 576 with the tries, then the cost.
        {"five tries", 1031, 5, "Sweep Hill", "R576 5 3", true},
        {"no tries", 1031, 0, "Sweep Hill", "R576 0 3", true},
        // "2002" holds no ":": the icon cell is left as it was.
        {"a showcase without a kind", 1032, 9999, "Sweep Spring", "R575 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setTries(c.level, c.tries);
        showPanel(c.level);
        EXPECT_EQ(textAt(kName), c.name);
        EXPECT_EQ(textAt(kTips), c.tips);
        nak2000::NAK_UILoader* icon = panel()->getLayout()->getItem()->getLoader_icon();
        EXPECT_EQ(icon->getCurrentPath().rfind("itemicon/", 0) == 0, c.icon)
            << icon->getCurrentPath();
        // The unused second fight button is hidden.
        EXPECT_FALSE(shown(panel()->getLayout()->getMc_ok2()));
    }
}

TEST_F(SaoDangTest, TheSweepCountIsTheTriesAndTheStrengthsFightsAtMostTen) {
    struct Case {
        const char* what;
        int level;
        uint32_t strength;
        int tries;
        int count;
    } cases[] = {
        // Cost 6 (the row changed for the case below): 25 / 6 = 4.
        {"strength 25, cost 6", 1031, 25, 9999, 4},
        {"strength 200, cost 6: never more than ten", 1031, 200, 9999, 10},
        {"three tries left", 1031, 200, 3, 3},
        {"not one fight of strength", 1031, 5, 9999, 0},
        // No strength cost: the tries alone, at most ten, never a division by zero.
        {"no cost, 9999 tries", 1032, 5, 9999, 10},
        {"no cost, 7 tries", 1032, 0, 7, 7},
    };
    Table_questMapConfig* row = rowOf(1031);
    const int cost = row->strength;
    row->strength = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPlayer(40, 500, c.strength);
        setTries(c.level, c.tries);
        showPanel(c.level);
        EXPECT_EQ(panel()->getSweepCount(), c.count);
        EXPECT_EQ(textAt(kButton), "R577 " + std::to_string(c.count));
        EXPECT_EQ(buttonState(), SaoDangComponent::kReady);
    }
    row->strength = cost;

    // Without a current section the count stored last stays.
    FubenManager::getInstance()->currentSection = nullptr;
    EXPECT_EQ(panel()->getSaoTimes(), 7);
}

TEST_F(SaoDangTest, TheThreeWaysOnAndTheClose) {
    setPlayer(40, 500, 40);
    setTries(1031, 9999);
    FubenManager* dungeons = FubenManager::getInstance();
    // 40 strength / 3 = 13 fights: ten sweeps.
    struct Case {
        const char* touched;
        std::vector<std::string> requests;
        int levelIdAfter;
    } cases[] = {
        {"mc_ok", {expect(10088, {u32(1031), u8(0), u32(0)})}, 1031},
        {"mc_sao", {expect(10088, {u32(1031), u8(1), u32(1)})}, 1031},
        {"mc_sao10", {expect(10088, {u32(1031), u8(1), u32(10)})}, 1031},
        // Only the close forgets the sweep level.
        {"btn_close", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touched);
        showPanel(1031);
        takeRequests();
        touch(c.touched);
        EXPECT_EQ(takeRequests(), c.requests);
        runSeconds(1);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kPanel));
        EXPECT_EQ(dungeons->saoDangLevelId, c.levelIdAfter);
        // Hiding cleared the panel's own values.
        EXPECT_EQ(panel()->getLevelId(), 0);
        EXPECT_EQ(panel()->getSweepCount(), 0);
    }
}

TEST_F(SaoDangTest, ManySweepsNeedLevelFortyOrVipTwo) {
    setTries(1031, 9999);
    struct Case {
        uint32_t level;
        int vip;
        bool accepted;
    } cases[] = {{39, 1, false}, {39, 0, false}, {39, 2, true}, {40, 0, true}, {60, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", VIP " + std::to_string(c.vip));
        setPlayer(c.level, 500, 40);
        setVip(c.vip);
        showPanel(1031);
        takeRequests();
        takeToasts();
        touch("mc_sao10");
        if (c.accepted) {
            EXPECT_EQ(takeRequests(),
                      (std::vector<std::string>{expect(10088, {u32(1031), u8(1), u32(10)})}));
            EXPECT_TRUE(takeToasts().empty());
        } else {
            EXPECT_TRUE(takeRequests().empty());
            EXPECT_EQ(takeToasts(), (std::vector<std::string>{"R147:"}));
            EXPECT_TRUE(UIManager::sharedDirector()->isShow(kPanel));
        }
    }
}

TEST_F(SaoDangTest, TheCooldownCountsDownInMinutesAndSeconds) {
    setPlayer(40, 500, 40);
    setTries(1031, 9999);
    // 3,725 s: 62 minutes (never folded into hours) and 5 seconds.
    std::string text;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const uint32_t before = serverNow();
        setSweepData(before + 3725, 0);
        showPanel(1031);
        text = textAt(kButton);
        if (serverNow() == before) break;
    }
    EXPECT_EQ(text, "62:05");
    EXPECT_EQ(buttonState(), SaoDangComponent::kCoolingDown);
    EXPECT_TRUE(panel()->isCountingDown());
    EXPECT_EQ(panel()->getCdEndTime(), SaoDangComponent::cooldownEnd());

    // It runs down once a second without any reply: a tick after the server clock has passed
    // `next` shows at most end - next, never less than what is left at the reading.
    const uint32_t end = SaoDangComponent::cooldownEnd();
    const uint32_t next = serverNow() + 1;
    runUntilServerTime(next);
    runSeconds(1.1f);
    const uint32_t left = end - serverNow();
    const std::string shown = textAt(kButton);
    unsigned minutes = 0, seconds = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "%u:%u", &minutes, &seconds), 2) << shown;
    const uint32_t read = minutes * 60 + seconds;
    EXPECT_LE(read, end - next) << shown;
    EXPECT_GE(read, left) << shown;
    EXPECT_LT(read, 3725u) << shown;
}

TEST_F(SaoDangTest, AtTheCooldownsEndTheButtonShowsTheCountAgain) {
    setPlayer(40, 500, 40);
    setTries(1031, 9999);
    setSweepData(serverNow() + 2, 0);
    showPanel(1031);
    EXPECT_EQ(buttonState(), SaoDangComponent::kCoolingDown);
    runUntilServerTime(SaoDangComponent::cooldownEnd());
    for (int i = 0; i < 5 && buttonState() != SaoDangComponent::kReady; ++i) runSeconds(1);
    EXPECT_EQ(buttonState(), SaoDangComponent::kReady);
    EXPECT_EQ(textAt(kButton), "R577 10");
    EXPECT_FALSE(panel()->isCountingDown());
}

TEST_F(SaoDangTest, TheCooldownIsBoughtOffThroughTheConfirmBox) {
    setTries(1031, 9999);
    // Price min((bought + 1) x 30, 100): the first purchase 30, the fourth 100 (not 120).
    struct Case {
        uint32_t bought;
        uint32_t gold;
        uint32_t price;
        std::vector<std::string> requests;
        int needKind;
    } cases[] = {
        {0, 500, 30, {expect(10207)}, 0},
        {1, 500, 60, {expect(10207)}, 0},
        {3, 500, 100, {expect(10207)}, 0},
        {1000000000, 500, 100, {expect(10207)}, 0},
        // Too little gold: the lack-of-gold prompt (kind 3) with the price, nothing sent.
        {0, 29, 30, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bought " + std::to_string(c.bought) + ", gold " + std::to_string(c.gold));
        setPlayer(40, c.gold, 40);
        setSweepData(serverNow() + 600, c.bought);
        showPanel(1031);
        takeRequests();
        touch("mc_sao10");
        // The question: mode 37 with the price, reminders 393 and 394.
        UIComponentPara* box = shownBlock("ui_choisebox");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getIntParam(), 37);
        EXPECT_EQ(box->getUInt32Param(), c.price);
        EXPECT_EQ(panel()->getCdPrice(), c.price);
        EXPECT_EQ(textAt("ui_choisebox/txt_detail"), "R394 " + std::to_string(c.price));
        EXPECT_TRUE(takeRequests().empty());
        EXPECT_TRUE(UIManager::sharedDirector()->isShow(kPanel));
        ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
        runSeconds(1);
        EXPECT_EQ(takeRequests(), c.requests);
        UIComponentPara* need = shownBlock("ui_needalter");
        EXPECT_EQ(need != nullptr ? need->getIntParam() : 0, c.needKind);
        if (need != nullptr) {
            EXPECT_EQ(need->getUInt32Param(), c.price);
        }
        for (const char* name : {"ui_choisebox", "ui_needalter"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
    }
}

TEST_F(SaoDangTest, ALevelWithoutRecordShowsNoEarlierLevel) {
    setPlayer(40, 500, 40);
    setTries(1031, 5);
    showPanel(1031);
    ASSERT_EQ(textAt(kName), "Sweep Hill");
    showPanel(1099);
    EXPECT_EQ(textAt(kName), "");
    EXPECT_EQ(textAt(kTips), "");
}

TEST_F(SaoDangTest, TheWorldsGatewayOpensThePanelAndSweepsTenTimes) {
    // Through the world's own connection: the list's touch on a three-star level asks for the
    // sweep data (10209), whose answer (10210, no cooldown) opens the panel; ten sweeps go out
    // as 10088 with the sweep flag, answered by the sweep's rewards (10203).
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    FubenManager* dungeons = FubenManager::getInstance();
    dungeons->currentSection = dungeons->getSectionInfo(101);
    setPlayer(40, 500, 60);
    // Level 1012: three stars and 6 strength (the world's level list), its tries made
    // unlimited for the case: 60 / 6 = ten sweeps.
    ASSERT_EQ(dungeons->getFubenStatus(1012), 3);
    setTries(1012, 9999);
    showList();
    touchCell(1012, "mc_go");
    for (int i = 0; i < 600 && !UIManager::sharedDirector()->isShow(kPanel); ++i) runFrames(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kPanel));
    runSeconds(1);
    EXPECT_EQ(textAt(kName), "Forest Heart");
    EXPECT_EQ(textAt(kTips), "R575 6");
    EXPECT_EQ(textAt(kButton), "R577 10");
    screenshot("dungeon_saodang_world_640x960.png");
    ASSERT_TRUE(tap("ui_fuben_info/mc_sao10"));
    for (int i = 0; i < 600 && !UIManager::sharedDirector()->isShow("ui_fuwen_sao"); ++i)
        runFrames(1);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_fuwen_sao"));
    EXPECT_EQ(dungeons->getSaoDangRewardData().list_size(), 10);
    // 10088 as the gateway read it: level 1012, the sweep flag, ten.
    EXPECT_NE(world->peers().recordText().find("f4030000010a000000"), std::string::npos)
        << world->peers().recordText();
    UIManager::sharedDirector()->remove("ui_fuwen_sao");
}

TEST_F(SaoDangTest, ThePanelAtBothHeights) {
    setPlayer(40, 500, 40);
    setTries(1031, 9999);
    for (int height : {960, 1136}) {
        showPanel(1031, height);
        EXPECT_EQ(textAt(kButton), "R577 10");
        screenshot("dungeon_saodang_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace saodangtest
