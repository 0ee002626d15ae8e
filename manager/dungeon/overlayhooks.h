// What the dungeon, arena, chat and guide managers ask of the screen framework and its
// overlays beyond the connection's UiHooks: showing a screen with the framework's last
// argument, hiding all screens, the reward box, the effect node of the main screen and the
// lower notice bar. The screen layer installs its implementation; until then every
// operation logs its name and does nothing. Game thread only.
#pragma once

#include <string>

#include "engine/base/hookslot.h"
#include "net/screenparams.h"

namespace msg {
class reward_data;
}

class OverlayHooks : public HookSlot<OverlayHooks> {
public:
    virtual ~OverlayHooks() = default;

    // --- UIManager ---
    // UIManager::show with its last argument (true: the screen is recorded as the current
    // one); `params` may be null, the screen copies it.
    virtual void showScreen(const std::string& name, int zOrder, const ScreenParams* params,
                            bool last);
    // Hides every screen except the named one.
    virtual void hideAllExcept(const std::string& name);
    virtual void hideAllComponent();

    // --- UIDataManager, AnimateActionManager ---
    virtual void showRewardDataManyItem(const msg::reward_data& reward);
    // Makes the effect node of the animation file with the named node class and, when it was
    // made and is of that class, adds it to the main screen "ui_mainUI" at (x, y).
    virtual void addMainScreenEffect(const std::string& file, const std::string& nodeClass, float x,
                                     float y);

    // --- ScrollDownNotifyManager ---
    // Queues rich-text markup of the notice type in the lower notice bar, then plays it.
    virtual void addDownNotify(const std::string& markup, int noticeType);

protected:
    static void notWired(const char* operation);
};
