#include "proto/bagchecksum.h"

#include <algorithm>
#include <string>

#include "qar/base/systemutil.h"

namespace {

// Cards in id order, each copied whole: presence as received and undeclared fields after
// the declared ones are part of the server's bytes too.
template <typename Pack, typename Card, typename Add>
uint32_t checksum(std::vector<const Card*>& cards, Add add) {
    if (cards.empty()) return 0;
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card* a, const Card* b) { return a->qwthisid() < b->qwthisid(); });
    Pack pack;
    for (const Card* card : cards) add(pack)->CopyFrom(*card);
    const std::string bytes = pack.SerializeAsString();
    return Qar::SystemUtil::GeneratorCRC32(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

}  // namespace

uint32_t BagChecksum::heroBag(std::vector<const msg::heroinfo*> cards) {
    return checksum<msg::pack_hero>(cards, [](msg::pack_hero& p) { return p.add_card(); });
}

uint32_t BagChecksum::itemBag(std::vector<const msg::iteminfo*> cards) {
    return checksum<msg::pack_item>(cards, [](msg::pack_item& p) { return p.add_item(); });
}
