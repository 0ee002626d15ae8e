// The equipment compose screen "ui_equip_new" on the fixture world's compose rows
// (tests/world/world.d/items/compose.json, and equipnew_world.json beside this file for the
// Circlet): the Charm 2206 (the sixth piece of the world's set 2201..2206) made of a Charm Core
// 12001, two Star Dust 12003 and a Plain Stone 12005; the Core made of a Charm Shard 12002 and
// two Star Dust; the Shard of three Moon Dust 12004; the Crest 12006 of four materials, the
// Aegis 12007 of five, the Circlet 12008 of an entry without its count, one without its item
// row and one Star Dust. Star Dust is got in five ways (the
// forest's edge, VIP levels 1 and 4, the deep cave "Deep Cave（Hard）" that section 101 does
// not list, a shop's entry that names no section, the forest's heart), Moon Dust in six, Sun
// Dust 12010 at VIP levels 1 and 2 or the forest's edge; the Plain Stone neither composes nor
// has a source. Section 101 is "Forest" with the levels 1011 "Forest Edge" and 1012 "Forest
// Heart" (no earlier level) and 1013 (after 1012); section 102 "Cave" with 1021 "Cave Mouth".
// Reminder N reads "R" + N; 163 takes the owned count ("R163 2"). Each case sets the bag; the
// props are kept under their base ids, as the prop counts look them up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/notificationcenter.h"
#include "engine/text/labelbmfont.h"
#include "handler/replyscreenhooks.h"
#include "items/compose_rig.h"
#include "layouts/UI_equip_new.h"
#include "layouts/UI_equipnew_getcell.h"
#include "layouts/UI_equipnew_mixcell.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/layout/nak_uiassets.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/recordingsender.h"
#include "proto/message.pb.h"
#include "screens/items/equipnewcomponent.h"
#include "support/borrowed_rows.h"
#include "support/cardbags.h"
#include "support/toasts.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace equipnewtest {
namespace {

using composetest::labelText;
using composetest::shown;

constexpr const char* kScreen = "ui_equip_new";
constexpr uint32_t kCharm = 2206;
constexpr uint32_t kCore = 12001;
constexpr uint32_t kShard = 12002;
constexpr uint32_t kStarDust = 12003;
constexpr uint32_t kMoonDust = 12004;
constexpr uint32_t kPlainStone = 12005;
constexpr uint32_t kCrest = 12006;
constexpr uint32_t kAegis = 12007;
constexpr uint32_t kCirclet = 12008;
constexpr uint32_t kSunDust = 12010;
constexpr uint64_t kBrine = 5003;

using screenstest::hex;
using screenstest::le;

class EquipNew : public composetest::ComposeRig<EquipNewComponent> {
protected:
    // The Circlet's recipe, with its broken entries, is this test's own.
    std::vector<std::string> worldParts() const override {
        return {"tests/screens/items/equipnew_world.json"};
    }
    // Shown as the hero screen's slot shows it (hero, worn flag, slot text) or, with hero 0,
    // as the bag does.
    void open(uint32_t item, uint64_t hero = 0, bool worn = false, const std::string& slot = "") {
        auto* block = new UIComponentPara;
        block->setIntParam(static_cast<int>(item));
        block->setUInt64Param(hero);
        block->setBoolParam(worn);
        block->setStringparam(slot);
        showScreen(kScreen, 299, block, UIManager::kComponentLayer, true);
    }
    // Opens the compose level of the composable item through OK (nothing owned of it).
    void openCompose(uint32_t item) {
        open(item);
        ASSERT_EQ(screen()->getOkMode(), EquipComposeBase::kOkCompose);
        touchOk();
        ASSERT_EQ(screen()->getDetailMode(), EquipComposeBase::kDetailCompose);
    }
};

TEST_F(EquipNew, TheOkButtonFollowsWhatThePlayerHas) {
    struct Case {
        const char* name;
        uint32_t item;
        bool worn;
        int owned;  // unworn pieces of the item
        int okMode;
        const char* label;
        const char* count;
        bool red;
    };
    const Case cases[] = {
        {"worn in the slot", kCharm, true, 1, EquipComposeBase::kOkClose, "R158:", "R162:", false},
        {"one owned", kCharm, false, 1, EquipComposeBase::kOkWear, "R159:", "R163 1", false},
        {"two owned", kCharm, false, 2, EquipComposeBase::kOkWear, "R159:", "R163 2", false},
        {"composable", kCharm, false, 0, EquipComposeBase::kOkCompose, "R160:", "R163 0", true},
        {"only got", kStarDust, false, 0, EquipComposeBase::kOkGet, "R161:", "R163 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyBag();
        for (int i = 0; i < c.owned; ++i) giveItem(12100 + i, c.item);
        giveItem(12190, c.item, kBrine);  // a worn piece counts for nothing
        open(c.item, kBrine, c.worn, "6");
        EXPECT_EQ(screen()->getOkMode(), c.okMode);
        EXPECT_EQ(okLabel(), c.label);
        EXPECT_EQ(panel()->getTxt_num()->getString(), c.count);
        const engine::Color3B colour = panel()->getTxt_num()->getColor();
        EXPECT_EQ(colour.g, c.red ? 0 : 255);
        EXPECT_EQ(colour.r, 255);
        EXPECT_EQ(screen()->getSlotIndex(), 6);
        EXPECT_EQ(screen()->getHeroCardId(), kBrine);
        EXPECT_FALSE(shown(detail()));
        EXPECT_EQ(panel()->getTxt_name()->getString(), c.item == kCharm ? "Charm" : "Star Dust");
    }
    // The main view stands the panel in the middle of the window.
    const float middle = panel()->getParent()->convertToWorldSpace(panel()->getPosition()).y;
    EXPECT_FLOAT_EQ(middle, (960 - panel()->getContentSize().height) / 2);
}

TEST_F(EquipNew, ShownFromTheBagOkCloses) {
    giveItem(12100, kCharm);
    open(kCharm, 0, true);
    EXPECT_EQ(okLabel(), "R158:");
    EXPECT_EQ(panel()->getTxt_num()->getString(), "");
    const engine::Color3B colour = panel()->getTxt_num()->getColor();
    EXPECT_EQ(colour.r, 255);
    EXPECT_EQ(colour.g, 255);
    EXPECT_EQ(colour.b, 255);
    touchOk();
    runSeconds(0.5f);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(EquipNew, WearingSendsTheHeroTheItemAndTheSlot) {
    giveItem(12100, kCharm);
    open(kCharm, kBrine, false, "6");
    touchOk();
    runSeconds(0.5f);
    ASSERT_EQ(sender.sent.size(), 1u);
    // 10100, 24 bytes: the hero at 6, the item's base id at 14, the slot (16 bits) at 22.
    EXPECT_EQ(hex(sender.sent[0]),
              le(10100, 2) + le(0, 4) + le(kBrine, 8) + le(kCharm, 4) + le(0, 4) + le(6, 2));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    // The slot text's leading digits; none read 0.
    open(kCharm, kBrine, false, "3rd");
    EXPECT_EQ(screen()->getSlotIndex(), 3);
    open(kCharm, kBrine, false, "x");
    EXPECT_EQ(screen()->getSlotIndex(), 0);
    // Without a block the previous showing's values stay.
    UIManager::sharedDirector()->hide(kScreen);
    runFrames(2);
    showScreen(kScreen, 299, nullptr, UIManager::kComponentLayer, true);
    EXPECT_EQ(screen()->getItemBaseId(), kCharm);
    EXPECT_EQ(screen()->getHeroCardId(), kBrine);
    EXPECT_EQ(screen()->getViewState(), EquipComposeBase::kMainView);
}

TEST_F(EquipNew, TheComposeLevelIsPlacedByItsMaterialCount) {
    struct Case {
        uint32_t item;
        float x;
        float offset;
        bool arrow;
        std::vector<bool> cells;
    };
    const Case cases[] = {
        {kShard, 216, -125, false, {true, false, false, false}},
        {kCore, 140, -70, false, {true, true, false, false}},
        {kCharm, 0, 0, false, {true, true, true, false}},
        {kCrest, 0, 0, true, {true, true, true, true}},
        // The fifth material has no cell.
        {kAegis, 0, 0, true, {true, true, true, true}},
        // An entry without its count and one without its item row leave their cells hidden.
        {kCirclet, 0, 0, false, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        openCompose(c.item);
        UI_equipnew_mixcell* mix = screen()->getMixCell();
        ASSERT_NE(mix, nullptr);
        EXPECT_FLOAT_EQ(mix->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(mix->getPositionY(), 110);
        EXPECT_FLOAT_EQ(screen()->getScrollView()->getContentOffset().x, c.offset);
        EXPECT_EQ(shown(detail()->getMc_img_arrow()), c.arrow);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(shown(material(k)), c.cells[k]) << k;
        EXPECT_EQ(screen()->getScrollContent()->getContentSize().width,
                  mix->getContentSize().width);
        EXPECT_EQ(screen()->getScrollView()->getDirection(),
                  engine::ScrollView::Direction::Horizontal);
        EXPECT_EQ(labelText(detail()->getMc_done(), "txt_ok"), "R164:");
        EXPECT_EQ(screen()->getShownTargetId(), c.item);
        EXPECT_FALSE(shown(panel()->getMc_ok()));
        UIManager::sharedDirector()->hide(kScreen);
        runFrames(2);
    }
}

TEST_F(EquipNew, AMaterialShowsWhatIsOwnedOfIt) {
    // The Charm's level with one Shard and two Star Dust, no Core and no Plain Stone.
    giveItem(12101, kShard);
    giveProp(kStarDust, 2);
    openCompose(kCharm);
    // The Core is short, and can be composed from what is owned: its red point.
    EXPECT_EQ(material(0)->getUIIntData(), 0);
    EXPECT_EQ(material(0)->getUIUInt32Data(), kCore);
    EXPECT_EQ(labelText(material(0), "txt_num"), "");
    EXPECT_EQ(labelText(material(0), "txt_num_red"), "0/1");
    EXPECT_TRUE(shown(redPoint(0)));
    // The Star Dust is enough.
    EXPECT_EQ(material(1)->getUIIntData(), 1);
    EXPECT_EQ(labelText(material(1), "txt_num"), "2/2");
    EXPECT_EQ(labelText(material(1), "txt_num_red"), "");
    EXPECT_FALSE(shown(redPoint(1)));
    // The Plain Stone is short and can be got nowhere: no red point.
    EXPECT_EQ(labelText(material(2), "txt_num_red"), "0/1");
    EXPECT_FALSE(shown(redPoint(2)));
}

TEST_F(EquipNew, SourcesOfFiveAndSixEntries) {
    // Star Dust: five entries, four cells (the shop's entry names no section).
    open(kStarDust);
    touchOk();
    EXPECT_EQ(screen()->getDetailMode(), EquipComposeBase::kDetailSources);
    EXPECT_FLOAT_EQ(screen()->getScrollContent()->getContentSize().height, 335);
    EXPECT_FLOAT_EQ(screen()->getScrollView()->getContentSize().height, 335);
    EXPECT_EQ(screen()->getScrollView()->getDirection(), engine::ScrollView::Direction::Vertical);
    EXPECT_FALSE(shown(detail()->getMc_done()));
    EXPECT_FALSE(shown(detail()->getMc_img_arrow()));
    EXPECT_EQ(sourceTexts(),
              (std::vector<std::string>{"Forest：Forest Edge (R170:)",
                                        "VIP1R165:R406:", "Forest：Deep Cave (R171:)",
                                        "Forest：Forest Heart (R170:)"}));
    const std::vector<UI_equipnew_getcell*> cells = sourceCells();
    ASSERT_EQ(cells.size(), 4u);
    const float ys[] = {335 - 85 - 47, 335 - 85 - 94, 335 - 85 - 141, 335 - 85 - 188};
    for (size_t k = 0; k < cells.size(); ++k) {
        EXPECT_FLOAT_EQ(cells[k]->getPositionY(), ys[k]) << k;
        EXPECT_EQ(cells[k]->getUIName(), "mc_equip_getcell");
    }
    // The data: the section and map, the VIP level; a closed source is red and inert.
    EXPECT_EQ(cells[0]->getUIUInt64Data(), 101u);
    EXPECT_EQ(cells[0]->getUIUInt32Data(), 1011u);
    EXPECT_EQ(cells[0]->getUIIntData(), 1);
    EXPECT_EQ(cells[1]->getUIUInt64Data(), 9999u);
    EXPECT_EQ(cells[1]->getUIUInt32Data(), 1u);
    EXPECT_EQ(cells[1]->getUIIntData(), 1);
    EXPECT_EQ(cells[2]->getUIIntData(), 0);
    EXPECT_EQ(cells[2]->getTxt_position()->getColor().g, 0);
    EXPECT_EQ(cells[0]->getTxt_position()->getColor().g, 255);
    UIManager::sharedDirector()->hide(kScreen);
    runFrames(2);

    // Moon Dust: six entries, 67 points each; 1013 comes after 1012, which is not passed.
    open(kMoonDust);
    touchOk();
    EXPECT_FLOAT_EQ(screen()->getScrollContent()->getContentSize().height, 402);
    EXPECT_EQ(sourceTexts(), (std::vector<std::string>{
                                 "Forest：Forest Edge (R170:)", "Forest：Forest Heart (R170:)",
                                 "VIP1R165:R407:", "Forest：Forest Gate (R171:)",
                                 "Forest：Deep Cave (R171:)", "Cave：Cave Mouth (R170:)"}));
    EXPECT_FLOAT_EQ(sourceCells()[0]->getPositionY(), 402 - 85 - 47);
}

TEST_F(EquipNew, AVipSourceAtOrBelowThePlayersLevelMakesNoCell) {
    struct Case {
        uint32_t charge;
        std::vector<std::string> texts;
    };
    // Sun Dust (quality 5): VIP levels 1 and 2, then the forest's edge.
    const Case cases[] = {
        {0, {"VIP1R165:R409:", "Forest：Forest Edge (R170:)"}},
        {1, {"VIP2R165:R409:", "Forest：Forest Edge (R170:)"}},
        {10, {"Forest：Forest Edge (R170:)"}},
        {100, {"Forest：Forest Edge (R170:)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charge);
        setVip(c.charge);
        open(kSunDust);
        touchOk();
        EXPECT_EQ(sourceTexts(), c.texts);
        // The first cell stands first whatever was skipped.
        EXPECT_FLOAT_EQ(sourceCells()[0]->getPositionY(), 335 - 85 - 47);
        UIManager::sharedDirector()->hide(kScreen);
        runFrames(2);
    }
}

TEST_F(EquipNew, TheComposeStackThroughThreeLevelsAndBack) {
    openCompose(kCharm);
    EXPECT_TRUE(screen()->getComposeStack().empty());
    // The Core, then its Shard, then the Shard's Moon Dust (its sources).
    touch(material(0));
    EXPECT_EQ(screen()->getShownTargetId(), kCore);
    EXPECT_EQ(screen()->getComposeStack(), (std::vector<uint32_t>{kCharm}));
    touch(material(0));
    EXPECT_EQ(screen()->getShownTargetId(), kShard);
    EXPECT_EQ(screen()->getComposeStack(), (std::vector<uint32_t>{kCharm, kCore}));
    touch(material(0));
    EXPECT_EQ(screen()->getDetailMode(), EquipComposeBase::kDetailSources);
    EXPECT_EQ(screen()->getShownTargetId(), kMoonDust);
    EXPECT_EQ(screen()->getComposeStack(), (std::vector<uint32_t>{kCharm, kCore, kShard}));
    EXPECT_EQ(sourceCells().size(), 6u);
    // Back up one level at a time.
    touchBack();
    EXPECT_EQ(screen()->getDetailMode(), EquipComposeBase::kDetailCompose);
    EXPECT_EQ(screen()->getShownTargetId(), kShard);
    EXPECT_TRUE(sourceCells().empty());
    touchBack();
    EXPECT_EQ(screen()->getShownTargetId(), kCore);
    touchBack();
    EXPECT_EQ(screen()->getShownTargetId(), kCharm);
    EXPECT_TRUE(screen()->getComposeStack().empty());
    // Each step back brings the OK button back; in the detail view it does nothing.
    EXPECT_TRUE(shown(panel()->getMc_ok()));
    touchOk();
    EXPECT_EQ(screen()->getShownTargetId(), kCharm);
    EXPECT_EQ(screen()->getViewState(), EquipComposeBase::kDetailView);
    touchBack();
    EXPECT_EQ(screen()->getViewState(), EquipComposeBase::kMainView);
    EXPECT_FALSE(shown(detail()));
    EXPECT_TRUE(shown(panel()->getMc_ok()));
    EXPECT_EQ(okLabel(), "R160:");
    // OK and close empty the stack.
    touchOk();
    touch(material(0));
    ASSERT_EQ(screen()->getComposeStack().size(), 1u);
    touch(panel()->getBtn_close());
    EXPECT_TRUE(screen()->getComposeStack().empty());
}

TEST_F(EquipNew, AMaterialWithNeitherRecipeNorSourceLeavesTheStack) {
    openCompose(kCharm);
    touch(material(0));
    ASSERT_EQ(screen()->getShownTargetId(), kCore);
    touchBack();
    ASSERT_EQ(screen()->getShownTargetId(), kCharm);
    // The Plain Stone opens nothing, so nothing is pushed: back leaves the Charm's level.
    touch(material(2));
    EXPECT_TRUE(screen()->getComposeStack().empty());
    EXPECT_EQ(screen()->getShownTargetId(), kCharm);
    EXPECT_EQ(screen()->getTargetId(), kCharm);
    EXPECT_EQ(material(0)->getUIUInt32Data(), kCore);
    touchBack();
    EXPECT_EQ(screen()->getViewState(), EquipComposeBase::kMainView);
    // A material there is enough of is no way down.
    giveProp(kStarDust, 2);
    openCompose(kCharm);
    touch(material(1));
    EXPECT_TRUE(screen()->getComposeStack().empty());
    EXPECT_EQ(screen()->getShownTargetId(), kCharm);
}

TEST_F(EquipNew, ADragThatEndsOnACellIsNoTouch) {
    openCompose(kCharm);
    screen()->onTouchBeginCompoment(nullptr, nullptr);
    screen()->getScrollView()->setContentOffset(engine::Point(-40, 0));
    screen()->onTouchEndCompoment(material(0), nullptr, nullptr);
    runFrames(3);
    EXPECT_EQ(screen()->getShownTargetId(), kCharm);
    EXPECT_TRUE(screen()->getComposeStack().empty());
    // The same touch without the drag descends.
    touch(material(0));
    EXPECT_EQ(screen()->getShownTargetId(), kCore);
}

TEST_F(EquipNew, ComposingChecksEveryMaterial) {
    // The Core's level: the Shard is there, one Star Dust of two.
    giveItem(12101, kShard);
    giveProp(kStarDust, 1);
    openCompose(kCore);
    screenstest::takeShownToasts();
    touchDone();
    EXPECT_EQ(screenstest::takeShownToasts(), (std::vector<std::string>{"R38:"}));
    EXPECT_TRUE(sender.sent.empty());
    giveProp(kStarDust, 2);
    touchDone();
    ASSERT_EQ(sender.sent.size(), 1u);
    // 10135, 10 bytes: the equipment to compose at 6.
    EXPECT_EQ(hex(sender.sent[0]), le(10135, 2) + le(0, 4) + le(kCore, 4));
    // The screen waits for the new card.
    EXPECT_EQ(screen()->getShownTargetId(), kCore);
    // "btn_done" in the sources list closes the screen.
    open(kStarDust);
    touchOk();
    touchDone();
    runSeconds(0.5f);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
}

TEST_F(EquipNew, TheNewCardStepsBackOneLevel) {
    openCompose(kCharm);
    touch(material(0));
    ASSERT_EQ(screen()->getShownTargetId(), kCore);
    // The installed reply hook, as the card-gain reply calls it.
    giveItem(12111, kCore);
    ReplyScreenHooks::get().retEquipCompose();
    runFrames(1);
    EXPECT_EQ(screen()->getShownTargetId(), kCharm);
    EXPECT_EQ(material(0)->getUIIntData(), 1);
    EXPECT_EQ(labelText(material(0), "txt_num"), "1/1");
    EXPECT_TRUE(screen()->getComposeStack().empty());
    giveItem(12112, kCharm);
    ReplyScreenHooks::get().retEquipCompose();
    runFrames(1);
    EXPECT_EQ(screen()->getViewState(), EquipComposeBase::kMainView);
    EXPECT_EQ(okLabel(), "R159:");
    EXPECT_TRUE(shown(panel()->getMc_ok()));
}

TEST_F(EquipNew, TheWorldsGatewayComposesAndPutsTheCharmOn) {
    // The requests go to the world's gateway.
    GatewaySender::install(nullptr);
    logInToWorld();
    MainCharacter* player = MainCharacter::getInstance();
    // The world's bags arrive after the login, each replacing its bag: Brine among the heroes,
    // the free Cloak 6030 among the items, the free rune 8002 among the props, the line-up.
    ASSERT_TRUE(runUntil([player] {
        return player->get_cardData(kBrine) && player->item_bag().count(6030) &&
               player->prop_bag().count(8002) && player->battlecards().size() == 6;
    })) << world->peers().recordText();
    // The materials of the Charm: the gateway's compose takes items 12101 and 12102 and the
    // Star Dust and gives the Charm 12111.
    giveItem(12101, kCore);
    giveItem(12102, kPlainStone);
    giveProp(kStarDust, 2);
    open(kCharm, kBrine, false, "6");
    touchOk();
    ASSERT_EQ(material(0)->getUIIntData(), 1);
    touchDone();
    ASSERT_TRUE(runUntil([player] { return player->get_item_num(kCharm) == 1; }))
        << world->peers().recordText();
    EXPECT_EQ(player->get_item_num(kCore), 0u);
    EXPECT_EQ(player->get_prop_num(kStarDust), 0u);
    runFrames(2);
    // The new card stepped back to the main view: OK now wears the Charm.
    EXPECT_EQ(screen()->getViewState(), EquipComposeBase::kMainView);
    EXPECT_EQ(okLabel(), "R159:");
    touchOk();
    auto wearer = [player] {
        auto found = player->item_bag().find(12111);
        return found == player->item_bag().end() ? 0 : found->second.info.heroid();
    };
    ASSERT_TRUE(runUntil([&wearer] { return wearer() != 0; })) << world->peers().recordText();
    EXPECT_EQ(wearer(), kBrine);
    // What the gateway read: the compose of the Charm, then the wear in slot 6.
    const std::vector<std::string> composes =
        world->peers().recordsStartingWith("RECV gateway 10135 ");
    ASSERT_EQ(composes.size(), 1u);
    EXPECT_NE(composes[0].find(le(kCharm, 4)), std::string::npos) << composes[0];
    const std::vector<std::string> wears =
        world->peers().recordsStartingWith("RECV gateway 10100 ");
    ASSERT_EQ(wears.size(), 1u);
    EXPECT_NE(wears[0].find(le(kBrine, 8) + le(kCharm, 4) + le(0, 4) + le(6, 2)), std::string::npos)
        << wears[0];
}

TEST_F(EquipNew, ASourceLeadsIntoItsDungeonOrTheVipScreen) {
    rows_.journalRow("ui_fuben_normal", "ui_fuben_normal");
    rows_.journalRow("ui_vip", "ui_vip");
    rows_.journalRow("ui_hero", "ui_hero");
    showScreen("ui_hero", 0, nullptr, UIManager::kComponentLayer, true);
    open(kStarDust, kBrine, false, "6");
    touchOk();
    std::vector<UI_equipnew_getcell*> cells = sourceCells();
    ASSERT_EQ(cells.size(), 4u);
    // A closed source does nothing.
    touch(cells[2]);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kScreen));
    EXPECT_FALSE(FubenManager::getInstance()->returnToHero);
    // The forest's edge.
    touch(cells[0]);
    runSeconds(0.5f);
    FubenManager* dungeons = FubenManager::getInstance();
    EXPECT_TRUE(dungeons->returnToHero);
    EXPECT_EQ(dungeons->getCurEquipID(), kStarDust);
    ASSERT_NE(dungeons->currentSection, nullptr);
    EXPECT_EQ(dungeons->currentSection->sectionId, 101);
    UIManager* screens = UIManager::sharedDirector();
    EXPECT_FALSE(screens->isShow(kScreen));
    EXPECT_FALSE(screens->isShow("ui_hero"));
    ASSERT_TRUE(screens->isShow("ui_fuben_normal"));
    EXPECT_EQ(screens->getCurrentComponentName(), "ui_fuben_normal");
    EXPECT_EQ(
        screens->getUICompomentPtrByName("ui_fuben_normal")->getComponentParam()->getIntParam(),
        1011);
    // The VIP source.
    dungeons->returnToHero = false;
    open(kStarDust, kBrine, false, "6");
    touchOk();
    touch(sourceCells()[1]);
    runSeconds(0.5f);
    EXPECT_TRUE(dungeons->returnToHero);
    ASSERT_TRUE(screens->isShow("ui_vip"));
    EXPECT_EQ(screens->getUICompomentPtrByName("ui_vip")->getComponentParam()->getIntParam(), 1);
}

TEST_F(EquipNew, ARemovedScreenLeavesNoBuilderObserverOrAssetsBehind) {
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    const int observers = notices->getObserverCount();
    openCompose(kCharm);
    EquipNewComponent* first = screen();
    ASSERT_TRUE(
        nak2000::NAK_UIAssetsCache::sharedDirector()->findUIAssets(UI_equip_new::uiFileName()));
    // A builder pending: the Core's level, a frame later.
    first->onTouchBeginCompoment(nullptr, nullptr);
    first->onTouchEndCompoment(material(0), nullptr, nullptr);
    UIManager::sharedDirector()->remove(kScreen);
    runFrames(10);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kScreen), nullptr);
    // Only compared, never reached: nothing is left under the freed screen's address, and
    // the confirmation a rune screen waits for finds nobody of it.
    EXPECT_EQ(notices->removeAllObservers(first), 0);
    EXPECT_EQ(notices->getObserverCount(), observers);
    notices->postNotification("onComfirmSelectFuWen");
    EXPECT_FALSE(
        nak2000::NAK_UIAssetsCache::sharedDirector()->findUIAssets(UI_equip_new::uiFileName()));
}

TEST_F(EquipNew, TheViewsAtBothHeights) {
    giveProp(kStarDust, 2);
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(10);
        useHeight(height);
        open(kCharm, kBrine, false, "6");
        const float middle = panel()->getParent()->convertToWorldSpace(panel()->getPosition()).y;
        EXPECT_FLOAT_EQ(middle, (height - panel()->getContentSize().height) / 2);
        screenshot("items_equipnew_main_640x" + std::to_string(height) + ".png");
        touchOk();
        // The detail view puts the panel back where the layout has it.
        EXPECT_TRUE(shown(detail()));
        screenshot("items_equipnew_compose_640x" + std::to_string(height) + ".png");
        touch(material(0));
        touch(material(0));
        touch(material(0));
        EXPECT_EQ(sourceCells().size(), 6u);
        screenshot("items_equipnew_sources_640x" + std::to_string(height) + ".png");
    }
}

}  // namespace
}  // namespace equipnewtest
