// What the animation-file reader asks of the object a named callback belongs to (the file's
// root node or the reader's owner): the handler for a menu item, for a control, or for a
// timeline's call-function keyframe. Null: no handler for that name. Game thread only.
#pragma once

#include "engine/base/ref.h"
#include "engine/ui/control.h"

namespace engine {

// A menu item's handler: the item that was chosen.
using SelMenuHandler = void (Ref::*)(Ref* sender);

class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual SelMenuHandler onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName);
    virtual SelControlHandler onResolveCCBCCControlSelector(Ref* target, const char* selectorName);
    virtual SelCallFuncN onResolveCCBCCCallFuncSelector(Ref* target, const char* selectorName);
};

}  // namespace engine
