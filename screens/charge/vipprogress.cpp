/*
 * Works out how far the player is towards the next VIP level and puts a level's reward into icon
 * containers. Both read the `vip` table anew on each call and keep no state. Reward text is split
 * into entries by ":" and into kind, id and count by "_", and an entry that does not parse is left
 * out without stopping the rest.
 */
#include "screens/charge/vipprogress.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/rewardicon.h"
#include "ui/uiutils.h"

namespace vipprogress {

float Progress::share() const {
    // With nothing needed the share is full, which avoids a division by zero.
    if (needed == 0) return 1.0f;
    return float(double(charged) / double(needed));
}

Progress next() {
    Progress progress;
    MainCharacter* player = MainCharacter::getInstance();
    Table_Manager* tables = Table_Manager::getInstance();
    progress.level = player->getCurrentVipLevel();
    progress.rows = int(tables->getTable_vipList().size());
    // Levels count from 0, so with 13 rows level 11 has a next level and level 12 has none.
    progress.hasNext = progress.level + 1 < progress.rows;
    // The record's amount is multiplied by 10 before it is set against `chargeNeeded`: a
    // `charge_num` of 30 counts as 300.
    progress.charged = uint32_t(player->get_charge_info().charge_num() * 10);
    if (const Table_vip* row = tables->getTable_vip(progress.level + 1))
        progress.needed = uint32_t(row->chargeNeeded);
    return progress;
}

std::string vipText(int level) {
    return "VIP" + std::to_string(level);
}

}  // namespace vipprogress

namespace vipprogress {

namespace {

constexpr int kRewardImageSize = 2;

std::optional<int64_t> wholeNumber(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12" passes, while "12a", "+12" and an empty text do not.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

int fillLevelReward(int level, const std::vector<nak2000::NAK_UIContainer*>& containers,
                    const std::string& tag) {
    const Table_vip* row = Table_Manager::getInstance()->getTable_vip(level);
    if (!row) return 0;
    std::vector<std::string> entries;
    splitStr(row->rewards, ":", entries);
    // Too many entries show nothing at all, not a partial reward.
    if (entries.size() > containers.size()) return 0;
    int filled = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::vector<std::string> pieces;
        splitStr(entries[i], "_", pieces);
        if (pieces.size() < 3) continue;
        const std::optional<int64_t> kind = wholeNumber(pieces[0]);
        const std::optional<int64_t> id = wholeNumber(pieces[1]);
        const std::optional<int64_t> count = wholeNumber(pieces[2]);
        // The ranges are checked in 64 bits before the casts below, which would otherwise change
        // values that do not fit.
        if (!kind || !id || !count || *kind < INT32_MIN || *kind > INT32_MAX || *id < 0 ||
            *id > int64_t(UINT32_MAX) || *count < INT32_MIN || *count > INT32_MAX) {
            engine::log("[vip] the reward \"%s\" of level %d is not three numbers; not shown",
                        entries[i].c_str(), level);
            continue;
        }
        // Entries match containers by position, so a skipped entry leaves its container untouched
        // and the later ones do not move up.
        nak2000::NAK_UIContainer* container = containers[i];
        if (!container) continue;
        container->setUIStringData(tag);
        container->setVisible(true);
        rewardicon::fill(container, int(*kind), uint32_t(*id), int(*count), kRewardImageSize);
        ++filled;
    }
    return filled;
}

}  // namespace vipprogress
