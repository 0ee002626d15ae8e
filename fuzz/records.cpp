// The configuration records read from their XML files by the generated loaders. The first
// byte chooses the file the rest of the input is given as ("corps.xml", "globalset.xml",
// "remindstring.xml", "signactivity.xml" by its low two bits, or every one of them when bit 2
// is set); the others are missing. The load runs twice, as a second load over filled records
// does in the game.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/configinit.h"
#include "config/configrecords.h"
#include "qar/base/xmlparser.h"

namespace {
const char* const kFiles[4] = {"corps.xml", "globalset.xml", "remindstring.xml",
                               "signactivity.xml"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool everyFile = (data[0] & 4) != 0;
    const std::string chosen = kFiles[data[0] & 3];
    const char* text = reinterpret_cast<const char*>(data + 1);
    auto provider = [&](Qar::XMLParser& parser, const std::string& name) -> const xmlNode* {
        if (!everyFile && name != chosen) return nullptr;
        if (!parser.load_from_memory(text, size - 1)) return nullptr;
        return parser.root();
    };
    config::init(provider);
    config::init(provider);
    volatile size_t sink = config::corps().upgrade.size() +
                           config::signactivity().monthaward.size() +
                           config::remindstring().string.size();
    (void)sink;
    return 0;
}
