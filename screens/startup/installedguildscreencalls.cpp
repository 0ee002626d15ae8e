// What the guild replies ask of the guild screens.
#include "battle/flow/battlescene.h"
#include "handler/guildscreencalls.h"
#include "screens/startup/installedcalls.h"
#include "ui/uimanager.h"

namespace {

class InstalledGuildScreenCalls : public GuildScreenCalls {
public:
    void remove(const std::string& name) override { UIManager::sharedDirector()->remove(name); }
    // The robbery's result screen, for the reward reply that arrives with no result shown.
    void showBattleResult(int battleType, bool win) override {
        auto* result = new BattleResultComponentParam();
        result->battleType = battleType;
        result->win = win ? 1 : 0;
        UIManager::sharedDirector()->show("ui_battleResult", 0, result, true);
    }
};

}  // namespace

GuildScreenCalls& installedGuildScreenCalls() {
    static InstalledGuildScreenCalls calls;
    return calls;
}
