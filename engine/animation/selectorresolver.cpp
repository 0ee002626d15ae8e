/*
 * Gives the default answer to each of the three lookups, null whatever the target or name, so a
 * subclass overrides only the kinds it handles.
 */
#include "engine/animation/selectorresolver.h"

namespace engine {

SelMenuHandler SelectorResolver::onResolveCCBCCMenuItemSelector(Ref*, const char*) {
    return nullptr;
}

SelControlHandler SelectorResolver::onResolveCCBCCControlSelector(Ref*, const char*) {
    return nullptr;
}

SelCallFuncN SelectorResolver::onResolveCCBCCCallFuncSelector(Ref*, const char*) {
    return nullptr;
}

}  // namespace engine
