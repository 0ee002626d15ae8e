// The gift code screen "ui_giftexchange": the length test (at most 32 bytes, dashes counted),
// the request's bytes beside gift_requests.py, the box emptied on hiding, the close, and the
// world's gateway answering a code with reminder 95.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily_rig.h"
#include "nak2000/widgets/nak_textinput.h"
#include "screens/gifts/giftcardexchangecomponent.h"

namespace giftexchangetest {
namespace {

// These tests drive the gift code screen as a player would: open it by name, fill the text box,
// then send with redeem() or a tap on the search button. Most work against captured requests,
// which are compared whole with the named layouts from layouts(). The last one lets the code go
// out to the fixture world and waits for its toast. Captured requests and toasts pile up across
// steps, so a bare takeRequests() or toasts() call drops what came before the step under test.
constexpr const char* kScreen = "ui_giftexchange";

class GiftExchangeTest : public dailytest::DailyRig {
protected:
    GiftCardExchangeComponent* screen() { return screenOf<GiftCardExchangeComponent>(kScreen); }
    void type(const std::string& code) { screen()->getCodeBox()->setText(code); }
};

TEST_F(GiftExchangeTest, TheBoxStartsEmptyInSensitiveInput) {
    showScreen(kScreen, 0);
    ASSERT_NE(screen(), nullptr);
    ASSERT_NE(screen()->getCodeBox(), nullptr);
    EXPECT_EQ(screen()->getCodeBox()->getText(), "");
    EXPECT_EQ(screen()->getCodeBox()->getInputFlag(), engine::EditBox::InputFlag::Sensitive);
    screenshot("gifts_giftexchange_640x960.png");
    useHeight(1136);
    // Removed and shown again after the height change, so that the second picture comes from a
    // newly opened screen.
    UIManager::sharedDirector()->remove(kScreen);
    runFrames(2);
    showScreen(kScreen, 0);
    screenshot("gifts_giftexchange_640x1136.png");
}

TEST_F(GiftExchangeTest, CodesAreSentUpTo32BytesDashesCountedAndRemoved) {
    const auto expected = layouts();
    struct Case {
        std::string typed;
        std::string request;  // gift_requests.py's name; empty: nothing sent
    } cases[] = {
        {std::string(32, 'A'), "code_32"},
        {std::string(33, 'A'), ""},
        {"ABCD-EFGH-IJKL", "code_dashed"},
        // 32 bytes with two dashes: sent as 30.
        {std::string(10, 'Q') + "-" + std::string(10, 'Q') + "-" + std::string(10, 'Q'),
         "code_30_two_dashes"},
        // 34 bytes with two dashes would fit without them, but the length counts them.
        {std::string(16, 'Q') + "-" + std::string(16, 'Q') + "-", ""},
        {"", "code_empty"},
    };
    showScreen(kScreen, 0);
    takeRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        // redeem() reports whether a request went out. The limit works only upwards: the empty
        // code has a layout name too, so it must be sent and return true.
        EXPECT_EQ(screen()->redeem(), !c.request.empty());
        // Taken in every round, refused codes included, so that one case's request cannot be
        // counted in the next.
        const std::vector<std::string> sent = takeRequests();
        if (c.request.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(expected.count(c.request), 1u);
            EXPECT_EQ(sent, std::vector<std::string>{expected.at(c.request)});
        }
        // A code that is too long is refused silently: no toast, only the false from redeem().
        EXPECT_TRUE(toasts().empty());
    }
}

TEST_F(GiftExchangeTest, TheSearchButtonSendsAndTheBoxIsEmptyAfterReopening) {
    showScreen(kScreen, 0);
    takeRequests();
    type("ABCD-EFGH-IJKL");
    ASSERT_TRUE(tap("ui_giftexchange/mc_searchbar/mc_search"));
    EXPECT_EQ(takeRequests(), std::vector<std::string>{layouts().at("code_dashed")});
    // Hidden, not removed as in the first test, because the emptying under test belongs to hiding.
    UIManager::sharedDirector()->hide(kScreen);
    runFrames(2);
    showScreen(kScreen, 0);
    EXPECT_EQ(screen()->getCodeBox()->getText(), "");
    ASSERT_TRUE(tap("ui_giftexchange/mc_searchbar/mc_search"));
    EXPECT_EQ(takeRequests(), std::vector<std::string>{layouts().at("code_empty")});
}

TEST_F(GiftExchangeTest, CloseRemovesTheScreen) {
    showScreen(kScreen, 0);
    ASSERT_TRUE(tap("ui_giftexchange/mc_close/btn_close"));
    runFrames(2);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
}

TEST_F(GiftExchangeTest, TheWorldsGatewayAcceptsACodeWithReminder95) {
    // The sender is cleared before the login, so the code travels to the world's gateway instead
    // of being captured.
    GatewaySender::install(nullptr);
    logInToWorld();
    showScreen(kScreen, 0);
    // Drops the toasts of the login; one left over would end the wait below at once and spoil the
    // exact comparison.
    toasts();
    type("GIFT-2800-0001");
    ASSERT_TRUE(screen()->redeem());
    ASSERT_TRUE(waitUntil([] { return toastCount() > 0; })) << world->peers().recordText();
    EXPECT_EQ(toasts(), std::vector<std::string>{"R95:"});
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kScreen));
}

}  // namespace
}  // namespace giftexchangetest
