/*
 * Fetches UiHooks on each call and tests exists or isShow before updating, except
 * updateScreenDelayed, which passes the name on and leaves a closed screen to updateComponent.
 */
#include "handler/screenrefresh.h"

#include "net/uihooks.h"

void refreshScreen(const std::string& name) {
    UiHooks& ui = UiHooks::get();
    if (ui.exists(name)) ui.update(name);
}

void refreshScreenIfShown(const std::string& name) {
    UiHooks& ui = UiHooks::get();
    if (ui.isShow(name)) ui.update(name);
}

void updateScreenDelayed(const std::string& name) {
    UiHooks::get().updateComponent(name);
}

void updateScreenDelayedIfShown(const std::string& name) {
    UiHooks& ui = UiHooks::get();
    if (ui.isShow(name)) ui.updateComponent(name);
}
