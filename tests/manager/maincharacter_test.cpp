/*
 * Checks that a new character has six line-up places and a leader id, each 0.
 */
#include "manager/maincharacter.h"

#include <gtest/gtest.h>

TEST(MainCharacter, StartsWithSixEmptyLineUpPlaces) {
    MainCharacter character;
    EXPECT_EQ(character.battlecards(), std::vector<uint64_t>(6, 0));
    EXPECT_EQ(character.get_leaderid(), 0u);
}
