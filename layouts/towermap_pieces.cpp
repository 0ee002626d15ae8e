/*
 * Builds the four kinds of point container, each of which starts on the given assets and then adds
 * a single picture. The picture's set is counted back from the set of the stage or bonus that
 * holds the point, so one body serves every such set.
 */
#include "layouts/towermap_pieces.h"

namespace layouts::towermap {}  // namespace layouts::towermap

using layouts::key;

UI_towermap_mc_stagepoint::~UI_towermap_mc_stagepoint() = default;
UI_towermap_mc_bonuspoint2::~UI_towermap_mc_bonuspoint2() = default;
UI_towermap_mc_bonuspoint::~UI_towermap_mc_bonuspoint() = default;
UI_towermap_mc_gravityPoint::~UI_towermap_mc_gravityPoint() = default;
UI_towermap_mc_stage0::~UI_towermap_mc_stage0() = default;
UI_towermap_mc_bonus0::~UI_towermap_mc_bonus0() = default;

// With holderSet 6 the image comes from uiConfig_2, while the stage places this container by
// uiConfig_3.
void UI_towermap_mc_stagepoint::build(nak2000::NAK_UIAssets* assets, int holderSet) {
    layouts::beginContainer(this, assets);
    mc_stagepoint_defaultName_0_ = layouts::addWidget(this, createImage(key(holderSet - 4)));
}

void UI_towermap_mc_bonuspoint2::build(nak2000::NAK_UIAssets* assets, int holderSet) {
    layouts::beginContainer(this, assets);
    mc_bonuspoint2_defaultName_0_ = layouts::addWidget(this, createImage(key(holderSet - 6)));
}

void UI_towermap_mc_bonuspoint::build(nak2000::NAK_UIAssets* assets, int holderSet) {
    layouts::beginContainer(this, assets);
    mc_bonuspoint_defaultName_0_ = layouts::addWidget(this, createImage(key(holderSet - 4)));
}

// The distance of 2 holds for stages and bonuses alike: 6 gives uiConfig_4, 13 gives uiConfig_11.
void UI_towermap_mc_gravityPoint::build(nak2000::NAK_UIAssets* assets, int holderSet) {
    layouts::beginContainer(this, assets);
    mc_gravityPoint_defaultName_0_ = layouts::addWidget(this, createColorImage(key(holderSet - 2)));
}
