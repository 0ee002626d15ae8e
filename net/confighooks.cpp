/*
 * Fallback answers for an uninstalled configuration: each reports itself through unwiredCall and
 * returns an empty value, so callers must cope without servers, reconnect values, zone or store
 * page.
 */
#include "net/confighooks.h"

std::vector<LoginServer> ConfigHooks::getLoginServers() {
    unwiredCall("ORVConfig::getQarConfigData (plat_server)");
    return {};
}
ReconnectConfig ConfigHooks::getReconnect() {
    unwiredCall("ORVConfig::getQarConfigData (reconn)");
    return {};
}
std::optional<int> ConfigHooks::getZoneNumber(int) {
    unwiredCall("ZoneListData::getZoneDataByID");
    return std::nullopt;
}
std::string ConfigHooks::getStoreUrl() {
    unwiredCall("ORVConfig::getStoreUrl");
    return {};
}
