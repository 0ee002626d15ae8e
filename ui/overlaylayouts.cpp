/*
 * Keeps one process-wide pointer to the layout factory in use, with a fallback whose methods log
 * and return null. get prefers the installed object, so install with null brings the fallback
 * back.
 */
#include "ui/overlaylayouts.h"

#include "engine/base/log.h"

namespace {
OverlayLayouts* installed = nullptr;
}

nak2000::NAK_UIContainer* OverlayLayouts::createAlert() {
    engine::log("ui: the layout UI_alert is not installed");
    return nullptr;
}

engine::Node* OverlayLayouts::createAnnounceCell1() {
    engine::log("ui: the layout UI_systemannounce_cell1 is not installed");
    return nullptr;
}

engine::Node* OverlayLayouts::createAnnounceCell2() {
    engine::log("ui: the layout UI_systemannounce_cell2 is not installed");
    return nullptr;
}

// Only the pointer is stored and nothing is deleted here, so the object must outlive its
// installation.
void OverlayLayouts::install(OverlayLayouts* layouts) {
    installed = layouts;
}

OverlayLayouts& OverlayLayouts::get() {
    static OverlayLayouts fallback;
    return installed ? *installed : fallback;
}
