// The passing messages (toasts) the screens showed, read and emptied.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"

namespace screenstest {

// The shown toasts' texts in the order they were shown, then emptied.
inline std::vector<std::string> takeShownToasts() {
    std::vector<std::string> texts;
    engine::Node* toasts = ScrollMessageManager::sharedDirector()->getToastNode();
    for (engine::Node* node : toasts->getChildren())
        if (auto* toast = dynamic_cast<ScrollMessage*>(node)) texts.push_back(toast->getText());
    toasts->removeAllChildren();
    return texts;
}

}  // namespace screenstest
