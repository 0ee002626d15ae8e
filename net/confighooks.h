// What the connection reads of the client configuration (ORVConfig): the login servers and
// the reconnect values of the server configuration, the zone number of the chosen zone and
// the store page. The configuration layer installs its implementation; until then every
// operation logs its name and answers nothing (no servers, no values).
//
// The login jobs call getLoginServers, getReconnect and getZoneNumber on the worker thread, so
// an implementation must answer them from any thread; getStoreUrl is called on the game thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/hookslot.h"

// One child of the server configuration's element "plat_server".
struct LoginServer {
    std::string ip;  // attribute "ip", dotted decimal
    int port = 0;    // attribute "port"
};

// The integers of the server configuration's element "reconn"; empty when absent.
struct ReconnectConfig {
    std::optional<int> interval;         // "interval": seconds between gateway attempts
    std::optional<int> maxcount;         // "maxcount": gateway attempts per login
    std::optional<int> disconnInterval;  // "disconn_interval": seconds to wait after a loss
};

class ConfigHooks : public HookSlot<ConfigHooks> {
public:
    virtual ~ConfigHooks() = default;

    // ORVConfig::getQarConfigData: the login-server list, in configuration order.
    virtual std::vector<LoginServer> getLoginServers();
    // ORVConfig::getQarConfigData: the element "reconn".
    virtual ReconnectConfig getReconnect();
    // ORVConfig::getZoneListData and ZoneListData::getZoneDataByID: the attribute "id" of the
    // zone entry whose "disc" is `loginZone`; empty when there is no such entry.
    virtual std::optional<int> getZoneNumber(int loginZone);
    // ORVConfig::getStoreUrl.
    virtual std::string getStoreUrl();
};
