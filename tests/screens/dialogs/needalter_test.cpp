// The shortage prompt "ui_needalter" on the fixture world: its props 800 to 816 and their
// shop rows (tests/world/world.json), the player's values set directly, the prompt opened as
// every opener opens it (UIDataManager::showNeedAlter). Expected texts are typed from the
// marker rule (reminder N reads "R" + N) and the world's rows; counts and prices are worked
// out by hand in each case's comment.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/soundengine.h"
#include "layouts/UI_needalert.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/recordingsender.h"
#include "proto/message.pb.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "screens/dialogs/needaltercomponent.h"
#include "screens/startup/screensstartup.h"
#include "support/world.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicompomentcreater.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace needaltertest {
namespace {

using Journal = std::vector<std::string>;
constexpr const char* kPrompt = "ui_needalter";
constexpr const char* kBox = "ui_choisebox";

// The charge screen the prompt opens for gold, writing "show ui_charge".
class ChargeStandIn : public UICompoment {
public:
    explicit ChargeStandIn(Journal* journal) : journal_(journal) {}
    void onShow() override { journal_->push_back("show " + getUIName()); }

private:
    Journal* journal_;
};

// The player's values a case starts from (the world's user data unless the case says).
struct Player {
    uint32_t money = 15000;
    uint32_t gold = 500;
    uint32_t strength = 40;                            // of 60
    uint32_t energy = 20;                              // of 30
    std::vector<std::pair<uint32_t, uint32_t>> props;  // item id, count owned
    uint32_t boughtTonics = 0;    // purchases of item 805 made today (its row allows two)
    uint32_t elixirDiscount = 0;  // item 806's running discount, percent (0: none runs)
};

class NeedAlterRig : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        GatewaySender::install(&sender);
        UICompomentCreater::registerController("ChargeComponent",
                                               [this] { return new ChargeStandIn(&journal); });
    }

    void TearDown() override {
        UICompomentCreater::unregisterController("ChargeComponent");
        registerScreenControllers(true);
        GatewaySender::install(nullptr);
        MainCharacter::getInstance()->prop_bag().clear();
        MainCharacter::getInstance()->setShopBuyLimit(msg::shop_buy_limit());
        OthersManager::getInstance()->discountOpen = false;
        OthersManager::getInstance()->getDiscountInfo().goods.clear();
        // The dialog sound started the sound engine; it ends with the test.
        engine::SoundEngine::end();
        WorldRig::TearDown();
    }

    static void setPlayer(const Player& values) {
        MainCharacter* player = MainCharacter::getInstance();
        player->modifyPlayerBaseInfo(7001, 12, 340, values.money, values.gold, 120, values.strength,
                                     60, 0, values.energy, 30, 0, 0, 15, 1, "Kestrel");
        player->prop_bag().clear();
        for (const auto& [id, count] : values.props) {
            msg::iteminfo prop;
            prop.set_qwthisid(id);
            prop.set_dwbaseid(id);
            prop.set_num(count);
            player->add_prop(prop);
        }
        msg::shop_buy_limit limits;
        if (values.boughtTonics) {
            msg::buy_limit_cell* cell = limits.add_buylimit();
            cell->set_itemid(805);
            cell->set_limitnum(values.boughtTonics);
        }
        player->setShopBuyLimit(limits);
        OthersManager* others = OthersManager::getInstance();
        others->getDiscountInfo().goods.clear();
        others->discountOpen = values.elixirDiscount != 0;
        if (values.elixirDiscount) {
            massive::disc_goods_data entry;
            entry.set_id(806);
            entry.set_discount(values.elixirDiscount);
            others->getDiscountInfo().goods[806] = entry;
        }
    }

    // Opens the prompt as the openers do and lets its show effect end.
    void open(int kind, uint32_t amount) {
        UIDataManager::getInstance()->showNeedAlter(kind, amount);
        runSeconds(1);
    }

    // A fresh prompt for the next case: the kept one (and its selection) goes.
    void dropPrompt() {
        UIManager::sharedDirector()->remove(kPrompt);
        UIManager::sharedDirector()->remove(kBox);
        runFrames(10);
    }

    NeedAlterComponent* prompt() { return screenOf<NeedAlterComponent>(kPrompt); }

    // Which prop's mark shows: 0, 1, or -1 for none or both.
    int markShown() {
        engine::Node* first = widget("ui_needalter/mc_item_0/mc_select");
        engine::Node* second = widget("ui_needalter/mc_item_1/mc_select");
        const bool a = first && first->isVisible();
        const bool b = second && second->isVisible();
        return a == b ? -1 : (a ? 0 : 1);
    }

    // How far the OK caption stands above the place a fresh layout gives it.
    float captionRise() {
        UI_needalert* fresh = UI_needalert::create();
        const float resting = fresh->getMc_ok()->getTxt_ok()->getPositionY();
        return prompt()->getLayout()->getMc_ok()->getTxt_ok()->getPositionY() - resting;
    }

    // The price label, or "hidden" while the price container is hidden.
    std::string price() {
        engine::Node* prize = widget("ui_needalter/mc_ok/mc_prize");
        if (!prize || !prize->isVisible()) return "hidden";
        return textAt("ui_needalter/mc_ok/mc_prize/txt_prize");
    }

    // Taps the widget, lets a second pass, and answers what followed: the toasts, the
    // gateway's requests (10107 use: prop id and count; 10105 buy: goods id and count), a
    // confirm box shown (its mode, 64-bit value and detail), the stand-in screens, and
    // "closed" when the prompt is no longer shown.
    Journal press(const std::string& path) {
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
        sender.sent.clear();
        journal.clear();
        const bool boxBefore = UIManager::sharedDirector()->isShow(kBox);
        EXPECT_TRUE(tap(path)) << path;
        runSeconds(1);
        Journal what;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node))
                what.push_back("toast " + toast->getText());
        for (const std::vector<uint8_t>& cmd : sender.sent) what.push_back(request(cmd));
        if (!boxBefore && UIManager::sharedDirector()->isShow(kBox)) {
            ChoiceBoxComponent* box = screenOf<ChoiceBoxComponent>(kBox);
            UIComponentPara* block = box->getComponentParam();
            what.push_back("ask " + std::to_string(box->getMode()) + " " +
                           std::to_string(block ? block->getUInt64Param() : 0) + " " +
                           textAt("ui_choisebox/txt_detail"));
        }
        for (const std::string& line : journal) what.push_back(line);
        if (!UIManager::sharedDirector()->isShow(kPrompt)) what.push_back("closed");
        return what;
    }

    static std::string request(const std::vector<uint8_t>& cmd) {
        auto at = [&cmd](size_t offset, size_t size) {
            uint64_t value = 0;
            for (size_t i = size; i-- > 0;)
                value = value << 8 | (offset + i < cmd.size() ? cmd[offset + i] : 0);
            return std::to_string(value);
        };
        const std::string id = at(0, 2);
        if (id == "10107") return id + " " + at(6, 8) + " " + at(14, 2);
        if (id == "10105") return id + " " + at(6, 4) + " " + at(10, 4);
        return id;
    }

    testsupport::RecordingSender sender;
    Journal journal;
};

struct NeedCase {
    const char* about;
    int kind;
    uint32_t amount;
    Player player;
    std::string tapBefore;  // a prop container tapped before OK, or none
    std::string title;
    std::string detail;
    std::string effect0;
    std::string effect1;
    std::string owned0;
    std::string owned1;
    int selected;  // the container whose mark shows
    std::string caption;
    std::string price;  // "hidden" while the price container is hidden
    Journal ok;         // what OK did
    Journal confirmed;  // what the confirm box's OK did then (no box: empty)
};

Player with(Player values, std::vector<std::pair<uint32_t, uint32_t>> props) {
    values.props = std::move(props);
    return values;
}

const std::vector<NeedCase> kCases = {
    // 80 gold against 50 needed: nothing is short; two Gem Pouches owned and selected, so OK
    // uses, and a use that covers 0 of nothing is reminder 618.
    {"gold enough, an owned prop",
     3,
     50,
     [] {
         Player p = with({}, {{815, 2}});
         p.gold = 80;
         return p;
     }(),
     "",
     "钻石足够",
     "缺少钻石: 0",
     "R178:＋50",
     "R178:＋200",
     "2",
     "0",
     0,
     "R181:",
     "hidden",
     {"toast R618:"},
     {}},
    // 1000 money needed, 400 owned: 600 short; a Coin Pouch gives 250, so ceil(600 / 250) = 3
    // of the 5 owned are used.
    {"money short, five props of 250",
     2,
     1000,
     [] {
         Player p = with({}, {{810, 5}});
         p.money = 400;
         return p;
     }(),
     "",
     "R184:",
     "缺少金币: 600",
     "R177:＋250",
     "R177:＋1000",
     "5",
     "0",
     0,
     "R181:",
     "hidden",
     {"10107 810 3"},
     {}},
    // Strength, nothing owned: the first prop (Bread, goods 1800 at 30 gold) is selected and
    // its price shows with the caption raised; OK asks mode 3, the answer buys one.
    {"neither prop owned",
     1,
     0,
     with({}, {}),
     "",
     "R182:",
     "R183:: 40",
     "R176:＋10",
     "R176:＋30",
     "0",
     "0",
     0,
     "",
     "30",
     {"ask 3 1800 R347 30 Bread 1"},
     {"10105 1800 1"}},
    // 10 gold against 50: 40 short. The Gem Chest owned selects itself; the unowned Gem
    // Pouch tapped turns OK into the charge screen (reminder 180), which replaces the prompt.
    {"gold short, the unowned prop",
     3,
     50,
     [] {
         Player p = with({}, {{816, 1}});
         p.gold = 10;
         return p;
     }(),
     "mc_item_0",
     "R186:",
     "缺少钻石: 40",
     "R178:＋50",
     "R178:＋200",
     "0",
     "1",
     0,
     "R180:",
     "hidden",
     {"show ui_charge", "closed"},
     {}},
    // Energy, nothing owned: Tonic's goods 1805 allow two a day and both are bought, so OK
    // opens the VIP offer (mode 9) and closes the prompt.
    {"the purchases used up",
     4,
     0,
     [] {
         Player p = with({}, {});
         p.boughtTonics = 2;
         return p;
     }(),
     "",
     "R188:",
     "R189:: 20",
     "R179:＋5",
     "R179:＋15",
     "0",
     "0",
     0,
     "",
     "20",
     {"ask 9 0 R359:", "closed"},
     {}},
    // One Tonic owned; the unowned Elixir tapped: goods 1806 at 25 with an 80 percent
    // discount running is 25 x 80 / 100 = 20.
    {"the second prop bought at a discount",
     4,
     0,
     [] {
         Player p = with({}, {{805, 1}});
         p.elixirDiscount = 80;
         return p;
     }(),
     "mc_item_1",
     "R188:",
     "R189:: 20",
     "R179:＋5",
     "R179:＋15",
     "1",
     "0",
     1,
     "",
     "20",
     {"ask 3 1806 R347 20 Elixir 1"},
     {"10105 1806 1"}},
    // The Feast (goods 1801) is paid in money, 20000 against the 15000 owned: reminder 26.
    {"paid in money the player lacks",
     1,
     0,
     with({}, {}),
     "mc_item_1",
     "R182:",
     "R183:: 40",
     "R176:＋10",
     "R176:＋30",
     "0",
     "0",
     1,
     "",
     "20000",
     {"ask 3 1801 R347 20000 Feast 1"},
     {"toast R26:"}},
    // The Coin Pouch (goods 1810) costs 10 gold and 5 are owned: reminder 1.
    {"paid in gold the player lacks",
     2,
     1000,
     [] {
         Player p = with({}, {});
         p.money = 400;
         p.gold = 5;
         return p;
     }(),
     "",
     "R184:",
     "缺少金币: 600",
     "R177:＋250",
     "R177:＋1000",
     "0",
     "0",
     0,
     "",
     "10",
     {"ask 3 1810 R347 10 Coin Pouch 1"},
     {"toast R1:"}},
    // Strength at its cap of 60: a strength prop is not used (reminder 17).
    {"strength full",
     1,
     0,
     [] {
         Player p = with({}, {{800, 3}});
         p.strength = 60;
         return p;
     }(),
     "",
     "R182:",
     "R183:: 60",
     "R176:＋10",
     "R176:＋30",
     "3",
     "0",
     0,
     "R181:",
     "hidden",
     {"toast R17:"},
     {}},
    // Energy at its cap of 30: the Elixir owned selects itself, and is not used (reminder 18).
    {"energy full",
     4,
     0,
     [] {
         Player p = with({}, {{806, 1}});
         p.energy = 30;
         return p;
     }(),
     "",
     "R188:",
     "R189:: 30",
     "R179:＋5",
     "R179:＋15",
     "0",
     "1",
     1,
     "R181:",
     "hidden",
     {"toast R18:"},
     {}},
    // Energy below its cap: one prop is used whatever the amount.
    {"energy uses one",
     4,
     7,
     with({}, {{806, 4}}),
     "",
     "R188:",
     "R189:: 20",
     "R179:＋5",
     "R179:＋15",
     "0",
     "4",
     1,
     "R181:",
     "hidden",
     {"10107 806 1"},
     {}},
};

TEST_F(NeedAlterRig, TheShortageCases) {
    for (const NeedCase& c : kCases) {
        SCOPED_TRACE(c.about);
        dropPrompt();
        setPlayer(c.player);
        open(c.kind, c.amount);
        ASSERT_NE(prompt(), nullptr);
        if (!c.tapBefore.empty()) {
            ASSERT_TRUE(tap("ui_needalter/" + c.tapBefore));
        }
        EXPECT_EQ(textAt("ui_needalter/txt_title"), c.title);
        EXPECT_EQ(textAt("ui_needalter/txt_detail"), c.detail);
        EXPECT_EQ(textAt("ui_needalter/mc_item_0/txt_num"), c.effect0);
        EXPECT_EQ(textAt("ui_needalter/mc_item_1/txt_num"), c.effect1);
        EXPECT_EQ(textAt("ui_needalter/mc_item_0/txt_level"), c.owned0);
        EXPECT_EQ(textAt("ui_needalter/mc_item_1/txt_level"), c.owned1);
        EXPECT_EQ(markShown(), c.selected);
        EXPECT_EQ(textAt("ui_needalter/mc_ok/txt_ok"), c.caption);
        EXPECT_EQ(price(), c.price);
        EXPECT_FLOAT_EQ(captionRise(), c.price == "hidden" ? 0.0f : 20.0f);
        EXPECT_EQ(press("ui_needalter/mc_ok"), c.ok);
        if (!c.confirmed.empty()) {
            EXPECT_EQ(press("ui_choisebox/mc_ok"), c.confirmed);
        }
    }
}

TEST_F(NeedAlterRig, ThePropsShowTheirFramesAndIcons) {
    setPlayer(with({}, {}));
    open(2, 100);
    auto path = [](const char* loader) {
        auto* node = dynamic_cast<nak2000::NAK_UILoader*>(widget(loader));
        return node ? node->getCurrentPath() : std::string("no loader");
    };
    // "itemicon/img_miditem_" + quality, "itemicon/" + middle icon, as RGBA pictures.
    EXPECT_EQ(path("ui_needalter/mc_item_0/loader_iconbottom"), "itemicon/img_miditem_1.webp");
    EXPECT_EQ(path("ui_needalter/mc_item_0/loader_icon"), "itemicon/8100.webp");
    EXPECT_EQ(path("ui_needalter/mc_item_1/loader_iconbottom"), "itemicon/img_miditem_3.webp");
    EXPECT_EQ(path("ui_needalter/mc_item_1/loader_icon"), "itemicon/8110.webp");
}

TEST_F(NeedAlterRig, TheSelectionStaysUntilTheCloseButton) {
    setPlayer(with({}, {}));
    open(1, 0);
    ASSERT_TRUE(tap("ui_needalter/mc_item_1"));
    EXPECT_EQ(prompt()->getSelectedProp(), 801u);
    // Shown again by another opener: the Feast stays selected.
    open(1, 0);
    EXPECT_EQ(markShown(), 1);
    EXPECT_EQ(price(), "20000");
    // Another kind's props do not hold it: the first of them is selected.
    open(4, 0);
    EXPECT_EQ(prompt()->getSelectedProp(), 805u);
    ASSERT_TRUE(tap("ui_needalter/mc_item_1"));
    EXPECT_EQ(press("ui_needalter/btn_close"), Journal{"closed"});
    EXPECT_EQ(prompt()->getSelectedProp(), 0u);
    open(4, 0);
    EXPECT_EQ(markShown(), 0);
    EXPECT_EQ(prompt()->getSelectedProp(), 805u);
}

TEST_F(NeedAlterRig, AKindOutsideOneToFourChangesNothing) {
    setPlayer([] {
        Player p = with({}, {{810, 5}});
        p.money = 400;
        return p;
    }());
    open(2, 1000);
    const std::string before = dump(kPrompt);
    open(7, 3);
    EXPECT_EQ(dump(kPrompt), before);
    // OK acts on what the last evaluation left (use the Coin Pouch), and the unknown kind
    // uses one.
    EXPECT_EQ(prompt()->getOkState(), NeedAlterComponent::kOkUse);
    EXPECT_EQ(press("ui_needalter/mc_ok"), Journal{"10107 810 1"});
}

TEST_F(NeedAlterRig, DrawsAtBothHeights) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        dropPrompt();
        useHeight(height);
        setPlayer(with({}, {{805, 1}}));
        open(4, 0);
        ASSERT_NE(prompt(), nullptr);
        ASSERT_TRUE(tap("ui_needalter/mc_item_1"));
        EXPECT_EQ(price(), "25");
        screenshot("dialogs_needalter_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace needaltertest
