/*
 * Connects the screens to the lower layers and disconnects them again. installScreens registers
 * the controllers, then hands each interface the address of an object with static lifetime, so the
 * pointers stay valid after it returns and a second call passes the same ones. uninstallScreens
 * goes through the same list with null. An interface added to one function therefore has to be
 * added to the other.
 */
#include "screens/startup/screensstartup.h"

#include "handler/activityscreenhooks.h"
#include "handler/guildscreenhooks.h"
#include "handler/pvpscreenhooks.h"
#include "handler/replyscreenhooks.h"
#include "layouts/UI_itemtips.h"
#include "manager/dungeon/mainscreenhooks.h"
#include "manager/features/featurescreenhooks.h"
#include "net/screenhooks.h"
#include "screens/startup/installedhooks.h"
#include "ui/tipspanelhooks.h"

namespace {

// The tips panels that UIDataManager shows inside a screen are the tips layout's.
class ItemTipsPanelHooks : public TipsPanelHooks {
public:
    nak2000::NAK_UIContainer* createTipsPanel() override { return UI_itemtips::create(); }
};

}  // namespace

void installScreens() {
    registerScreenControllers(true);
    ScreenHooks::install(&installedScreenHooks());
    MainScreenHooks::install(&installedMainScreenHooks());
    FeatureScreenHooks::install(&installedFeatureScreenHooks());
    ReplyScreenHooks::install(&installedReplyScreenHooks());
    ActivityScreenHooks::install(&installedActivityScreenHooks());
    PvpScreenHooks::install(&installedPvpScreenHooks());
    GuildScreenHooks::install(&installedGuildScreenHooks());
    // Static because its address is handed out below; a plain local would be destroyed on return.
    static ItemTipsPanelHooks tipsPanelHooks;
    TipsPanelHooks::install(&tipsPanelHooks);
}

void uninstallScreens() {
    registerScreenControllers(false);
    // Null takes the screens' object out of use, here and in the calls below; the objects
    // themselves stay alive.
    ScreenHooks::install(nullptr);
    MainScreenHooks::install(nullptr);
    FeatureScreenHooks::install(nullptr);
    ReplyScreenHooks::install(nullptr);
    ActivityScreenHooks::install(nullptr);
    PvpScreenHooks::install(nullptr);
    GuildScreenHooks::install(nullptr);
    TipsPanelHooks::install(nullptr);
}
