// A touch on a level of the dungeon list (fubennormal_rig.h): the entry checks in their order,
// each stopping with what the rules give it (the confirm box's mode and values, the
// lack-of-money prompt's kind and amount, reminder 52, a request), the confirm box's OK
// running the screen's handlers, the double discovery, and what the dungeon manager asks of
// the screen after an accepted entry. Requests are checked as their bytes after the time
// stamp: 10088 level (u32), sweep (u8), count (u32); 10092 level; 10209 nothing; 10212 the
// section; 10096 section, level; 10090 level, won (u8), result flag (u8), stars (u32), bonus
// (u8).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/fubennormal_rig.h"
#include "handler/msgsender.h"
#include "layouts/UI_fuben_cell.h"
#include "manager/dungeon/mainscreenhooks.h"
#include "manager/dungeon/questbattlehooks.h"
#include "net/gametime.h"
#include "proto/message.pb.h"
#include "screens/rewards/rewardboxparam.h"

namespace fubenentrytest {
namespace {

// The battle's start as the dungeon manager asks for it, recorded.
class BattleStandIn : public QuestBattleHooks {
public:
    void startBattle(uint32_t questId) override { started.push_back(questId); }
    std::vector<uint32_t> started;
};

class FubenEntryTest : public screenstest::FubenListRig {
protected:
    void TearDown() override {
        QuestBattleHooks::install(nullptr);
        FubenListRig::TearDown();
    }

    // What a touch led to: the requests, the confirm box (its mode, 64-bit and 32-bit values),
    // the lack-of-money prompt (kind, amount) and the toasts.
    struct Outcome {
        std::vector<std::string> requests;
        int mode = 0;
        uint64_t boxLevel = 0;
        uint32_t boxValue = 0;
        int needKind = 0;
        uint32_t needAmount = 0;
        std::vector<std::string> toasts;
    };
    Outcome outcome() {
        Outcome what;
        what.requests = takeRequests();
        if (UIComponentPara* box = shownBlock("ui_choisebox")) {
            what.mode = box->getIntParam();
            what.boxLevel = box->getUInt64Param();
            what.boxValue = box->getUInt32Param();
        }
        if (UIComponentPara* need = shownBlock("ui_needalter")) {
            what.needKind = need->getIntParam();
            what.needAmount = need->getUInt32Param();
        }
        what.toasts = takeToasts();
        for (const char* name : {"ui_choisebox", "ui_needalter"})
            UIManager::sharedDirector()->remove(name);
        runFrames(10);
        return what;
    }
    static void expectOutcome(const Outcome& got, const Outcome& want) {
        EXPECT_EQ(got.requests, want.requests);
        EXPECT_EQ(got.mode, want.mode);
        EXPECT_EQ(got.boxLevel, want.boxLevel);
        EXPECT_EQ(got.boxValue, want.boxValue);
        EXPECT_EQ(got.needKind, want.needKind);
        EXPECT_EQ(got.needAmount, want.needAmount);
        EXPECT_EQ(got.toasts, want.toasts);
    }

    static std::string enter(uint32_t level) { return expect(10088, {u32(level), u8(0), u32(0)}); }
};

// One case of the entry table: the touched level's cell and widget, the state before the
// touch (the world's unless a setter says otherwise) and what the touch must lead to.
struct EntryCase {
    EntryCase(const char* about, int touched) : what(about), level(touched) {}
    EntryCase& on(const char* name) {
        widget = name;
        return *this;
    }
    EntryCase& levelState(int s, int t) {
        status = s;
        tries = t;
        return *this;
    }
    EntryCase& levelKind(int k) {
        kind = k;
        return *this;
    }
    EntryCase& slots(int n) {
        heroSlots = n;
        return *this;
    }
    EntryCase& section(int k) {
        sectionKind = k;
        return *this;
    }
    EntryCase& player(uint32_t g, uint32_t s = 40, uint32_t l = 12) {
        gold = g;
        strength = s;
        playerLevel = l;
        return *this;
    }
    EntryCase& heroes(int n) {
        lineUp = n;
        return *this;
    }
    EntryCase& focusOn(int level) {
        focus = level;
        return *this;
    }
    EntryCase& discovery(int start) {
        discoveryStart = start;
        return *this;
    }
    EntryCase& dragged(float points) {
        drag = points;
        return *this;
    }

    const char* what;
    int level;
    const char* widget = "mc_go";
    int status = -1, tries = -1;  // of the touched level
    int kind = 0;                 // the level's kind (column 2)
    int heroSlots = -1;           // column 10
    int sectionKind = 0;          // the section's kind (column 2)
    uint32_t gold = 500, strength = 40, playerLevel = 12;
    int lineUp = 5;
    int focus = -1;           // the showing's block int; -1 for no block
    int discoveryStart = -1;  // section 102's, for its discovery level 1023
    float drag = 0;
};

TEST_F(FubenEntryTest, TheEntryChecksRunInTheirOrder) {
    const int now = int(GameTime::getInstance()->getTimestamp());
    auto box = [](int mode, uint64_t level, uint32_t value = 0) {
        Outcome o;
        o.mode = mode;
        o.boxLevel = level;
        o.boxValue = value;
        return o;
    };
    auto need = [](int kind, uint32_t amount) {
        Outcome o;
        o.needKind = kind;
        o.needAmount = amount;
        return o;
    };
    auto toast = [](const char* text) {
        Outcome o;
        o.toasts = {text};
        return o;
    };
    auto sent = [](const std::string& request) {
        Outcome o;
        o.requests = {request};
        return o;
    };
    const Outcome nothing;
    const std::vector<std::pair<EntryCase, Outcome>> cases = {
        // 1. Buying tries: a passed normal or elite level of a normal or elite section.
        {EntryCase("an elite level of an elite section, passed, 0 tries, gold = the price", 1013)
             .levelState(2, 0)
             .section(2)
             .player(20),
         box(2, 1013, 3)},
        {EntryCase("the same with one gold below the price", 1013)
             .levelState(2, 0)
             .section(2)
             .player(19),
         need(3, 20)},
        {EntryCase("a passed level of a normal section: 5 tries offered", 1012).levelState(3, 0),
         box(2, 1012, 5)},
        {EntryCase("a passed gold level with 0 tries: reminder 52, no offer", 1014)
             .levelState(1, 0)
             .levelKind(3),
         toast("R52:")},
        // 2. A discovery: collected once over, else nothing.
        {EntryCase("a finished discovery is collected", 1023).discovery(now - 700),
         sent(expect(10096, {u32(102), u32(1023)}))},
        {EntryCase("a running discovery: nothing", 1023).discovery(now - 100), nothing},
        {EntryCase("no discovery running: nothing", 1023).discovery(0), nothing},
        // 3. No tries left.
        {EntryCase("a never-passed level with 0 tries: reminder 52", 1011).levelState(0, 0),
         toast("R52:")},
        // 4. Strength.
        {EntryCase("strength equal to the cost goes on", 1013).player(500, 10), sent(enter(1013))},
        {EntryCase("strength one below the cost: the strength prompt", 1013).player(500, 9),
         need(1, 0)},
        // 5. Another level in focus.
        {EntryCase("the focus level itself skips mode 14", 1013).focusOn(1013), sent(enter(1013))},
        {EntryCase("another level than the focus asks mode 14", 1011).focusOn(1013), box(14, 1011)},
        // 6. The sweep offer.
        {EntryCase("three stars, may sweep: 10209 and no entry", 1012).player(500, 40, 20),
         sent(expect(10209))},
        {EntryCase("three stars without the right: on to the line-up", 1012), sent(enter(1012))},
        // 7. The line-up: n = 3 heroes, m = 5 (level 12).
        {EntryCase("column 10 = 3 enters directly", 1013).slots(3).heroes(3), sent(enter(1013))},
        {EntryCase("column 10 = 4 asks mode 1", 1013).slots(4).heroes(3), box(1, 1013)},
        {EntryCase("a full line-up (n = m = 5) below column 10 = 6 enters", 1015),
         sent(enter(1015))},
        // A drag is no touch.
        {EntryCase("a drag that ends on mc_go", 1011).dragged(40), nothing},
        // The double discovery: more than 199 gold.
        {EntryCase("exactly 200 gold opens the double discovery", 1023)
             .on("mc_double")
             .player(200)
             .discovery(0),
         box(38, 0, 102)},
        {EntryCase("199 gold: the gold prompt for 200", 1023)
             .on("mc_double")
             .player(199)
             .discovery(0),
         need(3, 200)},
    };
    FubenManager* dungeons = FubenManager::getInstance();
    for (const auto& [c, want] : cases) {
        SCOPED_TRACE(c.what);
        setLevels(worldLevels());
        setLevels({{1021, 1, 3}, {1022, 1, 3}, {1023, 0, 0}});
        SectionInfo* section = dungeons->getSectionInfo(c.level / 10);
        dungeons->currentSection = section;
        if (c.discoveryStart >= 0) section->discoveryStart = c.discoveryStart;
        if (c.status >= 0 || c.tries >= 0) {
            FubenInfo* level = dungeons->getFubenInfo(c.level);
            setLevels({{c.level, c.status >= 0 ? c.status : level->status,
                        c.tries >= 0 ? c.tries : level->canEnter}});
        }
        Table_questMapConfig* row = rowOf(c.level);
        const int kind = row->kind;
        const int heroSlots = row->heroSlots;
        auto* sectionRow = const_cast<Table_questSectionConfig*>(section->row);
        const int sectionKind = sectionRow->kind;
        if (c.kind != 0) row->kind = c.kind;
        if (c.heroSlots >= 0) row->heroSlots = c.heroSlots;
        if (c.sectionKind != 0) sectionRow->kind = c.sectionKind;
        setPlayer(c.playerLevel, c.gold, c.strength);
        setLineUp(c.lineUp);
        showList(960, c.focus);
        takeRequests();
        takeToasts();
        touchCell(c.level, c.widget, c.drag);
        expectOutcome(outcome(), want);
        if (std::string(c.what).find("10209") != std::string::npos) {
            EXPECT_EQ(dungeons->saoDangLevelId, 1012);
        }
        // Every entry starts with no race time.
        if (std::string(c.widget) == "mc_go" && c.drag == 0) {
            EXPECT_EQ(dungeons->raceTimeLeft, 0);
        }
        row->kind = kind;
        row->heroSlots = heroSlots;
        sectionRow->kind = sectionKind;
        section->discoveryStart = 0;
        dungeons->saoDangLevelId = 0;
        dungeons->raceTimeLeft = 7;
    }
}

TEST_F(FubenEntryTest, TheConfirmBoxOkRunsTheScreensHandlerForThePendingLevel) {
    struct Case {
        const char* what;
        int level;
        const char* widget;
        int focus;
        int tries;
        uint32_t gold;
        std::string sent;  // on OK
    } cases[] = {
        {"mode 2 buys tries (10092)", 1012, "mc_go", -1, 0, 500, expect(10092, {u32(1012)})},
        {"mode 14 enters the touched level", 1011, "mc_go", 1013, 1, 500, enter(1011)},
        {"mode 38 doubles the section's discovery (10212)", 1023, "mc_double", -1, 0, 500,
         expect(10212, {u32(102)})},
    };
    FubenManager* dungeons = FubenManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevels(worldLevels());
        setLevels({{1021, 1, 3}, {1022, 1, 3}, {1023, 0, 0}});
        setLevels({{c.level, dungeons->getFubenInfo(c.level)->status, c.tries}});
        dungeons->currentSection = dungeons->getSectionInfo(c.level / 10);
        setPlayer(12, c.gold, 40);
        showList(960, c.focus);
        touchCell(c.level, c.widget);
        ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_choisebox"));
        EXPECT_NE(list()->getPendingId(), 0u);
        takeRequests();
        ASSERT_TRUE(tap("ui_choisebox/mc_ok"));
        runSeconds(1);
        EXPECT_EQ(takeRequests(), (std::vector<std::string>{c.sent}));
    }
    // Once the list is hidden its pending id is gone: a late OK sends nothing.
    setLevels(worldLevels());
    dungeons->currentSection = dungeons->getSectionInfo(101);
    setLevels({{1012, 3, 0}});
    showList();
    touchCell(1012, "mc_go");
    ASSERT_EQ(list()->getPendingId(), 1012u);
    UIManager::sharedDirector()->hide(kList);
    runSeconds(1);
    takeRequests();
    list()->onConfirmBuyChallengeTime();
    list()->onConfirmFreshFubenItem();
    list()->onConfirmDoubleDiscovery();
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(FubenEntryTest, ModeOnesCancelEntersTheLevelAnyway) {
    setLineUp(3);
    rowOf(1013)->heroSlots = 4;
    showList();
    touchCell(1013, "mc_go");
    ASSERT_EQ(shownBlock("ui_choisebox")->getIntParam(), 1);
    takeRequests();
    ASSERT_TRUE(tap("ui_choisebox/mc_cancel"));
    runSeconds(1);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{enter(1013)}));
    rowOf(1013)->heroSlots = 5;
}

TEST_F(FubenEntryTest, ATapOnTheLastCellsGoButtonEntersTheWorldsFirstLevel) {
    showList();
    // The bottom of the list in view: the last cell (1011), drawn over the others, takes the tap.
    list()->getList().getScrollView()->setContentOffset(engine::Point(0, 0));
    runFrames(1);
    takeRequests();
    ASSERT_TRUE(tap("ui_fuben_normal/mc_touch/mc_go[4]"));
    runFrames(2);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{enter(1011)}));
    // The close button hides the list.
    ASSERT_TRUE(tap("ui_fuben_normal/btn_close"));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kList));
}

TEST_F(FubenEntryTest, AnAcceptedEntryReachesTheScreenForADigOrARaceElseStartsTheBattle) {
    BattleStandIn battle;
    QuestBattleHooks::install(&battle);
    rows.journalRow("ui_randomfuben", "dig");
    rows.journalRow("ui_minutes", "race");
    showList();
    FubenManager* dungeons = FubenManager::getInstance();
    // The entry reply 10089: level, success, gold, experience, hold, the race text (33 bytes),
    // the reward's length and the reward.
    auto reply = [](uint32_t level, const std::string& race) {
        msg::reward_data reward;
        reward.set_gold(120);
        msg::reward_material* potion = reward.add_material_list();
        potion->set_baseid(2002);
        potion->set_num(1);
        const std::string body = reward.SerializeAsString();
        std::vector<uint8_t> cmd(57 + body.size(), 0);
        cmd[0] = uint8_t(10089 & 0xff);
        cmd[1] = uint8_t(10089 >> 8);
        std::memcpy(&cmd[6], &level, 4);
        cmd[10] = 1;
        const uint32_t gold = 120, exp = 60, length = uint32_t(body.size());
        std::memcpy(&cmd[11], &gold, 4);
        std::memcpy(&cmd[15], &exp, 4);
        std::memcpy(&cmd[20], race.data(), race.size());
        std::memcpy(&cmd[53], &length, 4);
        std::memcpy(&cmd[57], body.data(), body.size());
        return cmd;
    };
    auto accept = [&](uint32_t level, const std::string& race) {
        const std::vector<uint8_t> cmd = reply(level, race);
        dungeons->retrunEnterFuben(reinterpret_cast<const Cmd::stReturnEnterFuben*>(cmd.data()),
                                   uint32_t(cmd.size()));
        runFrames(2);
    };

    // A gold level (kind 3): the dig by name at 0, no block, and the level reported passed with
    // one star at once (10090: won 1, flags 0, stars 1, bonus 0); no battle.
    rowOf(1014)->kind = 3;
    takeRequests();
    journal.clear();
    accept(1014, "");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "dig.onShow"), journal.end());
    EXPECT_EQ(
        UIManager::sharedDirector()->getUICompomentPtrByName("ui_randomfuben")->getComponentParam(),
        nullptr);
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{expect(10090, {u32(1014), u8(1), u8(0), u32(1), u8(0)})}));
    EXPECT_TRUE(battle.started.empty());
    rowOf(1014)->kind = 1;

    // A race text: the race dialog at 29 with the level, the text and the reply's rewards.
    journal.clear();
    accept(1012, "race 90");
    ASSERT_TRUE(UIManager::sharedDirector()->isShow("ui_minutes"));
    UICompoment* race = UIManager::sharedDirector()->getUICompomentPtrByName("ui_minutes");
    EXPECT_EQ(race->getZOrder(), 29);
    UIComponentPara* block = race->getComponentParam();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getIntParam(), 1012);
    EXPECT_EQ(block->getStringParam(), "race 90");
    const msg::reward_data* reward = RewardBoxParam::rewardOf(block);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->gold(), 120u);
    ASSERT_EQ(reward->material_list_size(), 1);
    EXPECT_EQ(reward->material_list(0).baseid(), 2002u);
    EXPECT_TRUE(battle.started.empty());

    // Any other: the battle of the level, the list hidden.
    accept(1013, "");
    EXPECT_EQ(battle.started, (std::vector<uint32_t>{1013}));
    runSeconds(1);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kList));
}

TEST_F(FubenEntryTest, TheWorldsGatewayAcceptsTheFirstLevel) {
    // Through the world's own connection: the entry goes to the loopback gateway, whose answer
    // 10089 (level 1011 accepted) starts its battle.
    GatewaySender::install(nullptr);
    BattleStandIn battle;
    QuestBattleHooks::install(&battle);
    logInToWorld();
    hideMainMenu();
    FubenManager* dungeons = FubenManager::getInstance();
    dungeons->currentSection = dungeons->getSectionInfo(101);
    // The gateway's level list as the world gives it.
    ASSERT_EQ(dungeons->getFubenStatus(1012), 3);
    ASSERT_EQ(dungeons->getFubenCanEnter(1014), 9999);
    showList();
    ASSERT_EQ(shownIds(), (std::vector<int>{1015, 1014, 1013, 1012, 1011}));
    touchCell(1011, "mc_go");
    for (int i = 0; i < 600 && battle.started.empty(); ++i) runFrames(1);
    EXPECT_EQ(battle.started, (std::vector<uint32_t>{1011}));
    EXPECT_EQ(dungeons->getRewardGold(), 120u);
    EXPECT_EQ(dungeons->getRewardExp(), 60u);
}

}  // namespace
}  // namespace fubenentrytest
