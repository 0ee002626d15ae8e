/*
 * Shows the queued screens one by one, lowest key first, with the state as the gate:
 * showComponentInfo works only when idle and sets showing, and showNextComponent opens the gate
 * again.
 */
#include "manager/dungeon/fubenenduimanager.h"

#include "manager/dungeon/overlayhooks.h"

void FubenEndUIManager::addComponentInfo(int key, const ComponentInfo& info) {
    queue_.emplace(key, info);
}

void FubenEndUIManager::showComponentInfo() {
    if (queue_.empty() || state_ != FUBENENDUI_STATE_IDLE) return;
    state_ = FUBENENDUI_STATE_SHOWING;
    auto first = queue_.begin();
    // The list of four values and the OK handler stay behind.
    ScreenParams para;
    para.boolParam = first->second.para.boolParam;
    para.intParam = first->second.para.intParam;
    para.stringParam = first->second.para.stringParam;
    para.uint64Param = first->second.para.uint64Param;
    std::string name = first->second.name;
    // Name and values are copied out first, since erasing destroys the entry.
    queue_.erase(first);
    OverlayHooks::get().showScreen(name, kZOrder, &para, true);
}

void FubenEndUIManager::showNextComponent() {
    if (state_ == FUBENENDUI_STATE_IDLE) return;
    state_ = FUBENENDUI_STATE_IDLE;
    showComponentInfo();
}
