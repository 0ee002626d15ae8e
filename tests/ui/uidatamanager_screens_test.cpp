// The screens UIDataManager opens (the item tips, the shortage prompt per kind, the many-items
// screen of a reward) with the blocks they read, and the reward toasts shown one a second on
// a running scene; the player data reaching both operations through the framework's wiring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/dungeon/overlayhooks.h"
#include "manager/player/alerthooks.h"
#include "nak2000/widgets/nak_label.h"
#include "overlay_fixture.h"
#include "proto/message.pb.h"
#include "ui/screenparamspara.h"
#include "ui/scrollmessage.h"
#include "ui/uicompoment.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uidatamanager_fixture.h"
#include "ui/uidatamanagerhooks.h"
#include "ui/uistartup.h"
#include "ui_fixture.h"

namespace {

using uitest::UiTest;

// Frames that make up one second of running time, the interval between two toasts.
constexpr int kSecond = 60;

// Gives each test a running scene with the overlays attached and four screens registered under the
// names UIDataManager opens or the tests put beneath them. A test calls the data manager directly,
// then reads the outcome back from the shared screen and toast managers.
class UIDataScreensTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Needs the scene made by UiTest::SetUp, so the base runs first; TearDown undoes the two
        // in reverse order.
        uitest::overlaysOn(scene, &layouts);
        registerScreen("ui_itemtips", "tips");
        registerScreen("ui_needalter", "alter");
        registerScreen("ui_manyitem", "many");
        registerScreen("ui_hero", "hero");
    }
    void TearDown() override {
        uitest::overlaysOff();
        UiTest::TearDown();
    }

    static UICompoment* screen(const std::string& name) {
        // Null when no screen of that name exists, which the tests use to show that nothing was
        // opened.
        return UIManager::sharedDirector()->findComponentByName(name);
    }
    static ScrollMessageManager* toastManager() { return ScrollMessageManager::sharedDirector(); }
    // The text of every toast on screen, oldest first.
    static std::vector<std::string> toastTexts() {
        std::vector<std::string> out;
        for (engine::Node* node : toastManager()->getToastNode()->getChildren()) {
            // The text sits in the label "message" inside the toast's first child. A toast where a
            // step of that path fails still adds an entry, so a comparison reports the wrong text
            // and the count stays right.
            auto* toast = dynamic_cast<ScrollMessage*>(node);
            auto* layout = toast
                               ? dynamic_cast<nak2000::NAK_UIContainer*>(toast->getChildren().at(0))
                               : nullptr;
            nak2000::NAK_Label* label = layout ? layout->getChildLabelByName("message") : nullptr;
            out.push_back(label ? label->getString() : "<no label>");
        }
        return out;
    }
    static std::vector<std::string> pending() {
        const auto& queue = toastManager()->getPendingMessages();
        // A copy, so later frames that drain the queue do not change a list already taken.
        return std::vector<std::string>(queue.begin(), queue.end());
    }
    static void addHero(msg::reward_data& reward, uint32_t id, uint32_t num) {
        // The message owns the new entry; the pointer is used just to fill it.
        msg::reward_hero* hero = reward.add_hero_list();
        hero->set_baseid(id);
        hero->set_num(num);
    }

    uitest::TestLayouts layouts;
    uidatatest::FixtureTables tables;
    // Refers to the object owned by tables, so it must stay declared after it: members are
    // initialised in declaration order.
    UIDataManager& data = *tables.data;
};

// --- the item tips and the shortage prompt ---

TEST_F(UIDataScreensTest, TheItemTipsGetTheKindAndTheIdWidenedWithItsSign) {
    struct Case {
        int kind, id;
        uint64_t handed;
    };
    // The negative id tells sign extension from zero extension: passing -3 through 32 unsigned
    // bits first would give 4294967293 instead.
    const Case cases[] = {
        {2, 5, 5},
        {1, 1001, 1001},
        {3, -3, 0xFFFFFFFFFFFFFFFDull},  // -3 in 64-bit two's complement
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Makes ui_hero current again in every round; otherwise the tips of the round before would
        // be the current screen, and the check of the previous name would fail.
        UIManager::sharedDirector()->show("ui_hero", 0, nullptr, true);
        data.showIconTips(c.kind, c.id);
        UICompoment* tips = screen("ui_itemtips");
        ASSERT_NE(tips, nullptr);
        ASSERT_NE(tips->getComponentParam(), nullptr);
        EXPECT_EQ(tips->getComponentParam()->getIntParam(), c.kind);
        EXPECT_EQ(tips->getComponentParam()->getUInt64Param(), c.handed);
        EXPECT_EQ(tips->getZOrder(), 499);
        EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_itemtips"));
        EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_itemtips");
        EXPECT_EQ(UIManager::sharedDirector()->getPreviousComponentName(), "ui_hero");
    }
}

TEST_F(UIDataScreensTest, TheShortagePromptGetsTheKindAndTheCost) {
    // 1 strength, 2 gold coins, 3 diamonds, 4 energy; strength and energy pass 0.
    const std::pair<int, uint32_t> cases[] = {{1, 0}, {2, 1000000}, {3, 300}, {4, 0}};
    // The prompt is not removed between rounds, so the later ones also check that a new kind and
    // amount replace those of the call before.
    for (const auto& [kind, amount] : cases) {
        SCOPED_TRACE(kind);
        data.showNeedAlter(kind, amount);
        UICompoment* prompt = screen("ui_needalter");
        ASSERT_NE(prompt, nullptr);
        ASSERT_NE(prompt->getComponentParam(), nullptr);
        EXPECT_EQ(prompt->getComponentParam()->getIntParam(), kind);
        EXPECT_EQ(prompt->getComponentParam()->getUInt32Param(), amount);
        // One above the 499 of the item tips, so the prompt lies over them when both are open.
        EXPECT_EQ(prompt->getZOrder(), 500);
        EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_needalter");
    }
}

// --- reward toasts ---

TEST_F(UIDataScreensTest, RewardToastsComeOneASecondAfterTheFirst) {
    msg::reward_data reward;
    addHero(reward, 1001, 1);
    addHero(reward, 1002, 1);
    reward.set_gold(3);
    data.showRewardDataTips(&reward);
    // The first text appears within the call itself, before a frame has run; the other two wait in
    // the queue.
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"Archer × 1"});
    EXPECT_EQ(pending(), (std::vector<std::string>{"Knight × 1", "金币 + 3"}));
    runFrames(kSecond);
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"Archer × 1", "Knight × 1"}));
    runFrames(kSecond);
    // After two seconds the first toast is gone while the second, one second old, remains: a toast
    // stays for more than one second but not for two.
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"Knight × 1", "金币 + 3"}));
    EXPECT_TRUE(pending().empty());
    // The third second is needed for the step that meets the empty queue; the second one had just
    // shown the last text.
    runFrames(kSecond);
    // The step found nothing left and stopped: a text queued now waits.
    toastManager()->addMessage("later");
    runFrames(3 * kSecond);
    EXPECT_EQ(pending(), std::vector<std::string>{"later"});
    toastManager()->showAll();
}

TEST_F(UIDataScreensTest, RewardToastsCountEachEntryAndSkipUnknownRows) {
    msg::reward_data reward;
    msg::reward_material* material = reward.add_material_list();
    material->set_baseid(3002);
    // The number goes into the text: four pieces make one toast reading "× 4", not four toasts.
    material->set_num(4);
    msg::reward_material* unknown = reward.add_material_list();
    // Row 9999 is not in the fixture tables, so this entry must leave no text and must not stop
    // the entries after it.
    unknown->set_baseid(9999);
    unknown->set_num(1);
    msg::reward_equip* equip = reward.add_equip_list();
    equip->set_baseid(3001);
    equip->set_num(1);
    addHero(reward, 1001, 2);  // heroes come first whatever the field order
    reward.set_crystal(20);
    reward.set_exp(150);
    data.showRewardDataTips(&reward);
    // No frame has run, so one text is on screen and the rest are queued; joining the two gives
    // the whole order without waiting.
    std::vector<std::string> all = toastTexts();
    for (const std::string& text : pending()) all.push_back(text);
    EXPECT_EQ(all, (std::vector<std::string>{"Archer × 2", "SwordPiece × 4", "Sword × 1",
                                             "钻石 + 20", "经验 + 150"}));
}

TEST_F(UIDataScreensTest, NoRewardNoToastsNoScreen) {
    data.showRewardDataTips(nullptr);
    data.showRewardDataManyItem(nullptr);
    // A message with nothing set has empty lists and zero amounts, so this also checks that a zero
    // amount gives no "+ 0" toast.
    msg::reward_data empty;
    data.showRewardDataTips(&empty);
    data.showRewardDataManyItem(&empty);
    EXPECT_TRUE(toastTexts().empty());
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(screen("ui_manyitem"), nullptr);
}

// --- the many-items screen ---

TEST_F(UIDataScreensTest, TheManyItemsScreenListsHeroesMaterialsThenEquipment) {
    UIManager::sharedDirector()->show("ui_hero", 0, nullptr, true);
    msg::reward_data reward;
    // Equipment, material and hero are added in the reverse of the expected order, so the order of
    // the cards must come from the data manager. The equipment and material numbers stay unset, at
    // 0, and the entries are listed all the same.
    msg::reward_equip* equip = reward.add_equip_list();
    equip->set_baseid(3001);
    msg::reward_material* material = reward.add_material_list();
    material->set_baseid(3002);
    material = reward.add_material_list();
    material->set_baseid(9999);  // no row: still listed
    addHero(reward, 1001, 1);
    reward.set_exp(50);
    data.showRewardDataManyItem(&reward);

    UICompoment* many = screen("ui_manyitem");
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->getZOrder(), 100);
    // Unlike the item tips and the prompt, this screen opens without becoming the current one.
    EXPECT_EQ(UIManager::sharedDirector()->getCurrentComponentName(), "ui_hero");
    // The cards travel in a derived parameter block; the cast gives null if the screen was handed
    // another kind.
    auto* block = dynamic_cast<ScreenParamsPara*>(many->getComponentParam());
    ASSERT_NE(block, nullptr);
    const std::vector<ScreenParams::Card>& cards = block->getScreenParams().cards;
    // Each pair is card type and base id: 1 for heroes, 4 for materials, 3 for equipment.
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {
        {1, 1001}, {4, 3002}, {4, 9999}, {3, 3001}};
    // Stops the test on a different count, since the loop indexes expected by the size of cards.
    ASSERT_EQ(cards.size(), expected.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].type, expected[i].first) << i;
        EXPECT_EQ(cards[i].baseId, expected[i].second) << i;
    }
    // Experience has no card and is announced as a toast beside the screen.
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"经验 + 50"});
}

TEST_F(UIDataScreensTest, ExperienceAloneIsAToastWithoutTheScreen) {
    msg::reward_data reward;
    reward.set_exp(7);
    reward.set_gold(9);  // gold is not toasted here
    data.showRewardDataManyItem(&reward);
    EXPECT_EQ(screen("ui_manyitem"), nullptr);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"经验 + 7"});

    msg::reward_data heroOnly;
    addHero(heroOnly, 1002, 1);
    data.showRewardDataManyItem(&heroOnly);
    EXPECT_NE(screen("ui_manyitem"), nullptr);
    // No frame has run since the first call, so its toast is still up and accounts for the one
    // counted here.
    EXPECT_EQ(toastTexts().size(), 1u);  // no experience, no further toast
}

// --- the player data through the wiring ---

TEST_F(UIDataScreensTest, ThePlayerDataReachesThePromptAndTheRewardScreen) {
    // From here the calls go through the hook objects instead of the data member, so the test
    // fails if the wiring is not in place. The framework is installed first and removed last,
    // around the data manager's hooks.
    installScreenFramework();
    installUIDataManagerHooks();
    AlertHooks::get().showNeedAlter(2, 1234);
    UICompoment* prompt = screen("ui_needalter");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getComponentParam()->getIntParam(), 2);
    EXPECT_EQ(prompt->getComponentParam()->getUInt32Param(), 1234u);

    msg::reward_data reward;
    addHero(reward, 1001, 1);
    OverlayHooks::get().showRewardDataManyItem(reward);
    EXPECT_NE(screen("ui_manyitem"), nullptr);

    uninstallUIDataManagerHooks();
    // The prompt opened earlier must go first, or the lookup below would find it and say nothing
    // about the call made after the hooks were taken out.
    UIManager::sharedDirector()->remove("ui_needalter");
    AlertHooks::get().showNeedAlter(3, 1);  // only logs now
    EXPECT_EQ(screen("ui_needalter"), nullptr);
    uninstallScreenFramework();
}

}  // namespace
