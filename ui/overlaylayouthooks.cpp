/*
 * Default layout factories: each logs the name of its layout and returns null, which the toast and
 * both bars test before they place anything.
 */
#include "ui/overlaylayouthooks.h"

#include "engine/base/log.h"

nak2000::NAK_UIContainer* OverlayLayoutHooks::createAlert() {
    engine::log("ui: the layout UI_alert is not installed");
    return nullptr;
}

engine::Node* OverlayLayoutHooks::createAnnounceCell1() {
    engine::log("ui: the layout UI_systemannounce_cell1 is not installed");
    return nullptr;
}

engine::Node* OverlayLayoutHooks::createAnnounceCell2() {
    engine::log("ui: the layout UI_systemannounce_cell2 is not installed");
    return nullptr;
}
