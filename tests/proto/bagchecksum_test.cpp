// The bag checksums the client reports after login: CRC-32 (zlib's) of the bag serialized in
// ascending card-id order. The expected values come from Python's zlib.crc32 over the bytes
// written out here by hand.
#include "proto/bagchecksum.h"

#include <gtest/gtest.h>

#include "qar/base/systemutil.h"
#include "wirebytes.h"

namespace {

using wirebytes::fromHex;

msg::heroinfo hero(uint32_t base, uint64_t id, uint32_t level) {
    msg::heroinfo h;
    h.set_dwbaseid(base);
    h.set_qwthisid(id);
    h.set_level(level);
    return h;
}

TEST(BagChecksum, EmptyBagIsZero) {
    EXPECT_EQ(BagChecksum::heroBag({}), 0u);
    EXPECT_EQ(BagChecksum::itemBag({}), 0u);
}

// Heroes 5 and 3 are serialized as 3, 5 whatever order they arrived in.
TEST(BagChecksum, HeroBagIsOrderedByCardId) {
    const msg::heroinfo three = hero(1001, 3, 10);
    msg::heroinfo five = hero(1002, 5, 20);
    five.set_star(2);
    // pack_hero { card {1001, 3, 10} card {1002, 5, 20, star 2} }
    const std::string sorted =
        fromHex("0A 07 08 E9 07 10 03 18 0A 0A 09 08 EA 07 10 05 18 14 40 02");
    ASSERT_EQ(Qar::SystemUtil::GeneratorCRC32(sorted.data(), sorted.size()), 0x45AFD897u);

    EXPECT_EQ(BagChecksum::heroBag({&five, &three}), 0x45AFD897u);
    EXPECT_EQ(BagChecksum::heroBag({&three, &five}), 0x45AFD897u);
    // The same cards in arrival order would give another number (Python: 0x7BF6EB57).
    msg::pack_hero unsorted;
    *unsorted.add_card() = five;
    *unsorted.add_card() = three;
    const std::string bytes = unsorted.SerializeAsString();
    EXPECT_EQ(Qar::SystemUtil::GeneratorCRC32(bytes.data(), bytes.size()), 0x7BF6EB57u);
}

// A card counts as received: a zero set by the server is written, a field the schema does not
// declare follows the declared ones.
TEST(BagChecksum, ItemBagKeepsPresenceAndUndeclaredFields) {
    msg::iteminfo rune;
    // type 110, field 20 (not declared) = 42, dwbaseid 200, qwthisid 7
    ASSERT_TRUE(rune.ParseFromString(fromHex("08 6E A0 01 2A 10 C8 01 18 07")));
    msg::iteminfo prop;
    prop.set_qwthisid(2);
    prop.set_num(0);
    // pack_item { item {qwthisid 2, num 0} item {110, 200, 7, 20: 42} }
    EXPECT_EQ(BagChecksum::itemBag({&rune, &prop}), 0x8196A1B1u);
    EXPECT_EQ(BagChecksum::itemBag({&prop, &rune}), 0x8196A1B1u);
    prop.clear_num();
    EXPECT_NE(BagChecksum::itemBag({&rune, &prop}), 0x8196A1B1u);
}

TEST(BagChecksum, OneCardBag) {
    const msg::heroinfo only = hero(1001, 3, 10);
    const std::string bytes = fromHex("0A 07 08 E9 07 10 03 18 0A");
    EXPECT_EQ(BagChecksum::heroBag({&only}),
              Qar::SystemUtil::GeneratorCRC32(bytes.data(), bytes.size()));
}

}  // namespace
