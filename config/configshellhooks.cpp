/*
 * Fallback hooks that pass their operation's name to unwiredCall and do nothing more.
 */
#include "config/configshellhooks.h"

int32_t ConfigShellHooks::platformId() {
    unwiredCall("GlobleSession::platformID");
    return 0;
}

void ConfigShellHooks::reportStatistics(int, const std::string&) {
    unwiredCall("doSendStatisticsHttpPost");
}
