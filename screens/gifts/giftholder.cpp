/*
 * Fills a reward's icon holder and ties it to the reward's table row. lookOf turns a kind and an
 * id into the row's numbers, draw paints them, and remember leaves the row and its key in the
 * holder, where showTips finds them on a later touch. Nothing is kept outside the holder.
 */
#include "screens/gifts/giftholder.h"

#include "config/table_manager.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "ui/uidatamanager.h"

namespace giftholder {

Look lookOf(int kind, uint32_t id, Size size) {
    Look look;
    const bool large = size == Size::Large;
    if (kind == kHeroKind) {
        // Set before the lookup, so a hero without a row still reports the hero kind, with a null
        // row.
        look.rowKind = kHeroKind;
        if (const Table_heroInfo* row = propertymanager::getInstance()->getbase(id)) {
            look.row = row;
            look.key = row->heroId;
            look.icon = large ? row->midIconId : row->iconId;
            look.quality = row->quality;
        }
    } else if (const Table_item* row = ItemManager::getInstance()->getbase(id)) {
        look.row = row;
        look.key = row->itemId;
        look.icon = large ? row->midIconId : row->iconId;
        look.quality = row->quality;
        look.itemType = row->type;
    }
    return look;
}

void draw(nak2000::NAK_UIContainer* holder, const Look& look, int count, Size size,
          const char* countLabel) {
    if (!holder) return;
    if (nak2000::NAK_UILoader* icon = holder->getChildUILoader("loader_icon"))
        icon->loadRGBAJPG("itemicon/" + std::to_string(look.icon));
    if (nak2000::NAK_UILoader* frame = holder->getChildUILoader("loader_iconbottom"))
        frame->loadRGBAJPG(UIDataManager::frameName(
            size == Size::Large ? IMG_SIZE_MIDDLE : IMG_SIZE_SMALL, look.quality));
    if (nak2000::NAK_ImageLabel* number = holder->getChildImageLabelByName(countLabel))
        number->setString(std::to_string(count));
}

void remember(nak2000::NAK_UIContainer* holder, const Look& look, int intData) {
    if (!holder || !look.row) return;
    holder->setUIIntData(intData);
    // The holder only points at the table's own row, and showTips tests the pointer without
    // reading through it.
    holder->setUIData(const_cast<void*>(look.row));
    // Widened with its sign so that showTips can reverse it: a key of -1 is stored as the largest
    // 64-bit value and comes back as -1.
    holder->setUIUInt64Data(uint64_t(int64_t(look.key)));
}

bool showTips(nak2000::NAK_UISprite* holder) {
    if (!holder || !holder->getUIData()) return false;
    UIDataManager::getInstance()->showIconTips(holder->getUIIntData(),
                                               int(int64_t(holder->getUIUInt64Data())));
    return true;
}

}  // namespace giftholder
