// Whether a hero's quality upgrade could start now, on the world's upgrade rows: hero 1101
// wants one more hero 1101 and three props 2002; hero 3001 wants two heroes 1101. The bag of
// each case is set directly.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "manager/player/maincharacter.h"
#include "proto/message.pb.h"
#include "screens/hero/herocomponent.h"
#include "support/world.h"

namespace canupgradeherotest {
namespace {

struct Hero {
    uint64_t id;
    uint32_t baseId;
    int equipment;  // pieces worn
};

// One bag and the answer expected for it. The hero asked about is the first one listed, except in
// the case that asks for id 9, which no hero in the bag has.
struct Case {
    const char* what;
    std::vector<Hero> heroes;
    uint32_t potions;  // props 2002 owned
    uint64_t asked;
    bool expected;
};

class CanUpgradeHero : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
    }

    // The player is a singleton, so cards and props left here would outlive the test.
    void TearDown() override {
        MainCharacter::getInstance()->bagcards().clear();
        MainCharacter::getInstance()->prop_bag().clear();
        WorldRig::TearDown();
    }

    // Empties both bags first, because the cases share one test and SetUp does not run between
    // them.
    static void fill(const Case& c) {
        MainCharacter* player = MainCharacter::getInstance();
        player->bagcards().clear();
        player->prop_bag().clear();
        for (const Hero& hero : c.heroes) {
            msg::heroinfo info;
            info.set_qwthisid(hero.id);
            info.set_dwbaseid(hero.baseId);
            info.set_level(10);
            for (int slot = 0; slot < hero.equipment; ++slot) {
                msg::Equip* piece = info.add_equip();
                // Ids stay distinct across heroes while each wears fewer than 100 pieces: hero 1
                // with six gets 100 to 105, hero 3 gets 300 to 305.
                piece->set_thisid(hero.id * 100 + slot);
                piece->set_level(slot);
            }
            player->add_card(info);
        }
        // With no potions the bag holds no prop entry at all, rather than a stack of zero.
        if (c.potions != 0) {
            msg::iteminfo prop;
            prop.set_qwthisid(500);
            prop.set_dwbaseid(2002);
            prop.set_num(c.potions);
            player->add_prop(prop);
        }
    }
};

// The first case passes, and the next six each change one thing in it and must fail. The last two
// use hero 3001 without potions: one hero 1101 is too few, while two suffice even though hero 3
// wears six pieces.
TEST_F(CanUpgradeHero, FollowsTheEquipmentAndTheMaterials) {
    const std::vector<Case> cases = {
        {"everything there", {{1, 1101, 6}, {2, 1101, 0}}, 3, 1, true},
        {"five pieces worn", {{1, 1101, 5}, {2, 1101, 0}}, 3, 1, false},
        {"seven pieces worn", {{1, 1101, 7}, {2, 1101, 0}}, 3, 1, false},
        {"two potions of three", {{1, 1101, 6}, {2, 1101, 0}}, 2, 1, false},
        {"the hero is not its own material", {{1, 1101, 6}}, 3, 1, false},
        {"a hero not owned", {{1, 1101, 6}, {2, 1101, 0}}, 3, 9, false},
        {"no upgrade row for the base id", {{1, 2001, 6}, {2, 1101, 0}}, 3, 1, false},
        {"two heroes wanted, one besides the hero", {{1, 3001, 6}, {2, 1101, 0}}, 0, 1, false},
        {"two heroes wanted, two owned", {{1, 3001, 6}, {2, 1101, 0}, {3, 1101, 6}}, 0, 1, true},
    };
    for (const Case& c : cases) {
        fill(c);
        // The question takes the owned hero's id, not its base id; a mismatch is reported by name
        // and the remaining cases still run.
        EXPECT_EQ(HeroComponent::canUpgradeHero(c.asked), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace canupgradeherotest
