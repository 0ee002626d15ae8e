/*
 * Stores the flag first, so the overlay's update sees the new value.
 */
#include "net/gamestate.h"

#include "net/uihooks.h"

void GameState::setTimeout(bool timeout) {
    setTimeoutFlag(timeout);
    UiHooks& ui = UiHooks::get();
    if (ui.isShow("ui_loading")) ui.update("ui_loading");
}
