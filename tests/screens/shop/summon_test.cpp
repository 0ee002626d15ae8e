// The summon shop "ui_summon" on the world's prices (world.d/shop/shop.json: money 10000 / 250000,
// gold 280 / 2520, god weapon 300 / 2700, a guarantee cycle of 10, the god weapon from VIP 6):
// the guarantee texts (typed by hand from the rule), the prices, the free-summon texts and
// red points, the summons with their checks and the confirm box, the request 10103 (bytes by
// the layout typed in shop_prices.py's manner: u16 kind at 6, u16 count at 8).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/text/labelbmfont.h"
#include "layouts/UI_summon.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/gametime.h"
#include "net/recordingsender.h"
#include "proto/message.pb.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "screens/shop/secretsummoncomponent.h"
#include "screens/startup/screensstartup.h"
#include "shop/shop_rig.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicompomentcreater.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace summontest {
namespace {

// Both strings are looked up by UIManager, and kBox also begins the widget path tapped further
// down, so the spelling "ui_choisebox" has to stay as it is.
constexpr const char* kSummon = "ui_summon";
constexpr const char* kBox = "ui_choisebox";
using shoptest::Journal;

// An image label's text ("" without its font).
std::string label(nak2000::NAK_ImageLabel* text) {
    // A null widget gives "" as well, so a label that was never built fails the comparison with
    // its expected text instead of crashing the test.
    return text && text->getLabel() ? text->getLabel()->getString() : "";
}

class SummonTest : public screenstest::WorldRig {
protected:
    // The order matters: the clock has to be frozen before setFreeAgo(), which stores times
    // counted back from now().
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        // The device's clock stands still, so that a second passing between setting the free
        // summons' times and reading the count-downs changes no text.
        frozenClock = GameTime::systemClock();
        // The lambda captures nothing and reads a static member, so it does not depend on the
        // fixture object being alive.
        GameTime::setDeviceClock([] { return frozenClock; });
        // VIP 6 for the god-weapon summon, beyond the world's rows.
        Table_Manager::getInstance()->parseDataLine("vip.txt", "6\t9000");
        GatewaySender::install(&sender);
        // The factory captures `this` to reach the journal, so it must leave the registry before
        // the fixture is destroyed; TearDown does that first.
        UICompomentCreater::registerController(
            "NeedAlterComponent", [this] { return new shoptest::StandIn("alter", &journal); });
        MainCharacter* player = MainCharacter::getInstance();
        // The purse is chosen to lie between the prices: 15000 money pays one summon (10000) but
        // not ten (250000), and 500 gold pays one (280) but not ten (2520).
        player->getBaseInfo().level = 12;
        player->getBaseInfo().money = 15000;
        player->getBaseInfo().gold = 500;
        // Both free summons taken an hour ago.
        setFreeAgo(3600, 3600);
        setVip(0);
    }
    void TearDown() override {
        UICompomentCreater::unregisterController("NeedAlterComponent");
        registerScreenControllers(true);
        GatewaySender::install(nullptr);
        MainCharacter* player = MainCharacter::getInstance();
        player->summonCount = 0;
        player->counterValue6 = 0;
        player->counterValue7 = 0;
        player->lastFreeMoneySummon = 0;
        player->lastFreeDiamondSummon = 0;
        player->prop_bag().clear();
        setVip(0);
        GameTime::setDeviceClock(nullptr);
        WorldRig::TearDown();
    }

    static inline uint32_t frozenClock = 0;

    static uint64_t now() { return GameTime::getInstance()->getTimestamp(); }
    // Takes ages in seconds, money first and gold second, and stores them as points in time. The
    // subtraction is unsigned, so an age must not exceed now().
    static void setFreeAgo(uint64_t money, uint64_t gold) {
        MainCharacter::getInstance()->lastFreeMoneySummon = now() - money;
        MainCharacter::getInstance()->lastFreeDiamondSummon = now() - gold;
    }
    // The VIP level is not set directly but follows from the amount charged. Only two outcomes
    // exist here: 6 and above charges 900, anything lower charges 0, so setVip(3) would equal
    // setVip(0).
    static void setVip(int level) {
        msg::vip_get_step record;
        record.set_charge_num(level >= 6 ? 900 : 0);
        MainCharacter::getInstance()->set_charge_info(record);
    }

    SecretSummonComponent* open() {
        showScreen(kSummon, 0, nullptr, UIManager::kComponentLayer, true);
        return screenOf<SecretSummonComponent>(kSummon);
    }
    // The page keeps its texts and red points until update() reads the player again, so a test
    // changes the player first and then calls this.
    void rebuild(SecretSummonComponent* summon) {
        summon->update();
        runFrames(2);
    }

    // A summon and what followed it: toasts, requests (kind count), the box, the prompt.
    Journal summonWith(SecretSummonComponent* summon, int kind, int count) {
        // All three records are emptied first, so the result holds only what this call caused.
        // buyHero() is called directly, past the button and the touch handling.
        shoptest::clearToasts();
        sender.sent.clear();
        journal.clear();
        summon->buyHero(kind, count);
        runSeconds(1);
        Journal what = journal;
        for (const std::string& toast : shoptest::toasts()) what.push_back(toast);
        for (const std::vector<uint8_t>& cmd : sender.sent) what.push_back(request(cmd));
        // This looks at whether the box is open now, not at who opened it. A box left over from an
        // earlier call would be reported again, so callers hide it or answer it between summons. A
        // line such as "ask 26 3 1 R237:" holds the block's int, then the kind, the count and the
        // text.
        if (UIManager::sharedDirector()->isShow(kBox)) {
            UIComponentPara* block = screenOf<ChoiceBoxComponent>(kBox)->getComponentParam();
            what.push_back("ask " + std::to_string(block->getIntParam()) + " " +
                           std::to_string(block->getUInt32Param()) + " " +
                           std::to_string(block->getUInt64Param()) + " " + block->getStringParam());
        }
        return what;
    }
    // 10103: u16 id, u32 time stamp, u16 kind at 6, u16 count at 8, 12 bytes.
    static std::string request(const std::vector<uint8_t>& cmd) {
        // The size is tested first, so the indexing below stays inside the command. Values are
        // little-endian: 10103 is 0x2777, that is 0x77 at 0 and 0x27 at 1. The time stamp is left
        // out of the text because it is not part of what the tests compare.
        if (cmd.size() != 12 || (cmd[0] | cmd[1] << 8) != 10103) return "other request";
        return "summon " + std::to_string(cmd[6] | cmd[7] << 8) + " " +
               std::to_string(cmd[8] | cmd[9] << 8);
    }

    testsupport::RecordingSender sender;
    Journal journal;
};

// The number counts the summons up to and including the guaranteed one. After 2 the 4th is 2 away;
// after 4 the next is the 14th, 10 away; after 12 it is 2 away again. When the very next one is
// guaranteed (3 or 13 made) a text without a number appears, and 0 made has a text of its own.
TEST_F(SummonTest, GoldGuaranteeTexts) {
    // The 4th summon is guaranteed, then every 10th after it.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "R244:"},   {2, "R245 2"}, {3, "R243:"},    {4, "R245 10"},
        {12, "R245 2"}, {13, "R243:"}, {14, "R245 10"},
    };
    SecretSummonComponent* summon = open();
    ASSERT_NE(summon, nullptr);
    for (const auto& [made, text] : cases) {
        SCOPED_TRACE(made);
        MainCharacter::getInstance()->summonCount = made;
        rebuild(summon);
        EXPECT_EQ(label(summon->getPage()->getMc_goldrandom()->getTxt_info_6()), text);
    }
}

// Here the cycle starts at zero, unlike the gold summon's: with a length of 10, both 3 and 13 made
// leave 10 - 3 = 7, and 9 or 19 made mean that the next one is guaranteed.
TEST_F(SummonTest, GodWeaponGuaranteeTextsFromVipSix) {
    const std::pair<uint32_t, const char*> cases[] = {
        {9, "R246:"},
        {3, "R247 7"},
        {13, "R247 7"},
        {19, "R246:"},
    };
    SecretSummonComponent* summon = open();
    ASSERT_NE(summon, nullptr);
    // A lambda rather than a stored string, because the label has to be read anew after each
    // rebuild.
    auto text = [&] { return label(summon->getPage()->getMc_fuwenrandom()->getTxt_info_6()); };
    EXPECT_EQ(text(), "VIP6解锁");
    setVip(6);
    for (const auto& [made, expected] : cases) {
        SCOPED_TRACE(made);
        MainCharacter::getInstance()->counterValue6 = made;
        rebuild(summon);
        EXPECT_EQ(text(), expected);
    }
    // A cycle of no length shows no text rather than dividing by zero.
    EXPECT_EQ(SecretSummonComponent::godWeaponGuaranteeText(5, 0), "");
}

TEST_F(SummonTest, PricesAndFreeTexts) {
    SecretSummonComponent* summon = open();
    ASSERT_NE(summon, nullptr);
    UI_summon_mc_page_random* page = summon->getPage();
    // The character 万 means ten thousand, so 250000 reads 25万 and 10000 reads 1万. The gold prices
    // below are written out in full.
    EXPECT_EQ(
        page->getMc_equiprandom()->getMc_random_goldbuy12()->getTxt_shop_pickten()->getString(),
        "25万");
    EXPECT_EQ(
        page->getMc_equiprandom()->getMc_random_goldbuy10()->getTxt_shop_pickone()->getString(),
        "1万");
    EXPECT_EQ(
        page->getMc_goldrandom()->getMc_random_stonebuy1()->getTxt_diamond_pickone()->getString(),
        "280");
    EXPECT_EQ(
        page->getMc_goldrandom()->getMc_random_stonebuy10()->getTxt_diamond_pickten()->getString(),
        "2520");
    EXPECT_EQ(
        page->getMc_fuwenrandom()->getMc_random_fuwenbuy1()->getTxt_godpick_one()->getString(),
        "300");
    // An hour after the free summons: 23 and 47 hours to go.
    EXPECT_EQ(label(page->getMc_equiprandom()->getTxt_info_3()), "23:00:00R242:");
    EXPECT_EQ(label(page->getMc_goldrandom()->getTxt_info_5()), "47:00:00R242:");
    // Both due: the build says reminder 220, the per-second refresh 250; the prices read 0.
    setFreeAgo(86401, 172801);
    // The ages set above lie one second past 24 hours (86400 s) and 48 hours (172800 s). The
    // rebuild brings both the new texts and the zero prices.
    rebuild(summon);
    EXPECT_EQ(label(page->getMc_equiprandom()->getTxt_info_3()), "R220:");
    EXPECT_EQ(label(page->getMc_goldrandom()->getTxt_info_5()), "R220:");
    EXPECT_EQ(
        page->getMc_equiprandom()->getMc_random_goldbuy10()->getTxt_shop_pickone()->getString(),
        "0");
    EXPECT_EQ(
        page->getMc_goldrandom()->getMc_random_stonebuy1()->getTxt_diamond_pickone()->getString(),
        "0");
    // Called by hand: the two frames of rebuild() leave the build's text in place, as the checks
    // above show.
    summon->showFreeColdDownTime();
    EXPECT_EQ(label(page->getMc_equiprandom()->getTxt_info_3()), "R250:");
    EXPECT_EQ(label(page->getMc_goldrandom()->getTxt_info_5()), "R250:");
    // The ten-fold gold summon shows only while offered.
    EXPECT_FALSE(page->getMc_goldrandom()->getMc_random_stonebuy10()->isVisible());
    // A nonzero counterValue7 makes the offer, but the button appears only once the page is
    // rebuilt.
    MainCharacter::getInstance()->counterValue7 = 1;
    rebuild(summon);
    EXPECT_TRUE(page->getMc_goldrandom()->getMc_random_stonebuy10()->isVisible());
    screenshot("summon_640x960.png");
}

TEST_F(SummonTest, PropCountAndItsRedPoints) {
    // Each row holds the props owned, then the red points of the single and the ten-fold button.
    // They exclude each other: from 10 props on, only the ten-fold button is marked.
    const std::pair<uint32_t, std::pair<bool, bool>> cases[] = {
        {0, {false, false}},
        {1, {true, false}},
        {9, {true, false}},
        {10, {false, true}},
    };
    SecretSummonComponent* summon = open();
    ASSERT_NE(summon, nullptr);
    for (const auto& [owned, points] : cases) {
        SCOPED_TRACE(owned);
        MainCharacter* player = MainCharacter::getInstance();
        // Emptied for each case so that the count shown is this row's alone; the row with 0 simply
        // leaves the bag empty.
        player->prop_bag().clear();
        if (owned) {
            msg::iteminfo prop;
            prop.set_qwthisid(852);
            prop.set_dwbaseid(852);
            prop.set_num(owned);
            player->add_prop(prop);
        }
        rebuild(summon);
        auto* items = summon->getPage()->getMc_itemrandom();
        EXPECT_EQ(label(items->getTxt_info_1()), "R241 " + std::to_string(owned));
        EXPECT_EQ(items->getMc_redpoint_goldbuy1()->isVisible(), points.first);
        EXPECT_EQ(items->getMc_redpoint_goldbuy10()->isVisible(), points.second);
    }
    // The last row left 10 props in the bag. Sending the same summon twice shows that a request
    // does not take props from the bag by itself, or the second would be refused.
    EXPECT_EQ(summonWith(summon, 1, 10), (Journal{"summon 1 10"}));
    EXPECT_EQ(summonWith(summon, 1, 10), (Journal{"summon 1 10"}));
    MainCharacter::getInstance()->prop_bag().clear();
    EXPECT_EQ(summonWith(summon, 1, 1), (Journal{"toast R111:"}));
}

TEST_F(SummonTest, RedPointsFromLevelSeven) {
    struct Case {
        uint32_t level;
        uint64_t moneyAgo, goldAgo;
        bool money, gold;
    };
    // The first row has both free summons due and still shows nothing, so the level alone decides
    // there. The next two have one summon due each, which proves that the two points are
    // independent.
    const Case cases[] = {
        {6, 86401, 172801, false, false},
        {7, 86401, 3600, true, false},
        {7, 3600, 172801, false, true},
        {7, 3600, 3600, false, false},
    };
    SecretSummonComponent* summon = open();
    ASSERT_NE(summon, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MainCharacter::getInstance()->getBaseInfo().level = c.level;
        setFreeAgo(c.moneyAgo, c.goldAgo);
        rebuild(summon);
        EXPECT_EQ(summon->getPage()->getMc_equiprandom()->getMc_redpoint_yingyong()->isVisible(),
                  c.money);
        EXPECT_EQ(summon->getPage()->getMc_goldrandom()->getMc_redpoint_shenen()->isVisible(),
                  c.gold);
        EXPECT_FALSE(summon->getPage()->getMc_fuwenrandom()->getMc_redpoint_shenen()->isVisible());
    }
}

TEST_F(SummonTest, MoneySummons) {
    SecretSummonComponent* summon = open();
    ASSERT_NE(summon, nullptr);
    // With 15000 money the single summon is sent without a confirm box; ten cost more than the
    // purse holds and bring the prompt with the price.
    EXPECT_EQ(summonWith(summon, 2, 1), (Journal{"summon 2 1"}));
    EXPECT_EQ(summonWith(summon, 2, 10), (Journal{"alter 2 250000"}));
    // An hour before the text says free, the money summon is priced free already.
    MainCharacter::getInstance()->getBaseInfo().money = 0;
    // With an empty purse only a price of zero can let the request through. The limit is 86400 -
    // 3600 = 82800 s and must be exceeded: 82801 is sent, 82800 still costs 10000.
    setFreeAgo(82801, 3600);
    EXPECT_EQ(summonWith(summon, 2, 1), (Journal{"summon 2 1"}));
    setFreeAgo(82800, 3600);
    EXPECT_EQ(summonWith(summon, 2, 1), (Journal{"alter 2 10000"}));
    setFreeAgo(82700, 3600);
    EXPECT_EQ(summonWith(summon, 2, 1), (Journal{"alter 2 10000"}));
}

TEST_F(SummonTest, GoldSummonsAskFirstUnlessFree) {
    SecretSummonComponent* summon = open();
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summonWith(summon, 3, 1), (Journal{"ask 26 3 1 R237:"}));
    // Nothing has been sent yet; the screen remembers the summon until the box is answered.
    EXPECT_EQ(summon->getPendingKind(), 3);
    // OK sends the pending summon.
    sender.sent.clear();
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    runSeconds(1);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(request(sender.sent[0]), "summon 3 1");
    // Ten, short of gold: the prompt with the price.
    EXPECT_EQ(summonWith(summon, 3, 10), (Journal{"alter 3 2520"}));
    UIManager::sharedDirector()->hide(kBox);
    runSeconds(1);
}

// The single gold summon is free from 169201 s after the last free one, an hour before the
// page says so (172800 s): sent at once, without the box and whatever the purse holds. The
// ten-fold summon is never free.
TEST_F(SummonTest, TheEarlyFreeGoldSummonIsSentAtOnce) {
    struct Case {
        uint64_t goldAgo;
        uint32_t gold;
        int count;
        Journal expected;
    };
    // The limit is again exclusive: 169200 s still costs 280, 169201 s is free. Rows with 0 gold
    // prove that no price is charged, and the row with 500 gold proves that no box comes up even
    // when the price could be paid. The last two rows show the ten-fold summon at full price, with
    // 3000 gold covering its 2520.
    const Case cases[] = {
        {169200, 500, 1, {"ask 26 3 1 R237:"}},
        {169200, 0, 1, {"alter 3 280"}},
        {169201, 0, 1, {"summon 3 1"}},
        {169201, 500, 1, {"summon 3 1"}},
        {170000, 0, 1, {"summon 3 1"}},
        {172800, 0, 1, {"summon 3 1"}},
        {172801, 0, 1, {"summon 3 1"}},
        {170000, 0, 10, {"alter 3 2520"}},
        {170000, 3000, 10, {"ask 26 3 10 R238:"}},
    };
    SecretSummonComponent* summon = open();
    ASSERT_NE(summon, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goldAgo) + " s, " + std::to_string(c.gold) + " gold, " +
                     std::to_string(c.count));
        MainCharacter::getInstance()->getBaseInfo().gold = c.gold;
        setFreeAgo(3600, c.goldAgo);
        EXPECT_EQ(summonWith(summon, 3, c.count), c.expected);
        // The first row leaves its box open; unless it is hidden, the second would report "ask"
        // besides its "alter" line.
        UIManager::sharedDirector()->hide(kBox);
        runSeconds(1);
    }
    // Within the early hour the page still shows the price and counts down: 172800 - 170000 s
    // = 46 min 40 s to go.
    setFreeAgo(3600, 170000);
    rebuild(summon);
    UI_summon_mc_goldrandom* gold = summon->getPage()->getMc_goldrandom();
    EXPECT_EQ(gold->getMc_random_stonebuy1()->getTxt_diamond_pickone()->getString(), "280");
    EXPECT_EQ(label(gold->getTxt_info_5()), "00:46:40R242:");
    // The red point goes by the page's 172800 s, not by the earlier limit that buyHero() applies.
    EXPECT_FALSE(gold->getMc_redpoint_shenen()->isVisible());
}

TEST_F(SummonTest, GodWeaponNeedsVipSix) {
    SecretSummonComponent* summon = open();
    ASSERT_NE(summon, nullptr);
    auto* button = summon->getPage()->getMc_fuwenrandom()->getMc_random_fuwenbuy1();
    shoptest::clearToasts();
    sender.sent.clear();
    // This half goes through the button's touch handling, since summonWith() would skip it. At VIP
    // 0 the press leads neither to a request nor to the box.
    summon->onTouchBeginCompoment(nullptr, nullptr);
    summon->onTouchEndCompoment(button, nullptr, nullptr);
    runSeconds(1);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kBox));
    setVip(6);
    // Ten god-weapon summons cost 2700, more than the 500 gold from SetUp, so the purse is filled
    // to reach the box rather than the prompt.
    MainCharacter::getInstance()->getBaseInfo().gold = 3000;
    EXPECT_EQ(summonWith(summon, 4, 10), (Journal{"ask 26 4 10 R240:"}));
}

TEST_F(SummonTest, DragEndingOnAButtonSummonsNothing) {
    SecretSummonComponent* summon = open();
    ASSERT_NE(summon, nullptr);
    auto* button = summon->getPage()->getMc_equiprandom()->getMc_random_goldbuy10();
    sender.sent.clear();
    summon->onTouchBeginCompoment(nullptr, nullptr);
    // Moving the list between touch begin and touch end is what makes this a drag; the same button
    // ends both touches of this test.
    summon->getScrollView()->setContentOffset(summon->getScrollView()->getContentOffset() +
                                              engine::Point(0, 20));
    summon->onTouchEndCompoment(button, nullptr, nullptr);
    EXPECT_TRUE(sender.sent.empty());
    // A new touch begin takes the moved offset as its starting point, so the press that follows
    // counts as a tap. The request is checked without running a frame, as it is sent within the
    // touch end call itself.
    summon->onTouchBeginCompoment(nullptr, nullptr);
    summon->onTouchEndCompoment(button, nullptr, nullptr);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(request(sender.sent[0]), "summon 2 1");
}

TEST_F(SummonTest, CloseHidesAndKeepsTheScreen) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tap(std::string(kSummon) + "/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kSummon));
    // The component still exists after closing, unlike the shop hub, whose close button removes
    // it.
    EXPECT_NE(UIManager::sharedDirector()->getUICompomentPtrByName(kSummon), nullptr);
}

TEST_F(SummonTest, TallWindow) {
    // The height has to be set before the screen opens, so that the page is laid out for it.
    useHeight(1136);
    ASSERT_NE(open(), nullptr);
    screenshot("summon_640x1136.png");
}

}  // namespace
}  // namespace summontest
