// The hero compendium on the fixture world's herolist rows: groups of 4 (4011..4014), 5
// (4015..4019) and 0 heroes give 6 rows with headers at 0, 2 and 5; the last row of the
// group of five; the quality badges; a touched header does nothing, a touched hero opens its
// star detail; the record request and its reply (the got list [41]: hero 4011's union id) mark
// the heroes got; from the program's third refresh on the scroll position stays; the back
// button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/tableviewcell.h"
#include "handler/msgsender.h"
#include "hero/hero_rig.h"
#include "layouts/UI_herolist_listcell.h"
#include "layouts/UI_herolist_qualitycell.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/cmdhandler.h"
#include "screens/hero/herolistcomponent.h"
#include "support/world.h"
#include "ui/uimanager.h"

namespace herolisttest {

constexpr const char* kList = "ui_heroList";

class HeroListTest : public herotest::HeroWorldRig {
protected:
    void SetUp() override {
        HeroWorldRig::SetUp();
        takeWorld();
        OthersManager::sharedDirector()->getHeroGotVec().Clear();
        // Each test's compendium is the first of a run of the program.
        HeroListComponent::resetRefreshCount();
    }
    void TearDown() override {
        OthersManager::sharedDirector()->getHeroGotVec().Clear();
        HeroWorldRig::TearDown();
    }

    void showList() { showScreen(kList, 12); }
    HeroListComponent* list() { return screenOf<HeroListComponent>(kList); }

    // Scrolls the list so that the row's top is at the view's top (as far as the list goes).
    void scrollTo(unsigned int idx) {
        nak2000::NAK_TableView* table = list()->getTable();
        const float top =
            table->offsetFromIndex(idx).y + list()->tableCellSizeForIndex(table, idx).height;
        float y = table->getViewSize().height - top;
        y = std::max(table->minContainerOffset().y, std::min(table->maxContainerOffset().y, y));
        table->setContentOffset(engine::Point(0, y), false);
    }
    // The probe's path of a widget of the list: its name, indexed among the widgets of that
    // name (rows repeat them); empty when it is not found.
    static std::string pathOf(engine::Node* node, const std::string& name) {
        for (int n = 0; n < 64; ++n) {
            const std::string path =
                std::string(kList) + "/mc_touch/" + name + "[" + std::to_string(n) + "]";
            engine::Node* found = widget(path);
            if (!found) break;
            if (found == node) return path;
        }
        return "";
    }

    // The row layout the table shows at the index (null when not in view).
    engine::Node* rowAt(unsigned int idx) {
        engine::TableViewCell* cell = list()->getTable()->cellAtIndex(idx);
        return cell ? cell->getChildByTag(TableListComponent::kRowTag) : nullptr;
    }
    nak2000::NAK_UIContainer* holder(unsigned int idx, int k) {
        auto* heroes = dynamic_cast<UI_herolist_listcell*>(rowAt(idx));
        return heroes ? heroes->getChildContainerByName("hero_info_" + std::to_string(k)) : nullptr;
    }
    // Per holder of the row: its hero's base id, or 0 when hidden.
    std::vector<int> shownHeroes(unsigned int idx) {
        std::vector<int> ids;
        for (int k = 0; k < 4; ++k) {
            nak2000::NAK_UIContainer* h = holder(idx, k);
            ids.push_back(h && h->isVisible() ? h->getUIIntData() : 0);
        }
        return ids;
    }
    bool gotMark(unsigned int idx, int k) {
        nak2000::NAK_UIContainer* h = holder(idx, k);
        nak2000::NAK_UIContainer* mark = h ? h->getChildContainerByName("mc_select") : nullptr;
        return mark && mark->isVisible();
    }
};

TEST_F(HeroListTest, GroupsOfFourFiveAndNoneGiveSixRowsWithHeadersAtZeroTwoAndFive) {
    showList();
    HeroListComponent* screen = list();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTotalRows(), 6u);
    EXPECT_EQ(screen->getHeaderIndexes(), (std::vector<unsigned int>{0, 2, 5}));
    EXPECT_EQ(screen->getGroupCounts(), (std::vector<int>{4, 5, 0}));
    struct Row {
        unsigned int idx;
        bool header;
        int quality;
        float height;
    };
    for (const Row& r : {Row{0, true, 1, 70}, Row{1, false, -1, 160}, Row{2, true, 2, 70},
                         Row{3, false, -1, 160}, Row{4, false, -1, 160}, Row{5, true, 3, 70}}) {
        SCOPED_TRACE(r.idx);
        EXPECT_EQ(screen->isSpecialIndex(r.idx), r.header);
        EXPECT_EQ(screen->convertSpecialIndexToQuality(r.idx), r.quality);
        const engine::Size size = screen->tableCellSizeForIndex(screen->getTable(), r.idx);
        EXPECT_FLOAT_EQ(size.width, 628);
        EXPECT_FLOAT_EQ(size.height, r.height);
    }
    EXPECT_EQ(screen->convertIndex(1).group, 1);
    EXPECT_EQ(screen->convertIndex(1).first, 0);
    EXPECT_EQ(screen->convertIndex(4).group, 2);
    EXPECT_EQ(screen->convertIndex(4).first, 4);
}

TEST_F(HeroListTest, RowsShowTheirGroupsHeroesAndTheHeadersTheirBadge) {
    showList();
    ASSERT_NE(rowAt(1), nullptr);
    EXPECT_EQ(shownHeroes(1), (std::vector<int>{4011, 4012, 4013, 4014}));
    EXPECT_FALSE(holder(1, 0)->getChildContainerByName("mc_equipstate")->isVisible());
    EXPECT_FLOAT_EQ(rowAt(1)->getPositionX(), 35);
    EXPECT_FLOAT_EQ(rowAt(0)->getPositionX(), 20);
    scrollTo(3);
    ASSERT_NE(rowAt(3), nullptr);
    EXPECT_EQ(shownHeroes(3), (std::vector<int>{4015, 4016, 4017, 4018}));
    // The last row of the group of five shows one holder and hides three.
    scrollTo(4);
    ASSERT_NE(rowAt(4), nullptr);
    EXPECT_EQ(shownHeroes(4), (std::vector<int>{4019, 0, 0, 0}));
    for (unsigned int idx : {0u, 2u, 5u}) {
        SCOPED_TRACE(idx);
        scrollTo(idx);
        auto* header = dynamic_cast<UI_herolist_qualitycell*>(rowAt(idx));
        ASSERT_NE(header, nullptr);
        const int shown = list()->convertSpecialIndexToQuality(idx) - 1;
        for (int q = 0; q < 6; ++q)
            EXPECT_EQ(
                header->getChildContainerByName("mc_quality_" + std::to_string(q))->isVisible(),
                q == shown)
                << q;
    }
    for (int height : {960, 1136}) {
        useHeight(height);
        UIManager::sharedDirector()->remove(kList);
        showList();
        screenshot("hero_list_640x" + std::to_string(height) + ".png");
    }
}

// A touched header does nothing; a touched hero opens its star detail with its base id.
TEST_F(HeroListTest, AHeroOpensItsStarDetailAndAHeaderNothing) {
    journalRow("ui_heroStarDetail", "star");
    showList();
    auto* header = dynamic_cast<UI_herolist_qualitycell*>(rowAt(0));
    ASSERT_NE(header, nullptr);
    const std::string badge = pathOf(header->getMc_quality_0(), "mc_quality_0");
    ASSERT_TRUE(tap(badge)) << badge;
    runSeconds(0.3f);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kList));

    // The third holder of the first hero row (the one the placeholder row has inside the
    // table's area): hero 4013.
    const std::string hero = pathOf(holder(1, 2), "hero_info_2");
    ASSERT_TRUE(tap(hero)) << hero;
    runSeconds(0.3f);
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_heroStarDetail"))
        << ::testing::PrintToString(journal);
    UIComponentPara* block = screenOf<UICompoment>("ui_heroStarDetail")->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getUInt32Param(), 4013u);
}

TEST_F(HeroListTest, BackShowsTheHeroScreenAndHidesTheList) {
    journalRow("ui_hero", "hero");
    showList();
    ASSERT_TRUE(tap("ui_heroList/mc_back"));
    runSeconds(0.3f);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_hero"));
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kList));
}

// The record request goes to the gateway; its reply fills the got list and refreshes the
// shown list: hero 4011 (union id 41) is got, 4012 (union id 42) and 4015 (union id 45) are
// not.
TEST_F(HeroListTest, RecordReplyMarksTheHeroesGot) {
    logInToWorld();
    // The login's unanswered requests would keep the connecting overlay over the list.
    CmdHandler::getInstance()->setCmdCount(0);
    UIManager::sharedDirector()->hide("ui_loading");
    hideMainMenu();
    showList();
    EXPECT_FALSE(gotMark(1, 0));
    MsgSender::getInstance()->sendReqHeroRecordInfo();
    ASSERT_TRUE(runUntil([] {
        return OthersManager::sharedDirector()->getHeroGotVec().dwvec_size() == 1;
    })) << world->peers().recordText();
    EXPECT_TRUE(world->peers().waitForRecord("RECV gateway 10186"));
    EXPECT_EQ(OthersManager::sharedDirector()->getHeroGotVec().dwvec(0), 41u);
    runFrames(2);
    EXPECT_TRUE(list()->isGotHero(4011));
    EXPECT_FALSE(list()->isGotHero(4012));
    EXPECT_TRUE(gotMark(1, 0));
    EXPECT_FALSE(gotMark(1, 1));
    EXPECT_FALSE(gotMark(3, 0));
}

// Ids without a row (4099) count as union id 0: got only when the list holds 0.
TEST_F(HeroListTest, AHeroWithoutARowIsGotOnlyWhenTheListHoldsZero) {
    showList();
    EXPECT_FALSE(list()->isGotHero(4099));
    OthersManager::sharedDirector()->getHeroGotVec().add_dwvec(0);
    EXPECT_TRUE(list()->isGotHero(4099));
    EXPECT_FALSE(list()->isGotHero(4011));
}

// The first two refreshes of the program's run put the list at its top; later ones keep it.
TEST_F(HeroListTest, FromTheThirdRefreshOnTheScrollPositionStays) {
    HeroListComponent::resetRefreshCount();
    showList();
    EXPECT_EQ(HeroListComponent::refreshCount(), 1);
    nak2000::NAK_TableView* table = list()->getTable();
    const engine::Point top = table->getContentOffset();
    const engine::Point lower(top.x, top.y + 100);
    ASSERT_LT(table->minContainerOffset().y, table->maxContainerOffset().y)
        << "the list must be higher than its view";

    table->setContentOffset(lower, false);
    UIManager::sharedDirector()->updateComponent(kList);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top.y);

    table->setContentOffset(lower, false);
    UIManager::sharedDirector()->updateComponent(kList);
    EXPECT_EQ(HeroListComponent::refreshCount(), 3);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, lower.y);
}

}  // namespace herolisttest
