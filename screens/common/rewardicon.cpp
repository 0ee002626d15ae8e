/*
 * Fills icon holders with a reward and later reads the reward back from the holder to show its
 * tips. The holder's user data is the only link between the two steps, so it has to be set before
 * showTips can find anything.
 */
#include "screens/common/rewardicon.h"

#include "config/table_manager.h"
#include "manager/cards/itemmanager.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/uidatamanager.h"

namespace rewardicon {

void fill(nak2000::NAK_UIContainer* holder, int kind, uint32_t id, int count, int size) {
    if (!holder) return;
    holder->setUIIntData(kind);
    holder->setUIUInt32Data(id);
    UIDataManager::getInstance()->fillLoadContainer(holder, kind, id, count, size);
}

bool showTips(nak2000::NAK_UISprite* holder) {
    // Filling a holder again with id 0 therefore also turns its tips off.
    if (!holder || holder->getUIUInt32Data() == 0) return false;
    UIDataManager::getInstance()->showIconTips(holder->getUIIntData(),
                                               static_cast<int>(holder->getUIUInt32Data()));
    return true;
}

std::string name(int kind, uint32_t id) {
    // The kind picks the table: id 7 is looked up among the heroes with kind 1, and among the
    // items with kind 3.
    if (kind == 1) {
        const Table_heroInfo* hero =
            Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(id));
        return hero ? hero->name : std::string();
    }
    const Table_item* item = ItemManager::getInstance()->getbase(id);
    return item ? item->name : std::string();
}

}  // namespace rewardicon
