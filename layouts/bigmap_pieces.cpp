/*
 * Builds the map pieces that hold a single element and defines the handle classes' destructors.
 * Each build takes the place as an argument and derives its key from it, so the classes of other
 * places reuse the same code; pieces that nest containers are built by templates in the header.
 */
#include "layouts/bigmap_pieces.h"

namespace layouts::bigmap {

PointEd<kPointHandle>::~PointEd() = default;
PointIng<kPointHandle>::~PointIng() = default;
Bar<kPointHandle>::~Bar() = default;
GravityPoint<kPointHandle>::~GravityPoint() = default;
DiscoveryTimer<kPointHandle>::~DiscoveryTimer() = default;
Discovery<kPointHandle>::~Discovery() = default;
FriendBar<kFriendHandle>::~FriendBar() = default;
FriendMarker<kFriendHandle>::~FriendMarker() = default;
Point<kPointHandle>::~Point() = default;

void PointEd<kPointHandle>::build(nak2000::NAK_UIAssets* assets, int place) {
    layouts::beginContainer(this, assets);
    // At place 50 firstKey is 1018: this image takes 1018 and PointIng's takes 1020.
    mc_point_ed_defaultName_0_ = layouts::addWidget(this, createImage(key(firstKey(place))));
}

void PointIng<kPointHandle>::build(nak2000::NAK_UIAssets* assets, int place) {
    layouts::beginContainer(this, assets);
    mc_point_ing_defaultName_0_ = layouts::addWidget(this, createImage(key(firstKey(place) + 2)));
}

void Bar<kPointHandle>::build(nak2000::NAK_UIAssets* assets, int place) {
    layouts::beginContainer(this, assets);
    // At place 50 discoveryKey is 1029, giving 1022 here and 1027 for the gravity point.
    mc_bar_defaultName_0_ = layouts::addWidget(this, createImage(key(discoveryKey(place) - 7)));
}

void GravityPoint<kPointHandle>::build(nak2000::NAK_UIAssets* assets, int place) {
    layouts::beginContainer(this, assets);
    mc_gravityPoint_defaultName_0_ =
        layouts::addWidget(this, createColorImage(key(discoveryKey(place) - 2)));
}

void FriendBar<kFriendHandle>::build(nak2000::NAK_UIAssets* assets, int place) {
    layouts::beginContainer(this, assets);
    // At place 44 friendKey is 921, giving 918.
    mc_img_txt_bar_defaultName_0_ =
        layouts::addWidget(this, createImage(key(friendKey(place) - 3)));
}

}  // namespace layouts::bigmap
