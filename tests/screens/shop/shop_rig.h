// What the shop screens' tests share: the expected values of shop_prices.py beside them, a
// stand-in screen that writes how it was shown, and the toasts that are up.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "ui/scrollmessage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicompoment.h"
#include "ui/uicomponentpara.h"

namespace shoptest {

using Journal = std::vector<std::string>;

// shop_prices.py's one line of output for the arguments (already quoted as they need).
inline std::string prices(const std::string& args) {
    const std::string script = std::string(KESRA_SOURCE_DIR) + "/tests/screens/shop/shop_prices.py";
    std::string out;
    if (FILE* pipe = popen(("python3 -B '" + script + "' " + args).c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// A screen another one opens, writing "<tag> <block int> <block unsigned 32-bit>" (or
// "<tag> none") when shown.
class StandIn : public UICompoment {
public:
    StandIn(std::string tag, Journal* journal) : tag_(std::move(tag)), journal_(journal) {}
    void onShow() override {
        UIComponentPara* block = getComponentParam();
        journal_->push_back(block ? tag_ + " " + std::to_string(block->getIntParam()) + " " +
                                        std::to_string(block->getUInt32Param())
                                  : tag_ + " none");
    }

private:
    std::string tag_;
    Journal* journal_;
};

// The toasts up now, "toast <text>" each; `clearToasts` before the step that may show one.
inline void clearToasts() {
    ScrollMessageManager::sharedDirector()->getToastNode()->removeAllChildren();
}
inline Journal toasts() {
    Journal out;
    for (engine::Node* node : ScrollMessageManager::sharedDirector()->getToastNode()->getChildren())
        if (auto* toast = dynamic_cast<ScrollMessage*>(node))
            out.push_back("toast " + toast->getText());
    return out;
}

}  // namespace shoptest
