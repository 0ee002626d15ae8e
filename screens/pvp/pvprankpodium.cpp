/*
 * Writes up to three ranking entries into the podium's places, with fill choosing the place and
 * fillPlace writing its texts and id.
 */
#include "screens/pvp/pvprankpodium.h"

#include <string>

#include "layouts/UI_pvp_rank_yesterday.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"

namespace pvprankpodium {

void fillPlace(nak2000::NAK_UISprite* place, nak2000::NAK_Label* name, nak2000::NAK_Label* gold,
               const msg::pvp_user_info& entry) {
    // Decides both labels together, so a place shows either a name with gold or the two
    // empty-place texts, never a mix. The id is stored in both cases, as 0 for an empty place.
    const bool named = entry.charid() != 0;
    if (place) place->setUIUInt32Data(entry.charid());
    if (name) name->setString(named ? entry.playername() : reminder(kNoName));
    if (gold)
        gold->setString(named ? std::to_string(entry.wingold()) + reminder(kGoldUnit)
                              : reminder(kNoGold));
}

void fill(UI_pvp_rank_yesterday* podium, const std::vector<msg::pvp_user_info>& ranking) {
    if (!podium) return;
    // Size and place are checked separately for each position: with two entries the third place is
    // skipped.
    if (ranking.size() > 0 && podium->getMc_first()) {
        auto* place = podium->getMc_first();
        fillPlace(place, place->getTxt_name(), place->getTxt_gold(), ranking[0]);
    }
    if (ranking.size() > 1 && podium->getMc_second()) {
        auto* place = podium->getMc_second();
        fillPlace(place, place->getTxt_name(), place->getTxt_gold(), ranking[1]);
    }
    if (ranking.size() > 2 && podium->getMc_third()) {
        auto* place = podium->getMc_third();
        fillPlace(place, place->getTxt_name(), place->getTxt_gold(), ranking[2]);
    }
}

}  // namespace pvprankpodium
