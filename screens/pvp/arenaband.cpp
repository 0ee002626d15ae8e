/*
 * Turns an arena rank into what the screens draw: an emblem picture and a bar of reward icons.
 * bandOf scans the jjcgift rows and gives a zero-based position and an emblem number. The emblem
 * goes to emblemPicture, while the position goes to setRewardBar, which fetches the row again by
 * key position + 1. The two agree only while the row keys run 1, 2, 3 in list order. No state is
 * kept between calls.
 */
#include "screens/pvp/arenaband.h"

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "ui/uidatamanager.h"

namespace arenaband {

namespace {

constexpr int kRewardSlots = 4;
constexpr int kRewardIconSize = 2;

// Empty parts are kept: "a::b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

long long number(const std::string& text) {
    // A part that is no number reads 0, as the table's own integer columns do.
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() ? 0 : value;
}

}  // namespace

Band bandOf(int64_t rank) {
    Band band;
    const auto rows = Table_Manager::getInstance()->getTable_jjcgiftList();
    // Stays when no row matches. With 5 rows, position 5 makes setRewardBar ask for key 6 and hide
    // the bar when there is no such row.
    band.position = static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Only the upper end is tested, so the rows must be sorted by rising rankTo. With ends 1,
        // 3 and 10, rank 7 gets position 2.
        if (static_cast<int64_t>(rows[i]->rankTo) >= rank) {
            band.position = static_cast<int>(i);
            band.emblem = rows[i]->rankType;
            break;
        }
    }
    return band;
}

std::string emblemPicture(int style, int emblem) {
    if (style == kOpponentStyle) return ReminderFormat::format("itemicon/img_jjc_0%d", {emblem});
    return ReminderFormat::format("itemicon/ranktype%d", {emblem});
}

void loadEmblem(nak2000::NAK_UILoader* loader, int style, int64_t rank) {
    if (!loader) return;
    loader->unLoad();
    loader->loadRGBAJPG(emblemPicture(style, bandOf(rank).emblem));
}

std::vector<Reward> rewardsOf(const std::string& text) {
    std::vector<Reward> rewards;
    if (text.empty()) return rewards;
    for (const std::string& entry : split(text, ':')) {
        Reward reward;
        const std::vector<std::string> parts = split(entry, '_');
        // "1_205_3" gives kind 1, id 205, count 3. A shorter entry is still pushed, so the entries
        // after it keep their slots.
        if (parts.size() >= 3) {
            reward.wellFormed = true;
            reward.kind = static_cast<int>(number(parts[0]));
            reward.id = static_cast<uint32_t>(number(parts[1]));
            reward.count = static_cast<int>(number(parts[2]));
        }
        rewards.push_back(reward);
    }
    return rewards;
}

void setRewardBar(nak2000::NAK_UIContainer* bar, int position) {
    if (!bar) return;
    const Table_jjcgift* row = Table_Manager::getInstance()->getTable_jjcgift(position + 1);
    if (!row) {
        bar->setVisible(false);
        return;
    }
    bar->setVisible(true);
    const std::vector<Reward> rewards = rewardsOf(row->rewards);
    for (int i = 0; i < kRewardSlots; ++i) {
        nak2000::NAK_UIContainer* slot =
            bar->getChildContainerByName(ReminderFormat::format("mc_item_%d", {i}));
        if (!slot) continue;
        if (i >= static_cast<int>(rewards.size()) || !rewards[i].wellFormed) {
            slot->setVisible(false);
            continue;
        }
        UIDataManager::getInstance()->fillLoadContainer(slot, rewards[i].kind, rewards[i].id,
                                                        rewards[i].count, kRewardIconSize);
        // A reused bar may have hidden this slot for an earlier row, so it is shown again.
        slot->setVisible(true);
    }
}

}  // namespace arenaband
