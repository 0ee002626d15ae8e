// Linked into every fuzz target: the game's own log lines are switched off before the first
// input, so that a run of millions of refused inputs leaves only the fuzzer's report. The
// XML library's own messages about malformed documents go too (on this, the fuzzing thread),
// and the protobuf library's about messages that do not parse.
#include <google/protobuf/stubs/logging.h>
#include <libxml/xmlerror.h>

#include "engine/base/log.h"
#include "qar/base/trace.h"

namespace {

void dropXmlMessage(void*, const char*, ...) {}

struct QuietLog {
    QuietLog() {
        engine::setLogEnabled(false);
        Qar::setTraceEnabled(false);
        xmlSetGenericErrorFunc(nullptr, dropXmlMessage);
        google::protobuf::SetLogHandler(nullptr);
    }
};

const QuietLog gQuiet;

}  // namespace
