// The star bar of a hero or a rune: a container "mc_starbar" of five slots "mc_star_0" ...
// "mc_star_4", each holding a star "mc_onestar" and a sun "mc_onesun". Up to five levels show
// as that many stars from the left; from six on each further level turns a star into a sun
// from the left, so ten levels are five suns. Game thread only.
#pragma once

namespace nak2000 {
class NAK_UIContainer;
}

namespace starbar {

constexpr int kSlots = 5;

enum class Face { None, Star, Sun };

// What slot `index` (0 to 4) shows at `level`: nothing below 1; at 1 to 5 a star in the first
// `level` slots; from 6 on a sun in the first level − 5 slots and a star in the others.
Face faceAt(int index, int level);

// Shows the faces of `level` in the bar's five slots; a slot that lacks its star or its sun
// is left alone, and a null bar changes nothing.
void show(nak2000::NAK_UIContainer* bar, int level);

}  // namespace starbar
