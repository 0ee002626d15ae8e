// What the connection asks of the screen framework (UIManager: screens by name on their
// layers) and of the toast overlay (ScrollMessageManager). The screen layer installs its
// implementation; until then every operation logs its name, shows nothing and answers false
// or an empty text. Game thread only.
#pragma once

#include <string>

#include "engine/base/hookslot.h"
#include "net/screenparams.h"

class UiHooks : public HookSlot<UiHooks> {
public:
    virtual ~UiHooks() = default;

    // --- UIManager ---
    // Shows the screen on the alert layer with no parameter block and an empty callback.
    virtual void showAlert(const std::string& name, int zOrder);
    // Shows the screen (created on its first showing); `params` may be null.
    virtual void show(const std::string& name, int zOrder, const ScreenParams* params);
    // The same, and the name becomes the current screen (the former current one the
    // previous). An installer that does not carry the record shows it as `show` does.
    virtual void showRecorded(const std::string& name, int zOrder, const ScreenParams* params);
    virtual void hide(const std::string& name);
    // The screen exists and is visible.
    virtual bool isShow(const std::string& name);
    // The screen exists (UIManager::getUICompomentPtrByName finds it).
    virtual bool exists(const std::string& name);
    // UIManager::updateComponent: the shown screen's update now and its delayed update.
    virtual void updateComponent(const std::string& name);
    // The screen's own update (UICompoment::update), run directly.
    virtual void update(const std::string& name);
    virtual std::string getCurrentComponentName();

    // --- ScrollMessageManager ---
    // A passing toast of the text.
    virtual void showToast(const std::string& text);
    // The toast of reminder text n.
    virtual void showReminder(int n);
};
