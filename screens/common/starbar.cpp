/*
 * Turns a level into one face per slot and applies it to the bar's widgets.
 */
#include "screens/common/starbar.h"

#include <string>

#include "engine/scene/node.h"
#include "nak2000/widgets/nak_uicontainer.h"

namespace starbar {

// Level 7 gives 7 - 5 = 2, so slots 0 and 1 are suns and 2 to 4 stars. Levels above 10 need no
// cap, since each index is already below level - 5.
Face faceAt(int index, int level) {
    if (level < 1 || index < 0 || index >= kSlots) return Face::None;
    if (level <= kSlots) return index < level ? Face::Star : Face::None;
    return index < level - kSlots ? Face::Sun : Face::Star;
}

void show(nak2000::NAK_UIContainer* bar, int level) {
    if (bar == nullptr) return;
    for (int i = 0; i < kSlots; ++i) {
        nak2000::NAK_UIContainer* slot =
            bar->getChildContainerByName("mc_star_" + std::to_string(i));
        if (slot == nullptr) continue;
        engine::Node* star = slot->getUIChildByName("mc_onestar");
        engine::Node* sun = slot->getUIChildByName("mc_onesun");
        if (star == nullptr || sun == nullptr) continue;
        const Face face = faceAt(i, level);
        // Both nodes are set on each call, so a bar shown before at a higher level loses its extra
        // stars and suns.
        star->setVisible(face == Face::Star);
        sun->setVisible(face == Face::Sun);
    }
}

}  // namespace starbar
