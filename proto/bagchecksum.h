// The checksums by which the client tells the gateway, after login, which hero, item and
// prop bags it holds: the CRC-32 of the bag serialized as one list record in ascending
// card-id order, so that equal bags give equal numbers whatever order they were filled in.
// Pure functions; cannot fail.
#pragma once

#include <cstdint>
#include <vector>

#include "proto/message.pb.h"

class BagChecksum {
public:
    // The hero bag as a `msg::pack_hero`; 0 for an empty bag. The cards (ids unique, as in
    // a bag) may come in any order.
    static uint32_t heroBag(std::vector<const msg::heroinfo*> cards);

    // The item bag or the prop bag as a `msg::pack_item`; 0 for an empty bag.
    static uint32_t itemBag(std::vector<const msg::iteminfo*> cards);
};
