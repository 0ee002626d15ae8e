/*
 * Classifies battle types, mirrors the row of a grid key and walks the node tree. The battle tests
 * overlap, so false from one doesn't mean true from another. The mirror parses both halves of the
 * key before it writes, which is why a refused key comes back unchanged.
 */
#include "app/gameutil.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "manager/dungeon/battletypes.h"

bool isPVPBattle(int battleType) {
    return battleType == kPlayerDuelBattle || battleType == kCampWarBattle ||
           battleType == kArenaBattle || battleType == kGuildRobberyBattle;
}

// The range rests on the numeric order of the constants: a type numbered between these two counts
// as PVE, so take care when numbering a new one.
bool isPVEBattle(int battleType) {
    return (battleType >= kConfiguredPKBattle && battleType <= kMoveStepBattle) ||
           battleType == kNewTowerBattle || battleType == kGuildBossBattle;
}

bool isTDBattle(int battleType) {
    return (battleType >= kDungeonBattle && battleType <= kMoveStepBattle) ||
           battleType == kNewTowerBattle;
}

bool isPKBattle(int battleType) {
    return battleType == kPlayerDuelBattle || battleType == kConfiguredPKBattle ||
           battleType == kCampWarBattle || battleType == kArenaBattle ||
           battleType == kGuildBossBattle || battleType == kGuildRobberyBattle;
}

namespace {

// A whole decimal number (optional sign) within int's range.
bool readInt(const std::string& text, int& value) {
    // strtol reads empty text as 0 and leaves end on the terminator, so without this test "3_"
    // would pass as row 0.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but doesn't clear it; an old ERANGE would reject a good
    // number.
    errno = 0;
    long number = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || number < -2147483647L || number > 2147483647L) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

}  // namespace

bool transformGridType(std::string& gridKey, int rows) {
    if (gridKey.empty()) return true;
    std::string::size_type sep = gridKey.find('_');
    int row = 0;
    int column = 0;
    if (sep == std::string::npos || !readInt(gridKey.substr(0, sep), column) ||
        !readInt(gridKey.substr(sep + 1), row)) {
        engine::log("[transformGridType] not a grid key: \"%s\"", gridKey.c_str());
        return false;
    }
    // With 10 rows, "3_2" gives 10 - 2 - 1 = 7, so "3_7", and a second call gives "3_2" again. The
    // wider type keeps a large negative row from overflowing int.
    long long mirrored = static_cast<long long>(rows) - row - 1;
    gridKey = gridKey.substr(0, sep) + "_" + std::to_string(mirrored);
    return true;
}

void setNodeEffect(engine::Node* node, int effect) {
    if (!node) return;
    if (dynamic_cast<engine::Sprite*>(node)) node->setShaderEffect(effect);
    // A copy: the list is not expected to change, but a walk must not trip if it does.
    std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) setNodeEffect(child, effect);
}

bool findNodeChild(engine::Node* parent, engine::Node* node) {
    if (!parent || !node) return false;
    const std::vector<engine::Node*>& children = parent->getChildren();
    return std::find(children.begin(), children.end(), node) != children.end();
}
