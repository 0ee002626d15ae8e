// The shop hub "ui_shop" on the fixture world: the guild requests of every showing (compared
// with the carriers protobuf builds for the expected messages), the tiles and what each opens
// (stand-ins writing their screen and block), the checks that refuse, a drag, the summon red
// point, the page's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/UI_shoplist.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/gametime.h"
#include "net/protocarrier.h"
#include "net/recordingsender.h"
#include "proto/corps.pb.h"
#include "screens/shop/shoplistcomponent.h"
#include "screens/startup/screensstartup.h"
#include "shop/shop_rig.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicompomentcreater.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiprobe.h"

namespace shoplisttest {
namespace {

constexpr const char* kHub = "ui_shop";
using shoptest::Journal;

// The carrier's message type (offset 6, NUL-ended) and body (from offset 43).
std::string carried(const std::vector<uint8_t>& cmd) {
    if (cmd.size() < 43) return "short";
    std::string name;
    for (size_t i = 6; i < 39 && cmd[i]; ++i) name += static_cast<char>(cmd[i]);
    return name + ":" + std::string(cmd.begin() + 43, cmd.end());
}

std::string expectedCarrier(const google::protobuf::Message& message) {
    std::vector<uint8_t> cmd;
    EXPECT_TRUE(ProtoCarrier::build(message, cmd));
    return carried(cmd);
}

// A widget path tapped and the stand-in's line it must write.
struct TapCase {
    const char* path;
    const char* what;
};

const char* const kShops[] = {"ui_summon",           "ui_shopbuy",   "ui_sunshine",
                              "ui_newtowerexchange", "ui_athletics", "ui_pvp",
                              "ui_gang_exchange "};

class ShopListTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        for (const char* shop : kShops) {
            const std::string className = UICompomentCreater::controllerClassOf(shop);
            ASSERT_FALSE(className.empty()) << shop;
            const std::string tag = std::string("'") + shop + "'";
            UICompomentCreater::registerController(
                className, [this, tag] { return new shoptest::StandIn(tag, &journal); });
        }
        MainCharacter::getInstance()->getBaseInfo().charid = 7001;
        ArmyManager::getInstance()->set_armyID(0);
    }
    void TearDown() override {
        for (const char* shop : kShops)
            UICompomentCreater::unregisterController(UICompomentCreater::controllerClassOf(shop));
        registerScreenControllers(true);
        GatewaySender::install(nullptr);
        ArmyManager::getInstance()->set_armyID(0);
        ArmyManager::getInstance()->setMyHouseIndex(0xFFFF);
        WorldRig::TearDown();
    }

    ShopListComponent* open() {
        showScreen(kHub, 0, nullptr, UIManager::kComponentLayer, true);
        return screenOf<ShopListComponent>(kHub);
    }

    // The tile's element pressed and let go (the stand-ins and toasts that followed); the
    // sample layout puts the tiles where the view does not show them all, so the finger is
    // played by the calls.
    Journal press(ShopListComponent* hub, nak2000::NAK_UISprite* tile) {
        shoptest::clearToasts();
        journal.clear();
        hub->onTouchBeginCompoment(nullptr, nullptr);
        hub->onTouchEndCompoment(tile, nullptr, nullptr);
        runSeconds(1);
        Journal what = journal;
        for (const std::string& toast : shoptest::toasts()) what.push_back(toast);
        if (UIManager::sharedDirector()->getUICompomentPtrByName(kHub)) what.push_back("hub");
        return what;
    }

    static nak2000::NAK_UISprite* tileOf(ShopListComponent* hub, const std::string& name) {
        UI_shoplist_mc_page_random* page = hub->getPage();
        if (!page) return nullptr;
        for (engine::Node* child : page->getChildren()) {
            auto* tile = nak2000::NAK_UISprite::widgetOf(child);
            if (tile && tile->getUIName() == name) return tile;
        }
        return nullptr;
    }

    testsupport::RecordingSender sender;
    Journal journal;
};

TEST_F(ShopListTest, EveryShowingAsksForThePlayersGuild) {
    ArmyManager::getInstance()->set_armyID(31);
    ASSERT_NE(open(), nullptr);
    corps::ReqCorpsInfo info;
    info.set_page(0);
    info.set_list(0);
    corps::ReqCorpsMembers members;
    members.set_id(31);
    corps::ReqCorpsMemberDetail detail;
    detail.set_id(31);
    detail.set_charid(7001);
    ASSERT_EQ(sender.sent.size(), 3u);
    EXPECT_EQ(carried(sender.sent[0]), expectedCarrier(info));
    EXPECT_EQ(carried(sender.sent[1]), expectedCarrier(members));
    EXPECT_EQ(carried(sender.sent[2]), expectedCarrier(detail));
    // Hidden and shown again: the three once more.
    UIManager::sharedDirector()->hide(kHub);
    runSeconds(1);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(sender.sent.size(), 6u);
}

TEST_F(ShopListTest, TilesOpenTheirShopAndRemoveTheHub) {
    struct Case {
        const char* tile;
        Journal what;
    };
    // Summoning and the goods list are always open; the arena and points exchanges pass their
    // level gates at the world's level 12 (the arena's gate is 12, robbing's 10); a guild
    // member with a house passes the guild shop's check.
    uint32_t& level = MainCharacter::getInstance()->getPlayerBaseInfo().level;
    const uint32_t keptLevel = level;
    level = 12;
    ArmyManager::getInstance()->set_armyID(31);
    ArmyManager::getInstance()->setMyHouseIndex(2);
    const Case cases[] = {
        {"mc_call", {"'ui_summon' none"}},         {"mc_shop", {"'ui_shopbuy' none"}},
        {"mc_sports", {"'ui_athletics' 3 0"}},     {"mc_integral", {"'ui_pvp' 3 0"}},
        {"mc_army", {"'ui_gang_exchange ' none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        ShopListComponent* hub = open();
        ASSERT_NE(hub, nullptr);
        auto* tile = tileOf(hub, c.tile);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(press(hub, tile), c.what);
        EXPECT_TRUE(
            UIManager::sharedDirector()->isShow(c.what[0].substr(1, c.what[0].rfind('\'') - 1)));
        UIManager::sharedDirector()->hideAllExcept("");
        runSeconds(1);
    }
    level = keptLevel;
}

TEST_F(ShopListTest, RefusingChecksKeepTheHub) {
    struct Case {
        const char* about;
        uint64_t guild;
        uint16_t house;
        const char* tile;
        Journal what;
    };
    const Case cases[] = {
        {"no guild", 0, 0xFFFF, "mc_army", {"toast R640:", "hub"}},
        {"a guild, no house", 31, 0xFFFF, "mc_army", {"toast R231:", "hub"}},
        // The world has no section 13 or 22: the checks refuse without a word.
        {"sunshine section missing", 0, 0xFFFF, "mc_sunlit", {"hub"}},
        {"rune tower section missing", 0, 0xFFFF, "mc_rune", {"hub"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        ArmyManager::getInstance()->set_armyID(c.guild);
        ArmyManager::getInstance()->setMyHouseIndex(c.house);
        ShopListComponent* hub = open();
        ASSERT_NE(hub, nullptr);
        auto* tile = tileOf(hub, c.tile);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(press(hub, tile), c.what);
    }
}

TEST_F(ShopListTest, AFingerOnATileReachesItThroughTheListArea) {
    // A tap through the engine's touch dispatcher: the list area "mc_touch" is a control
    // button, whose children (the scroll view, its page, the tile and the tile's button) the
    // touch walk searches first, so the tile under the finger opens its shop. The sample page
    // puts these two tiles' centres inside the view.
    const TapCase cases[] = {
        {"ui_shop/mc_touch/mc_page_random/mc_shop", "'ui_shopbuy' none"},
        {"ui_shop/mc_touch/mc_page_random/mc_call", "'ui_summon' none"},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_NE(open(), nullptr);
        runSeconds(1);
        journal.clear();
        ASSERT_TRUE(uiprobe::tapWidget(c.path));
        runSeconds(1);
        EXPECT_EQ(journal, Journal{c.what});
        EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kHub), nullptr);
        UIManager::sharedDirector()->hideAllExcept("");
        runSeconds(1);
    }
}

TEST_F(ShopListTest, DragEndingOnATileOpensNothing) {
    ShopListComponent* hub = open();
    ASSERT_NE(hub, nullptr);
    auto* tile = tileOf(hub, "mc_shop");
    ASSERT_NE(tile, nullptr);
    journal.clear();
    hub->onTouchBeginCompoment(nullptr, nullptr);
    hub->getScrollView()->setContentOffset(hub->getScrollView()->getContentOffset() +
                                           engine::Point(0, 25));
    hub->onTouchEndCompoment(tile, nullptr, nullptr);
    runSeconds(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_NE(UIManager::sharedDirector()->getUICompomentPtrByName(kHub), nullptr);
}

TEST_F(ShopListTest, CloseRemovesOnlyTheHub) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tap(std::string(kHub) + "/mc_close"));
    runSeconds(1);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kHub), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ShopListTest, PageIsTheViewsContentShownFromItsTop) {
    ShopListComponent* hub = open();
    ASSERT_NE(hub, nullptr);
    nak2000::NAK_ScrollView* view = hub->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContainer(), hub->getPage());
    EXPECT_EQ(view->getContentSize().height, hub->getPage()->getContentSize().height);
    const float area = hub->getLayout()->getMc_touch()->getContentSize().height;
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 17);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, area - hub->getPage()->getContentSize().height);
    screenshot("shop_hub_640x960.png");
}

TEST_F(ShopListTest, SummonRedPointFollowsTheFreeSummons) {
    // Free gold summons come every 48 hours, free money summons every 24.
    struct Case {
        const char* about;
        uint64_t goldAgo;
        uint64_t moneyAgo;
        bool shown;
    };
    const Case cases[] = {
        {"neither due", 3600, 3600, false},
        {"the gold summon due", 48 * 3600 + 1, 3600, true},
        {"the money summon due", 3600, 24 * 3600 + 1, true},
        {"both due", 48 * 3600 + 1, 24 * 3600 + 1, true},
    };
    const uint64_t now = GameTime::getInstance()->getTimestamp();
    ASSERT_GT(now, 48u * 3600 + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        MainCharacter::getInstance()->lastFreeDiamondSummon = now - c.goldAgo;
        MainCharacter::getInstance()->lastFreeMoneySummon = now - c.moneyAgo;
        ShopListComponent* hub = open();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->getPage()->getMc_redpoint_shenen()->isVisible(), c.shown);
        UIManager::sharedDirector()->hide(kHub);
        runSeconds(1);
    }
}

TEST_F(ShopListTest, TallWindow) {
    useHeight(1136);
    ASSERT_NE(open(), nullptr);
    screenshot("shop_hub_640x1136.png");
}

}  // namespace
}  // namespace shoplisttest
