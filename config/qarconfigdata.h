// The server configuration as parsed from the server-configuration document: login servers,
// the gateway's reconnect settings, two feature switches, the versions published per
// channel, the zone limits and the named addresses. Filled on the game thread by
// ORVConfig's response handler and emptied by ORVConfig::loadQarXML; see ORVConfig for the
// hand-over between the two threads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One login server: a child of the "plat_server" element.
struct QarServerData {
    std::string ip;
    int32_t port = 0;
};

// The versions published for one channel: a child of the "version" element.
struct QarVersionData {
    std::string channel;
    std::string system_version;
    std::string show_version;
};

// Which zones one channel and system version may see: a child of the "zone_limit" element.
struct QarZoneLimitData {
    std::string chan_sys_ver;
    std::string v_limit;
};

// One named address: a child of the "url" element.
struct QarURLData {
    std::string name;
    std::string link;
};

class QarConfigData {
public:
    // Empties the four lists; the five numbers keep their values.
    void clear();

    // The first named address called exactly `name`, or null. Valid until the next clear.
    const QarURLData* getURLDataByKey(const std::string& name) const;

    int32_t openactivity = 2;     // activity switch ("openactivity" "onoff"); 0 stops the red point
    int32_t pcard = 0;            // gift-code switch ("pcard" "onoff")
    int32_t reconn_interval = 0;  // seconds slept after a failed gateway reconnect
    int32_t reconn_maxcount = 0;  // gateway reconnect tries
    int32_t disconn_interval = 0;  // seconds after a disconnection without a new try
    std::vector<QarServerData> servers;
    std::vector<QarVersionData> versions;
    std::vector<QarZoneLimitData> zoneLimits;
    std::vector<QarURLData> urls;
};
