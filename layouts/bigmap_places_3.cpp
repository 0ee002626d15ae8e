// The world map's point classes of the places 33 to 48 (declared extern in bigmap_pieces.h).
#include "layouts/bigmap_pieces.h"

LAYOUTS_BIGMAP_FRIEND_POINTS_3(LAYOUTS_BIGMAP_INSTANTIATE)
