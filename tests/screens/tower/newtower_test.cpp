// The new tower (tower_rig.h): "ui_newTower" with its figures, the difficulties' locks by
// `curstep` and the player's level (49 and 50 for hard, 69 for hell), a run in hard greying the
// others, the reset at VIP 7 and 8, the entry into the map; "ui_newTowerSection" with the marks
// and the arrow for s = 1, c = 4 and s = 3, c = 4, s = 2 leaving them, the one point that
// enters, a touch that scrolled the map, an odd level list, the bonus panel and the saved map
// position; "ui_towerStatuBonus" with the offers of codes 23, 41 and 13, too few stars
// (reminder 131) and the third offer bought.
#include <string>

#include "config/tablerows.h"
#include "engine/text/labelbmfont.h"
#include "handler/msgsender.h"
#include "layouts/UI_newtower.h"
#include "layouts/UI_newtowersecond.h"
#include "layouts/UI_towermap.h"
#include "layouts/UI_towerstatebonus.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/widgets/nak_image.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "screens/tower/newtowercomponent.h"
#include "screens/tower/newtowersectioncomponent.h"
#include "screens/tower/towerstatebonuscomponent.h"
#include "tower_rig.h"
#include "ui/uicomponentpara.h"

namespace towertest {
namespace {

constexpr const char* kNewTower = "ui_newTower";
constexpr const char* kMap = "ui_newTowerSection";
constexpr const char* kBonus = "ui_towerStatuBonus";

std::string imageText(nak2000::NAK_ImageLabel* label) {
    return label && label->getLabel() ? label->getLabel()->getString() : std::string();
}

class NewTowerTest : public TowerRig {
protected:
    void TearDown() override {
        MainCharacter::getInstance()->set_charge_info(msg::vip_get_step());
        TowerRig::TearDown();
    }
    void open(const char* name, int height = 960) {
        UIManager::sharedDirector()->remove(name);
        runFrames(10);
        useHeight(height);
        showScreen(name, 0);
    }
    NewTowerComponent* tower() { return screenOf<NewTowerComponent>(kNewTower); }
    NewTowerSectionComponent* map() { return screenOf<NewTowerSectionComponent>(kMap); }
    TowerStateBonusComponent* bonus() { return screenOf<TowerStateBonusComponent>(kBonus); }
    static void setVip(uint64_t chargeInYuan) {
        msg::vip_get_step record;
        record.set_charge_num(chargeInYuan);
        MainCharacter::getInstance()->set_charge_info(record);
    }
    // A grey (4) or plain (0) panel, read from its picture.
    template <class Panel>
    static int effectOf(Panel* panel) {
        return panel->getBtn_accept()->getBtn_accept_defaultName_0()->getShaderEffect();
    }
    UI_towermap_mc_stage0* stage(int i) {
        return dynamic_cast<UI_towermap_mc_stage0*>(map()->stageAt(i));
    }
    UI_towermap_mc_bonus0* bonusPoint(int i) {
        return dynamic_cast<UI_towermap_mc_bonus0*>(map()->bonusAt(i));
    }
    int stageEffect(int i) {
        return stage(i)->getMc_stagepoint()->getMc_stagepoint_defaultName_0()->getShaderEffect();
    }
    // Per bonus: "t" taken, "w" still to take.
    std::string bonusMarks() {
        std::string marks;
        for (int i = 0; i < map()->getStepCount(); ++i)
            marks += bonusPoint(i)->getMc_bonuspoint2()->isVisible() ? "t" : "w";
        return marks;
    }
    std::string stageMarks() {
        std::string marks;
        for (int i = 0; i < map()->getStepCount(); ++i) marks += stageEffect(i) == 4 ? "g" : "p";
        return marks;
    }
    // A touch on a point: began, then ended, the map moved by `drag` between them.
    void touchPoint(nak2000::NAK_UISprite* point, float drag = 0) {
        map()->onTouchBeginCompoment(point, nullptr, nullptr);
        if (drag != 0) {
            const engine::Point at = map()->getScrollView()->getContentOffset();
            map()->getScrollView()->setContentOffset(engine::Point(at.x + drag, at.y));
        }
        map()->onTouchEndCompoment(point, nullptr, nullptr);
    }
    void touchEveryPoint() {
        for (int i = 0; i < map()->getStepCount(); ++i) {
            touchPoint(stage(i)->getMc_stagepoint());
            touchPoint(bonusPoint(i)->getMc_bonuspoint());
        }
    }
};

TEST_F(NewTowerTest, TheDifficultiesOpenByTheStepsAndTheLevel) {
    struct Case {
        uint32_t level;
        int steps;
        bool hard;
        const char* hardText;
        bool hell;
        const char* hellText;
    };
    const Case cases[] = {
        {49, 0, false, "R270:", false, "R272:"}, {49, 1, false, "R271:", false, "R272:"},
        {50, 1, true, "R269:", false, "R272:"},  {69, 2, true, "R269:", false, "R273:"},
        {70, 2, true, "R269:", true, "R269:"},
    };
    for (const Case& c : cases) {
        setPlayer(c.level);
        setRecord("resetnum: 1 dayrank: 12 curstep: " + std::to_string(c.steps));
        open(kNewTower);
        ASSERT_NE(tower(), nullptr);
        UI_newtower* layout = tower()->getLayout();
        const std::string at = std::to_string(c.level) + "/" + std::to_string(c.steps);
        EXPECT_TRUE(layout->getMc_normal()->isVisible()) << at;
        EXPECT_EQ(layout->getMc_accept()->getTxt_info_0()->getString(), "R269:") << at;
        EXPECT_EQ(layout->getMc_hard()->isVisible(), c.hard) << at;
        EXPECT_EQ(layout->getMc_accept_hard()->getMc_lock()->isVisible(), !c.hard) << at;
        EXPECT_EQ(layout->getMc_accept_hard()->getTxt_info_0()->getString(), c.hardText) << at;
        EXPECT_EQ(effectOf(layout->getMc_accept_hard()), c.hard ? 0 : 4) << at;
        EXPECT_EQ(layout->getMc_hell()->isVisible(), c.hell) << at;
        EXPECT_EQ(layout->getMc_accept_hell()->getTxt_info_0()->getString(), c.hellText) << at;
        EXPECT_EQ(effectOf(layout->getMc_accept_hell()), c.hell ? 0 : 4) << at;
        EXPECT_EQ(layout->getTxt_rank()->getString(), "R268 12");
        // No VIP row gives resets here: 0 − 1.
        EXPECT_EQ(layout->getTxt_refresh()->getString(), "R266 -1");
    }
}

TEST_F(NewTowerTest, ARunInHardShowsOnlyItsEntryAndGreysTheOthers) {
    setPlayer(70);
    setRecord("curstep: 2 cursection: 112 status: 1 curlevel: 2");
    open(kNewTower);
    UI_newtower* layout = tower()->getLayout();
    EXPECT_FALSE(layout->getMc_normal()->isVisible());
    EXPECT_TRUE(layout->getMc_hard()->isVisible());
    EXPECT_FALSE(layout->getMc_hell()->isVisible());
    EXPECT_EQ(effectOf(layout->getMc_accept()), 4);
    EXPECT_EQ(effectOf(layout->getMc_accept_hard()), 0);
    EXPECT_EQ(effectOf(layout->getMc_accept_hell()), 4);
    EXPECT_EQ(layout->getMc_accept()->getTxt_info_0()->getString(), "R274:");
    EXPECT_EQ(layout->getMc_accept_hard()->getTxt_info_0()->getString(), "R269:");
    EXPECT_EQ(layout->getMc_accept_hell()->getTxt_info_0()->getString(), "R274:");
    // The texts stay plain on a grey panel.
    EXPECT_EQ(layout->getMc_accept()->getTxt_info_0()->getShaderEffect(), 0);
    // Hell closed keeps its own lock text.
    setPlayer(60);
    tower()->update();
    EXPECT_EQ(layout->getMc_accept_hell()->getTxt_info_0()->getString(), "R273:");
    // A section that is none of the three counts them all: the run is hell's.
    EXPECT_EQ(NewTowerComponent::runPosition(999), 3);
    EXPECT_EQ(NewTowerComponent::runPosition(0), 0);
    EXPECT_EQ(NewTowerComponent::runPosition(111), 1);
}

TEST_F(NewTowerTest, TheResetAsksForVip8AndResetsFromThere) {
    open(kNewTower);
    // VIP 7 (2000 yuan): the confirm box in mode 40, nothing sent.
    setVip(2000);
    tower()->onTouchEndCompoment(tower()->getLayout()->getMc_refresh(), nullptr, nullptr);
    runFrames(2);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    EXPECT_EQ(UIManager::sharedDirector()
                  ->getUICompomentPtrByName("ui_choisebox")
                  ->getComponentParam()
                  ->getIntParam(),
              40);
    EXPECT_TRUE(takeRequests().empty());
    UIManager::sharedDirector()->remove("ui_choisebox");
    runFrames(10);
    // VIP 8 (5000 yuan): the reset at once.
    setVip(5000);
    tower()->onTouchEndCompoment(tower()->getLayout()->getMc_refresh(), nullptr, nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("reset")});
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_choisebox"));
    tower()->onTouchEndCompoment(tower()->getLayout()->getMc_rank(), nullptr, nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("new_rank")});
}

TEST_F(NewTowerTest, ADifficultyEnteredShowsTheMapAndWithABonusWaitingTheChoice) {
    setRecord("status: 1 curlevel: 0");
    open(kNewTower);
    tower()->onTouchEndCompoment(tower()->getLayout()->getMc_normal(), nullptr, nullptr);
    runFrames(10);
    EXPECT_EQ(FubenManager::getInstance()->newTowerDifficulty, 1);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kMap));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kBonus));
    // Hidden, the screen is removed: the next showing builds it afresh.
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kNewTower), nullptr);

    UIManager::sharedDirector()->remove(kMap);
    setRecord("status: 2 curlevel: 1 select { randfir: 23 randsec: 41 randthi: 13 }");
    open(kNewTower);
    tower()->onTouchEndCompoment(tower()->getLayout()->getMc_hell(), nullptr, nullptr);
    runFrames(10);
    EXPECT_EQ(FubenManager::getInstance()->newTowerDifficulty, 3);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kMap));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kBonus));
}

TEST_F(NewTowerTest, AStageWaitingAtStep4) {
    FubenManager::getInstance()->newTowerDifficulty = 1;
    setRecord("status: 1 curlevel: 4");
    open(kMap);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->getSectionId(), 111);
    EXPECT_EQ(map()->getStepCount(), 6);
    EXPECT_EQ(map()->getLayout()->getTxt_name()->getString(), "Normal Climb");
    EXPECT_EQ(stageMarks(), "pppppg");
    EXPECT_EQ(bonusMarks(), "ttttww");
    ASSERT_NE(map()->getArrow(), nullptr);
    EXPECT_EQ(map()->getArrow()->getParent(), map()->getTowerMap());
    EXPECT_EQ(map()->getArrow()->getTag(), 100);
    // The arrow's own named point stands on the stage's gravity point, in the map's space.
    const engine::Point gravity = stage(4)->getMc_gravityPoint()->getPosition();
    const engine::Point own = map()->getArrow()->getPointByName("mc_gravityPoint");
    EXPECT_EQ(map()->getArrow()->getPosition(),
              engine::Point(gravity.x - own.x + stage(4)->getPositionX(),
                            gravity.y - own.y + stage(4)->getPositionY()));
    touchEveryPoint();
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("enter_stage4")});
}

TEST_F(NewTowerTest, ABonusWaitingAtStep4) {
    FubenManager::getInstance()->newTowerDifficulty = 1;
    setRecord("status: 3 curlevel: 4");
    open(kMap);
    EXPECT_EQ(stageMarks(), "ppppgg");
    EXPECT_EQ(bonusMarks(), "tttwww");
    ASSERT_NE(map()->getArrow(), nullptr);
    const engine::Point gravity = bonusPoint(3)->getMc_gravityPoint()->getPosition();
    const engine::Point own = map()->getArrow()->getPointByName("mc_gravityPoint");
    EXPECT_EQ(map()->getArrow()->getPosition(),
              engine::Point(gravity.x - own.x + bonusPoint(3)->getPositionX(),
                            gravity.y - own.y + bonusPoint(3)->getPositionY()));
    touchEveryPoint();
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("enter_bonus3")});
}

TEST_F(NewTowerTest, ABonusChoiceWaitingChangesNoMark) {
    FubenManager::getInstance()->newTowerDifficulty = 1;
    setRecord("status: 2 curlevel: 4");
    open(kMap);
    // The sample layout's own faces: every stage plain, every bonus still both shown.
    EXPECT_EQ(stageMarks(), "pppppp");
    EXPECT_EQ(map()->getArrow(), nullptr);
    touchEveryPoint();
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(NewTowerTest, ATouchThatScrolledTheMapEntersNothing) {
    FubenManager::getInstance()->newTowerDifficulty = 1;
    setRecord("status: 1 curlevel: 4");
    open(kMap);
    touchPoint(stage(4)->getMc_stagepoint(), -30);
    EXPECT_TRUE(takeRequests().empty());
    // The touch's beginning kept the map's position, which the next showing restores.
    const engine::Point kept = map()->getScrollView()->getContentOffset();
    touchPoint(stage(0)->getMc_stagepoint());
    EXPECT_EQ(FubenManager::getInstance()->towerMapX, kept.x);
    UIManager::sharedDirector()->hide(kMap);
    runFrames(10);
    EXPECT_EQ(map(), nullptr);
    open(kMap);
    EXPECT_EQ(map()->getScrollView()->getContentOffset().x, kept.x);
}

TEST_F(NewTowerTest, AnOddLevelListKeepsTheStepsKnownBefore) {
    FubenManager::getInstance()->newTowerDifficulty = 1;
    setRecord("status: 1 curlevel: 1");
    open(kMap);
    EXPECT_EQ(map()->getStepCount(), 6);
    auto* row = const_cast<Table_questSectionConfig*>(
        Table_Manager::getInstance()->getTable_questSectionConfig(111));
    const std::string before = row->questIds;
    row->questIds = "1111:1112:1113";
    map()->update();
    EXPECT_EQ(map()->getStepCount(), 6);
    EXPECT_EQ(map()->getLevelIds().size(), 3u);
    row->questIds = before;
}

TEST_F(NewTowerTest, TheBonusPanelSumsUpTheRun) {
    FubenManager::getInstance()->newTowerDifficulty = 2;
    setRecord(
        "status: 1 curlevel: 0 totalstone: 14 "
        "addattr { attadd: 10 defsub: 5 movenum: 3 hpnum: 2 skillrate: 7 }");
    open(kMap);
    UI_newtowersecond* layout = map()->getLayout();
    EXPECT_EQ(map()->getSectionId(), 112);
    EXPECT_EQ(layout->getTxt_star()->getString(), "R531 14");
    EXPECT_EQ(layout->getTxt_moveleft()->getString(), "R532 3");
    EXPECT_EQ(layout->getTxt_attackbonus()->getString(), "R533 10");
    EXPECT_EQ(layout->getTxt_skillbonus()->getString(), "R534 7");
    EXPECT_EQ(layout->getTxt_lifeleft()->getString(), "R535 2");
    EXPECT_EQ(layout->getTxt_lifebonus()->getString(), "R536 5");
    map()->onTouchEndCompoment(layout->getMc_back(), nullptr, nullptr);
    runFrames(10);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kNewTower));
}

TEST_F(NewTowerTest, TheThreeOffersAndTheirPrices) {
    setRecord("status: 2 totalstone: 14 select { randfir: 23 randsec: 41 randthi: 13 }");
    open(kBonus);
    ASSERT_NE(bonus(), nullptr);
    auto* first = dynamic_cast<UI_towerstatebonus_mc_state0*>(bonus()->offerAt(0));
    auto* second = dynamic_cast<UI_towerstatebonus_mc_state0*>(bonus()->offerAt(1));
    auto* third = dynamic_cast<UI_towerstatebonus_mc_state0*>(bonus()->offerAt(2));
    ASSERT_TRUE(first && second && third);
    // 23: kind 2 "Defence" at tier 3, 4 %, 3 stars; 41: "Moves" at tier 1, 6, 30 stars;
    // 13: "Attack" at tier 3, 5 %, 3 stars.
    EXPECT_EQ(first->getTxt_statename()->getString(), "Defence");
    EXPECT_EQ(imageText(first->getTxt_statenum()), "4%");
    EXPECT_EQ(imageText(first->getTxt_state0()), "R572 3");
    EXPECT_EQ(second->getTxt_statename()->getString(), "Moves");
    EXPECT_EQ(imageText(second->getTxt_statenum()), "6");
    EXPECT_EQ(imageText(second->getTxt_state0()), "R572 30");
    EXPECT_EQ(third->getTxt_statename()->getString(), "Attack");
    EXPECT_EQ(imageText(third->getTxt_statenum()), "5%");
    EXPECT_EQ(bonus()->getLayout()->getMc_chara()->getTxt_starleft()->getString(), "R573 14");
    EXPECT_EQ(first->getUIIntData(), 0);
    EXPECT_EQ(third->getUIIntData(), 2);
    EXPECT_EQ(TowerStateBonusComponent::priceOf(2), 15u);
    EXPECT_EQ(TowerStateBonusComponent::priceOf(4), 0u);
    EXPECT_EQ(TowerStateBonusComponent::amountText(6, 3), "");

    // 14 stars for a 30-star offer: reminder 131, nothing sent.
    bonus()->onTouchEndCompoment(second, nullptr, nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R131:"});
    EXPECT_TRUE(takeRequests().empty());
    // The third offer: 10157 with 3, and the choice closes.
    bonus()->onTouchEndCompoment(third, nullptr, nullptr);
    runFrames(10);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("bonus_3")});
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kBonus));
}

TEST_F(NewTowerTest, AFifteenStarOfferWith14StarsLeftIsRefused) {
    setRecord("status: 2 totalstone: 14 select { randfir: 12 randsec: 41 randthi: 13 }");
    open(kBonus);
    bonus()->onClickHandel(0);
    EXPECT_EQ(toasts(), std::vector<std::string>{"R131:"});
    EXPECT_TRUE(takeRequests().empty());
    setRecord("status: 2 totalstone: 15 select { randfir: 12 randsec: 41 randthi: 13 }");
    bonus()->update();
    bonus()->onClickHandel(0);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{expected("bonus_1")});
}

TEST_F(NewTowerTest, TheWorldsGatewayAnswersTheRecordRequestAndABonusBought) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    // The world's record: a run in hard at step 4, a stage waiting, 14 stars.
    MsgSender::getInstance()->sendReqNewFubenInfo(0);
    for (int frame = 0;
         frame < 300 && FubenManager::getInstance()->getNewFuWenData().curlevel() == 0; ++frame)
        runFrames(1);
    const msg::new_fuwen_data& record = FubenManager::getInstance()->getNewFuWenData();
    EXPECT_EQ(record.cursection(), 112u);
    EXPECT_EQ(record.status(), 1u);
    EXPECT_EQ(record.totalstone(), 14u);
    FubenManager::getInstance()->newTowerDifficulty = 2;
    open(kMap);
    EXPECT_EQ(stageMarks(), "pppppg");
    // The bonus choice over the map, its third offer (13: Attack at tier 3, 3 stars) bought:
    // the world takes it (10158) and sends the next record, a bonus waiting at step 5, which
    // refreshes the map.
    FubenManager::getInstance()->getNewFuWenData().set_status(2);
    showScreen(kBonus, 1000);
    ASSERT_NE(bonus(), nullptr);
    bonus()->onClickHandel(2);
    for (int frame = 0;
         frame < 300 && FubenManager::getInstance()->getNewFuWenData().curlevel() != 5; ++frame)
        runFrames(1);
    EXPECT_EQ(record.status(), 3u);
    EXPECT_EQ(record.totalstone(), 11u);
    EXPECT_EQ(FubenManager::getInstance()->towerAttributeBonus, 1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kBonus));
    runFrames(2);
    EXPECT_EQ(bonusMarks(), "ttttww");
    ASSERT_NE(map()->getArrow(), nullptr);
    EXPECT_EQ(map()->getArrow()->getParent(), map()->getTowerMap());
    EXPECT_EQ(map()->getLayout()->getTxt_attackbonus()->getString(), "R533 25");
}

TEST_F(NewTowerTest, Screenshots) {
    FubenManager::getInstance()->newTowerDifficulty = 1;
    setRecord(
        "resetnum: 1 dayrank: 12 curlevel: 4 status: 1 totalstone: 14 curstep: 1 "
        "addattr { attadd: 10 defsub: 5 movenum: 3 hpnum: 2 skillrate: 7 } "
        "select { randfir: 23 randsec: 41 randthi: 13 }");
    for (int height : {960, 1136}) {
        const std::string size = "_640x" + std::to_string(height) + ".png";
        open(kNewTower, height);
        screenshot("newtower" + size);
        UIManager::sharedDirector()->remove(kNewTower);
        open(kMap, height);
        screenshot("newtowersection" + size);
        UIManager::sharedDirector()->remove(kMap);
        open(kBonus, height);
        screenshot("towerstatebonus" + size);
        UIManager::sharedDirector()->remove(kBonus);
        runFrames(10);
    }
}

}  // namespace
}  // namespace towertest
