#include "layouts/fuben_new_pieces.h"

namespace layouts::fubennew {

NoStar<0>::~NoStar() = default;
Star<0>::~Star() = default;
StarGroup<0>::~StarGroup() = default;

void NoStar<0>::build(nak2000::NAK_UIAssets* assets, int group) {
    layouts::beginContainer(this, assets);
    mc_nostar_defaultName_0_ = layouts::addWidget(this, createImage(key(groupKey(group) - 4)));
}

void Star<0>::build(nak2000::NAK_UIAssets* assets, int group) {
    layouts::beginContainer(this, assets);
    mc_star_defaultName_0_ = layouts::addWidget(this, createImage(key(groupKey(group) - 2)));
}

}  // namespace layouts::fubennew
