// The tribute's gold drop of the guild screens: the effect "ccb/jinbidiaoluo04.ccbi" of class
// GoldDropNode at the top middle of a layout (half its width, its full height), added to it,
// after the home map's tribute or the house detail's harry. Game thread only.
#pragma once

namespace engine {
class Node;
}

namespace golddrop {

// Plays the drop over the layout; nothing (logged with `caller`) for a null layout or when
// the effect file does not build a GoldDropNode.
void play(engine::Node* layout, const char* caller);

}  // namespace golddrop
