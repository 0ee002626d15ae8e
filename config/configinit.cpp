/*
 * Goes through kRecordFiles with one shared parser and calls each record's load, even with a null
 * root; without a provider it logs and loads nothing.
 */
#include "config/configinit.h"

#include "engine/base/log.h"

namespace config {

void init(const Provider& provider) {
    if (!provider) {
        engine::log("[config::init]没有配置文件的读取方法");
        return;
    }
    Qar::XMLParser parser;
    for (std::size_t i = 0; i < kRecordFileCount; ++i) {
        const RecordFile& file = kRecordFiles[i];
        const xmlNode* root = provider(parser, file.fileName);
        if (root == nullptr) engine::log("[config::init]%s 没有读到, 保留原有配置", file.fileName);
        file.load(parser, root);
    }
}

}  // namespace config
