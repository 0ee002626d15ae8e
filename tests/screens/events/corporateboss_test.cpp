// The world boss "ui_corporate_boss" on the fixture world
// (tests/world/world.d/events/boss-fight.json: the boss's answers; towerb.json: the rules' row 5 of
// "armynotice"; VIP 0's ten energy purchases in world.json), with the device clock standing still:
// the phase by the fight's start and end (running from the start to the end inclusive, starting
// within the hour below 3600 s, else waiting) with its event texts and count-down; the health bar
// (a health above the total a full bar, a total of 0 an empty one), the energy, the damage list;
// the fight entered at 10 energy and a purchase begun at 9, at the prices 40, 80, ... 280 and 300
// after (typed by hand), refused without purchases left or asking for gold; the buttons; the
// world's gateway opening the screen and answering a purchase.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "battle/flow/battletype.h"
#include "handler/msgsender.h"
#include "layouts/UI_corporate_boss.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_label.h"
#include "net/gametime.h"
#include "net/recordingsender.h"
#include "proto/boss.pb.h"
#include "screens/events/corporatebosscomponent.h"
#include "support/cardbags.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace corporatebosstest {
namespace {

constexpr const char* kScreen = "ui_corporate_boss";
uint32_t frozenClock = 1900000000;

// "%d月%d日%d点" of the local time, as the event texts write the next fight.
std::string monthDayHour(uint32_t seconds) {
    const time_t when = seconds;
    tm local{};
    localtime_r(&when, &local);
    return std::to_string(local.tm_mon + 1) + "月" + std::to_string(local.tm_mday) + "日" +
           std::to_string(local.tm_hour) + "点";
}

class CorporateBossTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GameTime::setDeviceClock([] { return frozenClock; });
        GatewaySender::install(&sender);
        base().gold = 500;
        now = GameTime::getInstance()->getTimestamp();
        setBoss(now - 60, now + 600, "bosstotalhp: 500000 bosscurhp: 123456 mapid: 1201");
        setUser("enegy: 30 buynum: 0");
    }
    void TearDown() override {
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        GatewaySender::install(nullptr);
        GameTime::setDeviceClock(nullptr);
        FubenManager::getInstance()->set_corporateBossInfo(boss::RetWorldBossInfo());
        FubenManager::getInstance()->set_corporateBossUserInfo(boss::UserInfo());
        WorldRig::TearDown();
    }

    template <class Message>
    static Message fromText(const std::string& text) {
        Message message;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
        return message;
    }
    static void setBoss(uint32_t next, uint32_t end, const std::string& rest) {
        FubenManager::getInstance()->set_corporateBossInfo(fromText<boss::RetWorldBossInfo>(
            "nexttime: " + std::to_string(next) + " endtime: " + std::to_string(end) + " " + rest));
    }
    static void setUser(const std::string& text) {
        FubenManager::getInstance()->set_corporateBossUserInfo(fromText<boss::UserInfo>(text));
    }
    static PlayerBaseInfo& base() { return MainCharacter::getInstance()->getPlayerBaseInfo(); }

    void open() {
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(2);
        showScreen(kScreen, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(screen(), nullptr);
        screen()->update();
        runFrames(2);
    }
    // The world's own clock and gateway, no boss record yet, the main menu out of the way.
    void logInOnTheWorldsClock() {
        GameTime::setDeviceClock(nullptr);
        GatewaySender::install(nullptr);
        FubenManager::getInstance()->set_corporateBossInfo(boss::RetWorldBossInfo());
        logInToWorld();
        hideMainMenu();
    }
    CorporateBossComponent* screen() { return screenOf<CorporateBossComponent>(kScreen); }
    UI_corporate_boss* layout() { return screen()->getLayout(); }
    void touch(engine::Node* node) {
        screen()->onTouchEndCompoment(dynamic_cast<nak2000::NAK_UISprite*>(node), nullptr, nullptr);
        runFrames(5);
    }
    float redScale() { return layout()->getMc_red_bar()->getMc_img_red_bar()->getScaleX(); }
    std::string redText() { return layout()->getMc_red_bar()->getTxt_red()->getString(); }
    static UIComponentPara* shownBlock(const std::string& name) {
        UIManager* screens = UIManager::sharedDirector();
        if (!screens->isShow(name)) return nullptr;
        return screens->getUICompomentPtrByName(name)->getComponentParam();
    }
    static std::map<std::string, std::string> layouts() {
        std::map<std::string, std::string> table;
        for (const auto& row : naktest::pythonTableIn("screens/tower", "towerb_requests.py"))
            if (row.size() == 3 && row[0] == "request") table[row[1]] = row[2];
        return table;
    }
    std::vector<std::string> takeRequests() {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) out.push_back(screenstest::hex(cmd));
        sender.sent.clear();
        return out;
    }

    testsupport::RecordingSender sender;
    uint32_t now = 0;
};

TEST_F(CorporateBossTest, ThePhaseFollowsTheFightsStartAndEnd) {
    // A fight's case; its members start as the usual case (no killer, phase 0 with neither the
    // tip nor the time limit shown, the timer not checked), and each row gives the fight's start
    // and end and sets the members in which it differs.
    struct Case {
        int64_t start = 0, end = 0;  // from now
        const char* killer = nullptr;
        int phase = 0;
        bool tip = false, timeLimit = false;
        std::string timer;  // empty: not checked
    };
    std::vector<Case> cases;
    // A case of the fight from `start` to `end`: the usual one with `change` applied.
    auto add = [&cases](int64_t start, int64_t end, void (*change)(Case&)) {
        Case c;
        c.start = start;
        c.end = end;
        change(c);
        cases.push_back(c);
    };
    add(0, 600, [](Case& c) { c.timer = "剩余:00:10:00"; });
    add(-600, 0, [](Case& c) { c.timer = "剩余:00:00:00"; });
    add(3600, 5400, [](Case& c) {
        c.phase = 2;
        c.tip = true;
        c.timeLimit = true;
    });
    add(3599, 5400, [](Case& c) {
        c.phase = 1;
        c.tip = true;
    });
    add(7200, 9000, [](Case& c) {
        c.killer = "Ardent";
        c.phase = 2;
        c.tip = true;
        c.timeLimit = true;
    });
    add(-7200, -1, [](Case& c) {
        c.phase = 2;
        c.tip = true;
        c.timeLimit = true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
        const uint32_t start = uint32_t(int64_t(now) + c.start);
        setBoss(start, uint32_t(int64_t(now) + c.end),
                std::string("bosstotalhp: 100 bosscurhp: 40 ") +
                    (c.killer ? std::string("killname: \"") + c.killer + "\"" : ""));
        open();
        EXPECT_EQ(screen()->getPhase(), c.phase);
        EXPECT_EQ(layout()->getTxt_tip()->isVisible(), c.tip);
        EXPECT_EQ(layout()->getMc_time_limit()->isVisible(), c.timeLimit);
        if (!c.timer.empty()) {
            EXPECT_EQ(layout()->getTxt_timer()->getString(), c.timer);
        }
        if (c.phase == 1) {
            EXPECT_EQ(layout()->getTxt_tip()->getString(), "异兽即将来袭!请各位英雄及时备战!");
        }
        if (c.phase == 2 && c.killer) {
            EXPECT_EQ(layout()->getTxt_tip()->getString(), std::string("异兽已被") + c.killer +
                                                               "击杀!新的异兽将于" +
                                                               monthDayHour(start) + "到来");
        }
        if (c.phase == 2 && !c.killer) {
            EXPECT_EQ(layout()->getTxt_tip()->getString(),
                      "新的异兽将于" + monthDayHour(start) + "到来");
        }
        // The event text is followed by the current health alone.
        EXPECT_EQ(redText(), "40");
    }
}

// Between replies the phase follows the clock: a minute before the start the fight is near,
// at the start it runs and the count-down shows the time to the end.
TEST_F(CorporateBossTest, TheTimerMovesThePhaseWithTheClock) {
    setBoss(now + 60, now + 660, "bosstotalhp: 100 bosscurhp: 40");
    open();
    EXPECT_EQ(screen()->getPhase(), 1);
    frozenClock += 60;
    runFrames(2);
    EXPECT_EQ(screen()->getPhase(), 0);
    EXPECT_FALSE(layout()->getTxt_tip()->isVisible());
    EXPECT_EQ(layout()->getTxt_timer()->getString(), "剩余:00:10:00");
    frozenClock += 1;
    runFrames(2);
    EXPECT_EQ(layout()->getTxt_timer()->getString(), "剩余:00:09:59");
    frozenClock -= 61;
}

TEST_F(CorporateBossTest, TheHealthBarAndItsText) {
    struct Case {
        const char* record;
        float scale;
        const char* text;
    } cases[] = {
        {"bosstotalhp: 500 bosscurhp: 250", 0.5f, "250/500"},
        {"bosstotalhp: 500 bosscurhp: 600", 1.0f, "600/500"},
        {"bosstotalhp: 0 bosscurhp: 0", 0.0f, "0/0"},
        {"bosstotalhp: 0 bosscurhp: 70", 0.0f, "70/0"},
        {"bosstotalhp: 18446744073709551615 bosscurhp: 18446744073709551615", 1.0f,
         "18446744073709551615/18446744073709551615"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        setBoss(now - 60, now + 600, c.record);
        screen()->setHealth(true);
        EXPECT_FLOAT_EQ(redScale(), c.scale);
        EXPECT_EQ(redText(), c.text);
    }
    screen()->setHealth(false);
    EXPECT_FLOAT_EQ(redScale(), 1.0f);
    EXPECT_EQ(redText(), "100/100");
}

TEST_F(CorporateBossTest, TheEnergyAndTheDamageList) {
    setUser("enegy: 45");
    setBoss(now - 60, now + 600,
            "bosstotalhp: 500 bosscurhp: 250 hurtsort { num: 9000 username: \"Ardent\" } "
            "hurtsort { num: 4500 username: \"Brisk\" }");
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        open();
        EXPECT_EQ(layout()->getTxt_blue()->getString(), "45/100");
        EXPECT_FLOAT_EQ(layout()->getMc_img_bluebar()->getScaleX(), 0.45f);
        UI_corporate_boss_mc_name* names = layout()->getMc_name();
        EXPECT_TRUE(names->getTxt_name_0()->isVisible());
        EXPECT_EQ(names->getTxt_name_0()->getString(), "1 Ardent-9000");
        EXPECT_TRUE(names->getTxt_name_1()->isVisible());
        EXPECT_EQ(names->getTxt_name_1()->getString(), "2 Brisk-4500");
        EXPECT_FALSE(names->getTxt_name_2()->isVisible());
        EXPECT_FALSE(names->getTxt_name_3()->isVisible());
        EXPECT_FALSE(names->getTxt_name_4()->isVisible());
        EXPECT_FLOAT_EQ(redScale(), 0.5f);
        EXPECT_EQ(redText(), "250");
        screenshot("corporate_boss_640x" + std::to_string(height) + ".png");
    }
    // Energy above 100 keeps the bar full; six dealers show five.
    setUser("enegy: 130");
    std::string six;
    for (int i = 0; i < 6; ++i)
        six += "hurtsort { num: " + std::to_string(600 - i) + " username: \"P" + std::to_string(i) +
               "\" } ";
    setBoss(now - 60, now + 600, "bosstotalhp: 500 bosscurhp: 250 " + six);
    screen()->update();
    EXPECT_EQ(layout()->getTxt_blue()->getString(), "130/100");
    EXPECT_FLOAT_EQ(layout()->getMc_img_bluebar()->getScaleX(), 1.0f);
    EXPECT_EQ(layout()->getMc_name()->getTxt_name_4()->getString(), "5 P4-596");
    EXPECT_TRUE(layout()->getMc_name()->getTxt_name_4()->isVisible());
}

TEST_F(CorporateBossTest, TheEnergyPricesRiseBy40UpTo300) {
    const uint32_t prices[] = {40, 80, 120, 160, 200, 240, 280, 300, 300, 300};
    for (uint32_t bought = 0; bought < 10; ++bought)
        EXPECT_EQ(CorporateBossComponent::energyPrice(bought), prices[bought]) << bought;
    EXPECT_EQ(CorporateBossComponent::energyPrice(1000000), 300u);
}

// At 10 energy the fight is entered on the boss's map and the screen goes; at 9 a purchase is
// asked (VIP 0 allows ten).
TEST_F(CorporateBossTest, TenEnergyEntersTheFightAndNineBuysEnergy) {
    const std::map<std::string, std::string> expected = layouts();
    setUser("enegy: 9 buynum: 0");
    open();
    takeRequests();
    touch(layout()->getBtn_fight());
    UIComponentPara* box = shownBlock("ui_choisebox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getIntParam(), 33);
    EXPECT_EQ(box->getUInt32Param(), 40u);
    EXPECT_TRUE(takeRequests().empty());
    UIManager::sharedDirector()->remove("ui_choisebox");

    setUser("enegy: 10 buynum: 0");
    open();
    touch(layout()->getBtn_fight());
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected.at("enter_1201")});
    runFrames(5);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
}

TEST_F(CorporateBossTest, TheFightsRefusals) {
    // Outside the fight window.
    setBoss(now + 100, now + 700, "bosstotalhp: 500 bosscurhp: 250 mapid: 1201");
    open();
    screenstest::takeShownToasts();
    touch(layout()->getBtn_fight());
    EXPECT_EQ(screenstest::takeShownToasts(), std::vector<std::string>{"R138:"});
    // A killed boss.
    setBoss(now - 60, now + 600, "bosstotalhp: 500 bosscurhp: 0 mapid: 1201");
    open();
    touch(layout()->getBtn_fight());
    EXPECT_EQ(screenstest::takeShownToasts(), std::vector<std::string>{"Boss已被击杀！"});
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_NE(screen(), nullptr);
}

TEST_F(CorporateBossTest, TheEnergyPurchaseByItsRules) {
    struct Case {
        uint32_t bought, gold;
        int mode;        // the confirm box's, 0 for none
        uint32_t price;  // the box's or the gold prompt's
        bool needGold;
        const char* toast;
    } cases[] = {
        {0, 40, 33, 40, false, nullptr},   {6, 500, 33, 280, false, nullptr},
        {7, 500, 33, 300, false, nullptr}, {9, 300, 33, 300, false, nullptr},
        {0, 39, 0, 40, true, nullptr},     {7, 299, 0, 300, true, nullptr},
        {10, 500, 0, 0, false, "R139:"},   {11, 500, 0, 0, false, "R139:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bought) + " bought, " + std::to_string(c.gold) + " gold");
        setUser("enegy: 0 buynum: " + std::to_string(c.bought));
        base().gold = c.gold;
        open();
        screenstest::takeShownToasts();
        screen()->buyEnergy();
        runFrames(3);
        UIComponentPara* box = shownBlock("ui_choisebox");
        EXPECT_EQ(box != nullptr, c.mode != 0);
        if (box) {
            EXPECT_EQ(box->getIntParam(), c.mode);
            EXPECT_EQ(box->getUInt32Param(), c.price);
            EXPECT_EQ(textAt("ui_choisebox/txt_title"), "R390:");
        }
        UIComponentPara* need = shownBlock("ui_needalter");
        EXPECT_EQ(need != nullptr, c.needGold);
        if (need) {
            EXPECT_EQ(need->getIntParam(), 3);
            EXPECT_EQ(need->getUInt32Param(), c.price);
        }
        EXPECT_EQ(screenstest::takeShownToasts(),
                  c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        UIManager::sharedDirector()->remove("ui_choisebox");
        UIManager::sharedDirector()->remove("ui_needalter");
        runFrames(2);
    }
}

TEST_F(CorporateBossTest, TheRulesTheChatAndTheBackButton) {
    open();
    touch(layout()->getBtn_tips());
    UIComponentPara* tips = shownBlock("ui_tips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getStringParam(),
              "<p><text>The beast comes at set hours: strike it while it lives</text></p>");
    UIManager::sharedDirector()->hide("ui_tips");
    touch(layout()->getBtn_communicationopen());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_chat"));
    UIManager::sharedDirector()->hide("ui_chat");
    runFrames(5);
    touch(layout()->getBtn_back());
    runFrames(5);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
}

// Against the world's gateway: the boss request is answered by the boss, which opens the
// screen, and the player's record; a confirmed purchase sends boss.ReqSpeedUpOrBuy and its
// answer refreshes the energy.
TEST_F(CorporateBossTest, TheWorldsGatewayOpensTheScreenAndAnswersAPurchase) {
    logInOnTheWorldsClock();
    MsgSender::getInstance()->sendReqWorldBossInfo();
    for (int frame = 0;
         frame < 600 && FubenManager::getInstance()->get_corporateBossUserInfo().enegy() != 5;
         ++frame)
        runFrames(1);
    runFrames(10);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kScreen));
    EXPECT_EQ(layout()->getTxt_blue()->getString(), "5/100");
    EXPECT_EQ(layout()->getMc_name()->getTxt_name_0()->getString(), "1 Ardent-9000");
    EXPECT_EQ(screen()->getPhase(), 0);
    // VIP 0 (its ten purchases), whatever the login's charge record said.
    MainCharacter::getInstance()->set_charge_info(msg::vip_get_step());
    base().gold = 500;
    screen()->buyEnergy();
    runFrames(3);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    for (int frame = 0;
         frame < 600 && FubenManager::getInstance()->get_corporateBossUserInfo().enegy() != 60;
         ++frame)
        runFrames(1);
    runFrames(10);
    EXPECT_EQ(layout()->getTxt_blue()->getString(), "60/100");
}

// The world's boss on its world map (world.d/events/boss-fight.json): section 140, of the boss kind
// 12, on the point "mc_point_45"; a tap on the point asks for the boss, whose answer opens the
// screen on the boss's map 42001, the section's level: a quest of that section is fought as
// close combat against its configured heroes (battle type 10), the type whose result returns
// to the screen.
TEST_F(CorporateBossTest, TheWorldsBossPointOpensTheScreenOnALevelOfTheBossSection) {
    logInOnTheWorldsClock();
    SectionInfo* section = FubenManager::getInstance()->getSectionInfo(140);
    ASSERT_NE(section, nullptr);
    ASSERT_NE(section->row, nullptr);
    EXPECT_EQ(section->kind(), 12);
    EXPECT_EQ(section->row->mapPointName, "mc_point_45");
    ASSERT_TRUE(tap("ui_mainUI/mc_point_45/mc_point_ed"));
    for (int frame = 0; frame < 600 && !UIManager::sharedDirector()->isShow(kScreen); ++frame)
        runFrames(1);
    runFrames(10);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kScreen));
    const uint32_t map = FubenManager::getInstance()->get_corporateBossInfo().mapid();
    EXPECT_EQ(map, 42001u);
    const FubenInfo* level = FubenManager::getInstance()->getFubenInfo(int(map));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->sectionId, 140);
    QuestBattle battle;
    ASSERT_TRUE(lookUpQuestBattle(int(map), battle));
    EXPECT_EQ(int(battle.type), 10);
}

}  // namespace
}  // namespace corporatebosstest
