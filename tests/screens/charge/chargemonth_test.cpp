// The monthly card's calendar "ui_charge_month": 30 day cells, six a row, cell i at
// (12 + (i mod 6)(w + 6), H - (i / 6 + 1)(h + 4)) in the grid of height H, the first
// `gettimes` of them showing "txt_done" and the others "txt_day"; close and accept hide it.
#include <gtest/gtest.h>

#include <string>

#include "charge_rig.h"
#include "layouts/UI_charge_month.h"
#include "layouts/UI_charge_monthcell.h"
#include "screens/charge/chargemonthcomponent.h"

namespace chargemonthtest {
namespace {

// Sets a claimed count, opens the calendar and reads its cells straight from the day container, so
// a cell's place among the children decides which day it stands for. A second test taps each way
// out and checks that the screen is gone.
constexpr const char* kMonth = "ui_charge_month";

class ChargeMonthTest : public chargetest::ChargeRig {
protected:
    ChargeMonthComponent* month() { return screenOf<ChargeMonthComponent>(kMonth); }
};

TEST_F(ChargeMonthTest, TheClaimedDaysAreMarkedDone) {
    for (int height : {960, 1136}) {
        // The counts sit around the 30 cells: 29 leaves one day open, 30 none, and larger ones
        // must still mark just 30. 4000000000 exceeds a signed 32-bit integer, so a signed
        // conversion would turn it negative and mark no day.
        for (const uint32_t claimed : {0u, 1u, 15u, 29u, 30u, 31u, 4000000000u}) {
            SCOPED_TRACE(testing::Message() << claimed << " days at 640x" << height);
            UIManager::sharedDirector()->remove(kMonth);
            runFrames(10);
            useHeight(height);
            // The record goes in before the show because nothing here refreshes the screen
            // afterwards.
            setMonthRecord({}, false, claimed);
            showScreen(kMonth, 0);
            ASSERT_NE(month(), nullptr);
            const auto& days = month()->getDays()->getChildren();
            ASSERT_EQ(days.size(), 30u);
            const float gridHeight = month()->getLayout()->getMc_daily()->getContentSize().height;
            for (size_t i = 0; i < days.size(); ++i) {
                // The cast is unchecked, so the container may hold nothing but day cells.
                auto* cell = static_cast<UI_charge_monthcell*>(days[i]);
                const engine::Size size = cell->getContentSize();
                // Cell 7 is in column 1, row 1: x = 12 + (w + 6), y = H - 2(h + 4). The row needs
                // i / 6 divided as integers before the cast.
                EXPECT_FLOAT_EQ(cell->getPositionX(), 12 + float(i % 6) * (size.width + 6)) << i;
                EXPECT_FLOAT_EQ(cell->getPositionY(),
                                gridHeight - float(i / 6 + 1) * (size.height + 4))
                    << i;
                // With 15 claimed, cells 0 to 14 are done and 15 to 29 still show their day.
                const bool done = i < claimed;
                EXPECT_EQ(cell->getMc_monthly_cell()->getTxt_done()->isVisible(), done) << i;
                EXPECT_EQ(cell->getMc_monthly_cell()->getTxt_day()->isVisible(), !done) << i;
            }
            if (claimed == 15) screenshot("charge_month_640x" + std::to_string(height) + ".png");
        }
    }
}

TEST_F(ChargeMonthTest, CloseAndAcceptHideIt) {
    for (const char* button :
         {"ui_charge_month/btn_close", "ui_charge_month/mc_accept/btn_accept"}) {
        // Shown anew for each button, since the previous tap hid it.
        showScreen(kMonth, 0);
        ASSERT_TRUE(tap(button)) << button;
        runSeconds(1);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kMonth)) << button;
    }
}

}  // namespace
}  // namespace chargemonthtest
