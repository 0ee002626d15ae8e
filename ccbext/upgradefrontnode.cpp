/*
 * Resolves a single timeline callback name, and only for this node as target; a null name gives
 * null and never reaches strcmp.
 */
#include "ccbext/upgradefrontnode.h"

#include <cstring>

engine::SelCallFuncN UpgradeFrontNode::onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                                      const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "Default Timeline") == 0) {
        return static_cast<engine::SelCallFuncN>(&UpgradeFrontNode::playEnd);
    }
    return nullptr;
}

void UpgradeFrontNode::playEnd(engine::Node*) {}
