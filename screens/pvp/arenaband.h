// The arena's rank bands (the jjcgift rows in table order): the band a rank falls in, its
// emblem pictures, and the band's reward list. Shared by the arena and its reward list.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nak2000 {
class NAK_UIContainer;
class NAK_UILoader;
}  // namespace nak2000

namespace arenaband {

struct Band {
    int position = 0;  // the row's place in the table; the row count when no band holds it
    int emblem = 0;    // the row's emblem number; 0 when no band holds the rank
};

// The first band, in table order, whose last rank is at least the rank.
Band bandOf(int64_t rank);

// "itemicon/img_jjc_0<n>" (style 1) or "itemicon/ranktype<n>" (style 2).
enum Style { kOpponentStyle = 1, kRankStyle = 2 };
std::string emblemPicture(int style, int emblem);
// The loader shows the emblem of the rank's band (what it showed before is unloaded first).
void loadEmblem(nak2000::NAK_UILoader* loader, int style, int64_t rank);

// A rank block (its "loader_emblem" and its "txt_rank") showing the rank: the band's emblem
// in the style, the rank as "%d".
template <class RankBlock>
void showRank(RankBlock* block, int style, uint32_t rank) {
    if (!block) return;
    loadEmblem(block->getLoader_emblem(), style, rank);
    if (block->getTxt_rank()) block->getTxt_rank()->setString(std::to_string(rank));
}

// One reward of a band's reward text: kind, id and count.
struct Reward {
    bool wellFormed = false;  // three parts joined by "_"
    int kind = 0;
    uint32_t id = 0;
    int count = 0;
};
// The entries of a reward text, split at ":" (each split at "_").
std::vector<Reward> rewardsOf(const std::string& text);
// The reward bar of the band at `position`: hidden without such a row; otherwise shown, its
// "mc_item_0".."mc_item_3" filled from the first four entries (an entry of fewer than three
// parts, or a slot past the entries, hidden).
void setRewardBar(nak2000::NAK_UIContainer* bar, int position);

}  // namespace arenaband
