// The hero screen "ui_hero". For now it holds the one check other screens make without the
// screen: whether a hero's quality upgrade could start now (the main menu's hero mark and the
// hero select screen ask it). Game thread only.
#pragma once

#include <cstdint>

class HeroComponent {
public:
    // True when the player owns the hero, the hero wears a full set of six equipment pieces,
    // its base id has a quality-upgrade row, and every material of that row can be taken
    // from the bags (the hero never counts as its own material).
    static bool canUpgradeHero(uint64_t heroId);
};
