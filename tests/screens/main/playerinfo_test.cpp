// The player bar "ui_playerInfo" on the fixture world: the values it shows (money in units
// of ten thousand above 1,000,000 with reminder 602, the experience orb, stamina and energy,
// VIP), the bars' ratios guarded against a maximum or a need of 0, the two daily-task
// shortcuts (the world's tasks 501, 503 and 504 qualify, 505 is hidden until a case shows it)
// with a shortcut cleared once its task no longer qualifies, the requests the shortcuts send,
// the screens its buttons open by name, the hooks the lower layers call, and the bar after a
// login to the world's gateway (its pushes: VIP record, two unread mails). Expected texts
// follow the marker rule (reminder N reads "R" + N) and the world's rows; the orb's figures
// are the chord formula worked out by hand in each case.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "dialogs/choicebox_fixture.h"
#include "engine/render/progresstimer.h"
#include "engine/scene/notificationcenter.h"
#include "handler/activityscreenhooks.h"
#include "layouts/UI_info.h"
#include "manager/features/featurescreenhooks.h"
#include "manager/features/othersmanager.h"
#include "manager/features/rewardmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/mailmanager.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/playerdatahooks.h"
#include "net/recordingsender.h"
#include "net/screenhooks.h"
#include "proto/message.pb.h"
#include "screens/main/playerinfocomponent.h"
#include "support/borrowed_rows.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace playerinfotest {
namespace {

constexpr const char* kBar = "ui_playerInfo";

std::string at(const std::string& rest) {
    return std::string(kBar) + "/" + rest;
}

class PlayerInfoTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        // The shortcuts' glow (the world's ccb/ui01_1.ccbi) needs the effect classes, as the
        // game's start makes them.
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        GatewaySender::install(&sender);
        OthersManager::getInstance()->loadDailyTaskList();
        // The world's user data, as the gateway would give it.
        PlayerBaseInfo& info = MainCharacter::getInstance()->getPlayerBaseInfo();
        info.level = 12;
        info.exp = 340;
        info.name = "Kestrel";
        info.money = 15000;
        info.gold = 500;
        info.strength = 40;
        info.maxStrength = 60;
        info.energy = 20;
        info.maxEnergy = 30;
        MainCharacter::getInstance()->set_charge_info(msg::vip_get_step());
    }

    void TearDown() override {
        rows_.restore();
        OthersManager* others = OthersManager::getInstance();
        others->anyActivityOpen = false;
        others->newUserRewardFlag = false;
        others->hotBuyState = 0;
        others->serverOpenValues = {};
        others->getServerOpenCharge().Clear();
        others->getAngleDiamondData() = AngelDiamondRecord();
        others->getChargeRewardData() = ChargeRewardRecord();
        MailManager::getInstance()->clear_data();
        MainCharacter::getInstance()->set_charge_info(msg::vip_get_step());
        GatewaySender::install(nullptr);
        WorldRig::TearDown();
    }

    void showBar() { showScreen(kBar, 0); }
    PlayerInfoComponent* bar() { return screenOf<PlayerInfoComponent>(kBar); }
    UI_info* layout() { return bar() ? bar()->getLayout() : nullptr; }
    static PlayerBaseInfo& info() { return MainCharacter::getInstance()->getPlayerBaseInfo(); }
    static bool shown(const std::string& path) {
        engine::Node* node = widget(path);
        return node && node->isVisible();
    }
    // The world's user data as the bar shows it.
    static void expectTheWorldsPlayer() {
        EXPECT_EQ(textAt(at("txt_level")), "12");
        EXPECT_EQ(textAt(at("txt_name")), "Kestrel");
        EXPECT_EQ(textAt(at("txt_name2")), "Kestrel");
        EXPECT_EQ(textAt(at("mc_gold/txt_goldnum")), "15000");
        EXPECT_EQ(textAt(at("mc_stone/gold_stonenum")), "500");
        EXPECT_EQ(textAt(at("mc_energy/txt_energy")), "40/60");
        EXPECT_EQ(textAt(at("mc_strength/txt_strength")), "20/30");
    }
    static void reveal(const std::string& path) {
        engine::Node* node = widget(path);
        ASSERT_NE(node, nullptr) << path;
        node->setVisible(true);
    }
    static void setTaskShown(uint32_t taskId, bool show) {
        dailyTaskData* task = OthersManager::getInstance()->getDailyTask(taskId);
        ASSERT_NE(task, nullptr) << taskId;
        // Shown exactly while the state differs from the row's hide state.
        const uint8_t hidden = static_cast<uint8_t>(task->row->hideState);
        task->taskState = show ? static_cast<uint8_t>(hidden ^ 1) : hidden;
    }
    // The screens this bar opens write "<tag>.<hook>" into the journal.
    void journalRows(const std::vector<std::string>& screens) {
        for (const std::string& screen : screens) rows_.journalRow(screen, screen);
    }
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& cmd : sender.sent) {
            const unsigned id = cmd[0] | cmd[1] << 8;
            if (id == 10001) {
                out.push_back(choiceboxtest::carried(cmd));
                continue;
            }
            bool zero = true;
            for (size_t i = 6; i < cmd.size(); ++i) zero = zero && cmd[i] == 0;
            out.push_back(std::to_string(id) + " " + std::to_string(cmd.size()) + " bytes" +
                          (zero ? ", body zero" : ", body not zero"));
        }
        return out;
    }
    std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node)) out.push_back(toast->getText());
        return out;
    }
    std::vector<std::string> shownJournal() const {
        std::vector<std::string> out;
        for (const std::string& line : journal)
            if (line.size() > 7 && line.compare(line.size() - 7, 7, ".onShow") == 0)
                out.push_back(line.substr(0, line.size() - 7));
        return out;
    }

    testsupport::RecordingSender sender;
    std::vector<std::string> journal;

private:
    screenstest::BorrowedRows rows_{&journal};
};

// ---- the arithmetic, straight from its rules

TEST(PlayerInfoRatios, EveryRatioIsANumberBetweenZeroAndOne) {
    struct Case {
        uint64_t value, limit;
        float orb;  // orbRatio(value, limit)
        float bar;  // barRatio(value, limit)
    } cases[] = {
        {0, 1200, 0.0f, 0.0f},    {600, 1200, 0.5f, 0.5f},
        {1200, 1200, 1.0f, 1.0f}, {1500, 1200, 1.0f, 1.0f},  // beyond: full, not more
        {0, 0, 0.0f, 0.0f},  // nothing of nothing: empty, never 0 / 0
        {5, 0, 1.0f, 1.0f},  // something of nothing: full (the need is below it)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.limit);
        const float orb = PlayerInfoComponent::orbRatio(c.value, c.limit);
        const float bar = PlayerInfoComponent::barRatio(static_cast<uint32_t>(c.value),
                                                        static_cast<uint32_t>(c.limit));
        EXPECT_FALSE(std::isnan(orb));
        EXPECT_FALSE(std::isnan(bar));
        EXPECT_FLOAT_EQ(orb, c.orb);
        EXPECT_FLOAT_EQ(bar, c.bar);
    }
    // The chord's width: 2 sqrt(r - r^2); 0.25 gives 2 sqrt(0.1875) = 0.8660254.
    EXPECT_FLOAT_EQ(PlayerInfoComponent::surfaceScale(0), 0);
    EXPECT_FLOAT_EQ(PlayerInfoComponent::surfaceScale(0.25f), 0.8660254f);
    EXPECT_FLOAT_EQ(PlayerInfoComponent::surfaceScale(0.5f), 1);
    EXPECT_FLOAT_EQ(PlayerInfoComponent::surfaceScale(1), 0);
}

// ---- the values

TEST_F(PlayerInfoTest, MoneyAboveAMillionShowsInTenThousands) {
    showBar();
    ASSERT_NE(bar(), nullptr);
    struct Case {
        uint32_t money;
        const char* text;
    } cases[] = {
        {15000, "15000"},      {1000000, "1000000"},         {1000001, "100R602:"},
        {1234567, "123R602:"}, {4294967295u, "429496R602:"},
    };
    for (const Case& c : cases) {
        info().money = c.money;
        bar()->update();
        EXPECT_EQ(textAt(at("mc_gold/txt_goldnum")), c.text) << c.money;
    }
}

TEST_F(PlayerInfoTest, TheBarShowsThePlayersValues) {
    showBar();
    expectTheWorldsPlayer();
    EXPECT_EQ(textAt(at("txt_battlepoint")), "0");  // nobody in the line-up
    EXPECT_EQ(layout()->getTxt_level()->getZOrder(), 2);
    EXPECT_EQ(layout()->getMc_txt_strength()->getZOrder(), 5);
    EXPECT_EQ(layout()->getMc_txt_energy()->getZOrder(), 5);
    EXPECT_FALSE(shown(at("mc_mailnum")));
}

TEST_F(PlayerInfoTest, TheOrbFillsUpwardToTheExperience) {
    showBar();
    engine::ProgressTimer* orb = bar()->getOrb();
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->getType(), engine::ProgressTimer::Type::Bar);
    EXPECT_FLOAT_EQ(orb->getMidpoint().x, 0.5f);
    EXPECT_FLOAT_EQ(orb->getMidpoint().y, 0);
    EXPECT_FLOAT_EQ(orb->getBarChangeRate().x, 0);
    EXPECT_FLOAT_EQ(orb->getBarChangeRate().y, 1);
    // The orb's picture left the bar for the timer, which stands where the bar stands.
    EXPECT_EQ(layout()->getMc_exp_bar()->getMc_exp_bar_defaultName_0()->getParent(), nullptr);
    EXPECT_FLOAT_EQ(orb->getPositionX(), layout()->getMc_exp_bar()->getPositionX());
    EXPECT_FLOAT_EQ(orb->getPositionY(), layout()->getMc_exp_bar()->getPositionY());
    engine::Node* surface = layout()->getMc_exp_mask();
    EXPECT_TRUE(surface->isVisible());
    EXPECT_FLOAT_EQ(surface->getPositionX(),
                    orb->getPositionX() + orb->getContentSize().width * 0.5f - 1);
    const float width = orb->getContentSize().width;
    ASSERT_GT(width, 0);
    struct Case {
        uint64_t exp;  // of the 1200 level 12 needs
        float percentage, scale, fill;
    } cases[] = {
        {0, 0, 0, 0},      {300, 25, 0.8660254f, 0.25f}, {600, 50, 1, 0.5f}, {1200, 100, 0, 1},
        {5000, 100, 0, 1},  // beyond the need: full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        info().exp = c.exp;
        bar()->update();
        EXPECT_FLOAT_EQ(orb->getPercentage(), c.percentage);
        EXPECT_NEAR(surface->getScaleX(), c.scale, 1e-6);
        EXPECT_NEAR(surface->getScaleY(), c.scale, 1e-6);
        EXPECT_FLOAT_EQ(surface->getPositionY(), orb->getPositionY() + c.fill * width);
    }
}

TEST_F(PlayerInfoTest, ANeedOfZeroNeverDividesByZero) {
    showBar();
    engine::ProgressTimer* orb = bar()->getOrb();
    engine::Node* surface = layout()->getMc_exp_mask();
    ASSERT_NE(orb, nullptr);
    // Level 1 of the world needs 0 experience.
    info().level = 1;
    info().exp = 0;
    bar()->update();
    EXPECT_FLOAT_EQ(orb->getPercentage(), 0);
    EXPECT_FALSE(std::isnan(surface->getScaleX()));
    EXPECT_FALSE(std::isnan(surface->getPositionY()));
    EXPECT_FLOAT_EQ(surface->getScaleX(), 0);
    info().exp = 5;
    bar()->update();
    EXPECT_FLOAT_EQ(orb->getPercentage(), 100);
    EXPECT_FLOAT_EQ(surface->getScaleX(), 0);
}

TEST_F(PlayerInfoTest, StaminaAndEnergyBarsStayWithinTheirBox) {
    showBar();
    engine::Node* stamina = layout()->getMc_energy()->getMc_energybar();
    engine::Node* energy = layout()->getMc_strength()->getMc_strengthbar();
    struct Case {
        uint32_t value, maximum;
        const char* text;
        float scale;
    } cases[] = {
        {40, 60, "40/60", 40.0f / 60.0f},
        {60, 60, "60/60", 1},
        {80, 60, "80/60", 1},  // above its maximum: full, not beyond
        {0, 0, "0/0", 0},      // a maximum of 0: empty, never 0 / 0
        {5, 0, "5/0", 1},      // more than a maximum of 0: full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        info().strength = c.value;
        info().maxStrength = c.maximum;
        info().energy = c.value;
        info().maxEnergy = c.maximum;
        bar()->update();
        EXPECT_EQ(textAt(at("mc_energy/txt_energy")), c.text);
        EXPECT_EQ(textAt(at("mc_strength/txt_strength")), c.text);
        EXPECT_FALSE(std::isnan(stamina->getScaleX()));
        EXPECT_FALSE(std::isnan(energy->getScaleX()));
        EXPECT_FLOAT_EQ(stamina->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(energy->getScaleX(), c.scale);
    }
}

TEST_F(PlayerInfoTest, VipZeroHidesTheBadgeAndShowsTheFirstChargeButton) {
    showBar();
    EXPECT_FALSE(shown(at("mc_vip")));
    EXPECT_TRUE(shown(at("btn_one")));
    EXPECT_FALSE(shown(at("btn_charge")));
    // The world's VIP rows: level 2 from 100 charged, the record's amount times 10.
    msg::vip_get_step record;
    record.set_charge_num(10);
    MainCharacter::getInstance()->set_charge_info(record);
    bar()->update();
    EXPECT_TRUE(shown(at("mc_vip")));
    EXPECT_EQ(textAt(at("mc_vip/txt_vip")), "VIP2");
    EXPECT_FALSE(shown(at("btn_one")));
    EXPECT_TRUE(shown(at("btn_charge")));
}

TEST_F(PlayerInfoTest, ThePostedPlayerUpdateRedrawsTheBarWhileItLives) {
    showBar();
    MainCharacter::getInstance()->getPlayerBaseInfo().modifyMoney(2500000);
    EXPECT_EQ(textAt(at("mc_gold/txt_goldnum")), "250R602:");
    UIManager::sharedDirector()->remove(kBar);
    runFrames(10);
    // The removed bar observes nothing any more.
    MainCharacter::getInstance()->getPlayerBaseInfo().modifyMoney(100);
    runFrames(1);
    EXPECT_EQ(bar(), nullptr);
}

// ---- the daily-task shortcuts

TEST_F(PlayerInfoTest, TheFirstTwoQualifyingTasksTakeTheShortcuts) {
    showBar();
    nak2000::NAK_UILoader* first = layout()->getMc_img_active_loader1();
    nak2000::NAK_UILoader* second = layout()->getMc_img_active_loader2();
    // 501 (type 8), 502 (type 5, not a shortcut's), 503 (type 11), 504 (type 14): the first
    // two of the three that qualify.
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getUIIntData(), 501);
    EXPECT_EQ(first->getCurrentPath(), "itemicon/daily_festival.webp");
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->getUIIntData(), 503);
    EXPECT_EQ(second->getCurrentPath(), "itemicon/daily_opening.webp");
    EXPECT_TRUE(bar()->isFirstShortcutSet());
    EXPECT_TRUE(bar()->isSecondShortcutSet());
    for (int slot = 0; slot < PlayerInfoComponent::kEffectSlots; ++slot) {
        engine::Node* effect = bar()->getEffect(slot);
        ASSERT_NE(effect, nullptr) << slot;
        EXPECT_EQ(effect->getParent(), layout()) << slot;
        EXPECT_EQ(effect->getZOrder(), 10);
    }
    EXPECT_FLOAT_EQ(bar()->getEffect(0)->getPositionX(),
                    layout()->getMc_gravityPoint1()->getPositionX());
    EXPECT_FLOAT_EQ(bar()->getEffect(2)->getPositionY(),
                    layout()->getMc_gravityPoint3()->getPositionY());
    // A refresh keeps the glows it has: no second effect in a slot.
    engine::Node* glow = bar()->getEffect(0);
    const size_t children = layout()->getChildrenCount();
    bar()->update();
    EXPECT_EQ(bar()->getEffect(0), glow);
    EXPECT_EQ(layout()->getChildrenCount(), children);
    screenshot("playerinfo_shortcuts_640x960.png");
}

TEST_F(PlayerInfoTest, AShortcutWhoseTaskNoLongerQualifiesIsCleared) {
    showBar();
    nak2000::NAK_UILoader* first = layout()->getMc_img_active_loader1();
    nak2000::NAK_UILoader* second = layout()->getMc_img_active_loader2();
    // 503 leaves the list: 504 moves up to the second shortcut.
    setTaskShown(503, false);
    bar()->update();
    EXPECT_EQ(first->getUIIntData(), 501);
    EXPECT_EQ(second->getUIIntData(), 504);
    EXPECT_EQ(second->getCurrentPath(), "itemicon/daily_angel.webp");
    // 504 leaves too: the second shortcut keeps nothing of it.
    setTaskShown(504, false);
    bar()->update();
    EXPECT_EQ(first->getUIIntData(), 501);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->getUIIntData(), 0);
    EXPECT_EQ(second->getCurrentPath(), "");
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_FALSE(bar()->isSecondShortcutSet());
    EXPECT_EQ(bar()->getEffect(2), nullptr);
    EXPECT_NE(bar()->getEffect(0), nullptr);
    // Its button opens nothing and sends nothing.
    journalRows({"ui_active_angel", "ui_serveropen"});
    EXPECT_TRUE(tap(at("btn_active_2")));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(shownJournal().empty());
    // None qualifies: both emptied and hidden, every glow gone.
    setTaskShown(501, false);
    bar()->update();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->getUIIntData(), 0);
    EXPECT_EQ(first->getCurrentPath(), "");
    for (int slot = 0; slot < PlayerInfoComponent::kEffectSlots; ++slot)
        EXPECT_EQ(bar()->getEffect(slot), nullptr) << slot;
    // A task that qualifies again takes its shortcut back, with its glow.
    setTaskShown(505, true);
    bar()->update();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getUIIntData(), 505);
    EXPECT_NE(bar()->getEffect(0), nullptr);
    EXPECT_NE(bar()->getEffect(1), nullptr);
}

TEST_F(PlayerInfoTest, EachShortcutSendsItsActivitysRequestAndOpensItsScreen) {
    journalRows({"ui_commonactive", "ui_serveropen", "ui_active_angel", "ui_active_huafei"});
    struct Case {
        uint32_t first, second;  // the tasks shown, in table order
        const char* button;
        const char* request;
        const char* screen;
    } cases[] = {
        // Type 8: command 10173, header and 20 zero bytes.
        {501, 503, "btn_active_1", "10173 26 bytes, body zero", "ui_commonactive"},
        // Type 11: command 10179, header and 24 zero bytes.
        {501, 503, "btn_active_2", "10179 30 bytes, body zero", "ui_serveropen"},
        // Type 14: the angel event's request, no fields.
        {504, 505, "btn_active_1", "massive.ReqAngelDiamondInfo", "ui_active_angel"},
        // Type 18: the phone-credit event's request, channel 2.
        {504, 505, "btn_active_2", "recharge.ReqChargeRetMsg 1: 2", "ui_active_huafei"},
    };
    showBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        for (uint32_t task : {501u, 503u, 504u, 505u})
            setTaskShown(task, task == c.first || task == c.second);
        bar()->update();
        sender.sent.clear();
        journal.clear();
        ASSERT_TRUE(tap(at(c.button)));
        EXPECT_EQ(requests(), std::vector<std::string>{c.request});
        EXPECT_EQ(shownJournal(), std::vector<std::string>{c.screen});
        EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), c.screen);
        UIManager::sharedDirector()->hide(c.screen);
    }
}

TEST_F(PlayerInfoTest, ALevelBelowTheDailyTasksSendsNothingForAGatedType) {
    journalRows({"ui_commonactive", "ui_serveropen"});
    info().level = 9;  // the world's daily tasks open at level 10
    showBar();
    ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
    // Type 8 is gated: reminder 37, no request, no screen.
    ASSERT_TRUE(tap(at("btn_active_1")));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(shownJournal().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"R37:"});
    // Type 11 is not.
    ASSERT_TRUE(tap(at("btn_active_2")));
    EXPECT_EQ(requests(), std::vector<std::string>{"10179 30 bytes, body zero"});
    EXPECT_EQ(shownJournal(), std::vector<std::string>{"ui_serveropen"});
    // A task without its row does nothing.
    sender.sent.clear();
    journal.clear();
    bar()->clickBtnShowUi(999);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(shownJournal().empty());
}

// ---- the buttons

TEST_F(PlayerInfoTest, TheButtonsOpenTheirScreensByName) {
    const std::vector<std::string> screens = {"ui_mail",       "ui_vip",
                                              "ui_charge",     "ui_chargebenifht",
                                              "ui_otherlist2", "ui_newuser_reward",
                                              "ui_chat",       "ui_announcement_net_version",
                                              "ui_hot_buy",    "ui_mail_sendmail"};
    journalRows(screens);
    OthersManager::getInstance()->anyActivityOpen = true;
    OthersManager::getInstance()->newUserRewardFlag = true;
    OthersManager::getInstance()->hotBuyState = 1;
    msg::vip_get_step record;  // VIP 2: its badge, and the button in it, shown
    record.set_charge_num(10);
    MainCharacter::getInstance()->set_charge_info(record);
    showBar();
    MailManager::getInstance()->clear_data();
    struct Case {
        const char* widget;
        const char* screen;
        int z;
        bool remembered;
    } cases[] = {
        {"btn_mail", "ui_mail", 0, true},
        {"mc_vip/btn_vip", "ui_vip", 0, true},
        {"btn_charge", "ui_charge", 0, true},
        {"btn_one", "ui_chargebenifht", 0, true},
        {"btn_others", "ui_otherlist2", 0, true},
        {"btn_rewards", "ui_newuser_reward", 0, true},
        {"btn_communicationopen", "ui_chat", 100, false},
        {"btn_activites_splendid", "ui_announcement_net_version", 0, true},
        {"btn_hotbuy", "ui_hot_buy", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        UIManager* manager = UIManager::sharedDirector();
        manager->show("ui_vip", 0, nullptr, true);  // a known current screen before each
        manager->hide("ui_vip");
        runFrames(2);
        // Both charge buttons are tapped: show the one the player's state hides.
        reveal(at(c.widget));
        journal.clear();
        ASSERT_TRUE(tap(at(c.widget)));
        EXPECT_EQ(shownJournal(), std::vector<std::string>{c.screen});
        UICompoment* screen = manager->getUICompomentPtrByName(c.screen);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getZOrder(), c.z);
        EXPECT_EQ(screen->getComponentParam(), nullptr);
        EXPECT_EQ(manager->getCurrentComponentName() == c.screen, c.remembered);
        manager->hide(c.screen);
        runFrames(2);
    }
    // The problem report (a button the sample layout does not draw) writes a mail titled
    // "BUG收集", at z-order 39.
    nak2000::NAK_Image* bug = nak2000::NAK_Image::create();
    bug->setUIName("btn_bug");
    journal.clear();
    bar()->onTouchEndCompoment(bug, nullptr, nullptr);
    runFrames(1);
    EXPECT_EQ(shownJournal(), std::vector<std::string>{"ui_mail_sendmail"});
    UICompoment* mail = UIManager::sharedDirector()->getUICompomentPtrByName("ui_mail_sendmail");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getZOrder(), 39);
    ASSERT_NE(mail->getComponentParam(), nullptr);
    EXPECT_EQ(mail->getComponentParam()->getStringParam(), "BUG收集");
}

TEST_F(PlayerInfoTest, TheActivityAndRewardButtonsWaitForTheirFlags) {
    journalRows({"ui_otherlist2", "ui_newuser_reward"});
    showBar();
    // Neither flag set: both buttons hidden from creation, and a touch on them opens nothing.
    EXPECT_FALSE(shown(at("btn_others")));
    EXPECT_FALSE(shown(at("btn_rewards")));
    EXPECT_FALSE(shown(at("mc_othersnum")));
    EXPECT_FALSE(shown(at("mc_othersnum1")));
    for (const char* name : {"btn_others", "btn_rewards"}) {
        auto* button = dynamic_cast<nak2000::NAK_UISprite*>(widget(at(name)));
        ASSERT_NE(button, nullptr) << name;
        bar()->onTouchEndCompoment(button, nullptr, nullptr);
    }
    runFrames(1);
    EXPECT_TRUE(shownJournal().empty());
}

TEST_F(PlayerInfoTest, TheSettingsToggle) {
    journalRows({"ui_settings"});
    showBar();
    ASSERT_TRUE(tap(at("mc_touch_settings")));
    runSeconds(1);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_settings"));
    ASSERT_TRUE(tap(at("mc_touch_settings")));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_settings"));
}

// ---- the hooks of the layers below

TEST_F(PlayerInfoTest, TheLowerLayersHooksReachTheBar) {
    showBar();
    // The name changed on the server.
    info().name = "Falcon";
    ScreenHooks::get().updatePlayInfo();
    EXPECT_EQ(textAt(at("txt_name")), "Falcon");
    ScreenHooks::get().updateFightValue();
    EXPECT_EQ(textAt(at("txt_battlepoint")), "0");
    // Unread mail: two of the system box's three.
    msg::mail_info_list list;
    for (uint32_t id : {1u, 2u, 3u}) {
        msg::mail_info* mail = list.add_mail_list();
        mail->set_id(id);
        mail->set_state(id == 3 ? 1 : 0);
    }
    NewMail mails;
    mails.kind = 0;
    mails.category = 1;
    mails.body = list.SerializeAsString();
    MailManager::getInstance()->add_mail(mails);
    EXPECT_TRUE(shown(at("mc_mailnum")));
    EXPECT_EQ(textAt(at("mc_mailnum/txt_num")), "2");
    MailManager::getInstance()->clear_data();
    FeatureScreenHooks::get().updateMailNum();
    EXPECT_FALSE(shown(at("mc_mailnum")));
    // The daily-task badge: a plain badge for a count of 1 or more.
    FeatureScreenHooks::get().updateOthersNum(3);
    EXPECT_TRUE(shown(at("mc_othersnum")));
    EXPECT_EQ(layout()->getMc_othersnum()->getTxt_num()->getString(), "");
    FeatureScreenHooks::get().updateOthersNum(0);
    EXPECT_FALSE(shown(at("mc_othersnum")));
    // The new-player rewards: the button always, its badge for a count above 0.
    FeatureScreenHooks::get().updateOthersNum1(0);
    EXPECT_TRUE(shown(at("btn_rewards")));
    EXPECT_FALSE(shown(at("mc_othersnum1")));
    FeatureScreenHooks::get().updateOthersNum1(1);
    EXPECT_TRUE(shown(at("mc_othersnum1")));
    FeatureScreenHooks::get().showActivityBtn();
    EXPECT_TRUE(shown(at("btn_others")));
    ActivityScreenHooks::get().updateHotBuy(1);
    EXPECT_TRUE(shown(at("btn_hotbuy")));
    ActivityScreenHooks::get().updateHotBuy(0);
    EXPECT_FALSE(shown(at("btn_hotbuy")));
}

// ---- after a login, at both heights

TEST_F(PlayerInfoTest, AfterTheLoginTheBarShowsTheWorldsPlayer) {
    logInToWorld();
    // The gateway's pushes after the login: the VIP record (10 charged, level 2) and the
    // system box with two unread mails of three.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((MainCharacter::getInstance()->getCurrentVipLevel() != 2 ||
            MailManager::getInstance()->getTotalNewMailNum() != 2) &&
           std::chrono::steady_clock::now() < end) {
        runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The main scene showed the bar when the game began; its redraws followed the data.
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kBar));
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        if (height != 960) {
            // Built afresh from the layout of that height.
            UIManager::sharedDirector()->remove(kBar);
            runFrames(10);
            useHeight(height);
            showBar();
        }
        runSeconds(1);
        expectTheWorldsPlayer();
        EXPECT_EQ(textAt(at("mc_vip/txt_vip")), "VIP2");
        EXPECT_EQ(textAt(at("mc_mailnum/txt_num")), "2");
        // 340 of 1200.
        ASSERT_NE(bar()->getOrb(), nullptr);
        EXPECT_NEAR(bar()->getOrb()->getPercentage(), 340.0f / 1200.0f * 100, 1e-4);
        screenshot("playerinfo_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(PlayerInfoTest, TheWorldsGatewayAnswersTheShortcutsRequests) {
    logInToWorld();
    // The requests go to the world's gateway over the connection, not to the recorder.
    GatewaySender::install(nullptr);
    hideMainMenu();
    showBar();
    OthersManager* others = OthersManager::getInstance();
    RewardManager* rewards = RewardManager::getInstance();
    const auto waitFor = [this](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    // Tasks 501 (type 8) and 503 (type 11): the general activity's values, and the
    // server-opening event's five values with its days (the world's replies).
    // The login's own pushes bring a running general activity too (world.d/events/events-a.json,
    // from a day before the atlas's clock): the answer is the one that lasts 3600 s. The hub it
    // opens lies over the bar and goes before the next tap.
    ASSERT_TRUE(tap(at("btn_active_1")));
    EXPECT_TRUE(waitFor([&] { return rewards->getTimelast() == 3600u; }));
    EXPECT_EQ(rewards->getStartTime(), 1000u);
    UIManager::sharedDirector()->hide("ui_commonactive");
    runFrames(2);
    ASSERT_TRUE(tap(at("btn_active_2")));
    EXPECT_TRUE(waitFor([&] { return others->serverOpenValues[0] == 2000; }));
    EXPECT_EQ(others->serverOpenValues, (std::array<uint32_t, 5>{2000, 604800, 30, 1, 2}));
    ASSERT_EQ(others->getServerOpenCharge().chargedata_size(), 2);
    EXPECT_EQ(others->getServerOpenCharge().chargedata(0).money(), 60u);
    // The event screens the first two opened lie over the bar: they go before its next taps.
    UIManager::sharedDirector()->hide("ui_commonactive");
    UIManager::sharedDirector()->hide("ui_serveropen");
    // Tasks 504 (type 14) and 505 (type 18): the angel event and the phone-credit event.
    for (uint32_t task : {501u, 503u, 504u, 505u}) setTaskShown(task, task >= 504);
    bar()->update();
    ASSERT_TRUE(tap(at("btn_active_1")));
    // world.json's angel event began a day before the atlas's clock.
    EXPECT_TRUE(waitFor([&] { return others->getAngleDiamondData().starttime == 1798416000u; }));
    EXPECT_EQ(others->getAngleDiamondData().leftnum, 4u);
    ASSERT_TRUE(tap(at("btn_active_2")));
    EXPECT_TRUE(waitFor([&] { return others->getChargeRewardData().starttime == 4000; }));
    EXPECT_EQ(others->getChargeRewardData().timelast, 1200u);
    // Each request went out once.
    for (const char* request : {"RECV gateway 10173 ", "RECV gateway 10179 "})
        EXPECT_NE(world->peers().recordText().find(request), std::string::npos) << request;
}

}  // namespace
}  // namespace playerinfotest
