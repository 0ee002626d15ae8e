// Yesterday's podium of a player-versus-player ranking ("UI_pvp_rank_yesterday"): its three
// places mc_first, mc_second and mc_third, each a name label and a gold label, filled from
// the first three entries of a ranking as far as they exist. A place whose entry names no
// player (charid 0) shows the empty-place texts. Each place keeps its entry's charid as its
// unsigned data. Game thread only.
#pragma once

#include <vector>

#include "proto/message.pb.h"

class UI_pvp_rank_yesterday;

namespace nak2000 {
class NAK_Label;
class NAK_UISprite;
}  // namespace nak2000

namespace pvprankpodium {

constexpr int kNoName = 256;    // the name of an empty place
constexpr int kGoldUnit = 257;  // after the gold won
constexpr int kNoGold = 258;    // the gold of an empty place
constexpr size_t kPlaces = 3;

// One place: the name, or reminder 256 for charid 0; the gold won followed by reminder 257,
// or reminder 258 for charid 0.
void fillPlace(nak2000::NAK_UISprite* place, nak2000::NAK_Label* name, nak2000::NAK_Label* gold,
               const msg::pvp_user_info& entry);
// Places 0 to 2 from entries 0 to 2; a place without an entry is left as it is.
void fill(UI_pvp_rank_yesterday* podium, const std::vector<msg::pvp_user_info>& ranking);

}  // namespace pvprankpodium
