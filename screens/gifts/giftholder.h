// A reward icon holder of the gift screens (level-up, login and new-user gifts): the icon and
// quality frame of the reward's table row loaded by name into "loader_icon" and
// "loader_iconbottom", the count in an image label, and the row itself kept in the holder's
// user data (its int user data the row's kind: 1 hero, 2 item) so that a touch shows the
// row's tips. Game thread only.
#pragma once

#include <cstdint>
#include <string>

namespace nak2000 {
class NAK_UIContainer;
class NAK_UISprite;
}  // namespace nak2000

namespace giftholder {

constexpr int kHeroKind = 1;
constexpr int kItemKind = 2;

enum class Size {
    Small,  // "itemicon/img_item_" frames, the small icon number
    Large,  // "itemicon/img_miditem_" frames, the middle icon number
};

// What the table row of a reward gives its holder; `row` is null when the hero or item table
// has no row of the id (icon and quality 0).
struct Look {
    const void* row = nullptr;
    int rowKind = kItemKind;  // kHeroKind for a hero row, else kItemKind
    int32_t key = 0;
    int icon = 0;
    int quality = 0;
    int itemType = 0;  // the item's type (column 2); 0 for a hero
};

// The row of the reward: kind 1 a hero of `Table_heroInfo`, any other kind an item of
// `Table_item`.
Look lookOf(int kind, uint32_t id, Size size);

// Loads "itemicon/" + icon into "loader_icon" and the frame of the quality into
// "loader_iconbottom", and writes the count into the image label `countLabel`. Nothing for a
// null holder.
void draw(nak2000::NAK_UIContainer* holder, const Look& look, int count, Size size,
          const char* countLabel);
// Keeps the row in the holder's user data with `intData` as its int user data.
void remember(nak2000::NAK_UIContainer* holder, const Look& look, int intData);
// The item-tips screen for the row the holder keeps: its int user data as the block's int and
// the row's key as the 64-bit value. False, with nothing shown, for a holder without a row.
bool showTips(nak2000::NAK_UISprite* holder);

}  // namespace giftholder
