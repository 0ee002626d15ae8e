// The two ways a reply refreshes a screen by name, after it has changed the stored data:
// - refreshScreen: when the screen has been created (shown or not), its `update` at once, and
//   nothing later;
// - updateScreenDelayed: UIManager::updateComponent, the screen's `update` at once and its
//   delayed update 0.01 s later, whether or not it is visible.
// The ...IfShown forms do the same only while the screen is shown. All go through the
// connection's UiHooks. Game thread only.
#pragma once

#include <string>

void refreshScreen(const std::string& name);
void refreshScreenIfShown(const std::string& name);
void updateScreenDelayed(const std::string& name);
void updateScreenDelayedIfShown(const std::string& name);
