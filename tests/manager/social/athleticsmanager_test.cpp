/*
 * Exercises the arena manager: starting a battle against a stored opponent, and clearing its data.
 * A test fills the opponent message through the manager's mutable reference, calls
 * startAthleticBattle, and reads the outcome from the world's fakes, either a reminder number or
 * the recorded battle. The opponent is handed over as a shared user object that the pvp manager
 * also holds until the battle ends.
 */
#include "manager/social/athleticsmanager.h"

#include <gtest/gtest.h>

#include "dungeonfakes.h"

using dungeontest::DungeonWorld;

namespace {

// Derives the stats from the id so that each hero can be told apart later: id 10 gives level 10,
// attack 100 and defence 30.
void addHero(msg::CompeterHeroInfo& opponent, uint64_t id, uint32_t baseId) {
    msg::pvp_hero_info* hero = opponent.add_heroinfos();
    hero->set_qwthisid(id);
    hero->set_dwbaseid(baseId);
    hero->set_level(uint32_t(id % 50));
    hero->set_attack(id * 10);
    hero->set_defence(id * 3);
}

// The missing heroes are checked before the permission to fight, so reminder 14 appears both with
// battles forbidden and with battles allowed.
TEST(AthleticsManager, AnOpponentWithoutHeroesGivesReminder14) {
    DungeonWorld world;
    world.arenaBattle.allowed = false;
    world.arena->startAthleticBattle();
    world.arenaBattle.allowed = true;
    world.arena->startAthleticBattle();
    EXPECT_EQ(world.ui.reminders, (std::vector<int>{14, 14}));
    EXPECT_EQ(world.arenaBattle.opponent, nullptr);
}

// With a hero present the refusal comes from the battle side, and no opponent may have been handed
// over.
TEST(AthleticsManager, NoBattleMayStartGivesReminder15) {
    DungeonWorld world;
    addHero(world.arena->getPalerHeroInfoList(), 1, 10);
    world.arenaBattle.allowed = false;
    world.arena->startAthleticBattle();
    EXPECT_EQ(world.ui.reminders, std::vector<int>{15});
    EXPECT_EQ(world.arenaBattle.opponent, nullptr);
}

TEST(AthleticsManager, TheBattleGetsTheOpponentsHeroesInOrder) {
    DungeonWorld world;
    msg::CompeterHeroInfo& opponent = world.arena->getPalerHeroInfoList();
    // The user's charId keeps the low 32 bits of this id, which are 7.
    opponent.set_charid(0x1234500000007ull);
    opponent.set_name("rival");
    opponent.set_level(33);
    addHero(opponent, 30, 300);
    addHero(opponent, 10, 100);
    addHero(opponent, 20, 200);
    world.arena->startAthleticBattle();
    EXPECT_EQ(world.overlay.calls, std::vector<std::string>{"hideAllComponent"});
    EXPECT_EQ(world.arenaBattle.questId, 10000);
    EXPECT_EQ(world.arenaBattle.battleType, 9);
    BaseUserPtr user = world.arenaBattle.opponent;
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->charId, 7u);
    EXPECT_EQ(user->name, "rival");
    EXPECT_EQ(user->level, 33);
    // The cards keep the order in which the heroes were added, 30, 10, 20; sorting by id would
    // change the line-up.
    EXPECT_EQ(user->battlecards(), (std::vector<uint64_t>{30, 10, 20}));
    ASSERT_NE(user->get_cardData(10), nullptr);
    EXPECT_EQ(user->get_cardData(10)->dwbaseid(), 100u);
    EXPECT_EQ(user->get_cardData(10)->attack(), 100u);
    EXPECT_EQ(user->get_cardData(10)->defence(), 30u);
    EXPECT_EQ(user->get_cardData(10)->level(), 10u);
}

// The weak pointer watches without owning. Once the fake drops its own pointer, the pvp manager's
// is what keeps the opponent alive, and onBattleEnd has to release it or the user would outlive
// the battle.
TEST(AthleticsManager, TheOpponentLivesUntilTheBattleEnds) {
    DungeonWorld world;
    addHero(world.arena->getPalerHeroInfoList(), 1, 10);
    world.arena->startAthleticBattle();
    std::weak_ptr<BaseUser> watched = world.arenaBattle.opponent;
    world.arenaBattle.opponent.reset();
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(world.pvp->getBattleUser(), watched.lock().get());
    world.pvp->onBattleEnd();
    EXPECT_TRUE(watched.expired());
}

TEST(AthleticsManager, ClearKeepsTheVisitedHeroesAndTheExchange) {
    DungeonWorld world;
    AthleticsManager& arena = *world.arena;
    // The exchange data is a byte buffer that already starts with 10166, low byte first, in a new
    // manager.
    EXPECT_EQ(arena.getExchangeInfo()[0] | (arena.getExchangeInfo()[1] << 8), 10166);
    addHero(arena.getPalerHeroInfoList(), 1, 10);
    arena.getAthleticPlayerInfoList().add_competerinfos();
    arena.getRankPlayerInfoList().add_competerinfos();
    msg::pack_hero visited;
    visited.add_card();
    arena.set_targetHeroList(visited);
    // Byte 6 is changed so that the check after the clear can tell a kept buffer from one set up
    // anew, which would also start with 10166.
    arena.getExchangeInfo()[6] = 9;
    arena.counters[2] = 4;
    arena.clear_data();
    EXPECT_EQ(arena.getPalerHeroInfoList().heroinfos_size(), 0);
    EXPECT_EQ(arena.getAthleticPlayerInfoList().competerinfos_size(), 0);
    EXPECT_EQ(arena.getRankPlayerInfoList().competerinfos_size(), 0);
    EXPECT_EQ(arena.counters[2], 0u);
    EXPECT_EQ(arena.get_targetHeroList().card_size(), 1);
    EXPECT_EQ(arena.getExchangeInfo()[6], 9);
}

}  // namespace
