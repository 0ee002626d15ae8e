// The screens' objects behind the seven upward interfaces of the layers below, one file each
// (installed*.cpp). An operation a screen step has not filled keeps its base's body, which
// logs that it is not wired. Game thread only, like the interfaces.
#pragma once

class ScreenHooks;
class MainScreenHooks;
class FeatureScreenHooks;
class ReplyScreenHooks;
class ActivityScreenHooks;
class PvpScreenHooks;
class GuildScreenHooks;

ScreenHooks& installedScreenHooks();
MainScreenHooks& installedMainScreenHooks();
FeatureScreenHooks& installedFeatureScreenHooks();
ReplyScreenHooks& installedReplyScreenHooks();
ActivityScreenHooks& installedActivityScreenHooks();
PvpScreenHooks& installedPvpScreenHooks();
GuildScreenHooks& installedGuildScreenHooks();
