/*
 * Builds an animation node from a fixed effect file and hands it to the given layout as a child.
 */
#include "screens/guild/golddrop.h"

#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "engine/base/log.h"

namespace golddrop {

namespace {
constexpr const char* kFile = "ccb/jinbidiaoluo04.ccbi";
constexpr const char* kClass = "GoldDropNode";
}  // namespace

void play(engine::Node* layout, const char* caller) {
    if (!layout) return;
    auto* node = dynamic_cast<AnimateNode*>(
        AnimateActionManager::getInstance()->createAniNode(kFile, kClass));
    // The cast proves only that the node is an AnimateNode; the type name must match too, or
    // nothing is added.
    if (!node || node->getTypeName() != kClass) {
        engine::log("[%s] no %s in %s", caller, kClass, kFile);
        return;
    }
    const engine::Size size = layout->getContentSize();
    node->setPosition(size.width / 2, size.height);
    layout->addChild(node);
}

}  // namespace golddrop
