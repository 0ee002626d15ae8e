// The screen framework's side of the layers below it: the connection's UiHooks (screens by
// name, toasts, reminders), and the player data's AlertHooks (an alert with a block) and
// OverlayHooks (showing with the last flag, hiding all, the lower notice bar), answered by
// UIManager, ScrollMessageManager and ScrollDownNotifyManager, and UIDataManager's two
// operations through UIDataManagerHooks (ui/uidatamanagerhooks.h). The application shell
// calls installScreenFramework once at start-up, on the game thread, and attachOverlays when
// its root scene is built.
#pragma once

namespace engine {
class Node;
}

// Installs the three interfaces; the objects live until the process ends. Calling it again
// changes nothing.
void installScreenFramework();
// Puts the logging objects back (tests).
void uninstallScreenFramework();

// The screen layer and the overlays on the root, in the root scene's order: screens, toasts,
// upper bar, lower bar, level-up layer, clock.
void attachOverlays(engine::Node* root);
