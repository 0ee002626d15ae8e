// The star-up screen "ui_heroStar" and the star detail "ui_heroStarDetail" on the fixture
// world's star-up rows (tests/world/world.d/hero/starup.json): the Star Knight 6201 (family 6200,
// quality 3, money base 1000) whose material lists are, by star, 0 "6210_6210" (the Squire
// family named twice), 1 "6220" (Page), 2 "6230" (Ghost, owned by nobody), 3 "6210", 4 "6200"
// (its own family), 5 to 9 "6210"; Squire 6211 (step 1) and its valuable form Squire+1 6212
// (step 2). The bag of each case is set in the test; the player is logged in to the world's
// gateway, which answers the star-up 10188 with success. Expected counts and texts follow the
// screen's rules and the reminder markers ("R465 8"); the costs come from star_costs.py and
// the request's bytes from star_requests.py.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "hero/hero_rig.h"
#include "layouts/UI_herodetail.h"
#include "layouts/UI_herolist_star.h"
#include "manager/player/maincharacter.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/hero/herostarcomponent.h"
#include "screens/hero/herostardetailcomponent.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiprobe.h"

namespace herostartest {
namespace {

constexpr const char* kStar = "ui_heroStar";
constexpr const char* kDetail = "ui_heroStarDetail";
constexpr uint64_t kTarget = 100;
constexpr uint32_t kKnight = 6201;
constexpr uint32_t kSquire = 6211;
constexpr uint32_t kSeniorSquire = 6212;
constexpr uint32_t kPage = 6221;
constexpr uint32_t kGhost = 6231;

struct Card {
    uint64_t id;
    uint32_t baseId;
    uint32_t level = 1;
    uint32_t star = 0;
};

class HeroStarTest : public herotest::HeroWorldRig {
protected:
    void SetUp() override {
        HeroWorldRig::SetUp();
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        takeWorld();
        logInToWorld();
        // The world's bags arrive after the login; each case replaces them.
        MainCharacter* player = MainCharacter::getInstance();
        ASSERT_TRUE(runUntil([player] { return player->bagcards().size() >= 13; }));
        runFrames(30);
        hideMainMenu();
        for (const char* name : {"ui_soulup", "ui_hero"}) journalRow(name, name);
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kStar);
        UIManager::sharedDirector()->remove(kDetail);
        UIManager::sharedDirector()->remove("ui_choisebox");
        runFrames(10);
        HeroWorldRig::TearDown();
    }

    // The bag of the case: the Star Knight 100 at `star`, then the other cards; the line-up
    // holds the target and `lineUp`.
    static void fillBag(uint32_t star, const std::vector<Card>& others,
                        std::vector<uint64_t> lineUp = {}) {
        MainCharacter* player = MainCharacter::getInstance();
        player->bagcards().clear();
        std::vector<Card> cards = others;
        cards.push_back({kTarget, kKnight, 20, star});
        for (const Card& card : cards) {
            msg::heroinfo info;
            info.set_qwthisid(card.id);
            info.set_dwbaseid(card.baseId);
            info.set_level(card.level);
            info.set_star(card.star);
            player->add_card(info);
        }
        lineUp.insert(lineUp.begin(), kTarget);
        lineUp.resize(6, 0);
        player->set_battlecards(lineUp);
    }

    void open(uint64_t hero = kTarget) {
        auto* block = new UIComponentPara;
        block->setUInt64Param(hero);
        showScreen(kStar, 11, block, UIManager::kComponentLayer, true);
    }
    HeroStarComponent* star() { return screenOf<HeroStarComponent>(kStar); }

    static std::string slot(int i, const std::string& rest) {
        return std::string(kStar) + "/mc_material/mc_eathero_" + std::to_string(i) + "/" + rest;
    }
    bool slotShown(int i) {
        nak2000::NAK_UIContainer* box = star()->slot(i);
        return box && box->isVisible();
    }
    std::string label(const std::string& path) { return textAt(path); }
    // The count a slot shows: "white:" or "red:" and the text of the label that shows.
    std::string count(int i) {
        engine::Node* white = widget(slot(i, "txt_num"));
        engine::Node* red = widget(slot(i, "txt_num_red"));
        if (white && white->isVisible() && !label(slot(i, "txt_num")).empty())
            return "white:" + label(slot(i, "txt_num"));
        if (red && red->isVisible()) return "red:" + label(slot(i, "txt_num_red"));
        return "none";
    }

    std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (engine::Node* node :
             ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
            if (auto* toast = dynamic_cast<ScrollMessage*>(node)) texts.push_back(toast->getText());
        return texts;
    }
    void clearToasts() {
        ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
    }

    std::vector<std::string> starRequests() {
        return world->peers().recordsStartingWith("RECV gateway 10188 ");
    }
    // The frames that let a request reach the gateway and its answer come back.
    void pump(int frames = 120) {
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    static std::string requestHex(const std::string& record) {
        std::istringstream fields(record);
        std::string word, hex;
        for (int i = 0; i < 5 && fields >> word; ++i) hex = word;
        return hex;
    }
};

// The star-up's material cases, each as the bag, the star and what the slots show.
TEST_F(HeroStarTest, TheMaterialSearchFollowsTheFamilyRules) {
    struct Case {
        const char* what;
        uint32_t star;
        std::vector<Card> others;
        std::vector<uint64_t> lineUp;
        std::vector<uint64_t> chosen;  // the materials recorded, ascending
        std::vector<std::string> counts;
        std::vector<int> baseIds;
    };
    const std::vector<Case> cases = {
        {"a family named twice, three cards: the two of the lowest step, lowest id first",
         0,
         {{101, kSquire}, {102, kSeniorSquire}, {103, kSquire}},
         {},
         {101, 103},
         {"white:1/1", "white:1/1"},
         {int(kSquire), int(kSquire)}},
        {"the senior form when it stands alone outside the line-up",
         3,
         {{102, kSeniorSquire}, {103, kSquire}},
         {103},
         {102},
         {"white:1/1"},
         {int(kSeniorSquire)}},
        {"the family's only card stands in the line-up",
         1,
         {{104, kPage}},
         {104},
         {},
         {"red:0/1"},
         {int(kPage)}},
        {"a family nobody owns: its first form",
         2,
         {{101, kSquire}},
         {},
         {},
         {"red:0/1"},
         {int(kGhost)}},
        {"its own family: another card of it, never the hero itself",
         4,
         {{105, kKnight}},
         {},
         {105},
         {"white:1/1"},
         {int(kKnight)}},
        {"its own family with no other card: not found, the hero not consumed",
         4,
         {},
         {},
         {},
         {"red:0/1"},
         {int(kKnight)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillBag(c.star, c.others, c.lineUp);
        open();
        std::vector<uint64_t> chosen;
        for (const auto& [id, step] : star()->getMaterials()) chosen.push_back(id);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(star()->getMaterialsNeeded(), static_cast<int>(c.counts.size()));
        for (int i = 0; i < HeroStarComponent::kSlotCount; ++i) {
            SCOPED_TRACE(i);
            const bool used = i < static_cast<int>(c.counts.size());
            EXPECT_EQ(slotShown(i), used);
            if (!used) continue;
            EXPECT_EQ(count(i), c.counts[static_cast<size_t>(i)]);
            EXPECT_EQ(star()->slot(i)->getUIIntData(), c.baseIds[static_cast<size_t>(i)]);
        }
        UIManager::sharedDirector()->hide(kStar);
        runFrames(5);
    }
}

TEST_F(HeroStarTest, AShortMaterialAnswersReminder74AndSendsNothing) {
    fillBag(1, {{104, kPage}}, {104});
    open();
    clearToasts();
    ASSERT_TRUE(tap(std::string(kStar) + "/mc_ok"));
    pump(30);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R74:"});
    EXPECT_TRUE(starRequests().empty());
}

TEST_F(HeroStarTest, TheTextsOfTheNextStarAndTheTopStar) {
    const auto costs = naktest::pythonTableIn("screens/hero", "star_costs.py");
    ASSERT_EQ(costs.size(), 6u) << "star_costs.py did not run";
    for (const auto& row : costs) {
        const auto s = static_cast<uint32_t>(std::stoul(row[0]));
        const int q = std::stoi(row[1]);
        const int m = std::stoi(row[2]);
        SCOPED_TRACE(row[0] + " " + row[1] + " " + row[2]);
        EXPECT_EQ(HeroStarComponent::starUpCost(s, q, m), std::stoll(row[3]));
        EXPECT_EQ(HeroStarComponent::starUpGain(s, q), std::stoll(row[4]));
    }
    // Star 9 of the quality-3 Star Knight, money base 1000: the table's first case.
    fillBag(9, {{101, kSquire}});
    open();
    EXPECT_EQ(textAt(std::string(kStar) + "/txt_star"), "R465 10");
    EXPECT_EQ(textAt(std::string(kStar) + "/txt_info"), "R466 " + costs[0][4] + " " + costs[0][4]);
    EXPECT_EQ(textAt(std::string(kStar) + "/txt_gold2"), "R467 " + costs[0][3]);
    screenshot("hero_star_640x960.png");
    UIManager::sharedDirector()->hide(kStar);
    runFrames(5);

    // Star 10: the top.
    fillBag(10, {{101, kSquire}});
    open();
    EXPECT_EQ(textAt(std::string(kStar) + "/txt_star"), "R464:");
    EXPECT_EQ(textAt(std::string(kStar) + "/txt_info"), "");
    EXPECT_EQ(textAt(std::string(kStar) + "/txt_gold2"), "");
    EXPECT_EQ(star()->getMaterialsNeeded(), 0);
    for (int i = 0; i < HeroStarComponent::kSlotCount; ++i) EXPECT_FALSE(slotShown(i)) << i;
}

TEST_F(HeroStarTest, TheScreenAtBothHeights) {
    fillBag(0, {{101, kSquire}, {102, kSeniorSquire}, {103, kSquire}});
    open();
    screenshot("hero_star_slots_640x960.png");
    UIManager::sharedDirector()->remove(kStar);
    runFrames(5);
    useHeight(1136);
    open();
    EXPECT_EQ(count(0), "white:1/1");
    screenshot("hero_star_slots_640x1136.png");
}

// A material above level 30, or of a form whose step is above 1, is asked about in the
// confirm box's mode 30 with reminder 468; level 30 and step 1 go out at once.
TEST_F(HeroStarTest, AValuableMaterialIsAskedAbout) {
    struct Case {
        Card material;
        bool asks;
    };
    const std::vector<Case> cases = {
        {{101, kSquire, 31}, true},
        {{101, kSquire, 30}, false},
        {{102, kSeniorSquire, 1}, true},
    };
    UIManager* screens = UIManager::sharedDirector();
    size_t sent = starRequests().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material.level);
        fillBag(3, {c.material});
        open();
        ASSERT_TRUE(tap(std::string(kStar) + "/mc_ok"));
        runFrames(30);
        EXPECT_EQ(screens->isShow("ui_choisebox"), c.asks);
        if (c.asks) {
            UICompoment* box = screens->getUICompomentPtrByName("ui_choisebox");
            ASSERT_TRUE(box && box->getComponentParam());
            EXPECT_EQ(box->getComponentParam()->getIntParam(), 30);
            EXPECT_EQ(box->getComponentParam()->getStringParam(), "R468:");
            pump(30);
            EXPECT_EQ(starRequests().size(), sent) << "sent before the answer";
            ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
        }
        pump();
        ASSERT_EQ(starRequests().size(), sent + 1) << world->peers().recordText();
        sent = starRequests().size();
        screens->hide(kStar);
        runFrames(5);
    }
}

// One touch, one request: the request's bytes, then no second one until the gateway's
// success, which plays an effect on each material slot and, 0.5 s later, one on the hero.
TEST_F(HeroStarTest, OneRequestPerReplyAndTheSuccessEffects) {
    fillBag(0, {{101, kSquire}, {102, kSeniorSquire}, {103, kSquire}});
    open();
    const auto expected = naktest::pythonTableIn("screens/hero", "star_requests.py", "100 101 103");
    ASSERT_EQ(expected.size(), 1u) << "star_requests.py did not run";
    // Both touches before the next frame: the gateway's answer is read only by a frame, so
    // the second touch meets the screen still waiting however fast the answer comes back.
    ASSERT_TRUE(uiprobe::tapWidget(std::string(kStar) + "/mc_ok"));
    EXPECT_TRUE(star()->isAwaitingReply());
    ASSERT_TRUE(uiprobe::tapWidget(std::string(kStar) + "/mc_ok"));
    runFrames(1);
    ASSERT_TRUE(world->peers().waitForRecord("RECV gateway 10188 "));
    // The answer has come back once the screen waits no more.
    ASSERT_TRUE(runUntil([this] { return !star()->isAwaitingReply(); }, 2000));
    const std::vector<std::string> received = starRequests();
    ASSERT_EQ(received.size(), 1u);
    const std::string hex = requestHex(received[0]);
    ASSERT_EQ(hex.size(), 124u);
    // The time stamp (bytes 2 to 5) is the connection's own.
    EXPECT_EQ(hex.substr(0, 4) + hex.substr(12),
              expected[0][0].substr(0, 4) + expected[0][0].substr(12));

    auto effectsIn = [](engine::Node* node) {
        int effects = 0;
        for (engine::Node* child : node->getChildren())
            if (dynamic_cast<SoulLevelUp*>(child)) ++effects;
        return effects;
    };
    EXPECT_EQ(effectsIn(star()->slot(0)), 1);
    EXPECT_EQ(effectsIn(star()->slot(1)), 1);
    engine::Node* hero = star()->getLayout()->getMc_mainhero();
    EXPECT_EQ(effectsIn(hero), 0);
    runSeconds(0.45f);
    EXPECT_EQ(effectsIn(hero), 0);
    runSeconds(0.1f);
    EXPECT_EQ(effectsIn(hero), 1);
    // The reply redrew the screen: a new touch sends again.
    ASSERT_TRUE(tap(std::string(kStar) + "/mc_ok"));
    ASSERT_TRUE(runUntil(
        [this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return starRequests().size() == 2;
        },
        2000));
}

TEST_F(HeroStarTest, TheTabsAndTheBackButton) {
    fillBag(0, {{101, kSquire}});
    UIManager* screens = UIManager::sharedDirector();
    for (const auto& [tab, value] :
         std::vector<std::pair<std::string, uint32_t>>{{"mc_soulup", 1}, {"mc_develop", 2}}) {
        SCOPED_TRACE(tab);
        open();
        ASSERT_TRUE(tap(std::string(kStar) + "/" + tab));
        runFrames(30);
        EXPECT_FALSE(screens->isShow(kStar));
        ASSERT_TRUE(screens->isShow("ui_soulup"));
        UIComponentPara* block = screens->getUICompomentPtrByName("ui_soulup")->getComponentParam();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getUInt32Param(), value);
        EXPECT_EQ(block->getUInt64Param(), kTarget);
        screens->hide("ui_soulup");
        runFrames(5);
    }
    open();
    ASSERT_TRUE(tap(std::string(kStar) + "/btn_back"));
    runFrames(30);
    EXPECT_FALSE(screens->isShow(kStar));
    EXPECT_TRUE(screens->isShow("ui_hero"));
}

TEST_F(HeroStarTest, AMaterialSlotShowsItsHerosTips) {
    fillBag(2, {});
    open();
    ASSERT_TRUE(tap(std::string(kStar) + "/mc_material/mc_eathero_0"));
    runFrames(30);
    UIManager* screens = UIManager::sharedDirector();
    ASSERT_TRUE(screens->isShow("ui_itemtips"));
    UIComponentPara* block = screens->getUICompomentPtrByName("ui_itemtips")->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 1);
    EXPECT_EQ(block->getUInt64Param(), kGhost);
    screens->hide("ui_itemtips");
    runFrames(10);
}

// The Star Knight's card: two own skills (5, and 6201, which is counted but, at 1000 or
// above, not listed), one upgrade skill (6201, reached by the shown form), no union skill:
// 52 + 58 + 58 + 20, the upgrade part 58 + 42 + 10, then 20 + 20.
TEST_F(HeroStarTest, TheStarDetailOfAKind) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        if (height == 1136) useHeight(1136);
        auto* block = new UIComponentPara;
        block->setUInt32Param(kKnight);
        showScreen(kDetail, 100, block, UIManager::kComponentLayer, true);
        auto* detail = screenOf<HeroStarDetailComponent>(kDetail);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getCellContainerHeight(), 52 + 58 + 58 + 20 + 58 + 42 + 10 + 40);
        EXPECT_EQ(detail->getSkillList().getSkillContainer()->getContentSize().height,
                  static_cast<float>(detail->getCellContainerHeight()));
        EXPECT_EQ(textAt(std::string(kDetail) + "/txt_hero_name"), "Star Knight");
        EXPECT_EQ(textAt(std::string(kDetail) + "/txt_deteil"), "Rises with every star");
        EXPECT_EQ(textAt(std::string(kDetail) + "/mc_skill_name[0]/txt_name"), "Shield Bash");
        EXPECT_EQ(textAt(std::string(kDetail) + "/mc_skill_name[1]/txt_name"), "Starlight");
        EXPECT_EQ(widget(std::string(kDetail) + "/mc_skill_name[2]"), nullptr);
        UI_herodetail* layout = detail->getLayout();
        for (engine::Node* hidden : {static_cast<engine::Node*>(layout->getBtn_change()),
                                     static_cast<engine::Node*>(layout->getBtn_herolist()),
                                     static_cast<engine::Node*>(layout->getBtn_levelup()),
                                     static_cast<engine::Node*>(layout->getBtn_upgrate()),
                                     static_cast<engine::Node*>(layout->getBtn_soulup())})
            EXPECT_FALSE(hidden->isVisible());
        screenshot("hero_star_detail_640x" + std::to_string(height) + ".png");
        ASSERT_TRUE(tap(std::string(kDetail) + "/btn_close"));
        runFrames(30);
        EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDetail));
        EXPECT_EQ(detail->getBaseId(), 0u);
        UIManager::sharedDirector()->remove(kDetail);
        runFrames(5);
    }
}

}  // namespace
}  // namespace herostartest
