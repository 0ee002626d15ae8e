/*
 * Looks through the prop bag for a fragment stack that has reached its row's useValue.
 */
#include "config/table_manager.h"
#include "manager/player/maincharacter.h"
#include "screens/items/bagcomponent.h"

namespace {
// Item types of the fragments: hero pieces and equipment pieces.
constexpr int kHeroPieces = 100;
constexpr int kEquipmentPieces = 101;
}  // namespace

bool BagComponent::canCompound() {
    Table_Manager* tables = Table_Manager::getInstance();
    for (const auto& [id, prop] : MainCharacter::getInstance()->prop_bag()) {
        const Table_item* row = tables->getTable_item(static_cast<int>(prop.info.dwbaseid()));
        if (row == nullptr || (row->type != kHeroPieces && row->type != kEquipmentPieces)) continue;
        // Stacks are judged one by one: at a useValue of 30, one stack of 30 passes but two of 20
        // do not.
        if (prop.info.num() >= static_cast<uint32_t>(row->useValue)) return true;
    }
    return false;
}
