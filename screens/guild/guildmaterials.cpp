/*
 * Turns a material list into filled icon slots and one verdict on whether the player owns enough.
 * fill() parses the list, looks up the owned number of each entry and finds its box through
 * slot(), so list order decides which box an entry gets.
 */
#include "screens/guild/guildmaterials.h"

#include <vector>

#include "config/table_manager.h"
#include "manager/cards/itemmanager.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/materialslots.h"
#include "ui/uidatamanager.h"

namespace guildmaterials {

// Names count from 1 while the index counts from 0: index 0 finds "mc_item1". A child that is not
// a container also gives null.
nak2000::NAK_UIContainer* slot(nak2000::NAK_UIContainer* holder, int index) {
    if (!holder) return nullptr;
    return dynamic_cast<nak2000::NAK_UIContainer*>(
        holder->getChildContainerByName("mc_item" + std::to_string(index + 1)));
}

bool fill(nak2000::NAK_UIContainer* holder, const std::string& list) {
    const materialslots::Kinds& kinds = materialslots::kGuildKinds;
    const std::vector<materialslots::Material> materials = materialslots::parseList(list);
    UIDataManager* icons = UIDataManager::getInstance();
    bool enough = true;
    for (size_t i = 0; i < materials.size(); ++i) {
        const materialslots::Material& material = materials[i];
        const uint32_t owned = materialslots::owned(material, kinds);
        // An entry without a box, such as a fourth one when the holder has three, is not drawn but
        // still counts in the check below.
        if (nak2000::NAK_UIContainer* box = slot(holder, static_cast<int>(i))) {
            box->setUIIntData(material.kind);
            box->setUIUInt64Data(material.id);
            box->setUIUInt32Data(material.needed);
            if (material.kind == kinds.hero) {
                icons->fillHeroMetialContainer(
                    box,
                    Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(material.id)),
                    int(owned), int(material.needed), IMG_SIZE_SMALL);
            } else if (material.kind == kinds.item || material.kind == kinds.prop) {
                icons->fillItemMetialContainer(box,
                                               ItemManager::getInstance()->getbase(material.id),
                                               int(owned), int(material.needed), IMG_SIZE_SMALL);
            }
        }
        // One short entry settles the result, yet the loop goes on so that the remaining slots are
        // still filled.
        if (!materialslots::isEnough(owned, material.needed)) enough = false;
    }
    return enough;
}

}  // namespace guildmaterials
