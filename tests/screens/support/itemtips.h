// The item tips screen "ui_itemtips" as the screens show it for a reward icon.
#pragma once

#include <string>

#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace screenstest {

// The block of the shown tips screen: its int and 64-bit value ("2 31001"); "" when the tips
// are not shown.
inline std::string shownTips() {
    auto* tips = UIManager::sharedDirector()->getUICompomentPtrByName("ui_itemtips");
    if (!tips || !UIManager::sharedDirector()->isShow("ui_itemtips") || !tips->getComponentParam())
        return "";
    return std::to_string(tips->getComponentParam()->getIntParam()) + " " +
           std::to_string(tips->getComponentParam()->getUInt64Param());
}

}  // namespace screenstest
