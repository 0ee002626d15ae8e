// The new-card reveal "ui_newitem" on the fixture world's rows (tests/world/world.d/
// shopreply.json: the hero 23101 "Paladin", attack 300 and defence 200 at every level; the
// equipment 23001 "Spear" whose attack alone rises from level 91 (100) to 92 (200) and 23002
// "Buckler" whose defence alone rises (50 to 80); tests/world/world.json: 1101 "Archer", 2003
// "Helm"). Blocks come in both forms a sender gives: the random-card reply's (the connection's
// ScreenParamsPara: mode, tips number, int, {type, base id}) and the card-gain reply's
// showCardComponentPara through ReplyScreenHooks::showCardDisplay. Expected texts follow the
// reminder markers' rule: reminder 245 with n is "R245 n", 522 "R522:", 523 "R523:".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ccbext/animateactionmanager.h"
#include "ccbext/buyfrontnode.h"
#include "engine/audio/recordingsoundbackend.h"
#include "engine/io/userdefault.h"
#include "handler/replyscreenhooks.h"
#include "handler/showcardpara.h"
#include "layouts/UI_newitem.h"
#include "manager/player/maincharacter.h"
#include "net/screenparams.h"
#include "screens/rewards/newitemcomponent.h"
#include "support/world.h"
#include "ui/screenparamspara.h"
#include "ui/uimanager.h"

namespace newitemtest {
namespace {

constexpr const char* kReveal = "ui_newitem";

// The random-card reply's block: mode 2 (with a banner) or 3, the guarantee int, the cards.
UIComponentPara* replyBlock(int mode, std::vector<ScreenParams::Card> cards, int guarantee = 0,
                            int tips = 0) {
    ScreenParams params;
    params.mode = mode;
    params.intParam = guarantee;
    params.displayNumber = tips;
    params.cards = std::move(cards);
    return ScreenParamsPara::create(params);
}

std::shared_ptr<showCardComponentPara> upgradeBlock(std::vector<showCardInfo> cards) {
    auto para = std::make_shared<showCardComponentPara>();
    para->showType = 1;
    para->cards = std::move(cards);
    return para;
}

class NewItemTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        // The reveals' effect nodes come from the effects' library; the sounds play when on.
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
        engine::UserDefault::getInstance()->setBool("sound_off_on", true);
        MainCharacter::getInstance()->summonCount = 0;
        engine::RecordingSoundBackend::clearJournal();
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kReveal);
        MainCharacter::getInstance()->summonCount = 0;
        WorldRig::TearDown();
    }

    // Shown as the reply shows it, the clock not yet run: the reveal's timings start here.
    void open(UIComponentPara* block) {
        UIManager::sharedDirector()->show(kReveal, 100, block, false);
        runFrames(1);
    }
    NewItemComponent* reveal() { return screenOf<NewItemComponent>(kReveal); }
    bool shown(const std::string& path) {
        engine::Node* node = widget(std::string(kReveal) + "/" + path);
        return node != nullptr && node->isVisible();
    }
    // The effects of sound 20 played since the journal was cleared.
    static int levelSounds() {
        int count = 0;
        for (const auto& entry : engine::RecordingSoundBackend::journal())
            if (entry.kind == engine::RecordingSoundBackend::Kind::PlayEffect &&
                entry.path.find("sound/card_level.mp3") != std::string::npos)
                ++count;
        return count;
    }
    // Waits, frame by frame, until the reveal may be closed.
    bool waitClosable() {
        for (int frame = 0; frame < 600 && !reveal()->isClosable(); ++frame) runFrames(1);
        return reveal()->isClosable();
    }
};

TEST_F(NewItemTest, ASummonedItemCardShowsItsBannerAndClosesOnceTheIconHasGrown) {
    open(replyBlock(2, {{3, 23001}}));
    ASSERT_NE(reveal(), nullptr);
    EXPECT_TRUE(reveal()->getBuyBackground() && reveal()->getBuyBackground()->isVisible());
    // The card waits for the flip: 1.0 s, then the icon grows in 0.3 s.
    runSeconds(0.9f);
    EXPECT_FALSE(shown("mc_hero"));
    // A touch before the reveal has ended does nothing.
    EXPECT_TRUE(tap("ui_newitem/mc_touch"));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kReveal));
    runSeconds(0.2f);
    EXPECT_TRUE(shown("mc_hero"));
    EXPECT_FALSE(reveal()->isClosable());
    ASSERT_TRUE(waitClosable());
    EXPECT_TRUE(shown("mc_getequipment"));
    EXPECT_FALSE(shown("mc_getsuccess"));
    EXPECT_FALSE(shown("txt_shopinfo"));
    EXPECT_EQ(textAt("ui_newitem/mc_hero/txt_name"), "Spear");
    screenshot("newitem_640x960.png");
    EXPECT_TRUE(tap("ui_newitem/mc_touch"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kReveal));
}

TEST_F(NewItemTest, ASummonedHeroCardShowsTheGainBanner) {
    open(replyBlock(2, {{1, 23101}}));
    ASSERT_TRUE(waitClosable());
    EXPECT_TRUE(shown("mc_getsuccess"));
    EXPECT_FALSE(shown("mc_getequipment"));
    EXPECT_EQ(textAt("ui_newitem/mc_hero/txt_name"), "Paladin");
    EXPECT_EQ(levelSounds(), 0);
}

TEST_F(NewItemTest, TheFlipRevealsTheCardOnceWhicheverComesFirst) {
    open(replyBlock(3, {{1, 23101}, {3, 23001}}));
    BuyFrontNode* front = nullptr;
    for (engine::Node* child : reveal()->getLayout()->getChildren())
        if (auto* node = dynamic_cast<BuyFrontNode*>(child)) front = node;
    ASSERT_NE(front, nullptr) << "the flip ccb/fanpai_chufa.ccbi is not on the screen";
    EXPECT_EQ(front->getRevealDelegate(), reveal());
    // The flip's "playend" before the screen's 1.0 s: the first card shows at once.
    front->playEnd(front);
    EXPECT_TRUE(shown("mc_hero"));
    EXPECT_EQ(reveal()->cardsLeft(), 1u);
    front->playEnd(front);
    runSeconds(1.2f);
    // The timer found the card revealed: the second card still waits for its touch.
    EXPECT_EQ(reveal()->cardsLeft(), 1u);
    EXPECT_EQ(textAt("ui_newitem/mc_hero/txt_name"), "Paladin");
}

TEST_F(NewItemTest, TheGuaranteeLineCountsTheGoldSummonsMade) {
    const struct {
        uint32_t made;
        const char* line;
    } cases[] = {{0, "R245 4"},  {2, "R245 4"}, {3, "R522:"},    {4, "R245 10"},
                 {12, "R245 2"}, {13, "R522:"}, {14, "R245 10"}, {23, "R522:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        EXPECT_EQ(NewItemComponent::guaranteeText(c.made), c.line);
    }
    // On the screen: a banner reveal whose block asks for the line.
    MainCharacter::getInstance()->summonCount = 12;
    open(replyBlock(2, {{1, 23101}}, 1));
    ASSERT_TRUE(waitClosable());
    EXPECT_EQ(textAt("ui_newitem/txt_shopinfo"), "R245 2");
}

TEST_F(NewItemTest, WithoutTheGuaranteeFlagOrWithoutTheBannerThereIsNoLine) {
    open(replyBlock(2, {{1, 23101}}, 0));
    ASSERT_TRUE(waitClosable());
    EXPECT_FALSE(shown("txt_shopinfo"));
    UIManager::sharedDirector()->hide(kReveal);
    open(replyBlock(3, {{1, 23101}}, 1));
    ASSERT_TRUE(waitClosable());
    EXPECT_FALSE(shown("txt_shopinfo"));
    EXPECT_FALSE(shown("mc_getsuccess"));
}

TEST_F(NewItemTest, TheTipsModeChoosesTheTipsPanel) {
    const struct {
        int mode;
        bool blue, purple;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        open(replyBlock(2, {{1, 23101}}, 0, c.mode));
        EXPECT_EQ(shown("mc_tips_blue"), c.blue);
        EXPECT_EQ(shown("mc_tips_purple"), c.purple);
        UIManager::sharedDirector()->hide(kReveal);
    }
}

// The upgrade panel's rows as the dump shows them: name, before, after.
std::vector<std::string> panelRow(const std::string& row, const std::string& name,
                                  const std::string& before, const std::string& after) {
    const std::string at = "ui_newitem/mc_info/" + row + "/";
    return {at + "txt_name\t" + name, at + "txt_number0\t" + before, at + "txt_number1\t" + after};
}

void expectRows(const std::string& dump, const std::vector<std::string>& lines, bool present) {
    for (const std::string& line : lines)
        EXPECT_EQ(dump.find(line + "\n") != std::string::npos, present) << line;
}

TEST_F(NewItemTest, AnUpgradedItemListsTheLevelAndOnlyTheValuesThatRose) {
    // Shown as the card-gain reply shows it, through the installed reply calls.
    ReplyScreenHooks::get().showCardDisplay(upgradeBlock({{3, 0, 23001, 91, 92}}), 100, false);
    runFrames(1);
    ASSERT_NE(reveal(), nullptr);
    EXPECT_TRUE(reveal()->getUpgradeBackground() && reveal()->getUpgradeBackground()->isVisible());
    // The icon grows at once; the panel's rows then fly in, and only then may it close.
    runSeconds(0.35f);
    EXPECT_TRUE(shown("mc_success"));
    EXPECT_FALSE(reveal()->isClosable());
    ASSERT_TRUE(waitClosable());
    const std::string all = dump(kReveal);
    expectRows(all, panelRow("txt_info_0", "R523:", "91", "92"), true);
    expectRows(all, panelRow("txt_info_1", "R418:", "100", "200"), true);
    EXPECT_FALSE(shown("mc_info/txt_info_2"));
    EXPECT_FALSE(shown("mc_info/txt_info_3"));
    EXPECT_EQ(levelSounds(), 1);
    screenshot("newitem_upgrade_640x960.png");

    UIManager::sharedDirector()->hide(kReveal);
    ReplyScreenHooks::get().showCardDisplay(upgradeBlock({{3, 0, 23002, 91, 92}}), 100, false);
    runFrames(1);
    ASSERT_TRUE(waitClosable());
    expectRows(dump(kReveal), panelRow("txt_info_2", "R419:", "50", "80"), true);
    EXPECT_FALSE(shown("mc_info/txt_info_1"));
}

TEST_F(NewItemTest, AnUpgradedHeroListsTheLevelAndBothValuesWhateverTheyAre) {
    ReplyScreenHooks::get().showCardDisplay(upgradeBlock({{1, 0, 23101, 4, 5}}), 100, false);
    runFrames(1);
    ASSERT_TRUE(waitClosable());
    const std::string all = dump(kReveal);
    expectRows(all, panelRow("txt_info_0", "R523:", "4", "5"), true);
    expectRows(all, panelRow("txt_info_1", "R418:", "300", "300"), true);
    expectRows(all, panelRow("txt_info_2", "R419:", "200", "200"), true);
    // Not the player's card: drawn at its after level.
    EXPECT_EQ(textAt("ui_newitem/mc_hero/txt_level"), "5");
    EXPECT_EQ(levelSounds(), 1);
}

TEST_F(NewItemTest, AnUpgradeWithoutLevelsPlaysNoSoundAndStillEndsClosable) {
    ReplyScreenHooks::get().showCardDisplay(upgradeBlock({{1, 0, 23101, 0, 0}}), 100, false);
    runFrames(1);
    ASSERT_TRUE(waitClosable());
    EXPECT_FALSE(shown("mc_info"));
    EXPECT_EQ(levelSounds(), 0);
    EXPECT_TRUE(tap("ui_newitem/mc_touch"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kReveal));
}

TEST_F(NewItemTest, AListOfThreeCardsIsRevealedOneAfterAnother) {
    open(replyBlock(3, {{1, 23101}, {3, 23001}, {1, 1101}}));
    const char* names[] = {"Paladin", "Spear", "Archer"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(waitClosable());
        EXPECT_EQ(textAt("ui_newitem/mc_hero/txt_name"), names[i]);
        EXPECT_EQ(reveal()->cardsLeft(), static_cast<size_t>(2 - i));
        EXPECT_TRUE(tap("ui_newitem/mc_touch"));
        if (i < 2) {
            EXPECT_TRUE(UIManager::sharedDirector()->isShow(kReveal));
            EXPECT_FALSE(reveal()->isClosable());
        }
    }
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kReveal));
}

TEST_F(NewItemTest, AHiddenRevealTakesTheNextShowingsCards) {
    open(replyBlock(3, {{1, 23101}, {3, 23001}}));
    ASSERT_TRUE(waitClosable());
    // Hidden with a card still waiting: the list and the taken mark are forgotten.
    UIManager::sharedDirector()->hide(kReveal);
    EXPECT_FALSE(reveal()->isTaken());
    EXPECT_EQ(reveal()->cardsLeft(), 0u);
    open(replyBlock(2, {{3, 2003}}));
    ASSERT_TRUE(waitClosable());
    EXPECT_EQ(textAt("ui_newitem/mc_hero/txt_name"), "Helm");
    EXPECT_TRUE(shown("mc_getequipment"));
}

TEST_F(NewItemTest, DrawnAtTheOtherHeight) {
    useHeight(1136);
    open(replyBlock(2, {{1, 23101}}, 1));
    ASSERT_TRUE(waitClosable());
    EXPECT_EQ(textAt("ui_newitem/txt_shopinfo"), "R245 4");
    screenshot("newitem_640x1136.png");
}

}  // namespace
}  // namespace newitemtest
