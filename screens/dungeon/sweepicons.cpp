/*
 * Turns a sweep's rewards into one flat list of entries and draws an entry into an icon cell. Both
 * sweep screens take cells in the order of that list, so changing the order here moves the icons
 * in both.
 */
#include "screens/dungeon/sweepicons.h"

#include "config/table_manager.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/uidatamanager.h"

namespace sweepicons {

namespace {
constexpr uint32_t kHeroType = 1;
}

// Nothing is merged or checked: the same id twice gives two entries, and an id without a table row
// is kept. Only the extra items set the third field to false; the others keep its default of true.
std::vector<Entry> entries(const msg::reward_data& reward,
                           const std::vector<msg::comm_item_data>& extras) {
    std::vector<Entry> out;
    for (const msg::reward_hero& hero : reward.hero_list()) out.push_back({true, hero.baseid()});
    for (const msg::reward_material& item : reward.material_list())
        out.push_back({false, item.baseid()});
    for (const msg::reward_equip& item : reward.equip_list()) out.push_back({false, item.baseid()});
    for (const msg::comm_item_data& extra : extras)
        out.push_back({extra.itemtype() == kHeroType, extra.itemid(), false});
    return out;
}

// The id alone is not enough, as heroes and items are looked up in separate tables.
bool hasRow(const Entry& entry) {
    Table_Manager* tables = Table_Manager::getInstance();
    return entry.hero ? tables->getTable_heroInfo(int(entry.id)) != nullptr
                      : tables->getTable_item(int(entry.id)) != nullptr;
}

// A missing row empties the cell, so that the icon of an earlier fill does not stand for this
// entry.
void fill(nak2000::NAK_UIContainer* cell, const Entry& entry, int size) {
    if (cell == nullptr) return;
    Table_Manager* tables = Table_Manager::getInstance();
    UIDataManager* icons = UIDataManager::getInstance();
    if (entry.hero) {
        const Table_heroInfo* row = tables->getTable_heroInfo(int(entry.id));
        if (row != nullptr)
            icons->fillHeroContainer(cell, nullptr, row, size, true);
        else
            icons->clearHeroContainer(cell);
    } else {
        const Table_item* row = tables->getTable_item(int(entry.id));
        if (row != nullptr)
            icons->fillItemContainer(cell, nullptr, row, size);
        else
            icons->clearItemContainer(cell);
    }
}

}  // namespace sweepicons
