#include "layouts/ganghome_pieces.h"

namespace layouts::ganghome {}  // namespace layouts::ganghome

using layouts::key;

UI_gang_home_cell_mc_gravityPoint_50::~UI_gang_home_cell_mc_gravityPoint_50() = default;
UI_gang_home_cell_mc_discoverytimer_25::~UI_gang_home_cell_mc_discoverytimer_25() = default;
UI_gang_home_cell_mc_discovery_25::~UI_gang_home_cell_mc_discovery_25() = default;
UI_gang_home_cell_mc_home1::~UI_gang_home_cell_mc_home1() = default;

void UI_gang_home_cell_mc_gravityPoint_50::build(nak2000::NAK_UIAssets* assets, int imageSet) {
    layouts::beginContainer(this, assets);
    mc_gravityPoint_defaultName_0_ = layouts::addWidget(this, createColorImage(key(imageSet)));
}

void UI_gang_home_cell_mc_discoverytimer_25::build(nak2000::NAK_UIAssets* assets, int houseSet) {
    layouts::beginContainer(this, assets);
    mc_discoverytimer_defaultName_0_ = layouts::addWidget(this, createImage(key(houseSet + 1)));
    txt_timer_ = layouts::addWidget(this, createUILabel(key(houseSet + 2)));
}
