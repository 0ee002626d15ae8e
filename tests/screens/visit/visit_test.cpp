// Visiting another player's heroes, "ui_visit", on the world's visited heroes (the answer to
// 10197 in world.d/pvp/arena.json): Ironhide (quality 3, stars 7, union skills Shield Wall and
// Volley, runes 24011 in slot 0 and 24013 in slot 2, attack 3100 and defence 1200 carried in
// qwthisid and exp), Swiftbow (stars 5), Ember (6), Frost (0), Gale (10). The faces' offsets
// from 0 to -420 with five heroes, swipes of 40 and 60 points and past the last, a tap inside
// and outside "mc_touchhero", the stars, two union skills in four slots, a face touched
// during a drag of the face strip, and the world's gateway answering a visit.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/text/labelbmfont.h"
#include "handler/msgsender.h"
#include "layouts/UI_hero_cell.h"
#include "layouts/UI_visiting.h"
#include "manager/social/athleticsmanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/visit/visitcomponent.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace visittest {
namespace {

constexpr const char* kScreen = "ui_visit";
constexpr const char* kHeroes =
    "card { dwbaseid: 24001 qwthisid: 3100 level: 30 exp: 1200 star: 7 "
    "fuwen { pos: 0 baseid: 24011 } fuwen { pos: 2 baseid: 24013 } } "
    "card { dwbaseid: 24002 qwthisid: 2800 level: 28 exp: 1000 star: 5 } "
    "card { dwbaseid: 24003 qwthisid: 2600 level: 27 exp: 900 star: 6 } "
    "card { dwbaseid: 24004 qwthisid: 2400 level: 25 exp: 800 star: 0 } "
    "card { dwbaseid: 24005 qwthisid: 2200 level: 24 exp: 700 star: 10 }";

std::string imageText(nak2000::NAK_ImageLabel* label) {
    return label && label->getLabel() ? label->getLabel()->getString() : std::string();
}

class VisitTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
    }
    void TearDown() override {
        UIManager::sharedDirector()->removeAll();
        runFrames(10);
        WorldRig::TearDown();
    }
    // The screen shown as the observe reply shows it, with the heroes.
    void open(const std::string& heroes = kHeroes) {
        showScreen(kScreen, 90, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(screen(), nullptr);
        msg::pack_hero pack;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(heroes, &pack));
        screen()->getVisitHeroList() = pack;
        screen()->initEnvironment();
        runFrames(2);
    }
    VisitComponent* screen() { return screenOf<VisitComponent>(kScreen); }
    UI_visiting* layout() { return screen()->getLayout(); }
    // The centre of an element of the layout in window points.
    engine::Point centreOf(engine::Node* element) {
        const engine::Size size = element->getContentSize();
        return element->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    // A finger down at `from`, moved by dx, up there, through the touch dispatcher.
    void swipe(const engine::Point& from, float dx) {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->injectTouch(1, 97, from.x, from.y);
        touches->injectTouch(3, 97, from.x + dx / 2, from.y);
        touches->injectTouch(3, 97, from.x + dx, from.y);
        touches->injectTouch(2, 97, from.x + dx, from.y);
        runSeconds(0.5f);
    }
    // Per star slot: "*" a star, "o" a sun, "." nothing.
    std::string stars() {
        std::string faces;
        for (int i = 0; i < 5; ++i) {
            auto* slot =
                layout()->getMc_starbar()->getChildContainerByName("mc_star_" + std::to_string(i));
            engine::Node* star = slot->getUIChildByName("mc_onestar");
            engine::Node* sun = slot->getUIChildByName("mc_onesun");
            faces += sun->isVisible() ? "o" : star->isVisible() ? "*" : ".";
        }
        return faces;
    }
    std::vector<std::string> skills() {
        std::vector<std::string> names;
        auto* list = layout()->getHero_unionskill_container();
        for (int i = 0; i < 4; ++i)
            names.push_back(list->getChildContainerByName("mc_unionskill_" + std::to_string(i))
                                ->getChildLabelByName("txt_unionskill")
                                ->getString());
        return names;
    }
};

TEST_F(VisitTest, TheFirstHeroInViewWithItsDetails) {
    open();
    EXPECT_EQ(screen()->getHeroCount(), 5);
    EXPECT_EQ(screen()->getCurrent(), 0);
    EXPECT_EQ(screen()->getPager().getPageCount(), 5);
    for (int i = 0; i < 5; ++i) {
        UI_hero_cell* face = screen()->faceCell(i);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->getPosition(), engine::Point(140.0f * i, 0));
        EXPECT_EQ(face->getMc_hero_cell()->getMc_select()->isVisible(), i == 0);
        EXPECT_FALSE(face->getMc_hero_cell()->getMc_lock()->isVisible());
    }
    EXPECT_EQ(imageText(screen()->faceCell(0)->getMc_hero_cell()->getTxt_level()), "30");
    // Picture i at x = i × W, "itemicon/" + the row's picture number.
    auto* second = dynamic_cast<nak2000::NAK_UILoader*>(
        screen()->getPager().getContainer()->getUIChildByName("mc_heroPicture_1"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPositionX(), screen()->getPager().getPageSize().width);
    EXPECT_EQ(second->getCurrentPath().rfind("itemicon/24002", 0), 0u) << second->getCurrentPath();
    UI_visiting_mc_heroinfo* info = layout()->getMc_heroinfo();
    EXPECT_EQ(info->getTxt_attack()->getString(), "3100");
    EXPECT_EQ(info->getTxt_defence()->getString(), "1200");
    // Quality 3: the third name label.
    EXPECT_EQ(imageText(info->getTxt_heroname3()), "Ironhide");
    EXPECT_EQ(imageText(info->getTxt_heroname()), "");
    EXPECT_FALSE(info->getLoader_career()->isVisible());
    // Two union skills in four slots.
    EXPECT_EQ(skills(), (std::vector<std::string>{"Shield Wall", "Volley", "R253:", "R253:"}));
    // Seven stars: two suns and three stars.
    EXPECT_EQ(stars(), "oo***");
    // Runes in slots 0 and 2 only.
    auto* bar = layout()->getMc_fuwenbar();
    EXPECT_FALSE(bar->getMc_fuwen0()->getLoader_icon()->getCurrentPath().empty());
    EXPECT_TRUE(bar->getMc_fuwen1()->getLoader_icon()->getCurrentPath().empty());
    EXPECT_FALSE(bar->getMc_fuwen2()->getLoader_icon()->getCurrentPath().empty());
    EXPECT_TRUE(bar->getMc_fuwen3()->getLoader_icon()->getCurrentPath().empty());
    // The effect is a SoulLevelUp read from "ccb/yingxiongjiemian03.ccbi"; the world's file
    // of that name has a plain AnimateNode root (the hero screen's), so none is attached.
    EXPECT_EQ(layout()->getMc_heropoint()->getChildByTag(500), nullptr);
    for (const int height : {960, 1136}) {
        if (height == 1136) {
            useHeight(1136);
            UIManager::sharedDirector()->removeAll();
            open();
        }
        screenshot("visit_640x" + std::to_string(height) + ".png");
    }
}

TEST_F(VisitTest, StarsOfEachHero) {
    open();
    struct Case {
        int hero;
        const char* stars;
    };
    // Stars 7, 5, 6, 0, 10.
    const Case cases[] = {{0, "oo***"}, {1, "*****"}, {2, "o****"}, {3, "....."}, {4, "ooooo"}};
    for (const Case& c : cases) {
        screen()->adjustScrollView(c.hero);
        EXPECT_EQ(stars(), c.stars) << c.hero;
    }
}

TEST_F(VisitTest, TheFaceStripPagesBetweenZeroAndMinus420) {
    open();
    EXPECT_EQ(screen()->getFaceStrip()->getContentOffset().x, 0);
    screen()->adjustScrollView(4);
    EXPECT_EQ(screen()->getShown(), 4);
    EXPECT_EQ(screen()->getFaceStrip()->getContentOffset().x, -420);
    screen()->adjustScrollView(0);
    EXPECT_EQ(screen()->getFaceStrip()->getContentOffset().x, 0);
    // Indexes outside the list are held within it.
    screen()->adjustScrollView(9);
    EXPECT_EQ(screen()->getCurrent(), 4);
    screen()->adjustScrollView(-2);
    EXPECT_EQ(screen()->getCurrent(), 0);
}

TEST_F(VisitTest, SwipesTurnAPageOnlyPast50Points) {
    open();
    const engine::Point middle = centreOf(layout()->getLoader_hero());
    swipe(middle, -40);
    EXPECT_EQ(screen()->getCurrent(), 0);
    EXPECT_EQ(screen()->getPager().getScrollView()->getContentOffset().x, 0);
    swipe(middle, -60);
    EXPECT_EQ(screen()->getCurrent(), 1);
    EXPECT_EQ(screen()->getShown(), 1);
    EXPECT_EQ(imageText(layout()->getMc_heroinfo()->getTxt_heroname2()), "Swiftbow");
    swipe(middle, 60);
    EXPECT_EQ(screen()->getCurrent(), 0);
    // Past the last hero it stays on the last.
    screen()->adjustScrollView(4);
    runSeconds(0.5f);
    swipe(middle, -60);
    EXPECT_EQ(screen()->getCurrent(), 4);
}

TEST_F(VisitTest, ATapInTheDetailAreaOpensTheStarDetail) {
    open();
    screen()->adjustScrollView(2);
    runSeconds(0.5f);
    // The game's layout lays the detail area over the pictures; the sample layout sets the
    // two apart, so the detail area is moved onto the pictures' lower-left corner here.
    engine::Node* pictures = layout()->getLoader_hero();
    engine::Node* detail = layout()->getMc_touchhero();
    detail->setPosition(pictures->getPosition() + engine::Point(20, 20));
    detail->setContentSize(engine::Size(40, 40));
    // Outside "mc_touchhero" but on the pictures: nothing.
    const engine::Point far = pictures->convertToWorldSpace(
        engine::Point(pictures->getContentSize().width - 5, pictures->getContentSize().height - 5));
    ASSERT_TRUE(screen()->isScrollForHeroPicture(far));
    ASSERT_FALSE(screen()->isClickForHeroDetailRect(far));
    swipe(far, 2);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(VisitComponent::kDetailScreen));
    // Inside it (a movement under 3 points): the star detail of Ember, 24003.
    const engine::Point inside = centreOf(detail);
    ASSERT_TRUE(screen()->isClickForHeroDetailRect(inside));
    ASSERT_TRUE(screen()->isScrollForHeroPicture(inside));
    swipe(inside, 2);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(VisitComponent::kDetailScreen));
    UIComponentPara* block = UIManager::sharedDirector()
                                 ->getUICompomentPtrByName(VisitComponent::kDetailScreen)
                                 ->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getUInt32Param(), 24003u);
}

TEST_F(VisitTest, AFaceTouchedDuringADragOfTheFacesDoesNothing) {
    open();
    UI_hero_cell* third = screen()->faceCell(2);
    // The strip moved since the touch began: no selection.
    screen()->onTouchBeginCompoment(nullptr, nullptr);
    screen()->getFaceStrip()->setContentOffset(engine::Point(-30, 0));
    screen()->onTouchEndCompoment(third, nullptr, nullptr);
    EXPECT_EQ(screen()->getShown(), 0);
    // Unmoved: the face is selected and its hero shown.
    screen()->getFaceStrip()->setContentOffset(engine::Point(0, 0));
    screen()->onTouchEndCompoment(third, nullptr, nullptr);
    EXPECT_EQ(screen()->getShown(), 2);
    EXPECT_EQ(screen()->getCurrent(), 2);
    EXPECT_TRUE(third->getMc_hero_cell()->getMc_select()->isVisible());
    EXPECT_FALSE(screen()->faceCell(0)->getMc_hero_cell()->getMc_select()->isVisible());
}

TEST_F(VisitTest, AnEmptyListBuildsNothing) {
    open("");
    EXPECT_EQ(screen()->getHeroCount(), 0);
    EXPECT_EQ(screen()->getPager().getPageCount(), 0);
    EXPECT_EQ(screen()->faceCell(0), nullptr);
    swipe(centreOf(layout()->getMc_touchhero()), 2);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(VisitComponent::kDetailScreen));
}

// Against the world's gateway: a visit request answered by 10198 shows the screen at 90 with
// the five heroes.
TEST_F(VisitTest, TheWorldsGatewayAnswersAVisit) {
    logInToWorld();
    hideMainMenu();
    MsgSender::getInstance()->sendReqObserveOtherUserInfo(24201);
    for (int frame = 0; frame < 600 && !UIManager::sharedDirector()->isShow(kScreen); ++frame)
        runFrames(1);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow(kScreen));
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->getHeroCount(), 5);
    EXPECT_EQ(AthleticsManager::getInstance()->get_targetHeroList().card_size(), 5);
    EXPECT_EQ(imageText(layout()->getMc_heroinfo()->getTxt_heroname3()), "Ironhide");
}

}  // namespace
}  // namespace visittest
