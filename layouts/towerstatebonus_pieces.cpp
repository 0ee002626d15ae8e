/*
 * Gives the tower state containers their out-of-line destructors and holds the one build step that
 * the three bottom classes share.
 */
#include "layouts/towerstatebonus_pieces.h"

UI_towerstatebonus_mc_bottom::~UI_towerstatebonus_mc_bottom() = default;
UI_towerstatebonus_mc_bottom_2::~UI_towerstatebonus_mc_bottom_2() = default;
UI_towerstatebonus_mc_bottom_3::~UI_towerstatebonus_mc_bottom_3() = default;
UI_towerstatebonus_mc_state0::~UI_towerstatebonus_mc_state0() = default;
UI_towerstatebonus_mc_state1::~UI_towerstatebonus_mc_state1() = default;
UI_towerstatebonus_mc_state2::~UI_towerstatebonus_mc_state2() = default;

void UI_towerstatebonus_mc_bottom::build(nak2000::NAK_UIAssets* assets, int imageSet) {
    layouts::beginContainer(this, assets);
    // An imageSet of 13, as UI_towerstatebonus_mc_bottom_2 passes, asks for the image uiConfig_13.
    mc_bottom_defaultName_0_ =
        layouts::addWidget(this, createImage("uiConfig_" + std::to_string(imageSet)));
}
