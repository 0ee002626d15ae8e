/*
 * Reads the effect from its file, anchors it at its own centre and places it by the panel's
 * content size; either missing piece ends the call before the panel is changed.
 */
#include "screens/hero/growtheffect.h"

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace growtheffect {

engine::Node* play(engine::Node* panel, const char* file) {
    if (panel == nullptr) return nullptr;
    SoulLevelUp* effect = AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(file);
    if (effect == nullptr) return nullptr;
    effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size size = panel->getContentSize();
    // On a 640 by 960 panel this gives (310, 530).
    effect->setPosition(size.width * 0.5f - kLeft, size.height * 0.5f + kUp);
    panel->addChild(effect, kZOrder);
    return effect;
}

}  // namespace growtheffect
