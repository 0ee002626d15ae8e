// A node that can take touch input: with touches enabled it registers with the director's
// touch dispatcher while it is running (entered) and leaves it on exit. A layer has colour
// and opacity like a colour node, and starts with the window's size. Game thread only.
#pragma once

#include "engine/scene/colornode.h"
#include "engine/scene/touchdelegate.h"

namespace engine {

class Layer : public ColorNode, public TouchDelegate {
public:
    static constexpr int kDefaultTouchPriority = 0;

    // A new, initialised layer (autoreleased).
    static Layer* create();
    const char* getClassName() const override { return "Layer"; }
    // Sets the content size to the window size.
    bool init() override;

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // How the layer registers when it starts taking touches; by default a targeted delegate
    // at priority 0 that swallows the touches it claims. Overridden for other terms.
    virtual void registerWithTouchDispatcher();

protected:
    // Registers again, on the terms registerWithTouchDispatcher gives now, when the layer is
    // registered (for a subclass whose terms changed).
    void refreshTouchRegistration();

private:
    void unregisterFromTouchDispatcher();

    bool touchEnabled_ = false;
};

}  // namespace engine
