// What the game reads from the configuration server and its HTTP answers. The first byte
// chooses how the rest of the input is read:
//   0  the server-configuration document, then the queries made of it;
//   1  an HTML page, for the address of its refresh tag;
//   2  the header text of an HTTP response, for its redirect address and announced size;
//   3  the zone list file "config/zonelist.xml" (found through the search paths), then the
//      zone queries.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/httpheader.h"
#include "config/orvconfig.h"
#include "config/zonelistdata.h"
#include "engine/io/fileutils.h"
#include "scratch.h"

namespace {

volatile size_t gSink = 0;

void document(ORVConfig& config, const char* text, size_t size) {
    if (!config.parseQarData(text, size)) return;
    gSink = gSink + config.getServerIdList("debug-fuzz_1.0").size() + config.getStoreUrl().size() +
            config.getShowVersionlId().size() + config.compareVersionIsEqual();
}

void zoneList(ORVConfig& config, const uint8_t* data, size_t size) {
    if (!fuzz::writeFile(fuzz::scratchFolder() + "config/zonelist.xml", data, size)) return;
    config.loadZoneListXML();
    for (const ZoneData& zone : config.getZoneListData().zones) {
        gSink = gSink + config.getZoneNameByID(zone.disc).size() + config.getdisc(zone.disc);
        if (config.getZoneListData().getZoneDataByID(zone.disc) == nullptr) __builtin_trap();
    }
    gSink = gSink + config.getServerIdList("").size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::FileUtils::createDirectories(fuzz::scratchFolder() + "config", 0700);
    engine::FileUtils::getInstance()->setSearchPaths({fuzz::scratchFolder()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const std::string whole(text, size - 1);
    ORVConfig* config = new ORVConfig();
    switch (data[0] % 4) {
        case 0:
            document(*config, text, size - 1);
            break;
        case 1:
            gSink = ORVConfig::getRedirectUri(whole).size();
            break;
        case 2:
            gSink = getHttpHeaderLocation(whole).size() +
                    static_cast<size_t>(getHttpHeaderContentSize(whole));
            break;
        default:
            zoneList(*config, data + 1, size - 1);
            break;
    }
    config->release();
    return 0;
}
