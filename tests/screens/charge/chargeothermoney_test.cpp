// The custom amount "ui_charge_othermoney": the prompt (reminder 574) in the box on showing,
// the box emptied by a touch, the return key's write-back ("2500" as "1000", "abc" as "0", a
// 30-digit string as "1000"), and the confirm button: reminder 25 outside 1 to 1000 (an empty
// box, 0, 1001, a 30-digit string that was never returned), otherwise the pay view with the
// amount in fen, ten diamonds a yuan and an empty product id, and the dialog hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charge_rig.h"
#include "layouts/UI_charge_othermoney.h"
#include "nak2000/widgets/nak_textinput.h"
#include "screens/charge/chargeothermoneycomponent.h"

namespace chargeothermoneytest {
namespace {

constexpr const char* kOther = "ui_charge_othermoney";
const std::string kThirtyDigits = "123456789012345678901234567890";

class ChargeOtherMoneyTest : public chargetest::ChargeRig {
protected:
    ChargeOtherMoneyComponent* other() { return screenOf<ChargeOtherMoneyComponent>(kOther); }
    nak2000::NAK_TextInput* box() { return other()->getLayout()->getTxt_input(); }
    // What the player types after touching the box, then the return key when asked.
    void type(const std::string& text, bool pressReturn) {
        ASSERT_TRUE(tap("ui_charge_othermoney/txt_input"));
        EXPECT_EQ(box()->getText(), "");
        box()->openKeyboard();
        box()->insertText(text);
        if (pressReturn) box()->pressReturn();
    }
};

TEST_F(ChargeOtherMoneyTest, TheBoxShowsThePromptAndATouchEmptiesIt) {
    for (int height : {960, 1136}) {
        UIManager::sharedDirector()->remove(kOther);
        runFrames(10);
        useHeight(height);
        showScreen(kOther, 0);
        ASSERT_NE(other(), nullptr);
        EXPECT_EQ(box()->getText(), "R574:");
        EXPECT_EQ(box()->getDelegate(), other());
        screenshot("charge_othermoney_640x" + std::to_string(height) + ".png");
        ASSERT_TRUE(tap("ui_charge_othermoney/txt_input"));
        EXPECT_EQ(box()->getText(), "");
    }
}

TEST_F(ChargeOtherMoneyTest, TheReturnKeyWritesTheAmountBackWithinOneThousand) {
    struct Case {
        std::string typed;
        const char* shown;
    } cases[] = {
        {"2500", "1000"},       {"1000", "1000"}, {"1001", "1000"},
        {"999", "999"},         {"abc", "0"},     {"", "0"},
        {"0042", "42"},         {"12abc", "12"},  {kThirtyDigits, "1000"},
        {"4294967296", "1000"},
    };
    showScreen(kOther, 0);
    for (const Case& c : cases) {
        type(c.typed, true);
        EXPECT_EQ(box()->getText(), c.shown) << c.typed;
    }
}

TEST_F(ChargeOtherMoneyTest, ConfirmPaysAnAmountOfOneToOneThousand) {
    struct Case {
        std::string typed;
        bool pressReturn;
        std::vector<std::string> pay;  // empty: reminder 25 and no pay view
    } cases[] = {
        {"", false, {}},
        {"0", false, {}},
        {"1001", false, {}},
        {kThirtyDigits, false, {}},
        {"abc", false, {}},
        {"1", false, {"100", "10钻", ""}},
        {"1000", false, {"100000", "10000钻", ""}},
        {"2500", true, {"100000", "10000钻", ""}},
        {"12abc", false, {"1200", "120钻", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        showScreen(kOther, 0);
        type(c.typed, c.pressReturn);
        ASSERT_TRUE(tap("ui_charge_othermoney/mc_send/btn_hero"));
        runSeconds(1);
        const auto views = takePayViews();
        if (c.pay.empty()) {
            EXPECT_TRUE(views.empty());
            EXPECT_EQ(screenstest::takeShownToasts(), (std::vector<std::string>{"R25:"}));
            EXPECT_TRUE(UIManager::sharedDirector()->isShow(kOther));
        } else {
            ASSERT_EQ(views.size(), 1u);
            EXPECT_EQ(views[0][0], c.pay[0]);
            EXPECT_EQ(views[0][1], c.pay[1]);
            EXPECT_EQ(views[0][2], order(""));
            EXPECT_TRUE(screenstest::takeShownToasts().empty());
            EXPECT_FALSE(UIManager::sharedDirector()->isShow(kOther));
        }
    }
}

TEST_F(ChargeOtherMoneyTest, CloseHidesTheDialog) {
    showScreen(kOther, 0);
    ASSERT_TRUE(tap("ui_charge_othermoney/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kOther));
    EXPECT_TRUE(takePayViews().empty());
}

TEST(ChargeOtherMoneyAmount, LeadingDigitsAreReadWithoutOverflow) {
    struct Case {
        std::string text;
        uint32_t value;
    } cases[] = {{"", 0},
                 {"x1", 0},
                 {"7", 7},
                 {"1000", 1000},
                 {"1001", 1001},
                 {"99999", 1001},
                 {kThirtyDigits, 1001},
                 {"00000000000000000000005", 5},
                 {"-5", 0},
                 {" 5", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ChargeOtherMoneyComponent::amountOf(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace chargeothermoneytest
