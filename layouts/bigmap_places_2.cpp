// The world map's point classes of the places 17 to 32 (declared extern in bigmap_pieces.h).
#include "layouts/bigmap_pieces.h"

LAYOUTS_BIGMAP_FRIEND_POINTS_2(LAYOUTS_BIGMAP_INSTANTIATE)
