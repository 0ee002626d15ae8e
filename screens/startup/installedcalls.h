// The screens' objects behind the seven upward interfaces of the layers below, one file each
// (installed*.cpp). An operation a screen step has not filled keeps its base's body, which
// logs that it is not wired. Game thread only, like the interfaces.
#pragma once

class ScreenHooks;
class MainScreenCalls;
class FeatureScreenCalls;
class ReplyScreenCalls;
class ActivityScreenCalls;
class PvpScreenCalls;
class GuildScreenCalls;

ScreenHooks& installedScreenHooks();
MainScreenCalls& installedMainScreenCalls();
FeatureScreenCalls& installedFeatureScreenCalls();
ReplyScreenCalls& installedReplyScreenCalls();
ActivityScreenCalls& installedActivityScreenCalls();
PvpScreenCalls& installedPvpScreenCalls();
GuildScreenCalls& installedGuildScreenCalls();
