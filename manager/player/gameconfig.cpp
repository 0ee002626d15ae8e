#include "manager/player/gameconfig.h"

#include <vector>

#include "config/configinit.h"
#include "engine/io/fileutils.h"

gameconfig::gameconfig() {
    config::init(&gameconfig::load_xml);
}

const xmlNode* gameconfig::load_xml(Qar::XMLParser& parser, const std::string& name) {
    std::vector<uint8_t> bytes;
    if (!engine::FileUtils::getInstance()->getFileData("dataconfig/" + name, bytes)) return nullptr;
    if (!parser.load_from_memory(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
        return nullptr;
    return parser.root();
}
