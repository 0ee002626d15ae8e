// Small shared game helpers: the battle-kind tests, the grid-key mirror and two walks over
// the node tree. Game thread only (the node helpers); the rest any thread.
#pragma once

#include <string>

namespace engine {
class Node;
}

// The battle kinds of a battle type number.
bool isPVPBattle(int battleType);
bool isPVEBattle(int battleType);
bool isTDBattle(int battleType);
bool isPKBattle(int battleType);

// Mirrors the row of a grid key "column_row" in place: "c_r" becomes "c_(rows - r - 1)". An
// empty key is left alone (true); a key that is not a column and a row joined by "_" is left
// alone with a log line (false). The same call converts back.
bool transformGridType(std::string& gridKey, int rows);

// Gives the shader effect to the node when it is a sprite and then, depth first in child
// order, to every sprite below it. A null node does nothing.
void setNodeEffect(engine::Node* node, int effect);

// True when `node` is one of the direct children of `parent`.
bool findNodeChild(engine::Node* parent, engine::Node* node);
