/*
 * Default tips-panel factory: passes the creator's name to unwiredCall and returns null.
 */
#include "ui/tipspanelhooks.h"

nak2000::NAK_UIContainer* TipsPanelHooks::createTipsPanel() {
    unwiredCall("UI_itemtips::create");
    return nullptr;
}
