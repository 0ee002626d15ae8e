// The festival exchange "ui_active_holliday" on records of its own and on the world's gateway:
// the offers (a hero's and an item's name from their tables with reminder 193, the price
// with reminder 404, the button and the row's marks by can_exchange), the exchange of an offer
// that can be exchanged (msg.ReqFestivalAwardExchangeDo with its item_id, through protoc) and
// of one that cannot (nothing sent), an empty offer list (nothing changed), the title at one
// second left and the hiding at zero, a festival that ended while the game was in the
// background (hidden at the next tick), and the back button.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/labelbmfont.h"
#include "eventscreens_rig.h"
#include "handler/msgsender.h"
#include "layouts/UI_active_holliday.h"
#include "layouts/UI_active_hollidaycell.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "screens/events/holidaycomponent.h"

namespace holidaytest {
namespace {

constexpr const char* kHoliday = "ui_active_holliday";

msg::FestivalAwardExchangeData offer(uint32_t key, uint32_t type, uint32_t id, uint32_t left,
                                     uint32_t needId, uint32_t price, bool can) {
    msg::FestivalAwardExchangeData out;
    out.set_item_id(key);
    out.set_type(type);
    out.set_id(id);
    out.set_remain_num(left);
    out.set_need_type(2);
    out.set_need_id(needId);
    out.set_need_num(price);
    out.set_can_exchange(can);
    return out;
}

void setRecord(uint32_t start, uint32_t duration,
               std::vector<msg::FestivalAwardExchangeData> offers) {
    HolidayRewardRecord record;
    record.starttime = start;
    record.timelast = duration;
    record.data = std::move(offers);
    OthersManager::getInstance()->getHolidayRewardData() = record;
}

std::vector<msg::FestivalAwardExchangeData> threeOffers() {
    return {offer(30101, 1, 1101, 3, 30001, 10, true), offer(30102, 2, 2001, 0, 30001, 4, false),
            offer(30103, 2, 30002, 2, 2002, 1, true)};
}

class HolidayTest : public eventstest::EventScreensRig {
protected:
    HolidayComponent* holiday() { return screenOf<HolidayComponent>(kHoliday); }
    UI_active_hollidaycell* row(unsigned int idx) {
        return rowAt<UI_active_hollidaycell>(holiday()->getTable(), idx);
    }
    static std::string label(nak2000::NAK_Label* text) { return text ? text->getString() : "?"; }
    std::string title() { return textAt("ui_active_holliday/txt_lefttime"); }
    void open() {
        if (exists(kHoliday) && shown(kHoliday)) {
            holiday()->update();
        } else {
            showScreen(kHoliday, 0, nullptr, UIManager::kComponentLayer, true);
        }
        ASSERT_NE(holiday(), nullptr);
    }
};

TEST_F(HolidayTest, HeroAndItemRewardsWithTheirPricesAndButtons) {
    setRecord(now() - 100, 3600, threeOffers());
    open();
    ASSERT_EQ(holiday()->numberOfCellsInTableView(nullptr), 3u);
    struct Case {
        unsigned int idx;
        const char* item;
        const char* price;
        bool can;
        int key;
    };
    const Case cases[] = {
        {0, "Archer    R193 3", "R404 Festival Lantern 10", true, 30101},
        {1, "Sword    R193 0", "R404 Festival Lantern 4", false, 30102},
        {2, "Moon Cake    R193 2", "R404 Potion 1", true, 30103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        UI_active_hollidaycell* cell = row(c.idx);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(label(cell->getTxt_item()), c.item);
        EXPECT_EQ(label(cell->getTxt_price()), c.price);
        EXPECT_EQ(cell->getMc_get()->getBtn_get()->isEnabled(), c.can);
        EXPECT_EQ(cell->getUIIntData(), c.key);
        EXPECT_EQ(cell->getUIUInt32Data(), c.can ? 1u : 2u);
        EXPECT_FLOAT_EQ(cell->getPositionX(), 32);
    }
    EXPECT_EQ(title(), "R192:00:58:20");
    for (int height : {960, 1136}) {
        useHeight(height);
        UIManager::sharedDirector()->remove(kHoliday);
        runFrames(10);
        open();
        screenshot("events_holiday_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(HolidayTest, OnlyAnOfferThatCanBeExchangedSendsItsKey) {
    setRecord(now() - 100, 3600, threeOffers());
    open();
    takeSent();
    holiday()->onTouchEndCompoment(row(1)->getMc_get(), nullptr, nullptr);
    EXPECT_TRUE(takeSent().empty());
    holiday()->onTouchEndCompoment(row(0)->getMc_get(), nullptr, nullptr);
    const std::vector<std::string> sent = takeSent();
    ASSERT_EQ(sent, (std::vector<std::string>{request("exchange_30101")}));
    const std::string bytes = wirebytes::fromHex(sent[0]);
    ASSERT_GE(bytes.size(), 43u);
    EXPECT_EQ(
        wirebytes::decodeAs(bytes.substr(43), "msg.ReqFestivalAwardExchangeDo", "message.proto"),
        "item_id: 30101\n");
}

TEST_F(HolidayTest, AnEmptyOfferListChangesNothing) {
    setRecord(now() - 100, 3600, {});
    open();
    EXPECT_EQ(holiday()->getTable()->getTableViewCellList().size(), 0u);
    setRecord(now() - 100, 3600, threeOffers());
    holiday()->update();
    ASSERT_NE(row(2), nullptr);
    // An empty list: the rows shown stay and the title is not set (only the tick sets it).
    holiday()->getLayout()->getTxt_lefttime()->setString("marker");
    setRecord(now() - 100, 3600, {});
    holiday()->update();
    EXPECT_NE(row(2), nullptr);
    EXPECT_EQ(title(), "marker");
    passSeconds(1);
    runSeconds(1.1f);
    EXPECT_EQ(title(), "R192:00:58:19");
}

TEST_F(HolidayTest, OneSecondLeftStillShowsAndZeroHidesTheScreen) {
    setRecord(now() - 9, 10, threeOffers());
    open();
    EXPECT_EQ(title(), "R192:00:00:01");
    EXPECT_TRUE(shown(kHoliday));
    passSeconds(1);
    runSeconds(1.1f);
    EXPECT_FALSE(shown(kHoliday));
}

TEST_F(HolidayTest, AFestivalThatEndedInTheBackgroundHidesAtTheNextTick) {
    setRecord(now() - 100, 3600, threeOffers());
    open();
    // The game was away for two hours: no tick ran at the end itself.
    passSeconds(7200);
    runSeconds(1.1f);
    EXPECT_FALSE(shown(kHoliday));
    nak2000::NAK_ImageLabel* left = holiday()->getLayout()->getTxt_lefttime();
    ASSERT_NE(left->getLabel(), nullptr);
    EXPECT_EQ(left->getLabel()->getString(), "R192:00:00:00");
}

TEST_F(HolidayTest, TheBackButtonHidesTheScreen) {
    setRecord(now() - 100, 3600, threeOffers());
    open();
    ASSERT_TRUE(tap("ui_active_holliday/btn_back"));
    EXPECT_FALSE(shown(kHoliday));
    EXPECT_TRUE(exists(kHoliday));
}

TEST_F(HolidayTest, TheWorldAnswersTheOffersAndAnExchange) {
    logInWithGateway();
    open();
    MsgSender::sendMessage(msg::ReqFestivalAwardExchange());
    ASSERT_TRUE(waitFor(
        [] { return OthersManager::getInstance()->getHolidayRewardData().data.size() == 3; }));
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(label(row(0)->getTxt_item()), "Archer    R193 3");
    holiday()->onTouchEndCompoment(row(0)->getMc_get(), nullptr, nullptr);
    ASSERT_TRUE(
        waitFor([&] { return row(0) && label(row(0)->getTxt_item()) == "Archer    R193 2"; }));
}

}  // namespace
}  // namespace holidaytest
