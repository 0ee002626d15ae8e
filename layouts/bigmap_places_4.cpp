// The world map's point classes of the places 49 to 63 (declared extern in bigmap_pieces.h).
#include "layouts/bigmap_pieces.h"

LAYOUTS_BIGMAP_FRIEND_POINTS_4(LAYOUTS_BIGMAP_INSTANTIATE)
