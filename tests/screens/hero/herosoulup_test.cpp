// The soul-up and develop screen on the fixture world's growth part (growth_rig.h): the top
// soul level's placeholders and refusal, a hero without a family card, the preview of the next
// soul level, the develop costs of develop levels 39, 40 and 80 against growth_costs.py, the
// develop cap, the requests' bytes as the gateway read them against the same script, one
// request per touch until the reply, the result effects after the reply's redraw, and a money
// change recolouring only the soul-up cost. Reminders read "R" + N (tests/world/world.json).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ccbext/animatenode.h"
#include "engine/animation/animationmanager.h"
#include "engine/text/labelbmfont.h"
#include "hero/growth_rig.h"
#include "layouts/UI_soulup.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/hero/herosoulupcomponent.h"
#include "ui/uicomponentpara.h"
#include "ui/uiprobe.h"

namespace soulupscreentest {
namespace {

using growthtest::kDusk;
using growthtest::kSable;
using growthtest::kSableForm;
using growthtest::rgb;
using growthtest::text;

constexpr const char* kScreen = "ui_soulup";

// growth_costs.py's lines by their first two words.
std::map<std::string, std::string> costs() {
    std::map<std::string, std::string> table;
    for (const auto& row : naktest::pythonTableIn("screens/hero", "growth_costs.py"))
        if (row.size() == 3) table[row[0] + " " + row[1]] = row[2];
    return table;
}

const std::vector<int> kWhite{255, 255, 255};
const std::vector<int> kRed{255, 0, 0};

class SoulupTest : public growthtest::GrowthRig {
protected:
    void open(uint64_t hero, uint32_t tab) {
        auto* block = new UIComponentPara;
        block->setUInt32Param(tab);
        block->setUInt64Param(hero);
        showScreen(kScreen, 0, block, UIManager::kComponentLayer, true);
        clearToasts();
    }
    HeroSoulupComponent* screen() { return screenOf<HeroSoulupComponent>(kScreen); }
    UI_soulup_mc_ui_soulup* soul() { return screen()->getLayout()->getMc_ui_soulup(); }
    UI_soulup_mc_ui_develop* develop() { return screen()->getLayout()->getMc_ui_develop(); }
    UI_soulup_mc_eathero_0* soulSlot() { return soul()->getMc_material()->getMc_eathero_0(); }
    UI_soulup_mc_eathero_0_2* developSlot() {
        return develop()->getMc_material()->getMc_eathero_0();
    }
    std::vector<std::string> press(const std::string& path) {
        clearToasts();
        EXPECT_TRUE(tap(std::string(kScreen) + "/" + path)) << path;
        runFrames(2);
        return toasts();
    }
    // The effect nodes over a panel, by the timeline their file holds.
    static std::vector<std::string> effects(engine::Node* panel) {
        std::vector<std::string> found;
        for (engine::Node* child : panel->getChildren()) {
            auto* node = dynamic_cast<AnimateNode*>(child);
            if (node == nullptr || node->getAniManager() == nullptr) continue;
            for (const char* name : {"chenggong", "baoji", "shenling"})
                if (node->getAniManager()->hasTimelineNamed(name)) found.push_back(name);
        }
        return found;
    }
};

TEST_F(SoulupTest, TheTopSoulLevelShowsPlaceholdersAndRefusesWithReminder70) {
    open(kDusk, HeroSoulupComponent::kSoulTab);
    EXPECT_TRUE(soul()->isVisible());
    EXPECT_FALSE(develop()->isVisible());
    UI_soulup_mc_info* info = soul()->getMc_info();
    EXPECT_EQ(text(info->getTxt_level()), "R459:");
    EXPECT_EQ(text(info->getTxt_attack()), "R418: ＋???");
    EXPECT_EQ(text(info->getTxt_defence()), "R419: ＋???");
    EXPECT_EQ(text(info->getTxt_maxsoul()), "R458: ＋???");
    EXPECT_EQ(text(info->getTxt_levellimit()), "R457: ???");
    EXPECT_TRUE(screen()->getLayout()->getMc_soulup()->getBtn_item()->isSelected());
    EXPECT_FALSE(screen()->getLayout()->getMc_develop()->getBtn_equip()->isSelected());
    EXPECT_EQ(press("mc_ui_soulup/mc_ok"), (std::vector<std::string>{"R70:"}));
    EXPECT_TRUE(received(10149).empty());
}

TEST_F(SoulupTest, WithoutAFamilyCardTheCountIsRedAndOkAnswersReminder72) {
    MainCharacter::getInstance()->get_card(kDusk).set_soullevel(0);
    open(kDusk, HeroSoulupComponent::kSoulTab);
    EXPECT_EQ(text(soulSlot()->getTxt_num_red()), "1/0");
    EXPECT_TRUE(soulSlot()->getTxt_num_red()->isVisible());
    EXPECT_FALSE(soulSlot()->getTxt_num()->isVisible());
    EXPECT_EQ(text(soulSlot()->getTxt_heroname()), "Dusk");
    EXPECT_EQ(press("mc_ui_soulup/mc_ok"), (std::vector<std::string>{"R72:"}));
    EXPECT_TRUE(received(10149).empty());
}

TEST_F(SoulupTest, TheGatesComeInTheirOrder) {
    MainCharacter* player = MainCharacter::getInstance();
    // The material shows the family's name before its "+"; level 1 is below the row's 10.
    open(kSableForm, HeroSoulupComponent::kSoulTab);
    EXPECT_EQ(text(soulSlot()->getTxt_heroname()), "Sable");
    EXPECT_EQ(press("mc_ui_soulup/mc_ok"), (std::vector<std::string>{"R71:"}));
    // Below the growth level: reminder 69 before anything else.
    player->getBaseInfo().level = 12;
    EXPECT_EQ(press("mc_ui_soulup/mc_ok"), (std::vector<std::string>{"R69:"}));
    player->getBaseInfo().level = growthtest::kPlayerLevel;
    // Too little money: the lack-of-money prompt, no toast.
    player->getBaseInfo().money = 2999;
    open(kSable, HeroSoulupComponent::kSoulTab);
    EXPECT_TRUE(press("mc_ui_soulup/mc_ok").empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_needalter"));
    // A soul level without any row (2 for quality 3): the tab stops after the money image and
    // OK does nothing.
    UIManager::sharedDirector()->hide("ui_needalter");
    player->get_card(kSable).set_soullevel(2);
    open(kSable, HeroSoulupComponent::kSoulTab);
    EXPECT_TRUE(press("mc_ui_soulup/mc_ok").empty());
    EXPECT_TRUE(received(10149).empty());
}

TEST_F(SoulupTest, SoulUpPreviewsTheNextLevelAndSendsOneRequestPerReply) {
    const auto expected = costs();
    ASSERT_FALSE(expected.empty()) << "growth_costs.py did not run";
    open(kSable, HeroSoulupComponent::kSoulTab);
    UI_soulup_mc_info* info = soul()->getMc_info();
    EXPECT_EQ(text(info->getTxt_level()), "R456:R460:");
    EXPECT_EQ(text(info->getTxt_levellimit()), "R457:10");
    EXPECT_EQ(text(info->getTxt_attack()), "R418: ＋50");
    EXPECT_EQ(text(info->getTxt_defence()), "R419: ＋30");
    EXPECT_EQ(text(info->getTxt_maxsoul()), "R458: ＋20");
    nak2000::NAK_Label* gold = soul()->getMc_material()->getMc_money()->getTxt_gold();
    EXPECT_EQ(text(gold), "3000");
    EXPECT_EQ(rgb(gold), kWhite);
    EXPECT_EQ(text(soulSlot()->getTxt_num()), "1/1");
    EXPECT_TRUE(soulSlot()->getTxt_num()->isVisible());
    EXPECT_FALSE(soulSlot()->getTxt_num_red()->isVisible());

    // Two touches before the reply (no frame between them, so the connection has not been
    // pumped): one request.
    ASSERT_TRUE(uiprobe::tapWidget("ui_soulup/mc_ui_soulup/mc_ok"));
    EXPECT_TRUE(screen()->isAwaitingReply());
    ASSERT_TRUE(uiprobe::tapWidget("ui_soulup/mc_ui_soulup/mc_ok"));
    ASSERT_TRUE(pumpUntil([this] { return !screen()->isAwaitingReply(); }))
        << world->peers().recordText();
    EXPECT_TRUE(sentOnce(10149, expected.at("request soulup")));
    EXPECT_EQ(effects(soul()->getMc_material()), (std::vector<std::string>{"shenling"}));
    // After the reply the next touch sends again.
    EXPECT_TRUE(press("mc_ui_soulup/mc_ok").empty());
    ASSERT_TRUE(pumpUntil([this] { return received(10149).size() == 2; }));
}

TEST_F(SoulupTest, DevelopCostsFollowTheDevelopLevel) {
    const auto expected = costs();
    ASSERT_FALSE(expected.empty()) << "growth_costs.py did not run";
    MainCharacter* player = MainCharacter::getInstance();
    // Enough soul stones for every level of the table, and the soul level whose cap is high.
    player->prop_bag()[853].info.set_num(50);
    player->get_card(kSable).set_soullevel(4);
    for (uint32_t dl : {39u, 40u, 80u}) {
        SCOPED_TRACE(dl);
        const std::string level = std::to_string(dl);
        EXPECT_EQ(std::to_string(HeroSoulupComponent::developStones(dl)),
                  expected.at("stones " + level));
        EXPECT_EQ(std::to_string(HeroSoulupComponent::developMoney(dl)),
                  expected.at("money " + level));
        player->get_card(kSable).set_developlevel(dl);
        open(kSable, HeroSoulupComponent::kDevelopTab);
        EXPECT_EQ(text(developSlot()->getTxt_num()), expected.at("stones " + level) + "/50");
        EXPECT_EQ(text(developSlot()->getTxt_num_red()), "");
        EXPECT_EQ(text(develop()->getMc_material()->getMc_money()->getTxt_gold()),
                  expected.at("money " + level));
        // The cap of soul level 4 is 120.
        EXPECT_EQ(text(develop()->getMc_info()->getTxt_maxsoul()),
                  "R455:" + std::to_string(120 - dl));
        EXPECT_EQ(text(develop()->getMc_info()->getTxt_attack()),
                  "R454:" + std::to_string(dl * 5) + ", R442:" + std::to_string(dl * 5));
    }
    for (uint32_t dl : {0u, 10u, 79u, 119u, 120u}) {
        const std::string level = std::to_string(dl);
        EXPECT_EQ(std::to_string(HeroSoulupComponent::developStones(dl)),
                  expected.at("stones " + level));
        EXPECT_EQ(std::to_string(HeroSoulupComponent::developMoney(dl)),
                  expected.at("money " + level));
    }
}

TEST_F(SoulupTest, DevelopAtTheCapAnswersReminder73) {
    open(kSable, HeroSoulupComponent::kDevelopTab);
    EXPECT_TRUE(develop()->isVisible());
    EXPECT_FALSE(soul()->isVisible());
    EXPECT_TRUE(screen()->getLayout()->getMc_develop()->getBtn_equip()->isSelected());
    // Develop level 40 at soul level 0, whose cap is 40: two stones of the five owned.
    EXPECT_EQ(text(developSlot()->getTxt_num()), "2/5");
    EXPECT_EQ(text(develop()->getMc_info()->getTxt_maxsoul()), "R455:0");
    EXPECT_EQ(text(develop()->getMc_info()->getTxt_soulstone()), "R453:5, R442:5");
    EXPECT_EQ(press("mc_ui_develop/mc_goldok"), (std::vector<std::string>{"R73:"}));
    // Stones short: needed before owned, in red; reminder 72.
    MainCharacter::getInstance()->get_card(kSable).set_developlevel(39);
    MainCharacter::getInstance()->prop_bag()[853].info.set_num(0);
    open(kSable, HeroSoulupComponent::kDevelopTab);
    EXPECT_EQ(text(developSlot()->getTxt_num_red()), "1/0");
    EXPECT_EQ(text(developSlot()->getTxt_num()), "");
    EXPECT_EQ(press("mc_ui_develop/mc_goldok"), (std::vector<std::string>{"R72:"}));
    // Below the growth level: reminder 55.
    MainCharacter::getInstance()->getBaseInfo().level = 12;
    EXPECT_EQ(press("mc_ui_develop/mc_goldok"), (std::vector<std::string>{"R55:"}));
    EXPECT_TRUE(received(10150).empty());
}

TEST_F(SoulupTest, DevelopSendsOneRequestAndPlaysItsEffect) {
    const auto expected = costs();
    ASSERT_FALSE(expected.empty()) << "growth_costs.py did not run";
    MainCharacter* player = MainCharacter::getInstance();
    player->get_card(kSable).set_developlevel(39);
    // 17246 is needed: 15000 opens the lack-of-money prompt.
    open(kSable, HeroSoulupComponent::kDevelopTab);
    EXPECT_TRUE(press("mc_ui_develop/mc_goldok").empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_needalter"));
    UIManager::sharedDirector()->hide("ui_needalter");
    runSeconds(0.5f);
    player->getBaseInfo().money = 17246;
    ASSERT_TRUE(uiprobe::tapWidget("ui_soulup/mc_ui_develop/mc_goldok"));
    EXPECT_TRUE(screen()->isAwaitingReply());
    ASSERT_TRUE(uiprobe::tapWidget("ui_soulup/mc_ui_develop/mc_goldok"));
    ASSERT_TRUE(pumpUntil([this] { return !screen()->isAwaitingReply(); }))
        << world->peers().recordText();
    EXPECT_TRUE(sentOnce(10150, expected.at("request develop")));
    EXPECT_EQ(effects(develop()->getMc_material()), (std::vector<std::string>{"chenggong"}));
    EXPECT_TRUE(effects(soul()->getMc_material()).empty());
}

TEST_F(SoulupTest, ACriticalReplyPlaysItsEffectAfterTheRedraw) {
    open(kSable, HeroSoulupComponent::kDevelopTab);
    EXPECT_EQ(text(develop()->getMc_info()->getTxt_attack()), "R454:200, R442:200");
    // The server's card command has raised the develop level; then the critical result.
    MainCharacter::getInstance()->get_card(kSable).set_developlevel(41);
    MainCharacter::getInstance()->get_card(kSable).set_soullevel(1);
    deliver({0xa7, 0x27, 0, 0, 0, 0, 3});
    EXPECT_EQ(text(develop()->getMc_info()->getTxt_attack()), "R454:205, R442:205");
    EXPECT_EQ(text(develop()->getMc_info()->getTxt_maxsoul()), "R455:19");
    EXPECT_EQ(effects(develop()->getMc_material()), (std::vector<std::string>{"baoji"}));
    // An unknown result plays nothing.
    deliver({0xa7, 0x27, 0, 0, 0, 0, 9});
    EXPECT_EQ(effects(develop()->getMc_material()).size(), 1u);
    // The effect leaves with its timeline.
    runSeconds(1);
    EXPECT_TRUE(effects(develop()->getMc_material()).empty());
}

TEST_F(SoulupTest, AMoneyChangeRecoloursOnlyTheSoulUpCost) {
    MainCharacter* player = MainCharacter::getInstance();
    player->getBaseInfo().money = 100;
    open(kSable, HeroSoulupComponent::kSoulTab);
    nak2000::NAK_Label* soulGold = soul()->getMc_material()->getMc_money()->getTxt_gold();
    nak2000::NAK_Label* developGold = develop()->getMc_material()->getMc_money()->getTxt_gold();
    EXPECT_EQ(rgb(soulGold), kRed);
    developGold->setString("layout");
    developGold->setColor(engine::Color3B(1, 2, 3));
    // The money command 10045 (money 5000, gain 0) through the property handler.
    deliver({0x3d, 0x27, 0, 0, 0, 0, 0x88, 0x13, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(player->getBaseInfo().money, 5000u);
    EXPECT_EQ(text(soulGold), "3000");
    EXPECT_EQ(rgb(soulGold), kWhite);
    EXPECT_EQ(text(developGold), "layout");
    EXPECT_EQ(rgb(developGold), (std::vector<int>{1, 2, 3}));
}

TEST_F(SoulupTest, TheTabsAndTheWayOut) {
    journalRow("ui_heroStar", "star");
    open(kSable, HeroSoulupComponent::kSoulTab);
    EXPECT_TRUE(press("mc_develop").empty());
    EXPECT_EQ(screen()->getTab(), HeroSoulupComponent::kDevelopTab);
    EXPECT_TRUE(develop()->isVisible());
    EXPECT_TRUE(press("mc_soulup").empty());
    EXPECT_EQ(screen()->getTab(), HeroSoulupComponent::kSoulTab);
    EXPECT_TRUE(press("mc_herostar").empty());
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kScreen));
    UICompoment* star = UIManager::sharedDirector()->getUICompomentPtrByName("ui_heroStar");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getZOrder(), 11);
    ASSERT_NE(star->getComponentParam(), nullptr);
    EXPECT_EQ(star->getComponentParam()->getUInt64Param(), kSable);
}

TEST_F(SoulupTest, Screenshots) {
    for (int h : {960, 1136}) {
        SCOPED_TRACE(h);
        useHeight(h);
        UIManager::sharedDirector()->remove(kScreen);
        runFrames(10);
        open(kSable, HeroSoulupComponent::kSoulTab);
        screenshot("hero_soulup_" + std::to_string(h) + ".png");
        open(kSable, HeroSoulupComponent::kDevelopTab);
        screenshot("hero_develop_" + std::to_string(h) + ".png");
    }
}

}  // namespace
}  // namespace soulupscreentest
