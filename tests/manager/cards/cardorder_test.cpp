// The card orders of the hero, equipment and rune screens, against Python's sorted on the
// same keys (make_player_fixtures.py, "order" lines), and their edge cases.
#include "manager/cards/cardorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "playerworld.h"

namespace {

using playertest::PlayerWorld;

// Every test gets a new fixture, so changes to one world never reach the next test. The view
// helpers hand out pointers into the world's bags, so a view is good only while its card stays in
// the bag.
class CardOrders : public ::testing::Test {
protected:
    void SetUp() override { world.fillBags(); }

    std::vector<CardView> heroViews(const std::set<uint64_t>& flagged = {}) {
        std::vector<CardView> views;
        // The loop binds by reference because the view keeps the address of the card; a copy would
        // be gone after each pass.
        for (auto& [id, card] : world.player->bagcards())
            views.push_back({id, 1, &card, flagged.count(id) != 0, 0});
        return views;
    }
    std::vector<CardView> itemViews() {
        std::vector<CardView> views;
        for (auto& [id, card] : world.player->item_bag()) views.push_back({id, 3, &card, false, 0});
        return views;
    }
    std::vector<CardView> runeViews() {
        std::vector<CardView> views;
        for (auto& [id, card] : world.player->prop_bag()) {
            const uint32_t base = card.info.dwbaseid();
            // Only base ids 701 and 702 count as runes here; any other item in the bag is left
            // out.
            if (base == 701 || base == 702) views.push_back({id, 3, &card, false, 0});
        }
        return views;
    }
    // Sorted stably (Python's sorted is stable too) from ascending id order.
    std::vector<uint64_t> sortedIds(
        std::vector<CardView> views,
        const std::function<bool(const CardView&, const CardView&)>& less) {
        // The views come in by value, so the caller's list keeps its order. Ties stay in bag
        // order, which makes the expected lists exact even where keys are equal.
        std::stable_sort(views.begin(), views.end(), less);
        std::vector<uint64_t> ids;
        for (const CardView& view : views) ids.push_back(view.thisid);
        return ids;
    }

    PlayerWorld world;
};

TEST_F(CardOrders, MatchPythonSorted) {
    const auto& expected = world.expected;
    EXPECT_EQ(sortedIds(heroViews(), cmp_card_asc), expected.numbers("order asc_heroes"));
    EXPECT_EQ(sortedIds(itemViews(), cmp_card_asc), expected.numbers("order asc_items"));
    EXPECT_EQ(sortedIds(heroViews(), cmp_card_desc), expected.numbers("order desc_heroes"));
    EXPECT_EQ(sortedIds(itemViews(), cmp_card_desc), expected.numbers("order desc_items"));
    EXPECT_EQ(sortedIds(heroViews(), cmp_card_auto_hero_upgrade),
              expected.numbers("order auto_hero_upgrade"));
    // This is the one call with flagged heroes: 12 and 17 get true in the fourth field, while the
    // other orders run with it false throughout.
    EXPECT_EQ(sortedIds(heroViews({12, 17}), cmp_card_upquality_desc),
              expected.numbers("order upquality_desc"));
    EXPECT_EQ(sortedIds(heroViews(), cmp_card_asc_hero_upgrade),
              expected.numbers("order asc_hero_upgrade"));
    EXPECT_EQ(sortedIds(itemViews(), cmp_card_asc_item_upgrade),
              expected.numbers("order asc_item_upgrade"));
    EXPECT_EQ(sortedIds(runeViews(), cmp_card_asc_item_fuwen),
              expected.numbers("order asc_item_fuwen"));
    EXPECT_EQ(sortedIds(runeViews(), cmp_card_desc_item_fuwen),
              expected.numbers("order desc_item_fuwen"));
}

TEST_F(CardOrders, MixedKindsAndMissingCardsCompareFalse) {
    HeroCard& hero = world.player->bagcards().at(11);
    ItemCard& item = world.player->item_bag().at(21);
    const CardView h{11, 1, &hero, false, 0};
    const CardView i{21, 3, &item, false, 0};
    // Kind 1 matches the hero view, so a false answer for this pair cannot come from differing
    // kinds, only from the null card.
    const CardView none{0, 1, nullptr, false, 0};
    using Order = bool (*)(const CardView&, const CardView&);
    // False both ways makes a hero and an item equivalent to the sort, so neither is moved ahead
    // of the other.
    for (Order order : {cmp_card_asc, cmp_card_desc}) {
        EXPECT_FALSE(order(h, i));
        EXPECT_FALSE(order(i, h));
    }
    for (Order order :
         {cmp_card_asc, cmp_card_desc, cmp_card_auto_hero_upgrade, cmp_card_upquality_desc,
          cmp_card_asc_hero_upgrade, cmp_card_asc_item_fuwen, cmp_card_desc_item_fuwen}) {
        EXPECT_FALSE(order(h, none));
        EXPECT_FALSE(order(none, h));
        // The standard sorts need an order that is false for equal elements; true here would make
        // their behaviour undefined.
        EXPECT_FALSE(order(h, h));  // equal keys
    }
    EXPECT_FALSE(cmp_card_auto_hero_upgrade(i, i));
    EXPECT_FALSE(cmp_card_asc_item_upgrade(h, h));
    // A hero's card is no item record: the rune orders leave hero views alone.
    const CardView rune{31, 0, &world.player->prop_bag().at(31), false, 0};
    EXPECT_FALSE(cmp_card_asc_item_fuwen(h, rune));
    EXPECT_FALSE(cmp_card_desc_item_fuwen(rune, h));
    // Any other kind is a rune view.
    const CardView other{33, 0, &world.player->prop_bag().at(33), false, 0};
    // A true answer shows that views of kind 0 really are compared, so the two false answers above
    // come from the hero on one side.
    EXPECT_TRUE(cmp_card_asc_item_fuwen(rune, other));
}

// The experience heroes come first whatever their quality: 9998 before 9999 before the rest.
TEST_F(CardOrders, ExperienceHeroesFirst) {
    const std::vector<uint64_t> ids = sortedIds(heroViews(), cmp_card_asc_hero_upgrade);
    // Stops the test before the two reads below could run past the end of a short list.
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[0], 14u);
    EXPECT_EQ(ids[1], 15u);
}

}  // namespace
