/*
 * Empties the zone list, searches it from the front and supplies its sort order.
 */
#include "config/zonelistdata.h"

void ZoneListData::clear() {
    zones.clear();
}

const ZoneData* ZoneListData::getZoneDataByID(int32_t disc) const {
    for (const ZoneData& zone : zones)
        if (zone.disc == disc) return &zone;
    return nullptr;
}

bool server_list_sort(const ZoneData& a, const ZoneData& b) {
    // Strict, so equal orders compare false both ways, as std::sort requires.
    return a.order > b.order;
}
