/*
 * Fills and clears the icon cells of items, heroes, rewards and materials. Picture names are
 * derived from the table row and the requested size, then written through small helpers that skip
 * children the cell lacks, so one routine serves many layouts. fillItemContainer and
 * fillHeroContainer write over what is there without clearing, while the reward and material fills
 * clear first. Attack and defence come from the item and hero managers, by card id or by table id
 * and level. Nothing is remembered between calls; the cell itself holds the result.
 */
#include "ui/uidatamanager.h"

#include <string>

#include "config/table_manager.h"
#include "engine/scene/node.h"
#include "manager/cards/cardbase.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"

using nak2000::NAK_UIContainer;

namespace {

// Item types: pieces show the piece overlay, runes fill the star bar.
constexpr int kItemTypePiece = 100;
constexpr int kItemTypeHeroPiece = 101;
constexpr int kItemTypeRune = 110;
constexpr int kHeroKind = 1;
constexpr int kStarSlots = 5;

// Backgrounds shown by every fill and hidden by the item and hero clears; a cell may have either,
// both or none.
const char* const kBottoms[] = {"mc_img_itembottom2", "mc_img_itembottom3"};

// Number 1203 gives "itemicon/1203".
std::string iconPath(int number) {
    return "itemicon/" + std::to_string(number);
}

std::string starSlotName(int index) {
    return "mc_star_" + std::to_string(index);
}

void setShown(NAK_UIContainer* cell, const std::string& name, bool shown) {
    if (engine::Node* child = cell->getUIChildByName(name)) child->setVisible(shown);
}

void load(NAK_UIContainer* cell, const std::string& name, const std::string& picture) {
    if (nak2000::NAK_UILoader* loader = cell->getChildUILoader(name)) loader->loadRGBAJPG(picture);
}

void unload(NAK_UIContainer* cell, const std::string& name) {
    if (nak2000::NAK_UILoader* loader = cell->getChildUILoader(name)) loader->unLoad();
}

// The plain label of the name when the cell has one, else the image label of the name.
void setText(NAK_UIContainer* cell, const std::string& name, const std::string& text) {
    if (nak2000::NAK_Label* label = cell->getChildLabelByName(name)) {
        label->setString(text);
    } else if (nak2000::NAK_ImageLabel* imageLabel = cell->getChildImageLabelByName(name)) {
        imageLabel->setString(text);
    }
}

// "mc_namebottom" and the name, for cells that show a name.
void setName(NAK_UIContainer* cell, const std::string& name) {
    // The label is looked up first, so a cell without one does not get an empty name background.
    nak2000::NAK_Label* label = cell->getChildLabelByName("txt_name");
    if (label == nullptr) return;
    setShown(cell, "mc_namebottom", true);
    label->setString(name);
}

void showBottoms(NAK_UIContainer* cell, bool shown) {
    for (const char* name : kBottoms) setShown(cell, name, shown);
}

// The level a cell shows: the card's when it has one of at least 1, else 1.
uint32_t shownLevel(uint32_t cardLevel, bool hasCard) {
    // A card whose level is 0 counts as level 1, like no card at all, so the value lookups by
    // level are never asked for level 0.
    return hasCard && cardLevel >= 1 ? cardLevel : 1;
}

// Only three sizes have an overlay picture; IMG_SIZE_BIG and IMG_SIZE_PRELOAD give empty text.
std::string pieceOverlay(int size) {
    switch (size) {
        case IMG_SIZE_SMALL:
            return "itemicon/img_itempiece_91";
        case IMG_SIZE_MIDDLE:
            return "itemicon/img_itempiece_128";
        case IMG_SIZE_WHOLE:
            return "itemicon/img_itempiece_big";
        default:
            return std::string();
    }
}

// The five slots of the star bar for a star count; `hasCard` false hides (hero) or only
// shows (rune) the bar.
void fillStarBar(NAK_UIContainer* cell, bool hasCard, bool hideWithoutCard, int64_t stars) {
    NAK_UIContainer* bar = cell->getChildContainerByName("mc_starbar");
    if (bar == nullptr) return;
    if (!hasCard) {
        // The slots are not touched on this path, so a bar left visible keeps the stars it had.
        bar->setVisible(!hideWithoutCard);
        return;
    }
    bar->setVisible(true);
    // With 3 stars, slots 0 to 2 show a star and the rest nothing. With 7, 7 - 5 = 2, so slots 0
    // and 1 show suns and 2 to 4 stars. From 10 on all five are suns.
    for (int i = 0; i < kStarSlots; ++i) {
        NAK_UIContainer* slot = bar->getChildContainerByName(starSlotName(i));
        if (slot == nullptr) continue;
        engine::Node* star = slot->getUIChildByName("mc_onestar");
        engine::Node* sun = slot->getUIChildByName("mc_onesun");
        // A slot is changed only when it has both pictures, since each case sets the two together.
        if (star == nullptr || sun == nullptr) continue;
        if (stars < 1) {
            star->setVisible(false);
            sun->setVisible(false);
        } else if (stars <= kStarSlots) {
            star->setVisible(i < stars);
            sun->setVisible(false);
        } else {
            // The count is signed and 64 bits wide, so the subtraction and the comparison with the
            // index cannot wrap.
            const bool isSun = i < stars - kStarSlots;
            sun->setVisible(isSun);
            star->setVisible(!isSun);
        }
    }
}

}  // namespace

namespace {

// The icon of a size among a row's picture numbers; items have no pre-battle picture.
std::string iconOfSize(int size, int big, int middle, int small, bool hasPreload, int preload) {
    switch (size) {
        case IMG_SIZE_SMALL:
            return iconPath(small);
        case IMG_SIZE_MIDDLE:
            return iconPath(middle);
        // The two largest sizes share one picture and differ only in their frame.
        case IMG_SIZE_BIG:
        case IMG_SIZE_WHOLE:
            return iconPath(big);
        case IMG_SIZE_PRELOAD:
            return hasPreload ? iconPath(preload) : std::string();
        default:
            return std::string();
    }
}

}  // namespace

std::string UIDataManager::itemIconName(const Table_item& row, int size) {
    // Items pass no preload picture, so IMG_SIZE_PRELOAD gives empty text here.
    return iconOfSize(size, row.bigImageId, row.midIconId, row.iconId, false, 0);
}

std::string UIDataManager::heroIconName(const Table_heroInfo& row, int size) {
    return iconOfSize(size, row.bigImageId, row.midIconId, row.iconId, true, row.pictureId);
}

// The size picks the family and the quality is appended unchecked: IMG_SIZE_MIDDLE with quality 3
// gives "itemicon/img_miditem_3". IMG_SIZE_PRELOAD has no frame and gives empty text.
std::string UIDataManager::frameName(int size, int quality) {
    const char* family = nullptr;
    switch (size) {
        case IMG_SIZE_SMALL:
            family = "itemicon/img_item_";
            break;
        case IMG_SIZE_MIDDLE:
            family = "itemicon/img_miditem_";
            break;
        case IMG_SIZE_BIG:
            family = "itemicon/img_bigitem_";
            break;
        case IMG_SIZE_WHOLE:
            family = "itemicon/img_wholeitem_";
            break;
        default:
            return std::string();
    }
    return family + std::to_string(quality);
}

void UIDataManager::fillItemContainer(NAK_UIContainer* cell, const ItemBase* card,
                                      const Table_item* row, int size) {
    if (cell == nullptr || row == nullptr) return;
    load(cell, "loader_icon", itemIconName(*row, size));
    showBottoms(cell, true);
    load(cell, "loader_iconbottom", frameName(size, row->quality));
    if (row->type == kItemTypePiece || row->type == kItemTypeHeroPiece)
        load(cell, "loader_piece", pieceOverlay(size));
    // The bar is hidden for other types, so a cell that last showed a rune does not keep its
    // stars.
    if (row->type == kItemTypeRune) {
        setFuWenStar(cell, card);
    } else {
        setShown(cell, "mc_starbar", false);
    }
    setName(cell, row->name);

    // Without a card the item is presented at level 1, and the attack and defence below follow
    // that level.
    const uint32_t level = shownLevel(card ? card->info.level() : 0, card != nullptr);
    const ItemManager* items = ItemManager::getInstance();
    const uint32_t itemId = static_cast<uint32_t>(row->itemId);
    setText(cell, "txt_level", std::to_string(level));
    setText(cell, "txt_attack", std::to_string(items->getAttByBaseid(itemId, level)));
    setText(cell, "txt_defence", std::to_string(items->getDefByBaseid(itemId, level)));
    // Only the whole-size cell keeps the attack value written above. At other sizes "txt_attack"
    // serves as the level label, so this must come after that write. The whole-size cell also
    // shows its quality as stars of its own: quality 3 shows "mc_star_0" to "mc_star_2".
    if (size == IMG_SIZE_WHOLE) {
        for (int i = 0; i < kStarSlots; ++i) setShown(cell, starSlotName(i), i < row->quality);
    } else {
        setText(cell, "txt_attack", std::to_string(level));
    }
}

void UIDataManager::fillHeroContainer(NAK_UIContainer* cell, const HeroCard* card,
                                      const Table_heroInfo* row, int size, bool ownValues) {
    if (cell == nullptr || row == nullptr) return;
    load(cell, "loader_icon", heroIconName(*row, size));
    showBottoms(cell, true);
    load(cell, "loader_iconbottom", frameName(size, row->quality));

    const uint32_t level = shownLevel(card ? card->info.level() : 0, card != nullptr);
    setText(cell, "txt_level", std::to_string(level));
    propertymanager* heroes = propertymanager::getInstance();
    // An id of 0 stands for no owned hero and leads to the table values below, even when ownValues
    // is set.
    const uint64_t cardId = card ? card->info.qwthisid() : 0;
    uint32_t attack = 0;
    uint32_t defence = 0;
    if (ownValues && cardId != 0) {
        // Looked up by the card's own id, so the shown level plays no part in these two values.
        attack = heroes->getAttByThisid(cardId);
        defence = heroes->getDefByThisid(cardId);
    } else {
        const uint32_t heroId = static_cast<uint32_t>(row->heroId);
        attack = heroes->getAttByBaseid(heroId, level);
        defence = heroes->getDefByBaseid(heroId, level);
    }
    setText(cell, "txt_attack", std::to_string(attack));
    setText(cell, "txt_defence", std::to_string(defence));
    load(cell, "loader_career", "itemicon/img_career" + std::to_string(row->career));
    // A null card hides the star bar, so a hero shown only from its table row has none.
    setHeroStar(cell, card);
    setName(cell, row->name);
    // Must follow the attack write above: outside the whole size this label shows the level
    // instead.
    if (size != IMG_SIZE_WHOLE) setText(cell, "txt_attack", std::to_string(level));
    // Nothing is loaded for step 1 or below, and a picture from an earlier hero would stay;
    // clearHeroContainer is what removes it. The same holds for the soul picture below.
    if (cell->getChildUILoader("loader_herostep") != nullptr && row->step > 1)
        load(cell, "loader_herostep", "itemicon/img_herostep" + std::to_string(row->step));
    if (cell->getChildUILoader("loader_herosoul") != nullptr && card != nullptr &&
        card->info.soullevel() != 0) {
        load(cell, "loader_herosoul",
             "itemicon/img_soul_" + std::to_string(card->info.soullevel()));
    }
}

void UIDataManager::fillLoadContainer(NAK_UIContainer* cell, int kind, uint32_t id, int count,
                                      int size) {
    if (cell == nullptr || kind == 0 || id == 0) return;
    // The hero clear serves items too, because it also empties the piece overlay and "txt_num",
    // which the item clear leaves alone. It has to come before the count is written, or it would
    // wipe it.
    clearHeroContainer(cell);
    // A count of 0 or less leaves the label empty after the clear.
    if (count > 0) {
        if (nak2000::NAK_ImageLabel* number = cell->getChildImageLabelByName("txt_num"))
            number->setString(std::to_string(count));
    }
    if (kind == kHeroKind) {
        // With no card the ownValues flag has no effect: the hero gets level 1 and the values of
        // its kind.
        if (const Table_heroInfo* row = propertymanager::getInstance()->getbase(id))
            fillHeroContainer(cell, nullptr, row, size, true);
    } else if (const Table_item* row = ItemManager::getInstance()->getbase(id)) {
        fillItemContainer(cell, nullptr, row, size);
    }
}

namespace {

// What both item and hero clears hide: the whole cell's stars, the name bottom of a cell
// with a name, the backgrounds.
void hideCellDecor(NAK_UIContainer* cell) {
    // These stars are looked up on the cell itself, as the whole-size item fill does, and not in
    // the "mc_starbar" container.
    for (int i = 0; i < kStarSlots; ++i) setShown(cell, starSlotName(i), false);
    if (cell->getUIChildByName("txt_name") != nullptr) setShown(cell, "mc_namebottom", false);
    showBottoms(cell, false);
}

// The count of a material cell: "owned/needed", in the red label while owned < needed.
void showMaterialCount(NAK_UIContainer* cell, int owned, int needed) {
    const std::string text = std::to_string(owned) + "/" + std::to_string(needed);
    // Owning 2 of 5 puts "2/5" in the red label; 5 of 5 is enough and uses the plain one.
    const bool short_ = owned < needed;
    const char* shown = short_ ? "txt_num_red" : "txt_num";
    const char* hidden = short_ ? "txt_num" : "txt_num_red";
    // The other label is hidden first, so a cell whose count has crossed the limit does not show
    // both texts.
    setShown(cell, hidden, false);
    setText(cell, shown, text);
    setShown(cell, shown, true);
}

// A material cell after its clear: icon, backgrounds, count and frame.
void fillMaterial(NAK_UIContainer* cell, const std::string& icon, const std::string& frame,
                  int owned, int needed) {
    load(cell, "loader_icon", icon);
    showBottoms(cell, true);
    showMaterialCount(cell, owned, needed);
    load(cell, "loader_iconbottom", frame);
}

}  // namespace

void UIDataManager::fillItemMetialContainer(NAK_UIContainer* cell, const Table_item* row, int owned,
                                            int needed, int size) {
    if (cell == nullptr || row == nullptr) return;
    // Comes after the null checks, so a missing row leaves the cell as it was rather than empty.
    clearItemMetialContainer(cell);
    fillMaterial(cell, itemIconName(*row, size), frameName(size, row->quality), owned, needed);
}

void UIDataManager::fillHeroMetialContainer(NAK_UIContainer* cell, const Table_heroInfo* row,
                                            int owned, int needed, int size) {
    if (cell == nullptr || row == nullptr) return;
    clearHeroMetialContainer(cell);
    fillMaterial(cell, heroIconName(*row, size), frameName(size, row->quality), owned, needed);
}

// Leaves "txt_num" alone; a cell that also carries a count needs clearHeroContainer.
void UIDataManager::clearItemContainer(NAK_UIContainer* cell) {
    if (cell == nullptr) return;
    unload(cell, "loader_icon");
    unload(cell, "loader_iconbottom");
    for (const char* name : {"txt_level", "txt_attack", "txt_defence", "txt_name"})
        setText(cell, name, std::string());
    hideCellDecor(cell);
}

void UIDataManager::clearHeroContainer(NAK_UIContainer* cell) {
    if (cell == nullptr) return;
    for (const char* name :
         {"loader_icon", "loader_piece", "loader_iconbottom", "loader_herostep", "loader_herosoul"})
        unload(cell, name);
    // Whichever kind of label the cell has is emptied, so that a reused reward cell drops the
    // count of its former entry.
    for (const char* name : {"txt_level", "txt_attack", "txt_defence", "txt_name", "txt_num"})
        setText(cell, name, std::string());
    hideCellDecor(cell);
}

// Only the icon and both count texts go. The frame and backgrounds stay until fillMaterial sets
// them again, and the visibility of the labels is left to showMaterialCount.
void UIDataManager::clearItemMetialContainer(NAK_UIContainer* cell) {
    if (cell == nullptr) return;
    unload(cell, "loader_icon");
    setText(cell, "txt_num_red", std::string());
    setText(cell, "txt_num", std::string());
}

void UIDataManager::clearHeroMetialContainer(NAK_UIContainer* cell) {
    // Both material cells use the same child names, so one clear does for both; it also handles a
    // null cell.
    clearItemMetialContainer(cell);
}

void UIDataManager::setFuWenStar(NAK_UIContainer* cell, const ItemBase* card) {
    if (cell == nullptr) return;
    // A rune without a card keeps its bar visible with the slots unchanged, so an unowned rune in
    // a reused cell can still show earlier stars.
    fillStarBar(cell, card != nullptr, false, card ? int64_t{card->info.star()} : 0);
}

void UIDataManager::setHeroStar(NAK_UIContainer* cell, const HeroCard* card) {
    if (cell == nullptr) return;
    // Unlike a rune's, the bar disappears without a card, whatever its slots last showed.
    fillStarBar(cell, card != nullptr, true, card ? int64_t{card->info.star()} : 0);
}

void UIDataManager::showCornerNumLabel(NAK_UIContainer* cell, bool) {
    if (cell == nullptr) return;
    // The labels are hidden, not emptied. showMaterialCount makes the one it needs visible again,
    // but fillLoadContainer only sets the text, so a count it writes to a label hidden here stays
    // unseen.
    setShown(cell, "txt_num", false);
    setShown(cell, "txt_num_red", false);
}
