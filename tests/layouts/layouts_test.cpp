// The generated layout classes: every class built from its placeholder file (both heights)
// with every getter answering a named child of the right class; the file choice by window
// height; node names across `instence`; a missing set; the cache and `disposeUIAssets`; the
// common layout's pieces and copies; hand-written files whose positions tell which set built
// each element; and three layouts drawn, with screenshots written beside the test program.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drawing_fixture.h"
#include "engine/font_fixture.h"
#include "engine/io/fileutils.h"
#include "engine/scene/scene.h"
#include "engine/text/labelttf.h"
#include "layouts/UI_3to1.h"
#include "layouts/UI_active_artifact.h"
#include "layouts/UI_alert.h"
#include "layouts/UI_announcement.h"
#include "layouts/UI_army_barracks.h"
#include "layouts/UI_bag.h"
#include "layouts/UI_battle_result.h"
#include "layouts/UI_commonUI_1136.h"
#include "layouts/UI_commonUI_960.h"
#include "layouts/catalog.h"
#include "layouts_drawing.h"
#include "layouts_fixture.h"

namespace {

using namespace layoutstest;

TEST_F(LayoutsTest, EveryClassBuildsFromItsSampleFileWithEveryGetterInPlace) {
    // With an empty catalog the loops below would check nothing and the test would pass.
    ASSERT_FALSE(layouts::catalog().empty());
    for (float height : {960.0f, 1136.0f}) {
        useHeight(height);
        for (const auto& entry : layouts::catalog()) {
            SCOPED_TRACE(std::string(entry.className) + " at " + std::to_string(height));
            nak2000::NAK_UINode* node = nullptr;
            // The build's messages go to stderr, so they are captured and searched: a set that a
            // class asks for and the file lacks is reported as "wrong ui assets" even though the
            // node itself is returned.
            const std::string log = logOf([&] { node = entry.create(); });
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(log.find("wrong ui assets"), std::string::npos) << log;
            std::vector<std::string> problems;
            entry.check(node, &problems);
            // ADD_FAILURE does not end the test, so one run lists the problems of all the classes
            // it reaches, with the trace naming class and height.
            for (const auto& problem : problems) ADD_FAILURE() << problem;
            // Lets go of this class's nodes before the next is built, so they do not pile up over
            // the catalog and both heights. The node must not be used after this.
            engine::AutoreleasePool::shared().drain();
        }
    }
}

struct FileCase {
    float height;
    const char* pairFile;
};

TEST_F(LayoutsTest, TheWindowHeightChoosesTheFileOfAPairClassOnly) {
    // Exactly 960 picks the first file and the other heights tried here pick the second, even
    // 959.9, which is nearer to 960. The choice is an equality, not a range or the closest size.
    const FileCase cases[] = {{960.0f, "UI_3to1_640x960.xml"},
                              {1136.0f, "UI_3to1_640x1136.xml"},
                              {1024.0f, "UI_3to1_640x1136.xml"},
                              {959.9f, "UI_3to1_640x1136.xml"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        useHeight(c.height);
        // The exact comparison makes sure the height reached the director unrounded; otherwise the
        // 959.9 case could quietly turn into the 960 one.
        ASSERT_EQ(engine::Director::getInstance()->getWinSize().height, c.height);
        EXPECT_EQ(UI_3to1::uiFileName(), c.pairFile);
        UI_3to1* layout = UI_3to1::create();
        EXPECT_EQ(layout->getUIFileName(), c.pairFile);
        EXPECT_TRUE(cached(c.pairFile));
        UI_alert* alert = UI_alert::create();
        EXPECT_EQ(alert->getUIFileName(), "UI_alert.xml");
        EXPECT_NE(alert->getMessage(), nullptr);
        // Disposed within the loop because the last three cases share UI_3to1_640x1136.xml: left
        // in the cache, it would make the cached check of the next case true before that case had
        // built anything.
        UI_3to1::disposeUIAssets();
        EXPECT_FALSE(cached(c.pairFile));
        UI_alert::disposeUIAssets();
        EXPECT_FALSE(cached("UI_alert.xml"));
        engine::AutoreleasePool::shared().drain();
    }
}

// Each test runs in a process of its own, so this is the process's first UI_3to1.
TEST_F(LayoutsTest, NodesAreNamedByTheirCountAndInstenceCountsNone) {
    UI_3to1* first = UI_3to1::create();
    EXPECT_EQ(first->getUIName(), "UI_3to1_1");
    // The shared node is asked for between two creates on purpose: if it counted, the second
    // create would be named UI_3to1_3 instead of UI_3to1_2.
    UI_3to1* shared = UI_3to1::instence();
    EXPECT_EQ(UI_3to1::instence(), shared);
    EXPECT_EQ(shared->getUIName(), "");
    // The shared node holds the parsed file but builds no widgets, so its getters answer null. It
    // serves for the copy operations, not for reaching elements.
    EXPECT_EQ(shared->getMc_whole(), nullptr);
    EXPECT_EQ(shared->getMc_3to1_back(), nullptr);
    EXPECT_EQ(shared->getChildrenCount(), 0);
    EXPECT_NE(shared->getUIAssets(), nullptr);
    UI_3to1* second = UI_3to1::create();
    EXPECT_EQ(second->getUIName(), "UI_3to1_2");
}

TEST_F(LayoutsTest, DisposeDropsTheFileAndTheNextBuildParsesItAgain) {
    const std::string file = "UI_3to1_640x960.xml";
    UI_3to1::disposeUIAssets();  // nothing cached yet: no effect
    EXPECT_FALSE(cached(file));
    UI_3to1* before = UI_3to1::create();
    // The test takes its own reference, given back in the last line, so the checks on this node
    // after the dispose do not depend on the autorelease pool.
    before->retain();
    EXPECT_TRUE(cached(file));
    // This is a bare pointer, kept valid by the reference that the first node holds to its parse.
    // As that parse stays alive, the second one cannot land at the same address, and comparing the
    // two pointers further down is a sound test.
    nak2000::NAK_UIAssets* firstParse = NAK_UIAssetsCache::sharedDirector()->getUIAssets(file);
    UI_3to1::disposeUIAssets();
    EXPECT_FALSE(cached(file));
    // The node built before keeps its widgets and its own reference to the parse.
    ASSERT_NE(before->getMc_whole(), nullptr);
    EXPECT_EQ(before->getMc_whole()->getChildrenCount(), 5);
    EXPECT_EQ(before->getUIAssets(), firstParse);
    UI_3to1* after = UI_3to1::create();
    EXPECT_TRUE(cached(file));
    EXPECT_NE(NAK_UIAssetsCache::sharedDirector()->getUIAssets(file), firstParse);
    EXPECT_NE(after->getMc_whole()->getTxt_playername(), nullptr);
    before->release();
}

TEST_F(LayoutsTest, AFileThatCannotBeReadBuildsNothingAndSaysSo) {
    const std::string empty = ::testing::TempDir() + "layouts_no_files/";
    ASSERT_TRUE(engine::FileUtils::createDirectories(empty));
    // Replaces the whole search list, so the placeholder files set by the fixture are out of reach
    // too.
    engine::FileUtils::getInstance()->setSearchPaths({empty});
    UI_bag* bag = nullptr;
    const std::string log = logOf([&] { bag = UI_bag::create(); });
    ASSERT_NE(bag, nullptr);
    EXPECT_NE(log.find("uis/UI_bag_640x960.xml gave no assets, nothing is built"),
              std::string::npos)
        << log;
    // One message stands for the whole file; the sets are not reported one by one as they are when
    // a readable file lacks them.
    EXPECT_EQ(log.find("wrong ui assets"), std::string::npos) << log;
    EXPECT_EQ(bag->getChildrenCount(), 0);
    // create still returns a node, so code that uses a layout has to expect null from its getters
    // when the file could not be read.
    EXPECT_EQ(bag->getMc_touch(), nullptr);
    EXPECT_EQ(bag->getMc_img_black21(), nullptr);
    EXPECT_FALSE(cached("UI_bag_640x960.xml"));
}

// A button stands at the centre of its entry's box (16 x 16 in the hand-written files).
void expectButtonSet(engine::Node* node, int set) {
    // A fatal assertion returns from this helper only; the calling test goes on with its next
    // line.
    ASSERT_NE(node, nullptr) << "set " << set;
    // Set 3 has its corner at (9, 6), so its button is expected at (17, 14).
    EXPECT_EQ(node->getPosition().x, 3.0f * set + 8) << "set " << set;
    EXPECT_EQ(node->getPosition().y, 2.0f * set + 8) << "set " << set;
}

TEST_F(KeyedLayoutsTest, TheRoleCreationLayoutTakesItsSetsInPostOrder) {
    UI_3to1* layout = UI_3to1::create();
    auto node = [](auto* widget) { return nak2000::NAK_UISprite::nodeOf(widget); };
    // Elements come before the container that holds them: the background's picture is set 1 and
    // the background itself 2, and mc_whole, closed last, is 10. Sets 3 and 9 are buttons and need
    // the check for centred positions.
    expectSet(node(layout->getMc_3to1_back()->getMc_3to1_back_defaultName_0()), 1);
    expectSet(node(layout->getMc_3to1_back()), 2);
    UI_3to1_mc_whole* whole = layout->getMc_whole();
    expectButtonSet(node(whole->getMc_ok()->getMc_ok_defaultName_0()), 3);
    expectSet(node(whole->getMc_ok()), 4);
    expectSet(node(whole->getMc_whole_defaultName_1()), 5);
    expectSet(node(whole->getMc_gravityPoint()->getMc_gravityPoint_defaultName_0()), 6);
    expectSet(node(whole->getMc_gravityPoint()), 7);
    expectSet(node(whole->getTxt_playername()), 8);
    expectButtonSet(node(whole->getBtn_randomname()), 9);
    expectSet(node(whole), 10);
    EXPECT_EQ(whole->getUIName(), "mc_whole");
    // The five are the sets 4, 5, 7, 8 and 9; sets 3 and 6 lie one level deeper, inside mc_ok and
    // mc_gravityPoint.
    EXPECT_EQ(whole->getChildrenCount(), 5);
    EXPECT_EQ(layout->getChildrenCount(), 2);
}

TEST_F(KeyedLayoutsTest, AMissingSetLeavesItsGetterNullAndItsContainerOneChildShort) {
    // The same file without set 8, in a folder of its own.
    std::ifstream in(kKeyed + "uis/UI_3to1_640x960.xml");
    std::stringstream whole;
    whole << in.rdbuf();
    std::string text = whole.str();
    const size_t at = text.find("<TextInput attributeName=\"uiConfig_8\"");
    // Needed before the erase, which would throw on a start position of npos.
    ASSERT_NE(at, std::string::npos);
    // Removes the text up to the end of the line, so the entry has to stand on one line of the
    // keyed file.
    text.erase(at, text.find('\n', at) - at);
    const std::string folder = ::testing::TempDir() + "layouts_missing8/";
    ASSERT_TRUE(engine::FileUtils::createDirectories(folder + "uis"));
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the build reads it.
    std::ofstream(folder + "uis/UI_3to1_640x960.xml") << text;
    std::ifstream sheet(kKeyed + "uis/sheet.png", std::ios::binary);
    std::ofstream(folder + "uis/sheet.png", std::ios::binary) << sheet.rdbuf();
    engine::FileUtils::getInstance()->setSearchPaths({folder});

    UI_3to1* layout = nullptr;
    const std::string log = logOf([&] { layout = UI_3to1::create(); });
    EXPECT_NE(log.find("wrong ui assets createUITextInput2<uiConfig_8>"), std::string::npos) << log;
    UI_3to1_mc_whole* panel = layout->getMc_whole();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTxt_playername(), nullptr);
    EXPECT_EQ(panel->getChildrenCount(), 4);
    EXPECT_NE(panel->getMc_ok()->getMc_ok_defaultName_0(), nullptr);
    EXPECT_NE(panel->getMc_whole_defaultName_1(), nullptr);
    EXPECT_NE(panel->getMc_gravityPoint()->getMc_gravityPoint_defaultName_0(), nullptr);
    // Set 9 comes after the missing one and is still found: sets are looked up by key, so a gap
    // does not shift those behind it.
    EXPECT_NE(panel->getBtn_randomname(), nullptr);
    EXPECT_NE(layout->getMc_3to1_back()->getMc_3to1_back_defaultName_0(), nullptr);
}

TEST_F(KeyedLayoutsTest, ThePrizeSlotsOfTheArtifactLayoutFollowTheFileOrder) {
    UI_active_artifact* layout = nullptr;
    logOf([&] { layout = UI_active_artifact::create(); });  // the other sets are missing
    UI_active_artifact_mc_item_group* group = layout->getMc_item_group();
    ASSERT_NE(group, nullptr);
    expectSet(group, 75);
    // The rows follow the file, not the slot numbers: from the fifth on they part, with mc_item_7
    // at set 56, position (168, 112). The last loop relies on this order when it compares row i
    // with child i.
    const struct {
        engine::Node* slot;
        int set;
    } slots[] = {{group->getMc_item_0(), 32}, {group->getMc_item_1(), 38},
                 {group->getMc_item_2(), 44}, {group->getMc_item_3(), 50},
                 {group->getMc_item_7(), 56}, {group->getMc_item_6(), 62},
                 {group->getMc_item_5(), 68}, {group->getMc_item_4(), 74}};
    for (const auto& s : slots) {
        expectSet(s.slot, s.set);
        EXPECT_EQ(nak2000::NAK_UISprite::widgetOf(s.slot)->getUIName(),
                  "set_" + std::to_string(s.set));
    }
    // The touch areas' sets are missing, so the slots are the group's only children, in
    // the file's order.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(group->getChildAt(i), slots[i].slot) << i;
}

TEST_F(KeyedLayoutsTest, TheHeroSlotsOfTheBarracksFollowTheFileOrder) {
    UI_army_barracks* layout = nullptr;
    logOf([&] { layout = UI_army_barracks::create(); });
    UI_army_barracks_mc_item_3* slots = layout->getMc_item_3();
    ASSERT_NE(slots, nullptr);
    expectSet(slots, 69);
    const struct {
        engine::Node* slot;
        engine::Node* name;
        int set;
    } heroes[] = {
        {slots->getMc_hero5(), nak2000::NAK_UISprite::nodeOf(slots->getMc_hero5()->getTxt_name()),
         22},
        {slots->getMc_hero2(), nak2000::NAK_UISprite::nodeOf(slots->getMc_hero2()->getTxt_name()),
         30},
        {slots->getMc_hero4(), nak2000::NAK_UISprite::nodeOf(slots->getMc_hero4()->getTxt_name()),
         38},
        {slots->getMc_hero6(), nak2000::NAK_UISprite::nodeOf(slots->getMc_hero6()->getTxt_name()),
         46},
        {slots->getMc_hero1(), nak2000::NAK_UISprite::nodeOf(slots->getMc_hero1()->getTxt_name()),
         54},
        {slots->getMc_hero3(), nak2000::NAK_UISprite::nodeOf(slots->getMc_hero3()->getTxt_name()),
         62},
    };
    for (const auto& h : heroes) {
        expectSet(h.slot, h.set);
        // The slots are eight sets apart, so sets 23 to 29 are the elements of mc_hero2 and 30 is
        // the slot; the fifth of them is 27, which is 30 - 3.
        expectSet(h.name, h.set - 3);  // the name label is the slot's fifth element
    }
}

TEST_F(LayoutsTest, SharedPiecesComeFromTheCommonClassOfTheWindowHeight) {
    UI_bag* bag = UI_bag::create();
    ASSERT_NE(bag->getMc_img_black21(), nullptr);
    // The getter's type has to fit the pieces of either common class, so the cast is what tells
    // which of the two built this one.
    EXPECT_NE(dynamic_cast<UI_commonUI_960_mc_img_black21*>(bag->getMc_img_black21()), nullptr);
    EXPECT_FALSE(bag->getMc_img_black21()->isTouchable());
    EXPECT_EQ(bag->getMc_img_black21()->getUIName(), "mc_img_black21");
    EXPECT_TRUE(cached("UI_commonUI_960.xml"));
    // At 960 the other common file is never read.
    EXPECT_FALSE(cached("UI_commonUI_1136.xml"));

    useHeight(1136);
    UI_bag* tall = UI_bag::create();
    EXPECT_EQ(tall->getUIFileName(), "UI_bag_640x1136.xml");
    EXPECT_NE(dynamic_cast<UI_commonUI_1136_mc_img_title8*>(tall->getMc_img_title8()), nullptr);
    EXPECT_TRUE(cached("UI_commonUI_1136.xml"));
}

TEST_F(LayoutsTest, CopiesAreNewUnattachedAndPlacedByTheirSet) {
    UI_commonUI_960* common = UI_commonUI_960::instence();
    EXPECT_EQ(UI_commonUI_960::instence(), common);
    UI_commonUI_960_mc_img_itembottom3* one = common->createmc_img_itembottom3();
    UI_commonUI_960_mc_img_itembottom3* two = common->createmc_img_itembottom3();
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    // A copy has no parent, so whoever asks for it has to add it to a node.
    EXPECT_EQ(one->getParent(), nullptr);
    EXPECT_TRUE(one->isTouchable());  // the using layout makes it untouchable
    EXPECT_EQ(one->getUIName(), "mc_img_itembottom3");
    EXPECT_NE(one->getMc_img_itembottom3_defaultName_0(), nullptr);
    EXPECT_NE(two->getMc_img_itembottom3_defaultName_0(), nullptr);
    EXPECT_EQ(common->getChildrenCount(), 0);

    UI_announcement* board = UI_announcement::instence();
    UI_announcement_mc_accept* accept = board->createmc_accept();
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->getParent(), nullptr);
    EXPECT_EQ(accept->getUIName(), "mc_accept");
    EXPECT_NE(accept->getBtn_accept(), nullptr);
    EXPECT_NE(accept->getTxt_button(), nullptr);
    EXPECT_EQ(board->getChildrenCount(), 0);

    // A shared piece copied through the layout that uses it is already untouchable, unlike the
    // copy taken from the common class above.
    nak2000::NAK_UIObject* title = UI_bag::instence()->createmc_img_title8();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isTouchable());
    EXPECT_EQ(title->getUIName(), "mc_img_title8");
    EXPECT_EQ(title->getParent(), nullptr);
}

// The empty subclass gives the drawing tests a suite name of their own, on a base that sets up a
// renderer, which LayoutsTest does not ask for.
class LayoutsDrawingTest : public layoutstest::SampleDrawingTest {};

TEST_F(LayoutsDrawingTest, TheRoleCreationSampleDraws) {
    // drawAndSave looks at every fourth point in both directions, 80 * 120 = 9600 in all, and
    // wants more than 100 that are not black. It shows that something was drawn; whether it looks
    // right is for the screenshot to tell.
    drawAndSave(UI_3to1::create(), "layouts_UI_3to1_640x960.png");
}

TEST_F(LayoutsDrawingTest, TheBagSampleDrawsWithItsSharedPieces) {
    drawAndSave(UI_bag::create(), "layouts_UI_bag_640x960.png");
}

TEST_F(LayoutsDrawingTest, TheBattleResultSampleDraws) {
    drawAndSave(UI_battle_result::create(), "layouts_UI_battle_result_640x960.png");
}

}  // namespace
