// The screen framework's side of the layers below it: the connection's UiHooks (screens by
// name, toasts, reminders), and the player data's ScreenCalls (an alert with a block) and
// OverlayCalls (showing with the last flag, hiding all, the lower notice bar), answered by
// UIManager, ScrollMessageManager and ScrollDownNotifyManager. The application shell calls
// installScreenFramework once at start-up, on the game thread, and attachOverlays when its
// root scene is built.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Node;
}
namespace msg {
class reward_data;
}

// Installs the three interfaces; the objects live until the process ends. Calling it again
// changes nothing.
void installScreenFramework();
// Puts the logging objects back (tests).
void uninstallScreenFramework();

// The screen layer and the overlays on the root, in the root scene's order: screens, toasts,
// upper bar, lower bar, level-up layer, clock.
void attachOverlays(engine::Node* root);

// The two operations of UIDataManager that the player data reaches through ScreenCalls and
// OverlayCalls; UIDataManager's own wiring sets them. Unset ones log that they are not wired.
struct UIDataManagerCalls {
    std::function<void(int kind, uint32_t amount)> showNeedAlter;
    std::function<void(const msg::reward_data& reward)> showRewardDataManyItem;
};
void setUIDataManagerCalls(UIDataManagerCalls calls);
