// The player's bags set directly for a screen's cases, and the little-endian hexadecimal in
// which the cases type the requests' layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "manager/player/maincharacter.h"
#include "proto/message.pb.h"

namespace screenstest {

// One card of a bag: props and items count `count` (num), heroes take it as their level.
struct BagCard {
    uint64_t id;
    uint32_t baseId;
    uint32_t count = 1;
    uint64_t wearer = 0;  // items: the hero wearing it, 0 none
    uint32_t star = 0;
};

inline void setProps(const std::vector<BagCard>& cards) {
    MainCharacter* player = MainCharacter::getInstance();
    player->prop_bag().clear();
    for (const BagCard& card : cards) {
        msg::iteminfo info;
        info.set_qwthisid(card.id);
        info.set_dwbaseid(card.baseId);
        info.set_num(card.count);
        info.set_star(card.star);
        player->add_prop(info);
    }
}

inline void setItems(const std::vector<BagCard>& cards) {
    MainCharacter* player = MainCharacter::getInstance();
    player->item_bag().clear();
    for (const BagCard& card : cards) {
        msg::iteminfo info;
        info.set_qwthisid(card.id);
        info.set_dwbaseid(card.baseId);
        info.set_level(1);
        info.set_num(card.count);
        info.set_heroid(card.wearer);
        player->add_item(info);
    }
}

inline void setHeroes(const std::vector<BagCard>& cards) {
    MainCharacter* player = MainCharacter::getInstance();
    player->bagcards().clear();
    for (const BagCard& card : cards) {
        msg::heroinfo info;
        info.set_qwthisid(card.id);
        info.set_dwbaseid(card.baseId);
        info.set_level(card.count);
        info.set_star(card.star);
        player->add_card(info);
    }
}

inline std::string hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// A value as `bytes` little-endian bytes, in hexadecimal.
inline std::string le(uint64_t value, int bytes) {
    std::vector<uint8_t> out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return hex(out);
}

}  // namespace screenstest
