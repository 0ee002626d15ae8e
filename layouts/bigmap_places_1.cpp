// The world map's point classes of the places 1 to 16 and the three points without a friend marker
// (declared extern in bigmap_pieces.h).
#include "layouts/bigmap_pieces.h"

LAYOUTS_BIGMAP_FRIEND_POINT_CLASSES(, 1)
LAYOUTS_BIGMAP_FRIEND_POINTS_1(LAYOUTS_BIGMAP_INSTANTIATE)
LAYOUTS_BIGMAP_POINT_CLASSES(, 20)
LAYOUTS_BIGMAP_POINT_CLASSES(, 42)
LAYOUTS_BIGMAP_POINT_CLASSES(, 50)
