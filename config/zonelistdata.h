// The zone list of "config/zonelist.xml": one ZoneData per zone in file order, looked up by
// the zone number the player chooses. Game thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One zone. Mind the names: "disc" is the zone number the client chooses and stores, "id"
// the zone's id on the servers.
struct ZoneData {
    std::string v_limit;  // which system versions see the zone (matched with the zone limits)
    uint32_t order = 0;   // sort key of the zone lists, larger first
    int32_t disc = 0;     // zone number on the client
    int32_t id = 0;       // zone id on the servers
    std::string name;
    std::string flag;        // marker shown by the zone list ("new", "maintain" ...)
    std::string statusDisc;  // status text shown by the zone list
};

class ZoneListData {
public:
    void clear();
    // The first zone whose zone number is `disc`, or null. Valid until the next clear.
    const ZoneData* getZoneDataByID(int32_t disc) const;

    std::vector<ZoneData> zones;
};

// The zone-list order: a before b when a's order is larger (as unsigned numbers).
bool server_list_sort(const ZoneData& a, const ZoneData& b);
