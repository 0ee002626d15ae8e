// The guild exchange "ui_gang_exchange " (its name ends in a blank): the offers of the
// world's "gangExchange" rows (world.d/guild/guildbank.json) with their gates (guild level, house
// level, VIP level, in that order), the stock ("剩余%d个"), the cell sizes, the rows beyond the
// server's goods left blank; a buy refused by each gate, the stock and the tribute, and asked
// through the confirm box's mode 31 when the tribute equals the price; the refresh keeping the
// offset; the world's gateway answering the goods list and a buy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guild_rig.h"
#include "layouts/UI_gang_exchange.h"
#include "layouts/UI_gang_exchangecell.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/cmdhandler.h"
#include "proto/message.pb.h"
#include "screens/guild/armyexchangecomponent.h"

namespace armyexchangetest {
namespace {

constexpr const char* kExchange = "ui_gang_exchange ";
// The gateway's goods list: four goods for the five offers.
constexpr const char* kGoods =
    "list { id: 1 remain_count: 5 } list { id: 2 remain_count: 0 } "
    "list { id: 3 remain_count: 2 } list { id: 4 remain_count: 1 } remain_tribute: 800";

class ArmyExchangeTest : public guildtest::GuildRig {
protected:
    void SetUp() override {
        GuildRig::SetUp();
        setGates(3, 2, 0);
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kExchange);
        UIManager::sharedDirector()->remove("ui_choisebox");
        setVipCharge(0);
        GuildRig::TearDown();
    }
    // The guild's level, the own house's level and the VIP level (the world's VIP rows: a
    // charge of 10, 100, 1000 for levels 1 to 3, the record counting a tenth of it).
    static void setGates(uint32_t guildLevel, uint32_t houseLevel, uint32_t vipCharge) {
        ArmyManager* army = ArmyManager::getInstance();
        army->setArmyInfo(fromText<corps::CorpsInfo>("id: 19001 name: \"Falcons\" level: " +
                                                     std::to_string(guildLevel)));
        army->getMyHouseInfo().set_house_level(houseLevel);
        setVipCharge(vipCharge);
    }
    static void setVipCharge(uint32_t charge) {
        msg::vip_get_step record;
        record.set_charge_num(charge / 10);
        MainCharacter::getInstance()->set_charge_info(record);
    }
    static void storeGoods(const std::string& text) {
        ArmyManager::getInstance()->getExchangeData() = fromText<corps::RetCorpsGoodList>(text);
    }
    void showExchange() {
        UIManager::sharedDirector()->remove(kExchange);
        runFrames(10);
        showScreen(kExchange, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(exchange(), nullptr);
        exchange()->update();
        runFrames(1);
    }
    ArmyExchangeComponent* exchange() { return screenOf<ArmyExchangeComponent>(kExchange); }
    // The row the table shows for the offer, scrolled into the view first.
    UI_gang_exchangecell* rowAt(unsigned int idx) {
        return dynamic_cast<UI_gang_exchangecell*>(
            scrolledRow(exchange(), exchange()->getTable(), idx, TableListComponent::kRowTag));
    }
    // The buy button of the row as the table hands its touch on to the screen.
    void buy(unsigned int idx) {
        UI_gang_exchangecell* row = rowAt(idx);
        ASSERT_NE(row, nullptr) << idx;
        exchange()->onTouchEndCompoment(row->getButton_exchange(), nullptr, nullptr);
        runFrames(5);
    }
    UIComponentPara* box() {
        UICompoment* screen = UIManager::sharedDirector()->getUICompomentPtrByName("ui_choisebox");
        return screen && screen->isVisible() ? screen->getComponentParam() : nullptr;
    }
};

TEST_F(ArmyExchangeTest, TheOfferStatesByGateInTheirOrder) {
    // An offer's case: the offer, the gates and the stock it is looked at with, and the
    // status and text it gives; built as `Case(4).guildLevel(3).houseLevel(2).withStock(1)
    // .statusIs(2).reads("R585 4")`, with no VIP charge.
    struct Case {
        int offer;
        uint32_t guild = 0, house = 0, vipCharge = 0, stock = 0;
        uint64_t status = 0;
        const char* text = "";

        explicit Case(int o) : offer(o) {}
        Case& guildLevel(uint32_t level) {
            guild = level;
            return *this;
        }
        Case& houseLevel(uint32_t level) {
            house = level;
            return *this;
        }
        Case& withStock(uint32_t left) {
            stock = left;
            return *this;
        }
        Case& statusIs(uint64_t value) {
            status = value;
            return *this;
        }
        Case& reads(const char* shown) {
            text = shown;
            return *this;
        }
    };
    const Case cases[] = {
        // Offer 4 needs guild level 4 and VIP 5: the guild level is told first.
        Case(4).guildLevel(3).houseLevel(2).withStock(1).statusIs(2).reads("R585 4"),
        Case(4).guildLevel(4).houseLevel(2).withStock(1).statusIs(5).reads("R591 5"),
        Case(5).guildLevel(3).houseLevel(3).withStock(1).statusIs(3).reads("R586 4"),
        Case(5).guildLevel(3).houseLevel(4).withStock(1).statusIs(1).reads("剩余1个"),
        Case(3).guildLevel(2).houseLevel(2).withStock(2).statusIs(2).reads("R585 3"),
        Case(3).guildLevel(3).houseLevel(2).withStock(2).statusIs(1).reads("剩余2个"),
        Case(1).guildLevel(0).houseLevel(0).withStock(0).statusIs(4).reads("剩余0个"),
        Case(1).guildLevel(0).houseLevel(0).withStock(7).statusIs(1).reads("剩余7个"),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offer " + std::to_string(c.offer) + ", guild " + std::to_string(c.guild) +
                     ", house " + std::to_string(c.house) + ", stock " + std::to_string(c.stock));
        setGates(c.guild, c.house, c.vipCharge);
        const Table_gangExchange* offer =
            Table_Manager::getInstance()->getTable_gangExchange(c.offer);
        ASSERT_NE(offer, nullptr);
        const ArmyExchangeComponent::Availability state =
            ArmyExchangeComponent::getAvailableDetail(*offer, c.stock);
        EXPECT_EQ(uint64_t(state.status), c.status);
        EXPECT_EQ(state.text, c.text);
    }
}

TEST_F(ArmyExchangeTest, TheRowsShowTheOffersAndTheExtraRowsStayBlank) {
    storeGoods(kGoods);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        takeRequests();
        showExchange();
        EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqCorpsGoodList"});
        EXPECT_EQ(textAt("ui_gang_exchange /txt_title"), "R584 800");
        nak2000::NAK_TableView* table = exchange()->getTable();
        EXPECT_EQ(exchange()->numberOfCellsInTableView(table), 5u);
        EXPECT_EQ(exchange()->tableCellSizeForIndex(table, 0).height, 205);
        EXPECT_EQ(exchange()->tableCellSizeForIndex(table, 0).width, 571);
        EXPECT_EQ(exchange()->tableCellSizeForIndex(table, 1).height, 185);
        EXPECT_EQ(exchange()->tableCellSizeForIndex(table, 4).height, 185);
        struct Row {
            const char* name;
            const char* info;
            const char* price;
            uint32_t stock;
            uint64_t status;
        } rows[] = {
            {"Archer 剩余5个", "Shoots far", "300", 5, 1},
            {"Sword 剩余0个", "A sharp blade", "200", 0, 4},
            {"Sword 剩余2个", "A sharp blade", "100", 2, 1},
            {"Sword R585 4", "A sharp blade", "500", 1, 2},
        };
        for (unsigned int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            UI_gang_exchangecell* row = rowAt(i);
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(row->isVisible());
            EXPECT_EQ(row->getTxt_name()->getString(), rows[i].name);
            EXPECT_EQ(row->getTxt_info()->getString(), rows[i].info);
            EXPECT_EQ(row->getButton_exchange()->getTxt_money()->getString(), rows[i].price);
            EXPECT_EQ(row->getUIIntData(), int(i));
            EXPECT_EQ(row->getUIUInt32Data(), rows[i].stock);
            EXPECT_EQ(row->getUIUInt64Data(), rows[i].status);
            EXPECT_EQ(row->getPositionX(), 10);
        }
        UI_gang_exchangecell* blank = rowAt(4);
        ASSERT_NE(blank, nullptr);
        EXPECT_FALSE(blank->isVisible()) << "no server goods for the fifth offer";
        rowAt(0);
        screenshot("guild_exchange_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(ArmyExchangeTest, ABuyIsRefusedByEachGateAndAskedWhenTheTributeIsEnough) {
    // A buy's case; its members start as the usual case (the first row bought at guild level
    // 3 and house level 2 without VIP charge, from the stored goods, no offer asked about), and
    // each row sets the members in which it differs.
    struct Case {
        const char* what = "";
        unsigned int row = 0;
        uint32_t guild = 3, house = 2, vipCharge = 0;
        const char* goods = kGoods;
        const char* outcome = "";  // a toast or the box's text
        uint64_t offerId = 0;
    };
    std::vector<Case> cases;
    // A case named `what`: the usual one with `change` applied.
    auto add = [&cases](const char* what, void (*change)(Case&)) {
        Case c;
        c.what = what;
        change(c);
        cases.push_back(c);
    };
    add("guild level", [](Case& c) {
        c.row = 3;
        c.outcome = "R140:";
    });
    add("VIP level", [](Case& c) {
        c.row = 3;
        c.guild = 4;
        c.outcome = "R399:";
    });
    add("sold out", [](Case& c) {
        c.row = 1;
        c.outcome = "R4:";
    });
    add("tribute below the price", [](Case& c) {
        c.goods = "list { id: 1 remain_count: 5 } remain_tribute: 299";
        c.outcome = "R3:";
    });
    add("tribute equal to the price", [](Case& c) {
        c.goods = "list { id: 1 remain_count: 5 } remain_tribute: 300";
        c.outcome = "R587 300 Archer";
        c.offerId = 1;
    });
    add("an item", [](Case& c) {
        c.row = 2;
        c.outcome = "R587 100 Sword";
        c.offerId = 3;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setGates(c.guild, c.house, c.vipCharge);
        storeGoods(c.goods);
        showExchange();
        UIManager::sharedDirector()->remove("ui_choisebox");
        runFrames(10);
        toasts();
        takeRequests();
        buy(c.row);
        EXPECT_TRUE(takeRequests().empty());
        const std::string outcome = c.outcome;
        if (outcome.rfind("R587", 0) == 0) {
            ASSERT_NE(box(), nullptr);
            EXPECT_EQ(box()->getIntParam(), 31);
            EXPECT_EQ(box()->getUInt64Param(), c.offerId);
            EXPECT_EQ(box()->getStringParam(), outcome);
            runSeconds(1);
            ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
            runSeconds(1);
            EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqGetCorpsGood 1: " +
                                                               std::to_string(c.offerId)});
        } else {
            EXPECT_EQ(toasts(), std::vector<std::string>{outcome});
            EXPECT_EQ(box(), nullptr);
        }
    }
    // The house gate's refusal.
    setGates(3, 3, 0);
    storeGoods(std::string(kGoods) + " list { id: 5 remain_count: 1 }");
    showExchange();
    toasts();
    buy(4);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R141:"});
}

TEST_F(ArmyExchangeTest, ARefreshKeepsTheOffsetAndCloseRemovesTheScreen) {
    storeGoods(kGoods);
    showExchange();
    nak2000::NAK_TableView* table = exchange()->getTable();
    rowAt(2);
    const engine::Point offset = table->getContentOffset();
    storeGoods(
        "list { id: 1 remain_count: 4 } list { id: 2 remain_count: 0 } "
        "list { id: 3 remain_count: 2 } list { id: 4 remain_count: 1 } remain_tribute: 500");
    exchange()->update();
    runFrames(1);
    EXPECT_EQ(table->getContentOffset().y, offset.y);
    EXPECT_EQ(textAt("ui_gang_exchange /txt_title"), "R584 500");
    ASSERT_TRUE(tap("ui_gang_exchange /btn_close"));
    runFrames(5);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kExchange), nullptr);
}

// Against the world's gateway: the goods list fills the rows; a buy through the box is
// answered with the stock and tribute left.
TEST_F(ArmyExchangeTest, TheGatewayAnswersTheGoodsListAndABuy) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    CmdHandler::getInstance()->setCmdCount(0);
    UIManager::sharedDirector()->hide("ui_loading");
    setGates(3, 2, 0);
    ArmyManager::getInstance()->getExchangeData().Clear();
    showScreen(kExchange, 0, nullptr, UIManager::kComponentLayer, true);
    ASSERT_NE(exchange(), nullptr);
    for (int frame = 0; frame < 1800 && textAt("ui_gang_exchange /txt_title") != "R584 800";
         ++frame)
        runFrames(1);
    EXPECT_EQ(textAt("ui_gang_exchange /txt_title"), "R584 800") << world->peers().recordText();
    ASSERT_NE(rowAt(0), nullptr);
    EXPECT_EQ(rowAt(0)->getTxt_name()->getString(), "Archer 剩余5个");
    buy(0);
    ASSERT_NE(box(), nullptr);
    runSeconds(1);
    ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
    for (int frame = 0; frame < 1800 && textAt("ui_gang_exchange /txt_title") != "R584 500";
         ++frame)
        runFrames(1);
    EXPECT_EQ(textAt("ui_gang_exchange /txt_title"), "R584 500") << world->peers().recordText();
    EXPECT_EQ(rowAt(0)->getTxt_name()->getString(), "Archer 剩余4个");
}

}  // namespace
}  // namespace armyexchangetest
