// The level-up popup on the fixture world's rows: the level page's bars, the gift page with a
// reward of count 0 hidden, a level without gift closing on the first touch and handing over
// to the next queued screen, and the popup of a level reached in battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recordingsoundbackend.h"
#include "engine/audio/soundengine.h"
#include "engine/io/userdefault.h"
#include "layouts/UI_role_levelup.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/dialogs/rolelevelupcomponent.h"
#include "support/borrowed_rows.h"
#include "support/world.h"

namespace {

// Drives the level-up popup through the UI manager and checks what a player would see or hear: bar
// texts, visible parts, the recorded sound, the screen that is up. Most tests pass the level in a
// parameter block through showScreen; the last two let the end-of-battle queue or a level change
// on the main character open the popup. The fixture's helpers turn widget paths, which start with
// the name below, into a text, a visibility or a loader's path. The player's own level lives in
// the main character, so the tests that tap the popup set it first.
constexpr const char* kPopup = "ui_role_levelup";

// The world's rows (tests/world/world.json): gifts of level 12 (hero 1101 "Archer" x1, the
// potion 2002 with count 0, the fragment 2101 "Archer Piece" x5) and 15; role experience of
// level 12 unlocking "Arena_Tower", of 13 "Guild"; "energy_str_max" 8; sound row 21
// "ui_levelup.mp3". Hero 1101 has quality 3 and icon 111, item 2101 quality 2 and icon 211.
class RoleLevelupTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        // The old queue goes before the new one is made, so entries left by an earlier test cannot
        // open a screen in this one. The replacement belongs to queue_; the tests reach it through
        // getInstance().
        delete FubenEndUIManager::getInstance();
        queue_ = std::make_unique<FubenEndUIManager>();
        // The journal is static and would otherwise still hold sounds of earlier tests, which the
        // sound test would take for its own.
        engine::RecordingSoundBackend::clearJournal();
        engine::UserDefault::getInstance()->setBool("sound_off_on", true);
    }
    void TearDown() override {
        // The borrowed factory rows go back before the rig is torn down, while the queue object is
        // kept until the very end, so it still exists during everything above it.
        rows_.restore();
        WorldRig::TearDown();
        engine::SoundEngine::end();
        queue_.reset();
    }

    // The screen of that factory row writes "<tag>.<hook>" into `journal` during this test.
    void journalRow(const std::string& screenName, const std::string& tag) {
        rows_.journalRow(screenName, tag);
    }

    static UIComponentPara* levelBlock(int level) {
        auto* block = new UIComponentPara;
        block->setIntParam(level);
        return block;
    }
    // Writes the field directly. The battle test needs set_level() instead, because there the
    // change of level itself has to bring up the popup.
    static void setPlayerLevel(uint32_t level) {
        MainCharacter::getInstance()->getBaseInfo().level = level;
    }
    // Label 0 is the caption and label 1 the value: bar(3, 1) reads
    // "ui_role_levelup/mc_info/mc_leveltxtbar_3/txt_detail_1".
    static std::string bar(int k, int label) {
        return textAt(std::string(kPopup) + "/mc_info/mc_leveltxtbar_" + std::to_string(k) +
                      "/txt_detail_" + std::to_string(label));
    }
    static bool shown(const std::string& path) {
        // A widget that does not exist counts as not shown, so a false result alone does not prove
        // that the path is right.
        engine::Node* node = widget(path);
        return node && node->isVisible();
    }
    static std::string loaded(const std::string& path) {
        // A wrong path or a widget of another type gives "missing", which fails the comparison
        // with a readable text instead of crashing on a null pointer.
        auto* loader = dynamic_cast<nak2000::NAK_UILoader*>(widget(path));
        return loader ? loader->getCurrentPath() : "missing";
    }
    RoleLevelupComponent* popup() { return screenOf<RoleLevelupComponent>(kPopup); }

    std::vector<std::string> journal;

private:
    std::unique_ptr<FubenEndUIManager> queue_;
    // Declared after the journal whose address it takes: members are destroyed in reverse order,
    // so the journal outlives the rows that write to it.
    screenstest::BorrowedRows rows_{&journal};
};

TEST_F(RoleLevelupTest, TheLevelPageShowsTheBarsOfTheNewLevel) {
    struct Case {
        int level;
        // The number of entries is also the number of bars that must be visible. Level 12 unlocks
        // "Arena_Tower", which is split at the underscore over bars 3 and 4, making five; "Guild"
        // fills only bar 3, making four.
        std::vector<std::pair<std::string, std::string>> bars;  // the shown bars 0 to 4
    } cases[] = {
        {12,
         {{"R549:", "Lv11→Lv12"},
          {"R550:", "8"},
          {"R551:", "8"},
          {"R552:", "Arena"},
          {"R552:", "Tower"}}},
        {13, {{"R549:", "Lv12→Lv13"}, {"R550:", "8"}, {"R551:", "8"}, {"R552:", "Guild"}}},
        // No role experience row: bars 3 and 4 stay hidden.
        {14, {{"R549:", "Lv13→Lv14"}, {"R550:", "8"}, {"R551:", "8"}}},
    };
    for (int height : {960, 1136}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << height);
            // Removing the popup and letting some frames pass makes the next showing build its
            // layout anew for the height set below.
            UIManager::sharedDirector()->remove(kPopup);
            runFrames(10);
            useHeight(height);
            showScreen(kPopup, 399, levelBlock(c.level));
            ASSERT_NE(popup(), nullptr);
            EXPECT_EQ(popup()->getLevel(), c.level);
            EXPECT_EQ(popup()->getPage(), RoleLevelupComponent::kLevelPage);
            for (int k = 0; k < 5; ++k) {
                const bool expected = k < static_cast<int>(c.bars.size());
                EXPECT_EQ(
                    shown(std::string(kPopup) + "/mc_info/mc_leveltxtbar_" + std::to_string(k)),
                    expected)
                    << "bar " << k;
                // A hidden bar has no entry in the case, so going on would index past the end of
                // the vector.
                if (!expected) continue;
                EXPECT_EQ(bar(k, 0), c.bars[k].first) << "bar " << k;
                EXPECT_EQ(bar(k, 1), c.bars[k].second) << "bar " << k;
            }
            EXPECT_TRUE(shown(std::string(kPopup) + "/mc_info/mc_text_levelup"));
            EXPECT_FALSE(shown(std::string(kPopup) + "/mc_info/mc_text_levelupgift"));
            EXPECT_FALSE(shown(std::string(kPopup) + "/mc_reward"));
        }
        // Taken after the inner loop, so the picture shows the last case, level 14.
        screenshot("role_levelup_level_640x" + std::to_string(height) + ".png");
    }
}

// Level 1 is the edge of the "old→new" text: bars 0 to 2 stay visible parts of the layout but get
// no text, and the two unlock bars are hidden.
TEST_F(RoleLevelupTest, BelowLevelTwoThePageHasNoLevelTexts) {
    showScreen(kPopup, 399, levelBlock(1));
    // The sample layout's labels keep their own names: nothing was written.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(bar(k, 0), "txt_detail_0") << k;
        EXPECT_EQ(bar(k, 1), "txt_detail_1") << k;
    }
    EXPECT_FALSE(shown(std::string(kPopup) + "/mc_info/mc_leveltxtbar_3"));
    EXPECT_FALSE(shown(std::string(kPopup) + "/mc_info/mc_leveltxtbar_4"));
}

TEST_F(RoleLevelupTest, TheLightTurnsAboutItsCentreOnceEveryFiveSeconds) {
    showScreen(kPopup, 399, levelBlock(12));
    engine::Node* light = widget(std::string(kPopup) + "/mc_info/mc_light");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->isVisible());
    EXPECT_FLOAT_EQ(light->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(light->getAnchorPoint().y, 0.5f);
    const float before = light->getRotation();
    runSeconds(1.25f);  // a quarter turn
    // One turn in 5 s is 72 degrees a second, so 1.25 s give 90. fmod keeps the sign of its first
    // operand; adding 720 keeps that positive when the angle wraps: from 350 to 80 is -270, plus
    // 720 is 450, which leaves 90. A turn the other way would leave 270 and fail.
    float turned = std::fmod(light->getRotation() - before + 720.0f, 360.0f);
    EXPECT_NEAR(turned, 90.0f, 3.0f);
}

TEST_F(RoleLevelupTest, ShowingPlaysSoundRowTwentyOne) {
    showScreen(kPopup, 399, levelBlock(12));
    const auto& entries = engine::RecordingSoundBackend::journal();
    const bool played = std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.kind == engine::RecordingSoundBackend::Kind::PlayEffect &&
               entry.path.find("sound/ui_levelup.mp3") != std::string::npos;
    });
    EXPECT_TRUE(played);
}

TEST_F(RoleLevelupTest, AGiftRewardWithCountZeroIsHiddenAndTheSecondTouchCloses) {
    setPlayerLevel(12);
    showScreen(kPopup, 399, levelBlock(12));
    ASSERT_TRUE(tap(std::string(kPopup) + "/mc_touch"));
    EXPECT_EQ(popup()->getPage(), RoleLevelupComponent::kGiftPage);
    EXPECT_FALSE(shown(std::string(kPopup) + "/mc_info/mc_text_levelup"));
    EXPECT_TRUE(shown(std::string(kPopup) + "/mc_info/mc_text_levelupgift"));
    EXPECT_TRUE(shown(std::string(kPopup) + "/mc_reward"));
    // The gift page empties the texts of these bars rather than hiding them.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(bar(k, 0), "") << k;
        EXPECT_EQ(bar(k, 1), "") << k;
    }
    const std::string items = std::string(kPopup) + "/mc_reward/mc_item_";
    EXPECT_TRUE(shown(items + "0"));
    // The potion's slot is hidden but not closed up: the fragment keeps slot 2, the place it has
    // in the gift row.
    EXPECT_FALSE(shown(items + "1"));
    EXPECT_TRUE(shown(items + "2"));
    EXPECT_EQ(textAt(items + "0/txt_name"), "Archer");
    EXPECT_EQ(textAt(items + "0/txt_num"), "1");
    // rfind with position 0 tests for a prefix, so the file's extension does not matter. The
    // bottom picture ends in the quality, 3 for the hero and 2 for the fragment.
    EXPECT_EQ(loaded(items + "0/loader_icon").rfind("itemicon/111", 0), 0u);
    EXPECT_EQ(loaded(items + "0/loader_iconbottom").rfind("itemicon/img_miditem_3", 0), 0u);
    EXPECT_EQ(textAt(items + "2/txt_name"), "Archer Piece");
    EXPECT_EQ(textAt(items + "2/txt_num"), "5");
    EXPECT_EQ(loaded(items + "2/loader_icon").rfind("itemicon/211", 0), 0u);
    EXPECT_EQ(loaded(items + "2/loader_iconbottom").rfind("itemicon/img_miditem_2", 0), 0u);
    screenshot("role_levelup_gift_640x960.png");

    ASSERT_TRUE(tap(std::string(kPopup) + "/mc_touch"));
    runFrames(10);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kPopup));
    // The component is still there after closing, with page and level reset, so the next showing
    // starts from the level page.
    EXPECT_EQ(popup()->getPage(), RoleLevelupComponent::kLevelPage);
    EXPECT_EQ(popup()->getLevel(), 0);
}

TEST_F(RoleLevelupTest, ALevelWithoutGiftClosesOnTheFirstTouchAndTheQueueGoesOn) {
    journalRow("ui_discovery_open", "next");
    setPlayerLevel(13);
    ComponentInfo levelUp;
    levelUp.name = kPopup;
    levelUp.para.intParam = 13;
    ComponentInfo next;
    next.name = "ui_discovery_open";
    FubenEndUIManager* queue = FubenEndUIManager::getInstance();
    // The follower is added first and yet must come second, so a plain first-in, first-out queue
    // would fail here.
    queue->addComponentInfo(FubenEndUIManager::kKeyDiscoveryOpen, next);
    queue->addComponentInfo(FubenEndUIManager::kKeyLevelUp, levelUp);
    queue->showComponentInfo();
    runSeconds(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kPopup));
    // Neither entry above sets a z order; the popup must still get the 399 that the other tests
    // pass by hand.
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kPopup)->getZOrder(), 399);
    EXPECT_EQ(bar(0, 1), "Lv12→Lv13");
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_discovery_open"));

    ASSERT_TRUE(tap(std::string(kPopup) + "/mc_touch"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kPopup));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_discovery_open"));
    EXPECT_EQ(queue->queuedCount(), 0u);
}

TEST_F(RoleLevelupTest, ALevelReachedInBattleShowsWhenTheBattleEnds) {
    MainCharacter* player = MainCharacter::getInstance();
    setPlayerLevel(12);
    // The battle status has to be set before the level changes, since it is what holds the popup
    // back; returning to normal releases it.
    player->setUserStatus(USER_STATUS_BATTLE);
    player->set_level(13);
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kPopup));
    player->setUserStatus(USER_STATUS_NORMAL);
    runSeconds(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kPopup));
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kPopup)->getZOrder(), 399);
    EXPECT_EQ(popup()->getLevel(), 13);
    EXPECT_EQ(bar(3, 1), "Guild");
}

}  // namespace
