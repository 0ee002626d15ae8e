/*
 * Empties the parsed configuration lists and finds a named address by a linear, exact-match scan.
 */
#include "config/qarconfigdata.h"

void QarConfigData::clear() {
    servers.clear();
    versions.clear();
    zoneLimits.clear();
    urls.clear();
}

const QarURLData* QarConfigData::getURLDataByKey(const std::string& name) const {
    for (const QarURLData& url : urls)
        if (url.name == name) return &url;
    return nullptr;
}
