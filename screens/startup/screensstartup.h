// The screens' start-up: registers every built controller with the screen factory and
// installs the screens' objects behind the upward interfaces of the layers below (the
// connection's ScreenHooks, the dungeon manager's MainScreenHooks, the feature managers'
// FeatureScreenHooks and the handlers' ReplyScreenHooks, ActivityScreenHooks, PvpScreenHooks
// and GuildScreenHooks), and gives UIDataManager its tips panels (TipsPanelHooks: the tips layout).
// The application shell below cannot name the screens: installUpwardInterfaces
// (screens/startup/gamestartup.h) calls it from the library's entry and the host's main;
// calling it again changes nothing.
#pragma once

void installScreens();
// Unregisters the controllers and puts the logging objects back (tests).
void uninstallScreens();

// Registers (or, with false, unregisters) every controller of the table in
// screens/startup/controllers.cpp. Part of installScreens.
void registerScreenControllers(bool enlist);
