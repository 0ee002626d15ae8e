// The guild robbery "ui_army_rob": the bank's assets (10000 "10000金币", 10001 "1万金币", 25000
// "2万金币", typed by hand from the rule), the minimum level of `pillage_armylevel` (1 in the
// world: a guild of level 1 is refused, one of level 2 asked for), a target without defenders
// reporting result 3 at once, the own guild (no request, the own line-up, "亲,不能掠夺自己军团!"),
// the slots left undrawn before the defenders arrive, and the battle against the defenders
// (quest 10000, type 11) with the guild's 64-bit id in the opponent's targetId. The requests
// are read as protoc --decode_raw prints them (corps.proto: ReqCorpHero corpid 1; ReqFightCorp
// corpsid 1; ReqSendFightResult result 1, corpid 2).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guild_rig.h"
#include "handler/guildscreenhooks.h"
#include "layouts/UI_army_rob.h"
#include "manager/social/arenabattlehooks.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/cmdhandler.h"
#include "screens/guild/armyrobcomponent.h"

namespace armyrobtest {
namespace {

constexpr const char* kRob = "ui_army_rob";

// A guild above 2^32, so a 32-bit id would lose it.
constexpr uint64_t kFarGuild = 0x100004A3AULL;

// The fourth id is 2^32 + 19002, so an id cut to 32 bits would name the Wolves instead of the
// Herons, and the wrong name, asset or request would show it. The Owls carry no bank_info, and the
// fixture's own guild 19001 stands last in the list.
constexpr const char* kList =
    "list { id: 19002 name: \"Wolves\" level: 4 bank_info { asset: 25000 } } "
    "list { id: 19003 name: \"Bears\" level: 2 bank_info { asset: 10001 } } "
    "list { id: 19004 name: \"Owls\" level: 1 } "
    "list { id: 4294986298 name: \"Herons\" level: 3 bank_info { asset: 10000 } } "
    "list { id: 19001 name: \"Falcons\" level: 3 } count: 5";
// Three heroes for six slots, so one reply shows both filled slots and slots left alone. The
// corpid ties the line-up to guild 19002.
constexpr const char* kWolves =
    "corpid: 19002 "
    "herolist { dwbaseid: 9991 qwthisid: 22101 level: 10 defence: 50 attack: 100 } "
    "herolist { dwbaseid: 9992 qwthisid: 22102 level: 9 defence: 40 attack: 90 } "
    "herolist { dwbaseid: 9993 qwthisid: 22103 level: 8 defence: 30 attack: 80 }";

// The battle's start as the robbery asks for it.
class RecordingBattle : public ArenaBattleHooks {
public:
    // Records the call and runs nothing. The opponent is moved into the record, so a test can
    // still read its cards after the screen that built it is gone.
    void startBattle(int questId, BaseUserPtr opponent, int battleType) override {
        started.push_back({questId, std::move(opponent), battleType});
    }
    struct Start {
        int questId;
        BaseUserPtr opponent;
        int battleType;
    };
    // Starts in call order; an empty vector is how the tests see that no battle began.
    std::vector<Start> started;
};

// The player belongs to guild 19001 and the guild list is already loaded, but no defenders are
// set. A test puts them into ArmyManager itself, before the screen opens or while it is open.
class ArmyRobTest : public guildtest::GuildRig {
protected:
    void SetUp() override {
        GuildRig::SetUp();
        MainCharacter::getInstance()->getPlayerBaseInfo().charid = 7001;
        ArmyManager* army = ArmyManager::getInstance();
        army->setArmyInfo(fromText<corps::CorpsInfo>("id: 19001 name: \"Falcons\" level: 3"));
        army->setArmyInfoList(fromText<corps::RetCorpsList>(kList));
        ArenaBattleHooks::install(&battle);
    }
    // The hook goes first because it points at the member battle, which is destroyed with the
    // fixture after TearDown. The screen is removed while the base rig is still up.
    void TearDown() override {
        ArenaBattleHooks::install(nullptr);
        UIManager::sharedDirector()->remove(kRob);
        GuildRig::TearDown();
    }
    // Removing the old screen first gives every target a newly built one, so no text or icon of
    // the previous guild is left. The id travels as a 64-bit parameter. A failed ASSERT_NE here
    // ends only this helper, and the calling test goes on.
    void showRob(uint64_t guild) {
        UIManager::sharedDirector()->remove(kRob);
        runFrames(2);
        auto* block = new UIComponentPara;
        block->setUInt64Param(guild);
        showScreen(kRob, 1000, block, UIManager::kComponentLayer, true);
        ASSERT_NE(rob(), nullptr);
    }
    ArmyRobComponent* rob() { return screenOf<ArmyRobComponent>(kRob); }
    UI_army_rob_mc_personal* personal() {
        return rob()->getLayout()->getMc_all()->getMc_personal();
    }
    // Slots count from 1 to 6, matching the container names mc_hero1 to mc_hero6.
    nak2000::NAK_UIContainer* slot(int i) {
        return rob()
            ->getLayout()
            ->getMc_all()
            ->getMc_upgrade_1()
            ->getMc_item_2()
            ->getChildContainerByName("mc_hero" + std::to_string(i));
    }
    // The slot's icon picture, "" while nothing was drawn into it.
    std::string icon(int i) {
        nak2000::NAK_UIContainer* s = slot(i);
        auto* loader =
            s ? dynamic_cast<nak2000::NAK_UILoader*>(s->getUIChildByName("loader_icon")) : nullptr;
        // A missing slot or loader gives "-", which differs from the "" of a loader without a
        // picture.
        return loader ? loader->getCurrentPath() : "-";
    }
    // Only the manager's data changes here; the test that uses it calls update() on the open
    // screen to have the slots redrawn.
    void setWolves() {
        ArmyManager::getInstance()->setFightHero(fromText<corps::RetFightHero>(kWolves));
    }
    bool tapRob() { return tap("ui_army_rob/mc_all/mc_upgrade_1/mc_up"); }

    RecordingBattle battle;
};

// A null label reads as "-", so a comparison fails with a message instead of crashing the run.
std::string text(nak2000::NAK_Label* label) {
    return label ? label->getString() : "-";
}

// Up to 10000 the amount is written whole; above that it is divided by 10000 and the remainder
// dropped, so 19999 gives 1 and 25000 gives 2. The last case, 20000000000, does not fit in 32
// bits.
TEST_F(ArmyRobTest, TheAssetsAsTheyAreWritten) {
    struct Case {
        uint64_t asset;
        const char* text;
    } cases[] = {
        {0, "0金币"},       {10000, "10000金币"}, {10001, "1万金币"},
        {19999, "1万金币"}, {25000, "2万金币"},   {20000000000ULL, "2000000万金币"},
    };
    for (const Case& c : cases) EXPECT_EQ(ArmyRobComponent::assetText(c.asset), c.text) << c.asset;
}

TEST_F(ArmyRobTest, TheTargetItsTextsAndItsDefendersWhenTheyArrive) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        // The first height's pass leaves the Wolves' defenders in the manager. Without this reset
        // the second pass would open with them known, and the checks on undrawn slots would not
        // hold. The own guild and the list are then set again.
        ArmyManager::getInstance()->clear_data();
        ArmyManager::getInstance()->setArmyInfo(fromText<corps::CorpsInfo>("id: 19001 level: 3"));
        ArmyManager::getInstance()->setArmyInfoList(fromText<corps::RetCorpsList>(kList));
        useHeight(height);
        // Empties the record so that the next check sees only what opening the screen sends.
        takeRequests();
        showRob(19002);
        EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqCorpHero 1: 19002"});
        EXPECT_EQ(text(personal()->getTxt_ing2()), "军团等级1级以上可抢劫");
        EXPECT_EQ(text(personal()->getTxt_army_name()), "Wolves");
        EXPECT_EQ(text(personal()->getTxt_army_lv()), "Lv: 4");
        EXPECT_EQ(text(personal()->getTxt_armyasset_number()), "2万金币");
        // Before the defenders arrive no slot is drawn.
        const std::string undrawn = icon(1);
        // Slot 1 serves as the baseline, so the check needs no knowledge of what an undrawn icon
        // holds.
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(icon(i), undrawn) << i;
        setWolves();
        rob()->update();
        for (int i = 1; i <= 3; ++i) EXPECT_NE(icon(i), undrawn) << i;
        for (int i = 4; i <= 6; ++i) EXPECT_EQ(icon(i), undrawn) << i;
        // Different pictures show that the slots follow their own heroes and do not repeat the
        // first one.
        EXPECT_NE(icon(1), icon(2));
        screenshot("guild_rob_640x" + std::to_string(height) + ".png");
    }
    // A guild above 2^32 keeps its whole id in the request.
    showRob(kFarGuild);
    // 4294986298 is 2^32 + 19002; a cut id would ask for 19002 here, and the asset below would be
    // that of the Wolves.
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqCorpHero 1: 4294986298"});
    EXPECT_EQ(text(personal()->getTxt_armyasset_number()), "10000金币");
}

// Id 19999 is in no list entry. The defenders are still asked for on opening, but the tap on the
// rob button ends without a request or a toast.
TEST_F(ArmyRobTest, AGuildMissingFromTheListDrawsNothingAndCannotBeRobbed) {
    showRob(19999);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqCorpHero 1: 19999"});
    const std::string before = text(personal()->getTxt_army_name());
    EXPECT_NE(before, "Wolves");
    ASSERT_TRUE(tapRob());
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(toasts().empty());
}

// The comparison is strict: with a minimum of 1, level 1 is refused and level 2 passes. A refusal
// gives a toast and no request, a pass gives a request and no toast.
TEST_F(ArmyRobTest, TheLevelGate) {
    struct Case {
        uint64_t guild;
        const char* request;  // "" for none
        const char* toast;
    } cases[] = {
        {19004, "", "该军团还狠弱小，手下留情吧!"},  // level 1, the minimum itself
        {19003, "corps.ReqFightCorp 1: 19003", ""},  // level 2, one more
        {19002, "corps.ReqFightCorp 1: 19002", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guild);
        showRob(c.guild);
        // Drops the defenders' request made on opening, so that only the tap's own request is
        // compared.
        takeRequests();
        ASSERT_TRUE(tapRob());
        // The table's "" means nothing expected, so it becomes an empty vector and not a vector
        // holding one empty string.
        EXPECT_EQ(takeRequests(),
                  *c.request ? std::vector<std::string>{c.request} : std::vector<std::string>{});
        EXPECT_EQ(toasts(),
                  *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    }
}

TEST_F(ArmyRobTest, TheOwnGuild) {
    // The own line-up has to be in the manager before the screen opens, since the test expects the
    // opening to draw it without asking the gateway.
    ArmyManager::getInstance()->set_myArmyHeros(fromText<corps::RetCorpHero>(
        "fightlist: 22001 fightlist: 22002 "
        "herolist { dwbaseid: 1101 qwthisid: 22001 } herolist { dwbaseid: 4011 qwthisid: 22002 }"));
    takeRequests();
    showRob(19001);
    EXPECT_TRUE(takeRequests().empty()) << "the own line-up is known";
    EXPECT_EQ(text(personal()->getTxt_army_name()), "Falcons");
    // The own line-up's six slots (two heroes, four empty ids) drawn; the two heroes differ.
    EXPECT_NE(icon(1), icon(2));
    ASSERT_TRUE(tapRob());
    EXPECT_EQ(toasts(), std::vector<std::string>{"亲,不能掠夺自己军团!"});
    EXPECT_TRUE(takeRequests().empty());
}

// The hook is called directly in place of the gateway's acceptance, so no tap or fight request
// takes part. The defenders are set before the screen opens.
TEST_F(ArmyRobTest, TheAcceptedRobberyStartsTheBattleAgainstTheDefenders) {
    ArmyManager::getInstance()->setFightHero(fromText<corps::RetFightHero>(
        "corpid: 4294986298 herolist { dwbaseid: 9991 qwthisid: 22101 level: 10 defence: 50 "
        "attack: 100 } herolist { dwbaseid: 9992 qwthisid: 22102 level: 9 defence: 40 attack: 90 "
        "}"));
    showRob(kFarGuild);
    takeRequests();
    EXPECT_TRUE(GuildScreenHooks::get().isArmyRobComponent());
    GuildScreenHooks::get().beginBattle();
    ASSERT_EQ(battle.started.size(), 1u);
    const RecordingBattle::Start& start = battle.started[0];
    EXPECT_EQ(start.questId, 10000);
    EXPECT_EQ(start.battleType, 11);
    ASSERT_NE(start.opponent, nullptr);
    EXPECT_EQ(start.opponent->targetId, kFarGuild);
    EXPECT_EQ(start.opponent->charId, 0u) << "the 64-bit id never goes into the 32-bit one";
    EXPECT_EQ(start.opponent->name, "Herons");
    EXPECT_EQ(start.opponent->level, 3);
    // The cards are named by the heroes' qwthisid in the order of herolist, and get_card below
    // takes that same id, 22101, not the base id 9991.
    EXPECT_EQ(start.opponent->battlecards(), (std::vector<uint64_t>{22101, 22102}));
    const msg::pvp_hero_info& first = start.opponent->get_card(22101);
    EXPECT_EQ(first.dwbaseid(), 9991u);
    EXPECT_EQ(first.level(), 10u);
    EXPECT_EQ(first.defence(), 50u);
    EXPECT_EQ(first.attack(), 100u);
    EXPECT_FALSE(UIManager::sharedDirector()->isShow(kRob)) << "every screen hidden";
    // Starting the battle sends no result; the immediate report belongs to a target without
    // defenders.
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(ArmyRobTest, ATargetWithoutDefendersIsWonWithoutABattle) {
    // A reply that names the guild but lists no heroes: the defenders are known, and there are
    // none.
    ArmyManager::getInstance()->setFightHero(fromText<corps::RetFightHero>("corpid: 19002"));
    showRob(19002);
    takeRequests();
    rob()->beginBattle();
    EXPECT_TRUE(battle.started.empty());
    // Field 1 is the result 3 and field 2 the target's id.
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqSendFightResult 1: 3 2: 19002"});
    // Defenders not received at all: the same report.
    showRob(19004);
    takeRequests();
    rob()->beginBattle();
    EXPECT_TRUE(battle.started.empty());
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"corps.ReqSendFightResult 1: 3 2: 19004"});
    ASSERT_TRUE(tap("ui_army_rob/mc_all/btn_tipsclose"));
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kRob), nullptr);
    // Once the screen is closed the hook answers false, where it answers true while the robbery is
    // open.
    EXPECT_FALSE(GuildScreenHooks::get().isArmyRobComponent());
}

// Against the world's gateway (world.d/guild/guildrob.json): the Wolves' defenders answered, the
// robbery accepted (result 0), the battle started against them.
TEST_F(ArmyRobTest, TheGatewaysDefendersAndAcceptance) {
    // Takes the rig's recording sender out, so that requests reach the world's gateway and are
    // answered there. This test therefore waits for replies and does not read recorded requests.
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    CmdHandler::getInstance()->setCmdCount(0);
    UIManager::sharedDirector()->hide("ui_loading");
    ArmyManager::getInstance()->clear_data();
    showRob(19002);
    // Waits for the defenders, but at most 600 frames, so a missing reply ends in the failed check
    // below with the peers' record and not in an endless loop.
    for (int frame = 0;
         frame < 600 && ArmyManager::getInstance()->getFightHero(19002).herolist_size() == 0;
         ++frame)
        runFrames(1);
    runFrames(5);
    ASSERT_EQ(ArmyManager::getInstance()->getFightHero(19002).herolist_size(), 6)
        << world->peers().recordText();
    EXPECT_EQ(text(personal()->getTxt_army_name()), "Wolves");
    EXPECT_EQ(text(personal()->getTxt_armyasset_number()), "2万金币");
    // The tap comes only after the defenders have arrived: with none known, beginBattle would
    // report result 3 and the wait below would run out without a battle.
    ASSERT_TRUE(tapRob());
    for (int frame = 0; frame < 600 && battle.started.empty(); ++frame) runFrames(1);
    ASSERT_EQ(battle.started.size(), 1u) << world->peers().recordText();
    EXPECT_EQ(battle.started[0].opponent->targetId, 19002u);
    // Six defenders come from the gateway, against three in kWolves, so the line-up cannot be the
    // one written in this test's own text.
    EXPECT_EQ(battle.started[0].opponent->battlecards(),
              (std::vector<uint64_t>{22101, 22102, 22103, 22104, 22105, 22106}));
}

}  // namespace
}  // namespace armyrobtest
