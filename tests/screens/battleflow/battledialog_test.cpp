// The story dialog "ui_battleDialog" on the fixture world's dialog rows
// (world.d/battleflow/newplayer.json): a speaker line with a line break, a map change between two
// speakers, a backdrop's 2.0 s and a touch within them, a video and its end, an added warrior, the
// three endings (the level's battle, the end-of-dungeon queue, the battle's notice), the line-up's
// first hero as the speaker, and a script of malformed lines and unsafe file names of which one
// line stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/videoplayer.h"
#include "battle/flow/battledialognotifydata.h"
#include "battle/flow/battlemodule.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_dialog.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/battleflow/battledialogcomponent.h"
#include "support/world.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace battledialogtest {
namespace {

// The widget paths further down spell this screen name out again, as in
// "ui_battleDialog/mc_touch", so a change here has to be made in those strings too.
constexpr const char* kDialog = "ui_battleDialog";
// Used by showInBattle(). The tests that run the dialog for the dungeon themselves show it at
// FubenEndUIManager::kZOrder instead.
constexpr int kInBattleZOrder = 299;

// What the battle scene would hear: each notice's name and payload, released as the scene's
// observers release it.
class NoticeListener : public engine::Ref {
public:
    // A copy of what a payload held, taken before it is released, so tests can read it long after
    // the payload may be gone. The reference count is the one seen during the call.
    struct Notice {
        std::string name;
        std::string mapName;
        int warriorId;
        int dialogId;
        unsigned references;
    };
    const char* getClassName() const override { return "NoticeListener"; }
    // The callback receives the payload but not the notice's name, so there is one method per
    // notice and each passes its own name on to take().
    void onMap(engine::Ref* data) { take(BattleDialogComponent::kModifyMapNotice, data); }
    void onWarrior(engine::Ref* data) { take(BattleDialogComponent::kAddWarriorNotice, data); }
    void onEnd(engine::Ref* data) { take(BattleDialogComponent::kDialogEndNotice, data); }
    // In order of arrival, across all three notices. GoogleTest builds a new fixture for each
    // test, so the list starts empty every time.
    std::vector<Notice> notices;

private:
    // ASSERT_NE returns from this method when it fails, so a payload of another type, or a null
    // one, marks the test as failed and is neither listed nor released.
    void take(const char* name, engine::Ref* data) {
        auto* payload = dynamic_cast<BattleDialogNotifyData*>(data);
        ASSERT_NE(payload, nullptr) << name;
        // The center holds one reference while it calls; the other is the observer's own.
        notices.push_back({name, payload->mapName, payload->warriorId, payload->dialogId,
                           payload->getReferenceCount()});
        // Must stay after the copy above: it gives up the observer's reference, and a count read
        // afterwards would be 1 instead of the 2 the tests expect.
        payload->release();
    }
};

// Shows the dialog on the fixture world and drives it by touches, by run time and by calling the
// video's end by hand. Results are read from three places: the component (line index, parsed
// lines), the layout's widgets, and the notices the listener collected. The parameter block
// decides which ending a script gets: the dialog id alone means in battle, where the end is posted
// as a notice; a level's quest id with the dungeon flag starts that level's battle; a dialog
// queued after a level moves the queue on.
class BattleDialogTest : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
        // The cast turns a pointer to a NoticeListener method into one on engine::Ref. That holds
        // because the target passed along with it, &listener, really is a NoticeListener.
        center->addObserver(&listener, static_cast<engine::SelCallFuncO>(&NoticeListener::onMap),
                            BattleDialogComponent::kModifyMapNotice);
        center->addObserver(&listener,
                            static_cast<engine::SelCallFuncO>(&NoticeListener::onWarrior),
                            BattleDialogComponent::kAddWarriorNotice);
        center->addObserver(&listener, static_cast<engine::SelCallFuncO>(&NoticeListener::onEnd),
                            BattleDialogComponent::kDialogEndNotice);
    }
    // The listener is unregistered first, so a notice posted while the battle and the screens are
    // taken down cannot reach it, and the center keeps no pointer to a fixture about to be
    // destroyed. The battle is ended here because one test leaves a started one behind.
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&listener);
        BattleModule::endBattle();
        UIManager::sharedDirector()->remove(kDialog);
        UIManager::sharedDirector()->remove(BattleDialogComponent::kMoveBackScreen);
        runFrames(20);
        WorldRig::TearDown();
    }

    // The three values travel in separate slots: dialog id as int, quest as 64-bit, dungeon flag
    // as bool. With the defaults, quest 0 and no flag, it is the block of a dialog in battle.
    // Callers hand the block to show() and do not delete it.
    static UIComponentPara* block(int dialogId, uint64_t quest = 0, bool dungeon = false) {
        auto* para = new UIComponentPara;
        para->setIntParam(dialogId);
        para->setUInt64Param(quest);
        para->setBoolParam(dungeon);
        return para;
    }
    // As the battle scene shows it: z-order 299, the dialog id only.
    void showInBattle(int dialogId) {
        UIManager::sharedDirector()->show(kDialog, kInBattleZOrder, block(dialogId), false);
        runFrames(2);
    }
    // Looked up anew on each call, because tests remove and reshow the screen. layout() yields
    // null when there is no dialog, so tests assert dialog() before they go through the layout.
    BattleDialogComponent* dialog() { return screenOf<BattleDialogComponent>(kDialog); }
    UI_dialog* layout() { return dialog() ? dialog()->getLayout() : nullptr; }
    bool touchDialog() { return tap("ui_battleDialog/mc_touch"); }
    // The side is the widget's name, "mc_right" or "mc_left"; each has its own text and name
    // label. The label's text says nothing about whether that side is visible, which is checked
    // separately.
    std::string said(const char* side) {
        return textAt(std::string("ui_battleDialog/") + side + "/txt_dialog");
    }
    std::string speaker(const char* side) {
        return textAt(std::string("ui_battleDialog/") + side + "/txt_name");
    }

    NoticeListener listener;
};

TEST_F(BattleDialogTest, AFourPartSpeakerLineIsARightSpeakerWithTwoTextLinesAndNoSound) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(testing::Message() << "640x" << height);
        // Removing the screen, not just hiding it, before the height changes means the second pass
        // lays the dialog out afresh at 1136 and does not reuse the one made for 960.
        UIManager::sharedDirector()->remove(kDialog);
        runFrames(10);
        useHeight(height);
        showInBattle(13001);
        ASSERT_NE(dialog(), nullptr);
        ASSERT_EQ(dialog()->getLines().size(), 3u);
        const DialogInfo& first = dialog()->getLines()[0];
        EXPECT_EQ(first.kind, 0);
        EXPECT_EQ(first.portrait, "1001");
        EXPECT_EQ(first.name, "Knight");
        // The parsed line holds a real newline, while said() below gives the same break as the two
        // characters backslash and n. Both forms are expected, each in its own place.
        EXPECT_EQ(first.text, "Hold\nfast");
        EXPECT_EQ(first.sound, 0);

        EXPECT_TRUE(layout()->getMc_right()->isVisible());
        EXPECT_FALSE(layout()->getMc_left()->isVisible());
        EXPECT_EQ(said("mc_right"), "Hold\\nfast");
        EXPECT_EQ(speaker("mc_right"), "Knight");
        EXPECT_EQ(layout()->getMc_right()->getLoader_hero()->getCurrentPath(),
                  "itemicon/1001.webp");
        // Not run by the dungeon: no backdrop.
        EXPECT_FALSE(layout()->getLoader_back()->isVisible());
        EXPECT_FALSE(layout()->getMc_backnamebar()->isVisible());
        ASSERT_NE(dialog()->getHand(), nullptr);
        EXPECT_TRUE(dialog()->getHand()->isVisible());
        screenshot("battleflow_dialog_640x" + std::to_string(height) + ".png");
    }
}

// Row 13001 has three lines: Knight, the map change, Archer. One touch takes the index from 0
// through 1, which posts "road_td" and waits for nothing, to 2. The second touch finds no line
// after 2 and ends the dialog.
TEST_F(BattleDialogTest, AMapChangeInTheMiddlePostsItsMapAndShowsTheNextLineAtOnce) {
    showInBattle(13001);
    EXPECT_TRUE(listener.notices.empty());
    ASSERT_TRUE(touchDialog());
    ASSERT_EQ(listener.notices.size(), 1u);
    EXPECT_EQ(listener.notices[0].name, "onModifyBattleMap");
    EXPECT_EQ(listener.notices[0].mapName, "road_td");
    // The observer got the one reference (the center holds another while it calls).
    EXPECT_EQ(listener.notices[0].references, 2u);
    EXPECT_EQ(dialog()->getLineIndex(), 2);
    EXPECT_TRUE(layout()->getMc_left()->isVisible());
    EXPECT_FALSE(layout()->getMc_right()->isVisible());
    EXPECT_EQ(said("mc_left"), "Ready");
    EXPECT_EQ(speaker("mc_left"), "Archer");

    // In battle the last touch posts the end with the dialog id; the screen stays.
    ASSERT_TRUE(touchDialog());
    ASSERT_EQ(listener.notices.size(), 2u);
    EXPECT_EQ(listener.notices[1].name, "onBattleDialogEnd");
    EXPECT_EQ(listener.notices[1].dialogId, 13001);
    EXPECT_EQ(listener.notices[1].references, 2u);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow(kDialog));
}

TEST_F(BattleDialogTest, AnAddedWarriorPostsItsIdAndALineSoundIsRead) {
    showInBattle(13004);
    ASSERT_EQ(listener.notices.size(), 1u);
    EXPECT_EQ(listener.notices[0].name, "onAddNPCWarrior");
    EXPECT_EQ(listener.notices[0].warriorId, 9003);
    EXPECT_EQ(dialog()->getLineIndex(), 1);
    EXPECT_EQ(dialog()->getLines()[1].sound, 6);
    EXPECT_EQ(said("mc_right"), "Help came");
}

TEST_F(BattleDialogTest, ABackdropStaysTwoSecondsAndATouchWithinThemMovesOnOnceMore) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(testing::Message() << "640x" << height);
        UIManager::sharedDirector()->remove(kDialog);
        runFrames(10);
        useHeight(height);
        // Run by the dungeon (flag set, no level): the backdrop shows.
        UIManager::sharedDirector()->show(kDialog, FubenEndUIManager::kZOrder,
                                          block(13002, 0, true), false);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getLineIndex(), 0);
        EXPECT_TRUE(layout()->getLoader_back()->isVisible());
        EXPECT_FALSE(layout()->getMc_right()->isVisible());
        EXPECT_FALSE(layout()->getMc_left()->isVisible());
        EXPECT_FALSE(dialog()->getHand()->isVisible());
        EXPECT_EQ(layout()->getLoader_back()->getCurrentPath(), "sceneAssets/dlg_dawn.webp");
        EXPECT_EQ(textAt("ui_battleDialog/mc_backnamebar/txt_backname"), "The dawn march");
        runSeconds(1.0f);
        screenshot("battleflow_dialog_backdrop_640x" + std::to_string(height) + ".png");
        // 1.9 s in: still the backdrop; at 2.0 s the next line.
        runSeconds(0.9f);
        EXPECT_EQ(dialog()->getLineIndex(), 0);
        runSeconds(0.2f);
        EXPECT_EQ(dialog()->getLineIndex(), 1);
        EXPECT_TRUE(layout()->getMc_right()->isVisible());
        EXPECT_TRUE(dialog()->getHand()->isVisible());
    }

    // A touch within the 2.0 s shows the next line at once; the timer then moves on again.
    UIManager::sharedDirector()->hide(kDialog);
    runFrames(30);
    UIManager::sharedDirector()->show(kDialog, FubenEndUIManager::kZOrder, block(13002, 0, true),
                                      false);
    runSeconds(0.5f);
    ASSERT_TRUE(touchDialog());
    EXPECT_EQ(dialog()->getLineIndex(), 1);
    EXPECT_EQ(said("mc_right"), "At dawn");
    runSeconds(1.6f);
    EXPECT_EQ(dialog()->getLineIndex(), 2);
    EXPECT_EQ(said("mc_left"), "Onward");
}

// The first showing is hidden 1.0 s into its backdrop. The second then runs 1.5 s, which takes the
// total past the old 2.0 s mark, so a timer left over from the first would have moved the Knight's
// line on from index 0.
TEST_F(BattleDialogTest, ABackdropOfAnEarlierShowingDoesNotMoveTheNextOneOn) {
    UIManager::sharedDirector()->show(kDialog, FubenEndUIManager::kZOrder, block(13002, 0, true),
                                      false);
    runSeconds(1.0f);
    UIManager::sharedDirector()->hide(kDialog);
    runFrames(30);
    showInBattle(13001);
    runSeconds(1.5f);
    EXPECT_EQ(dialog()->getDialogId(), 13001);
    EXPECT_EQ(dialog()->getLineIndex(), 0);
    EXPECT_EQ(said("mc_right"), "Hold\\nfast");
}

TEST_F(BattleDialogTest, AVideoHidesTheDialogAndItsEndPreparesTheNextLine) {
    showInBattle(13003);
    ASSERT_NE(dialog(), nullptr);
    // The player is a child of the component, and the component stays reachable while its screen
    // is hidden, so the test can still ask it for its index and player after the 30 frames.
    VideoPlayer* player = dialog()->getVideoPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getParent(), dialog());
    EXPECT_EQ(player->getZOrder(), 1000);
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_moveback"));
    runFrames(30);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDialog));
    EXPECT_EQ(dialog()->getLineIndex(), 0);

    // Stands in for the film running out. The call makes the component drop its player, so the
    // local pointer must not be used after it; the next check asks the component again.
    player->onPlayEnd();
    EXPECT_EQ(dialog()->getVideoPlayer(), nullptr);
    EXPECT_FALSE(dialog()->isVideoPlaying());
    EXPECT_EQ(dialog()->getLineIndex(), 1);
    runFrames(30);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_moveback"));
    EXPECT_EQ(layout()->getMc_right()->getTxt_dialog()->getString(), "After the film");
}

TEST_F(BattleDialogTest, TheDialogTakesNoTouchWhileAVideoPlays) {
    showInBattle(13003);
    ASSERT_NE(dialog()->getVideoPlayer(), nullptr);
    // The dialog is hidden behind the film: a touch cannot reach its line.
    EXPECT_FALSE(touchDialog());
    EXPECT_EQ(dialog()->getLineIndex(), 0);
    dialog()->getVideoPlayer()->onPlayEnd();
    EXPECT_EQ(dialog()->getLineIndex(), 1);
}

TEST_F(BattleDialogTest, StartedBeforeALevelTheLastLineStartsItsBattle) {
    FubenManager* dungeon = FubenManager::getInstance();
    // The level rows have to be loaded before level 1024 can be looked up, and the dialog id 13010
    // is not given by the test but comes with the level.
    dungeon->loadData();
    ASSERT_NE(dungeon->getFubenInfo(1024), nullptr);
    dungeon->showBattleBeginDailog(1024);
    runFrames(2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getDialogId(), 13010);
    EXPECT_EQ(dialog()->getQuestId(), 1024);
    EXPECT_TRUE(dialog()->isRunByDungeon());
    EXPECT_EQ(said("mc_left"), "The cave waits");
    // Speaker, backdrop, then map and warrior at once, and the video, the last line.
    ASSERT_TRUE(touchDialog());
    EXPECT_EQ(dialog()->getLineIndex(), 1);
    runSeconds(2.1f);
    ASSERT_NE(dialog()->getVideoPlayer(), nullptr);
    ASSERT_EQ(listener.notices.size(), 2u);
    EXPECT_EQ(listener.notices[0].mapName, "road_td");
    EXPECT_EQ(listener.notices[1].warriorId, 9003);
    EXPECT_EQ(dialog()->getLineIndex(), 4);
    runFrames(30);
    // Checked right before the video's end, so the battle found afterwards can only have been
    // started by that call.
    ASSERT_EQ(BattleModule::getBattleModule(), nullptr);
    // The video's end ends the dialog: the level's battle starts.
    dialog()->getVideoPlayer()->onPlayEnd();
    ASSERT_NE(BattleModule::getBattleModule(), nullptr);
    EXPECT_EQ(BattleModule::getBattleModule()->getQuestId(), 1024);
    // No end notice: the battle starts instead.
    EXPECT_EQ(listener.notices.size(), 2u);
}

// Here "ui_moveback" is merely the next entry in the queue and has nothing to do with a video. It
// must stay unshown while the dialog is up and appear after the dialog's single line is touched
// away. The quest id is 0, so no battle starts, and no end notice is posted either.
TEST_F(BattleDialogTest, QueuedAfterALevelTheLastLineMovesTheQueueOn) {
    FubenManager* dungeon = FubenManager::getInstance();
    dungeon->loadData();
    dungeon->showBattleEndDailog(1024);
    ComponentInfo next;
    next.name = "ui_moveback";
    FubenEndUIManager* queue = FubenEndUIManager::getInstance();
    queue->addComponentInfo(FubenEndUIManager::kKeyNewItem, next);
    queue->setState(FUBENENDUI_STATE_IDLE);
    queue->showComponentInfo();
    runFrames(2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getDialogId(), 13011);
    EXPECT_EQ(dialog()->getQuestId(), 0);
    EXPECT_EQ(said("mc_right"), "The cave is ours");
    EXPECT_FALSE(UIManager::sharedDirector()->isShow("ui_moveback"));
    ASSERT_TRUE(touchDialog());
    runFrames(30);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kDialog));
    EXPECT_TRUE(UIManager::sharedDirector()->isShow("ui_moveback"));
    EXPECT_TRUE(listener.notices.empty());
    EXPECT_EQ(BattleModule::getBattleModule(), nullptr);
    // The queue is a shared instance that outlives this test, so it is moved on past "ui_moveback"
    // before the test ends.
    queue->showNextComponent();
}

TEST_F(BattleDialogTest, MalformedLinesAndUnsafeFileNamesAreLeftOut) {
    showInBattle(13005);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_EQ(dialog()->getLines().size(), 1u);
    EXPECT_EQ(dialog()->getLines()[0].name, "Good");
    EXPECT_EQ(said("mc_right"), "Fine");
}

// Letters, digits, a dash, an underscore and a single dot pass. An empty name, two dots in a row,
// either slash, a space, a colon and bytes outside ASCII do not. So "opening.mp4" passes and
// "a..b" fails, though both contain dots.
TEST_F(BattleDialogTest, PlainFileNames) {
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {
        {"1001", true},  {"opening.mp4", true}, {"dlg_dawn-2", true}, {"", false},
        {"..", false},   {"a..b", false},       {"../up", false},     {"movie/a.mp4", false},
        {"a\\b", false}, {"10 01", false},      {"a:b", false},       {"\xe5\x9b\xbe", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleDialogComponent::isPlainFileName(c.name), c.plain) << c.name;
}

// The portrait "00000" marks a line whose speaker is replaced by the first hero of the line-up.
// The replacement is made per showing: the same row 13006 gives "Nobody" first and "Talon" once a
// line-up is set and the dialog is hidden and shown again. The spoken text stays the script's.
TEST_F(BattleDialogTest, TheLineUpsFirstHeroSpeaksForTheFiveZeros) {
    // Without a line-up the script's own portrait and name stay.
    MainCharacter::getInstance()->set_battlecards({});
    showInBattle(13006);
    ASSERT_EQ(dialog()->getLines().size(), 1u);
    EXPECT_EQ(dialog()->getLines()[0].portrait, "00000");
    EXPECT_EQ(speaker("mc_right"), "Nobody");

    msg::heroinfo hero;
    hero.set_qwthisid(77);
    hero.set_dwbaseid(9990);
    hero.set_level(1);
    MainCharacter::getInstance()->add_card(hero);
    // The line-up names a card by its own id, 77, not by the hero's base id, 9990; the card leads
    // to the base id, and that to the name and portrait.
    MainCharacter::getInstance()->set_battlecards({77});
    UIManager::sharedDirector()->hide(kDialog);
    runFrames(30);
    showInBattle(13006);
    // The world's hero 9990: "Talon", portrait 99900.
    EXPECT_EQ(dialog()->getLines()[0].portrait, "99900");
    EXPECT_EQ(speaker("mc_right"), "Talon");
    EXPECT_EQ(said("mc_right"), "Hello");
    // The player is shared between tests, so both changes are undone, the line-up first so that it
    // never names a card that has been removed.
    MainCharacter::getInstance()->set_battlecards({});
    MainCharacter::getInstance()->remove_card(77);
}

// With no line to show, the end is posted during the showing itself, without a touch, and it still
// carries the id asked for, so whoever waits for this dialog's end is not left waiting.
TEST_F(BattleDialogTest, ADialogWithoutARowEndsAtOnce) {
    showInBattle(13999);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->getLines().empty());
    ASSERT_EQ(listener.notices.size(), 1u);
    EXPECT_EQ(listener.notices[0].dialogId, 13999);
}

}  // namespace
}  // namespace battledialogtest
