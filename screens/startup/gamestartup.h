// The one place that installs every upward interface of the library, lowest layer's first:
// the application shell's (installApplicationHooks), the battle's (installBattleHooks), the
// screens' (installScreens). The library's entry (JNI_OnLoad in cmake/kesra_so.cpp) and the
// host's main call it before anything else runs, as an engine's main registers each layer in
// turn, instead of static constructors.
// docs/upward-interfaces.md lists the interfaces. Call it before the library starts any thread of
// its own (at the library's load, at the top of main); calling it again changes nothing.
#pragma once

void installUpwardInterfaces();
