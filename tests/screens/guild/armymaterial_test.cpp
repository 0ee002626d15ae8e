// The guild's equipment compose screen "ui_equip_new_gang" on the fixture world's compose rows
// (tests/world/world.d/items/compose.json): the Charm Core 12001 (composed from a Charm Shard and
// two Star Dust), the Iron Ingot 12009 (no recipe; got only at the forest's edge, level 1011
// of section 101 "Forest") and the Star Dust 12003 (quality 2; a VIP source of levels 1 and
// 4 among its five). Reminder N reads "R" + N; 163 and 591 take one number. Each case sets
// the bag. The guild home and the building screen are shown by name only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "handler/cmdhandlermgr.h"
#include "handler/propertycmdhandler.h"
#include "handler/replyscreenhooks.h"
#include "items/compose_rig.h"
#include "layouts/UI_equip_new.h"
#include "layouts/UI_equipnew_getcell.h"
#include "layouts/UI_equipnew_mixcell.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/cmdtypes.h"
#include "net/recordingsender.h"
#include "proto/message.pb.h"
#include "screens/guild/armymaterialcomponent.h"
#include "support/borrowed_rows.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace armymaterialtest {
namespace {

using composetest::shown;

constexpr const char* kScreen = "ui_equip_new_gang";
constexpr uint32_t kCore = 12001;
constexpr uint32_t kShard = 12002;
constexpr uint32_t kStarDust = 12003;
constexpr uint32_t kIngot = 12009;

// A command's bytes: the id, a zero time stamp, then the fields written at their offsets.
class Bytes {
public:
    Bytes(uint16_t id, size_t size) : bytes_(size, 0) { put(0, id, 2); }
    Bytes& put(size_t at, uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes_[at + i] = static_cast<uint8_t>(value >> (8 * i));
        return *this;
    }
    Bytes& append(const std::string& data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return *this;
    }
    const uint8_t* data() const { return bytes_.data(); }
    unsigned size() const { return static_cast<unsigned>(bytes_.size()); }

private:
    std::vector<uint8_t> bytes_;
};

class ArmyMaterial : public composetest::ComposeRig<ArmyMaterialComponent> {
protected:
    static void giveItems(uint32_t baseId, int count) {
        for (int i = 0; i < count; ++i)
            giveItem(12150 + MainCharacter::getInstance()->item_bag().size(), baseId);
    }
    // As the building screen opens it: the equipment and the count the guild needs.
    void open(uint32_t item, uint32_t needed) {
        auto* block = new UIComponentPara;
        block->setIntParam(static_cast<int>(item));
        block->setUInt32Param(needed);
        showScreen(kScreen, 299, block, UIManager::kComponentLayer, true);
    }
    void closeScreen() {
        UIManager::sharedDirector()->hide(kScreen);
        runFrames(10);
    }
};

TEST_F(ArmyMaterial, TheNeededCountDecidesTheOkButton) {
    struct Case {
        uint32_t item;
        uint32_t needed;
        int owned;
        int okMode;
        const char* label;
        const char* count;
        bool red;
    };
    const Case cases[] = {
        {kCore, 3, 2, EquipComposeBase::kOkCompose, "R590:", "R163 2", false},
        {kIngot, 3, 2, EquipComposeBase::kOkGet, "R161:", "R163 2", false},
        {kCore, 3, 3, EquipComposeBase::kOkClose, "R158:", "R163 3", false},
        // A needed count of 0 asks for one.
        {kIngot, 0, 1, EquipComposeBase::kOkClose, "R158:", "R163 1", false},
        {kCore, 0, 0, EquipComposeBase::kOkCompose, "R590:", "R163 0", true},
        {kIngot, 0, 0, EquipComposeBase::kOkGet, "R161:", "R163 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " " + std::to_string(c.needed) + " " +
                     std::to_string(c.owned));
        emptyBag();
        giveItems(c.item, c.owned);
        open(c.item, c.needed);
        EXPECT_EQ(screen()->getNeededCount(), c.needed);
        EXPECT_EQ(screen()->getOkMode(), c.okMode);
        EXPECT_EQ(okLabel(), c.label);
        EXPECT_EQ(panel()->getTxt_num()->getString(), c.count);
        EXPECT_EQ(panel()->getTxt_num()->getColor().g, c.red ? 0 : 255);
        closeScreen();
    }
}

TEST_F(ArmyMaterial, OkClosesOnceEnoughIsOwnedAndHidingRemovesTheScreen) {
    giveItems(kCore, 3);
    open(kCore, 3);
    touchOk();
    runFrames(10);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
    EXPECT_TRUE(sender.sent.empty());
    // The next opening is a new screen with an empty stack, and without a block it has no
    // item of an earlier showing.
    showScreen(kScreen, 299, nullptr, UIManager::kComponentLayer, true);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->getItemBaseId(), 0u);
    EXPECT_TRUE(screen()->getComposeStack().empty());
}

TEST_F(ArmyMaterial, ShortMaterialsAtDoneAreReminder137) {
    giveItems(kShard, 1);
    giveProp(kStarDust, 1);
    open(kCore, 1);
    touchOk();
    ASSERT_EQ(screen()->getDetailMode(), EquipComposeBase::kDetailCompose);
    screenstest::takeShownToasts();
    touch(detail()->getMc_done()->getBtn_done());
    EXPECT_EQ(screenstest::takeShownToasts(), (std::vector<std::string>{"R137:"}));
    EXPECT_TRUE(sender.sent.empty());
    giveProp(kStarDust, 2);
    touch(detail()->getMc_done()->getBtn_done());
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].size(), 10u);
}

TEST_F(ArmyMaterial, TheOkButtonComesBackOnlyAtTheTop) {
    open(kCore, 1);
    touchOk();
    ASSERT_FALSE(shown(panel()->getMc_ok()));
    UI_equipnew_mixcell* mix = screen()->getMixCell();
    touch(mix->getMc_eatitem_0());  // the Shard
    ASSERT_EQ(screen()->getComposeStack().size(), 1u);
    ReplyScreenHooks::get().retGangEquipCompose();
    runFrames(1);
    EXPECT_EQ(screen()->getShownTargetId(), kCore);
    EXPECT_FALSE(shown(panel()->getMc_ok()));
    ReplyScreenHooks::get().retGangEquipCompose();
    runFrames(1);
    EXPECT_EQ(screen()->getViewState(), EquipComposeBase::kMainView);
    EXPECT_TRUE(shown(panel()->getMc_ok()));
}

TEST_F(ArmyMaterial, SourcesShowTheirTopAndTheGuildsVipText) {
    open(kIngot, 1);
    touchOk();
    std::vector<UI_equipnew_getcell*> cells = sourceCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->getTxt_position()->getString(), "Forest：Forest Edge (R170:)");
    // The one cell stands inside the content, whose top is shown: its place lies in the view.
    nak2000::NAK_ScrollView* view = screen()->getScrollView();
    const float height = screen()->getScrollContent()->getContentSize().height;
    EXPECT_FLOAT_EQ(height, 335);
    EXPECT_FLOAT_EQ(cells[0]->getPositionY(), 335 - 85 - 47);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - height);
    const float inView = cells[0]->getPositionY() + view->getContentOffset().y;
    EXPECT_GE(inView, 0);
    EXPECT_LE(inView, view->getViewSize().height);
    closeScreen();
    open(kStarDust, 1);
    touchOk();
    cells = sourceCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[1]->getTxt_position()->getString(), "R591 1R166:");
}

TEST_F(ArmyMaterial, AfterADungeonEnteredFromItTheGuildScreensComeBack) {
    rows_.journalRow("ui_fuben_normal", "ui_fuben_normal");
    rows_.journalRow("ui_gang_home", "ui_gang_home");
    rows_.journalRow("ui_gang_information", "ui_gang_information");
    // The building screen remembers the equipment it asked for.
    ArmyManager::getInstance()->chosenMaterial = kIngot;
    open(kIngot, 3);
    touchOk();
    ASSERT_EQ(sourceCells().size(), 1u);
    touch(sourceCells()[0]);
    runFrames(10);
    FubenManager* dungeons = FubenManager::getInstance();
    EXPECT_TRUE(dungeons->guildComposeOrigin);
    EXPECT_FALSE(dungeons->returnToHero);
    EXPECT_EQ(dungeons->getCurEquipID(), kIngot);
    UIManager* screens = UIManager::sharedDirector();
    EXPECT_EQ(screens->getUICompomentPtrByName(kScreen), nullptr);
    ASSERT_TRUE(screens->isShow("ui_fuben_normal"));
    EXPECT_EQ(
        screens->getUICompomentPtrByName("ui_fuben_normal")->getComponentParam()->getIntParam(),
        1011);
    screens->hide("ui_fuben_normal");
    runFrames(2);

    // The level's entry (held: no battle here) rewards an Ingot, then the cards arrive.
    msg::reward_data reward;
    reward.add_material_list()->set_baseid(kIngot);
    const std::string body = reward.SerializeAsString();
    Bytes entry(Cmd::stReturnEnterFuben::ID, 57);
    entry.put(6, 1011, 4).put(10, 1, 1).put(19, 1, 1).put(53, body.size(), 4).append(body);
    dungeons->retrunEnterFuben(reinterpret_cast<const Cmd::stReturnEnterFuben*>(entry.data()),
                               entry.size());
    ASSERT_TRUE(dungeons->isRetHeroComponent());
    msg::pack_item items;
    msg::iteminfo* ingot = items.add_item();
    ingot->set_qwthisid(12180);
    ingot->set_dwbaseid(kIngot);
    ingot->set_num(1);
    const std::string pack = items.SerializeAsString();
    // 10039: the reason 14 (a fetched material) at 6, the kind 3 (items) at 7, the pack's
    // length at 11 and the pack from 15.
    Bytes gain(Cmd::stAddCardUserCmd::ID, 15);
    gain.put(6, 14, 1).put(7, 3, 4).put(11, pack.size(), 4).append(pack);
    journal.clear();
    PropertyCmdHandler* property = nullptr;
    for (SubCmdHandler* handler : CmdHandlerMgr::getInstance()->handlers())
        if (auto* found = dynamic_cast<PropertyCmdHandler*>(handler)) property = found;
    ASSERT_NE(property, nullptr);
    ASSERT_TRUE(property->on_stAddCardUserCmd(
        reinterpret_cast<const Cmd::stAddCardUserCmd*>(gain.data()), gain.size()));
    runSeconds(1);
    EXPECT_FALSE(dungeons->guildComposeOrigin);
    EXPECT_TRUE(screens->isShow("ui_gang_home"));
    EXPECT_TRUE(screens->isShow("ui_gang_information"));
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screens->isShow(kScreen));
    EXPECT_EQ(screen()->getItemBaseId(), kIngot);
    EXPECT_EQ(screen()->getNeededCount(), 0u);
    EXPECT_EQ(screens->getCurrentComponentName(), kScreen);
    // One Ingot owned now, none asked for: OK closes.
    EXPECT_EQ(okLabel(), "R158:");
}

TEST_F(ArmyMaterial, TheScreenAtBothHeights) {
    giveItems(kShard, 1);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(10);
        useHeight(height);
        open(kCore, 3);
        EXPECT_EQ(okLabel(), "R590:");
        screenshot("guild_equipnew_gang_main_640x" + std::to_string(height) + ".png");
        touchOk();
        ASSERT_NE(screen()->getMixCell(), nullptr);
        screenshot("guild_equipnew_gang_compose_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace armymaterialtest
