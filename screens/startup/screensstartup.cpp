#include "screens/startup/screensstartup.h"

#include "handler/activityscreencalls.h"
#include "handler/guildscreencalls.h"
#include "handler/pvpscreencalls.h"
#include "handler/replyscreencalls.h"
#include "layouts/UI_itemtips.h"
#include "manager/dungeon/mainscreencalls.h"
#include "manager/features/featurescreencalls.h"
#include "net/screenhooks.h"
#include "screens/startup/installedcalls.h"
#include "ui/uidatamanager.h"

void installScreens() {
    registerScreenControllers(true);
    ScreenHooks::install(&installedScreenHooks());
    MainScreenCalls::install(&installedMainScreenCalls());
    FeatureScreenCalls::install(&installedFeatureScreenCalls());
    ReplyScreenCalls::install(&installedReplyScreenCalls());
    ActivityScreenCalls::install(&installedActivityScreenCalls());
    PvpScreenCalls::install(&installedPvpScreenCalls());
    GuildScreenCalls::install(&installedGuildScreenCalls());
    // The tips panels that UIDataManager shows inside a screen are the tips layout's.
    UIDataManager::getInstance()->setTipsPanelMaker(
        []() -> nak2000::NAK_UIContainer* { return UI_itemtips::create(); });
}

void uninstallScreens() {
    registerScreenControllers(false);
    ScreenHooks::install(nullptr);
    MainScreenCalls::install(nullptr);
    FeatureScreenCalls::install(nullptr);
    ReplyScreenCalls::install(nullptr);
    ActivityScreenCalls::install(nullptr);
    PvpScreenCalls::install(nullptr);
    GuildScreenCalls::install(nullptr);
    UIDataManager::getInstance()->setTipsPanelMaker(nullptr);
}
