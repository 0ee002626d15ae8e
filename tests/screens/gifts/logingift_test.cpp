// The login gift "ui_logingift" on the world's login gifts
// (tests/world/world.d/gifts/daily-b.json): day 1 item 2002 x3, day 2 hero 1101 x1, day 3 item 2101
// x5 (a piece, type 100), day 5 item 2003 x1, day 7 "2_2003" (two numbers) and day 8 "2_2003_1_4"
// (four). Texts follow the marker rule; the holders' places are worked out from the layout's
// background width.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/table_manager.h"
#include "daily_rig.h"
#include "engine/audio/recordingsoundbackend.h"
#include "engine/io/userdefault.h"
#include "layouts/UI_logingift.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/gifts/logingiftcomponent.h"

namespace logingifttest {
namespace {

// The tests set the player's login day and claim mark, open the login gift screen and read its
// three holders, texts and button. The mark decides the picture: unclaimed shows the day's gift
// large beside the table's first two small, claimed shows only the next later gift. As the screen
// is filled when it is shown, open() sets the state first and builds the screen anew each time.
// The tests then cover malformed gift texts, the claim and its first-day condition, tips, the
// opening sound and the world's answer. A second fixture holds a table too short to fill anything.
constexpr const char* kScreen = "ui_logingift";

class LoginGiftTest : public dailytest::DailyRig {
protected:
    // Clearing the dungeon data takes away section statuses left by earlier tests, on which the
    // first day's claim depends. The sound setting is on when true, despite its name, and the
    // journal is emptied so that sounds() counts from zero.
    void SetUp() override {
        DailyRig::SetUp();
        FubenManager::getInstance()->clearMemData();
        engine::UserDefault::getInstance()->setBool("sound_off_on", true);
        engine::RecordingSoundBackend::clearJournal();
    }
    // The player and the dungeon manager are singletons that outlive the test, so both are put
    // back here.
    void TearDown() override {
        FubenManager::getInstance()->clearMemData();
        MainCharacter::getInstance()->setUserLoginGiftInfo(0, 0, 0);
        DailyRig::TearDown();
    }
    LoginGiftComponent* screen() { return screenOf<LoginGiftComponent>(kScreen); }
    // Removing the old screen first makes the new one read the state again. The info must be set
    // before showing, and since showing changes a mark of 0, every call passes the mark afresh.
    void open(uint32_t days, uint8_t mark) {
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(1);
        MainCharacter::getInstance()->setUserLoginGiftInfo(days, 9, mark);
        showScreen(kScreen, 299);
        ASSERT_NE(screen(), nullptr);
    }
    nak2000::NAK_UIContainer* special() { return screen()->holderOf(LOGIN_GIFT_SPECIAL, 0); }
    nak2000::NAK_UIContainer* normal(int i) { return screen()->holderOf(LOGIN_GIFT_NORMAL, i); }
    // Measured from the layout's background, so the centred places follow the layout instead of
    // fixed numbers.
    float backWidth() {
        return screen()->getLayout()->getUi_logingift_defaultName_2()->getContentSize().width;
    }
    static std::string icon(nak2000::NAK_UIContainer* holder, const char* loader) {
        return dailytest::loaded(holder->getChildUILoader(loader));
    }
    static std::string count(nak2000::NAK_UIContainer* holder) {
        return dailytest::imageText(holder->getChildImageLabelByName("txt_level"));
    }
    std::string info() { return dailytest::imageText(screen()->getLayout()->getTxt_info()); }
    std::string button() {
        return dailytest::imageText(screen()->getLayout()->getMc_ok()->getMc_button());
    }
    // Counts the effects started since the journal was last cleared. The path is searched for the
    // name, so whatever folder comes before "sound/" does not matter.
    static int sounds(const std::string& file) {
        int played = 0;
        for (const auto& entry : engine::RecordingSoundBackend::journal())
            if (entry.kind == engine::RecordingSoundBackend::Kind::PlayEffect &&
                entry.path.find("sound/" + file) != std::string::npos)
                ++played;
        return played;
    }
};

TEST_F(LoginGiftTest, NotClaimedOnADayWithItsGiftShowsAllThree) {
    open(3, 0);
    // Shown with state 0: now 2.
    EXPECT_EQ(MainCharacter::getInstance()->loginGiftMark(), 2);
    EXPECT_EQ(screen()->getLayout()->getTxt_title()->getString(), "R474 3");
    EXPECT_EQ(info(), "R478:");
    EXPECT_EQ(button(), "R173:");
    EXPECT_TRUE(special()->isVisible());
    EXPECT_TRUE(normal(0)->isVisible());
    EXPECT_TRUE(normal(1)->isVisible());
    // With all three shown the places are fixed, not centred. The small pair stands 97 apart, the
    // same step as when it is centred alone.
    EXPECT_FLOAT_EQ(special()->getPositionX(), 120);
    EXPECT_FLOAT_EQ(normal(0)->getPositionX(), 254);
    EXPECT_FLOAT_EQ(normal(1)->getPositionX(), 351);
    // The table's first two gifts small: item 2002 (quality 1, small icon 2002) and hero 1101
    // (quality 3).
    EXPECT_EQ(icon(normal(0), "loader_iconbottom"), "itemicon/img_item_1");
    EXPECT_EQ(icon(normal(0), "loader_icon"), "itemicon/2002");
    EXPECT_EQ(count(normal(0)), "3");
    EXPECT_EQ(icon(normal(1), "loader_iconbottom"), "itemicon/img_item_3");
    EXPECT_EQ(count(normal(1)), "1");
    // A hero is not a piece, so the mark's loader stays empty; the large holder below shows the
    // other case.
    EXPECT_EQ(icon(normal(1), "loader_piece"), "");
    // Day 3's piece large, with the large piece mark.
    EXPECT_EQ(icon(special(), "loader_iconbottom"), "itemicon/img_miditem_2");
    EXPECT_EQ(icon(special(), "loader_piece"), "itemicon/img_itempiece_128");
    EXPECT_EQ(count(special()), "5");
    screenshot("gifts_logingift_640x960.png");
    useHeight(1136);
    open(3, 0);
    screenshot("gifts_logingift_640x1136.png");
}

TEST_F(LoginGiftTest, NotClaimedOnADayWithoutItsRowShowsTheTwoSmallOnesCentred) {
    open(4, 0);
    EXPECT_FALSE(special()->isVisible());
    EXPECT_TRUE(normal(0)->isVisible());
    EXPECT_TRUE(normal(1)->isVisible());
    // The pair is 182 wide plus a gap of 6, and 97 is half of 182 plus that gap. On a background
    // of 640 the places are (640 - 188) / 2 = 226 and 323.
    const float x = (backWidth() - 182 - 6) / 2;
    EXPECT_FLOAT_EQ(normal(0)->getPositionX(), x);
    EXPECT_FLOAT_EQ(normal(1)->getPositionX(), x + 97);
    // The large holder is left unfilled as well as hidden, so no other day's gift waits in it.
    EXPECT_EQ(icon(special(), "loader_icon"), "");
}

TEST_F(LoginGiftTest, ClaimedShowsTheNextGiftAndHowFarAwayItIs) {
    // The distance runs to the next later row, not to the next day: from day 3 that is day 5, 5 -
    // 3 = 2. At a distance of 1 another reminder without a number is used, and past the last row
    // the text is hidden.
    struct Case {
        uint32_t days;
        std::string info;  // "" for hidden
        bool filled;       // the large holder drawn
    } cases[] = {
        {3, "R476 2", true},  // day 5 is two days away
        {4, "R475:", true},   // day 5 is tomorrow
        {8, "", false},       // no later gift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        open(c.days, 1);
        EXPECT_EQ(MainCharacter::getInstance()->loginGiftMark(), 1);
        EXPECT_TRUE(screen()->isClaimed());
        // Visible even on day 8, where no later gift exists; the holder is then just empty.
        EXPECT_TRUE(special()->isVisible());
        EXPECT_FALSE(normal(0)->isVisible());
        EXPECT_FALSE(normal(1)->isVisible());
        // The large holder is 128 wide, so on a background of 640 it stands at (640 - 128) / 2 =
        // 256.
        EXPECT_FLOAT_EQ(special()->getPositionX(), (backWidth() - 128) / 2);
        EXPECT_EQ(screen()->getLayout()->getTxt_info()->isVisible(), !c.info.empty());
        if (!c.info.empty()) {
            EXPECT_EQ(info(), c.info);
        }
        EXPECT_EQ(button(), "R477:");
        // Item 2003: quality 3.
        EXPECT_EQ(icon(special(), "loader_iconbottom"), c.filled ? "itemicon/img_miditem_3" : "");
    }
}

// A gift text needs exactly three numbers: kind, id and count. Days 7 and 8 do have rows, so the
// large holder stays visible, unlike on day 4, but nothing is drawn in it.
TEST_F(LoginGiftTest, AGiftTextOfTwoOrFourNumbersDrawsNothing) {
    for (uint32_t days : {7u, 8u}) {
        SCOPED_TRACE(days);
        open(days, 0);
        EXPECT_TRUE(special()->isVisible());
        EXPECT_EQ(icon(special(), "loader_icon"), "");
        EXPECT_EQ(icon(special(), "loader_iconbottom"), "");
        EXPECT_EQ(count(special()).find_first_of("0123456789"), std::string::npos);
        // The small ones are drawn all the same.
        EXPECT_EQ(count(normal(0)), "3");
    }
}

TEST_F(LoginGiftTest, TheFirstDaysClaimWaitsForSectionFive) {
    const std::string claim = layouts().at("logingift");
    // Only day 1 looks at section five. Status 0 stops the claim there, while on day 2 the same
    // status lets it through.
    struct Case {
        uint32_t days;
        int section5;
        bool sent;
    } cases[] = {{1, 0, false}, {1, 1, true}, {2, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.days << " section " << c.section5);
        // The status is set before opening, and whatever the opening sent or showed is dropped
        // afterwards, so the checks see the tap alone.
        FubenManager::getInstance()->setSectionStatus(5, c.section5);
        open(c.days, 0);
        takeRequests();
        toasts();
        ASSERT_TRUE(tap("ui_logingift/mc_ok/btn_ok"));
        // Exactly one of the two happens: the request without a toast, or reminder 36 without a
        // request.
        EXPECT_EQ(takeRequests(),
                  c.sent ? std::vector<std::string>{claim} : std::vector<std::string>{});
        EXPECT_EQ(toasts(), c.sent ? std::vector<std::string>{} : std::vector<std::string>{"R36:"});
        // The screen stays open for the reply.
        EXPECT_TRUE(UIManager::sharedDirector()->isShow(kScreen));
    }
}

TEST_F(LoginGiftTest, OkOnAClaimedGiftAndCloseHide) {
    open(3, 1);
    ASSERT_TRUE(tap("ui_logingift/mc_ok/btn_ok"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    // Nothing was drained earlier in this test, so this also shows that opening a claimed gift
    // sends no request.
    EXPECT_TRUE(takeRequests().empty());
    // Opened unclaimed this time: the close button hides the screen even with a gift still to
    // take.
    open(3, 0);
    ASSERT_TRUE(tap("ui_logingift/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
}

TEST_F(LoginGiftTest, AHolderShowsItsGiftsTips) {
    open(3, 0);
    screen()->onTouchEndCompoment(special(), nullptr, nullptr);
    runFrames(1);
    UIComponentPara* block = blockOf("ui_itemtips");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 2);
    EXPECT_EQ(block->getUInt64Param(), 2101u);
    // The first tips are removed so that the block read next can only come from the second touch.
    UIManager::sharedDirector()->remove("ui_itemtips");
    runFrames(1);
    screen()->onTouchEndCompoment(normal(1), nullptr, nullptr);
    runFrames(1);
    block = blockOf("ui_itemtips");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 1);
    EXPECT_EQ(block->getUInt64Param(), 1101u);
}

TEST_F(LoginGiftTest, TheOpeningSoundPlaysOnlyWithTheSoundOn) {
    open(3, 0);
    EXPECT_EQ(sounds("ui_logingift.mp3"), 1);
    engine::UserDefault::getInstance()->setBool("sound_off_on", false);
    // Cleared so that the sound of the first opening is not counted for the second.
    engine::RecordingSoundBackend::clearJournal();
    open(3, 0);
    EXPECT_EQ(sounds("ui_logingift.mp3"), 0);
    engine::UserDefault::getInstance()->setBool("sound_off_on", true);
}

TEST_F(LoginGiftTest, TheGatewaysAnswerToTheClaimIsReminder97) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    // Day 2 is used because the first day's claim may be held back on the client by section five
    // and never reach the gateway.
    open(2, 0);
    toasts();
    ASSERT_TRUE(tap("ui_logingift/mc_ok/btn_ok"));
    ASSERT_TRUE(waitUntil([] { return toastCount() > 0; })) << world->peers().recordText();
    EXPECT_EQ(toasts(), std::vector<std::string>{"R97:"});
    // The world's own record confirms that one tap led to exactly one message 10014 at the
    // gateway.
    EXPECT_EQ(world->peers().recordsStartingWith("RECV gateway 10014 ").size(), 1u);
}

// A table of one login gift: the screen stays as laid out.
class LoginGiftWithOneRow : public screenstest::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        delete Table_Manager::getInstance();
        tables_.reset(new Table_Manager);
        // Three heading lines stand before the single tab-separated row. Its gift text is well
        // formed, so only the number of rows can keep the screen from being filled.
        tables_->parseTXTData("logingift.txt", "h\nh\nh\n28001\t0\t1\t2_2002_3\n");
        // Unclaimed, the state in which a longer table would fill the small holders from its first
        // two rows.
        MainCharacter::getInstance()->setUserLoginGiftInfo(1, 0, 0);
    }
    // The screen goes first and the tables last, so nothing shown outlives the rows it was built
    // from.
    void TearDown() override {
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(10);
        MainCharacter::getInstance()->setUserLoginGiftInfo(0, 0, 0);
        ScreenRig::TearDown();
        tables_.reset();
    }
    std::unique_ptr<Table_Manager> tables_;
};

TEST_F(LoginGiftWithOneRow, NothingIsFilled) {
    // A fresh layout supplies the untouched title to compare with, so the test does not depend on
    // the layout's wording.
    UI_logingift* laidOut = UI_logingift::create();
    const std::string title = laidOut->getTxt_title()->getString();
    showScreen(kScreen, 0);
    auto* gift = screenOf<LoginGiftComponent>(kScreen);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getLayout()->getTxt_title()->getString(), title);
    for (nak2000::NAK_UIContainer* holder :
         {gift->holderOf(LOGIN_GIFT_SPECIAL, 0), gift->holderOf(LOGIN_GIFT_NORMAL, 0),
          gift->holderOf(LOGIN_GIFT_NORMAL, 1)})
        EXPECT_EQ(dailytest::loaded(holder->getChildUILoader("loader_icon")), "");
}

}  // namespace
}  // namespace logingifttest
