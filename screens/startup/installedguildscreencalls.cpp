// What the guild replies ask of the guild screens.
#include "handler/guildscreencalls.h"
#include "screens/startup/installedcalls.h"
#include "ui/uimanager.h"

namespace {

class InstalledGuildScreenCalls : public GuildScreenCalls {
public:
    void remove(const std::string& name) override { UIManager::sharedDirector()->remove(name); }
};

}  // namespace

GuildScreenCalls& installedGuildScreenCalls() {
    static InstalledGuildScreenCalls calls;
    return calls;
}
