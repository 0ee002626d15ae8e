// The confirm box's edge cases: the hero-screen road of mode 1, the end of the game in mode
// 24, the split of mode 30, the prices of modes 8 and 3, callbacks that belong to one showing,
// the gold of mode 28, the dialog sound, reminders whose conversions do not match what the box
// passes, the cut of long texts, and the box drawn at both heights.
#include <gtest/gtest.h>

#include <string>

#include "choicebox_fixture.h"
#include "engine/audio/recordingsoundbackend.h"
#include "engine/io/userdefault.h"

namespace choiceboxtest {
namespace {

class ChoiceBoxEdges : public ChoiceBoxRig {};

TEST_F(ChoiceBoxEdges, ModeOneOkGoesToTheHeroScreenAndCancelEntersTheLevel) {
    for (const char* name : {"ui_mainbutton", "ui_vip"}) showScreen(name, 0);
    ask(block(1, 0, 0x700000000ull + 1203));
    // The box is hidden with every other screen, and the showing's callback still runs last.
    EXPECT_EQ(press("mc_ok"), (Journal{"hide ui_vip", "show ui_playerInfo", "show ui_mainUI",
                                       "show ui_hero", "callback"}));
    UIManager* screens = UIManager::sharedDirector();
    EXPECT_TRUE(screens->isShow("ui_mainbutton"));
    EXPECT_FALSE(screens->isShow("ui_vip"));
    for (const auto& [name, z] : std::vector<std::pair<std::string, int>>{
             {"ui_playerInfo", 0}, {"ui_mainUI", -100}, {"ui_hero", 0}}) {
        ASSERT_TRUE(screens->isShow(name)) << name;
        EXPECT_EQ(screens->getUICompomentPtrByName(name)->getZOrder(), z) << name;
    }

    // Cancel enters the level of the low 32 bits, no sweep, count 0; no callback.
    ask(block(1, 0, 0x700000000ull + 1203));
    EXPECT_EQ(press("mc_cancel"), (Journal{"10088 1203 0 0"}));
    // Without a block there is no level to enter.
    ask(nullptr);
    EXPECT_EQ(press("mc_cancel"), Journal{});
}

TEST_F(ChoiceBoxEdges, ModeTwentyFourEndsTheGameEitherWay) {
    ask(block(24));
    EXPECT_EQ(press("mc_ok"), (Journal{"callback", "exitGame"}));
    ask(block(24));
    EXPECT_EQ(press("mc_cancel"), (Journal{"exitGame"}));
    // The back key's question ends the game on OK only.
    ask(block(16));
    EXPECT_EQ(press("mc_cancel"), Journal{});
}

TEST_F(ChoiceBoxEdges, ModeThirtySplitsTitleAndDetailOnlyFromExactlyTwoParts) {
    struct Case {
        const char* text;
        const char* title;
        const char* detail;
    };
    for (const Case& c :
         {Case{"Rank up_Spend 30 gold?", "Rank up", "Spend 30 gold?"},
          Case{"no underscore", "T0", "D0"}, Case{"a_b_c", "T0", "D0"}, Case{"a_", "a", ""}}) {
        SCOPED_TRACE(c.text);
        ask(block(44, 0, 0, "x"));
        presetLabels("T0", "D0");
        ask(block(30, 0, 0, c.text));
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(detail(), c.detail);
        EXPECT_EQ(press("mc_ok"), (Journal{"handler", "callback"}));
    }
}

TEST_F(ChoiceBoxEdges, ModeEightPriceFollowsTheRefreshKind) {
    for (const auto& [kind, shown] : std::vector<std::pair<uint32_t, std::string>>{
             {1, "R356 20"}, {2, "R356 200"}, {0, "R356 0"}, {3, "R356 0"}, {200, "R356 0"}}) {
        SCOPED_TRACE(kind);
        ask(block(8, kind));
        EXPECT_EQ(title(), "R357:");
        EXPECT_EQ(detail(), shown);
    }
}

TEST_F(ChoiceBoxEdges, ModeThreePriceTakesTheRunningDiscount) {
    OthersManager* others = OthersManager::getInstance();
    auto discount = [&](uint32_t item, uint32_t percent) {
        massive::disc_goods_data entry;
        entry.set_id(item);
        entry.set_discount(percent);
        others->getDiscountInfo().goods[item] = entry;
    };
    // 999 at 80 % is 799.2, truncated.
    discount(3902, 80);
    others->discountOpen = true;
    ask(block(3, 0, 3901));
    EXPECT_EQ(title(), "R346:");
    EXPECT_EQ(detail(), "R347 799 Sword 1");
    // Not running: the whole price.
    others->discountOpen = false;
    ask(block(3, 0, 3901));
    EXPECT_EQ(detail(), "R347 999 Sword 1");
    // Running, but the item's entry is 100: no discount.
    others->discountOpen = true;
    discount(3902, 100);
    ask(block(3, 0, 3901));
    EXPECT_EQ(detail(), "R347 999 Sword 1");
    // The high 32 bits are not the row's; five potions at 20 each.
    ask(block(3, 0, 0x100000000ull + 3904));
    EXPECT_EQ(detail(), "R347 100 Potion 5");
    // No shop row, or a row whose item is missing: the title only.
    for (uint64_t row : {uint64_t{3950}, uint64_t{3905}}) {
        SCOPED_TRACE(row);
        presetLabels("T0", "D0");
        ask(block(3, 0, row));
        EXPECT_EQ(title(), "R346:");
        EXPECT_EQ(detail(), "D0");
    }
}

TEST_F(ChoiceBoxEdges, ACallbackBelongsToTheShowingThatGaveIt) {
    ask(block(5));
    EXPECT_TRUE(box()->hasCallBack());
    EXPECT_EQ(press("mc_ok"), (Journal{"callback"}));
    // The hide effect has ended: the callback is gone.
    EXPECT_FALSE(box()->hasCallBack());
    ask(block(5), false);
    EXPECT_EQ(press("mc_ok"), Journal{});

    // A callback given before a cancel is not run by the next showing's OK either.
    ask(block(5));
    EXPECT_EQ(press("mc_cancel"), Journal{});
    ask(block(5), false);
    EXPECT_EQ(press("mc_ok"), Journal{});
}

TEST_F(ChoiceBoxEdges, ModeTwentyEightNeverTakesTheGoldBelowZero) {
    struct Case {
        uint32_t gold, cost;
        const char* after;
    };
    for (const Case& c : {Case{500, 800, "gold 0"}, Case{500, 500, "gold 0"},
                          Case{500, 499, "gold 1"}, Case{0, 0xFFFFFFFFu, nullptr}}) {
        SCOPED_TRACE(c.cost);
        MainCharacter::getInstance()->set_gold(c.gold);
        ask(block(28, c.cost, 0, "angel"));
        Journal expected = {"handler", "callback"};
        if (c.after) expected.push_back(c.after);
        EXPECT_EQ(press("mc_ok"), expected);
    }
    // A block without a listener: the gold is taken, no handler is called.
    MainCharacter::getInstance()->set_gold(50);
    auto* para = new UIComponentPara();
    para->setIntParam(28);
    para->setUInt32Param(20);
    ask(para);
    EXPECT_EQ(press("mc_ok"), (Journal{"callback", "gold 30"}));
}

TEST_F(ChoiceBoxEdges, ShowingPlaysTheDialogSoundUnlessSoundIsOff) {
    auto played = [] {
        int count = 0;
        for (const auto& entry : engine::RecordingSoundBackend::journal()) {
            if (entry.kind != engine::RecordingSoundBackend::Kind::PlayEffect) continue;
            EXPECT_NE(entry.path.find("sound/choice_dialog.mp3"), std::string::npos) << entry.path;
            EXPECT_FALSE(entry.loop);
            ++count;
        }
        engine::RecordingSoundBackend::clearJournal();
        return count;
    };
    engine::RecordingSoundBackend::clearJournal();
    engine::UserDefault::getInstance()->setBool("sound_off_on", true);
    ask(block(5));
    EXPECT_EQ(played(), 1);
    engine::UserDefault::getInstance()->setBool("sound_off_on", false);
    ask(block(5));
    EXPECT_EQ(played(), 0);
    engine::UserDefault::getInstance()->setBool("sound_off_on", true);
}

// Reminders whose conversions do not match what the box passes: every formatted text of the
// box shows the reminder's own text where a conversion cannot be filled, and nothing breaks.
TEST_F(ChoiceBoxEdges, HostileRemindersShowTheirRawText) {
    setReminder(342, "R342 %s%s%n");      // a %u expected
    setReminder(347, "R347 %s%d%s%s%n");  // %d %s %d expected
    setReminder(356, "R356 %s%n%p");      // %d
    setReminder(366, "R366 %.5000d");     // a precision beyond any buffer
    setReminder(375, "R375 %*d");         // a width from the arguments
    setReminder(391, "R391 %1$s");        // arguments out of order
    setReminder(392, "R392 %f");          // a real for a number
    setReminder(394, "R394 %s %s %s");    // more conversions than values
    setReminder(396, "R396 %k");          // no such conversion
    setReminder(398, "R398 %d%d");        // %s expected
    setReminder(402, "R402 %%%n");        // a percent sign, then %n
    setReminder(403, "R403 %99999s");     // a width beyond any buffer
    setReminder(343, "R343: %s%n");       // not a format: shown as it is
    struct Case {
        int mode;
        uint32_t u32;
        uint64_t u64;
        std::string text;
        std::string title;
        std::string detail;
    };
    const std::vector<Case> cases = {
        {2, 5, 0, "", "R343: %s%n", "R342 5%s%n"},
        {3, 0, 3901, "", "R346:", "R347 999Sword1%s%n"},
        {8, 2, 0, "", "R357:", "R356 200%n%p"},
        {13, 0, 0, "", "R365:", "R366 %.5000d"},
        {19, 0, 12, "", "R374:", "R375 %*d"},
        {33, 40, 0, "", "R390:", "R391 %1$s"},
        {36, 6, 0, "", "R386:", "R392 6"},
        {37, 7, 0, "", "R393:", "R394 7 %s %s"},
        {38, 0, 0, "", "R395:", "R396 %k"},
        {39, 0, 0, "Bob", "R397:", "R398 Bob%d"},
        {41, 8, 0, "", "R401:", "R402 %%n"},
        {42, 9, 0, "", "R393:", "R403 %99999s"},
        // The block's own texts are never formats.
        {44, 0, 0, "%s%n%x", "提示", "%s%n%x"},
        {30, 0, 0, "%n_%s%d", "%n", "%s%d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        ask(block(c.mode, c.u32, c.u64, c.text));
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(detail(), c.detail);
    }
    // A value that looks like a format is filled in as text.
    useMarkerReminders();
    ask(block(39, 0, 0, "%n%s"));
    EXPECT_EQ(detail(), "R398 %n%s");
}

TEST_F(ChoiceBoxEdges, LongFormattedTextsAreCutOnACharacterBoundary) {
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "一";  // three bytes each
    // "R342 " and 40 characters and the value: 126 bytes; a 100-byte buffer holds 99, so 31
    // whole characters stay (98 bytes).
    setReminder(342, "R342 " + wide + "%u");
    ask(block(2, 5));
    std::string kept;
    for (int i = 0; i < 31; ++i) kept += "一";
    EXPECT_EQ(detail(), "R342 " + kept);
    // Exactly 99 bytes stay whole.
    setReminder(342, "R342 " + kept + "%u");
    ask(block(2, 5));
    EXPECT_EQ(detail(), "R342 " + kept + "5");
    // The helper itself.
    EXPECT_EQ(ChoiceBoxComponent::fitTextBuffer(std::string(99, 'a')), std::string(99, 'a'));
    EXPECT_EQ(ChoiceBoxComponent::fitTextBuffer(std::string(100, 'a')), std::string(99, 'a'));
    EXPECT_EQ(ChoiceBoxComponent::fitTextBuffer(std::string(98, 'a') + "é"), std::string(98, 'a'));
}

TEST_F(ChoiceBoxEdges, DrawnAtBothHeights) {
    for (int height : {960, 1136}) {
        useHeight(height);
        ask(block(3, 0, 3901));
        EXPECT_EQ(title(), "R346:");
        EXPECT_EQ(detail(), "R347 999 Sword 1");
        screenshot("ui_choisebox_640x" + std::to_string(height) + ".png");
        UIManager::sharedDirector()->remove(kBox);
        runFrames(10);
    }
}

}  // namespace
}  // namespace choiceboxtest
