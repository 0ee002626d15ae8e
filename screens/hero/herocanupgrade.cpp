#include "manager/cards/cardbase.h"
#include "manager/player/maincharacter.h"
#include "screens/hero/herocomponent.h"

namespace {
// A hero takes part in a quality upgrade only with its whole equipment set on.
constexpr int kFullEquipmentSet = 6;
}  // namespace

bool HeroComponent::canUpgradeHero(uint64_t heroId) {
    MainCharacter* player = MainCharacter::getInstance();
    const HeroCard* hero = player->get_cardData(heroId);
    if (hero == nullptr || hero->info.equip_size() != kFullEquipmentSet) return false;
    // The row lookup, the material list and the pick of each material (the hero's own id
    // first among the used ones) are the player's own upgrade check.
    return player->canUpgradeHeroQuality(heroId);
}
