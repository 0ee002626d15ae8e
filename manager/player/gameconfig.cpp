#include "manager/player/gameconfig.h"

#include <vector>

#include "config/configinit.h"
#include "config/reminderformat.h"
#include "engine/io/fileutils.h"
#include "manager/player/remindertext.h"
#include "net/gametime.h"

gameconfig::gameconfig() {
    config::init(&gameconfig::load_xml);
    // The clock's span texts (months, days, hours, minutes, seconds) are reminders of this
    // record, read when a span is told; for a reminder the record lacks the clock keeps its own.
    GameTime::getInstance()->setReminderLookup([](int id, long long value, std::string& text) {
        const std::string format = remindertext::get(id);
        if (format.empty()) return false;
        text = ReminderFormat::format(format, {value});
        return true;
    });
}

const xmlNode* gameconfig::load_xml(Qar::XMLParser& parser, const std::string& name) {
    std::vector<uint8_t> bytes;
    if (!engine::FileUtils::getInstance()->getFileData("dataconfig/" + name, bytes)) return nullptr;
    if (!parser.load_from_memory(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
        return nullptr;
    return parser.root();
}
