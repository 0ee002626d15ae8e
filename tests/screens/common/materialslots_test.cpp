// The material slots: "kind_id_count" lists read at ":" and "_", owned counted by kind in the
// player's bags against the count needed, the count written into the white or the red label
// of a slot, prices coloured by whether there is enough, and the list's "enough" flag. The
// heroes are counted by base id through the world's heroInfo rows (1101 and 4001).
#include "screens/common/materialslots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/labelbmfont.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "proto/message.pb.h"
#include "support/world.h"

namespace materialslotstest {
namespace {

using materialslots::Material;

bool same(const Material& a, const Material& b) {
    return a.kind == b.kind && a.id == b.id && a.needed == b.needed;
}

TEST(MaterialSlotsParse, EntriesOfExactlyThreePartsAreTaken) {
    struct Case {
        const char* text;
        std::vector<Material> expected;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"1_1101_1", {{1, 1101, 1}}},
        {"1_1101_1:4_853_5", {{1, 1101, 1}, {4, 853, 5}}},
        // Entries of two or four parts are left out; the others keep their order.
        {"3_2001:3_2002_2:1_2_3_4:4_853_7", {{3, 2002, 2}, {4, 853, 7}}},
        {"::", {}},
        {"2_853_", {{2, 853, 0}}},  // an empty part reads 0, as the table cells read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<Material> list = materialslots::parseList(c.text);
        ASSERT_EQ(list.size(), c.expected.size());
        for (size_t i = 0; i < list.size(); ++i) EXPECT_TRUE(same(list[i], c.expected[i])) << i;
    }
    const std::optional<Material> one = materialslots::parseEntry("4_853_10");
    ASSERT_TRUE(one.has_value());
    EXPECT_TRUE(same(*one, {4, 853, 10}));
    EXPECT_FALSE(materialslots::parseEntry("4_853").has_value());
    EXPECT_FALSE(materialslots::parseEntry("4_853_10:1_1_1").has_value());
}

TEST(MaterialSlotsParse, CountTextAndColours) {
    EXPECT_EQ(materialslots::countText(3, 5), "3/5");
    EXPECT_EQ(materialslots::countText(0, 1), "0/1");
    EXPECT_TRUE(materialslots::isEnough(5, 5));
    EXPECT_FALSE(materialslots::isEnough(4, 5));
    const engine::Color3B white = materialslots::colourFor(true);
    const engine::Color3B red = materialslots::colourFor(false);
    EXPECT_EQ((std::vector<int>{white.r, white.g, white.b}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ((std::vector<int>{red.r, red.g, red.b}), (std::vector<int>{255, 0, 0}));
}

class MaterialSlots : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
        clearBags();
    }
    void TearDown() override {
        clearBags();
        WorldRig::TearDown();
    }
    static void clearBags() {
        MainCharacter* player = MainCharacter::getInstance();
        player->bagcards().clear();
        player->item_bag().clear();
        player->prop_bag().clear();
    }
    static void addHero(uint64_t id, uint32_t baseId) {
        msg::heroinfo info;
        info.set_qwthisid(id);
        info.set_dwbaseid(baseId);
        info.set_level(10);
        MainCharacter::getInstance()->add_card(info);
    }
    static void addItem(uint64_t id, uint32_t baseId, uint64_t wearer) {
        msg::iteminfo info;
        info.set_qwthisid(id);
        info.set_dwbaseid(baseId);
        info.set_heroid(wearer);
        MainCharacter::getInstance()->add_item(info);
    }
    // A prop's stack has its base id as its 64-bit id.
    static void addProp(uint32_t baseId, uint32_t count) {
        msg::iteminfo info;
        info.set_qwthisid(baseId);
        info.set_dwbaseid(baseId);
        info.set_num(count);
        MainCharacter::getInstance()->add_prop(info);
    }

    // A slot on the scene with the pair of count labels, one plain and one image-font, as the
    // layouts have both kinds.
    nak2000::NAK_UIContainer* makeSlot() {
        nak2000::NAK_UIContainer* slot = nak2000::NAK_UIContainer::create();
        scene->addChild(slot);
        plain = nak2000::NAK_Label::create();
        plain->setUIName("txt_num");
        slot->addChild(plain);
        red = nak2000::NAK_ImageLabel::create(
            "", std::string(KESRA_SOURCE_DIR) + "/tests/engine/data/fonts/digits.fnt", 40, 20, 0);
        EXPECT_NE(red->getLabel(), nullptr);
        red->setUIName("txt_num_red");
        slot->addChild(red);
        return slot;
    }
    std::string redText() const { return red->getLabel() ? red->getLabel()->getString() : "?"; }

    nak2000::NAK_Label* plain = nullptr;
    nak2000::NAK_ImageLabel* red = nullptr;
};

TEST_F(MaterialSlots, OwnedIsCountedByKindAgainstNeeded) {
    addHero(1, 1101);
    addHero(2, 1101);
    addHero(3, 4001);
    addItem(10, 2001, 0);
    addItem(11, 2001, 0);
    addItem(12, 2001, 3);  // worn: not counted
    addProp(853, 4);

    struct Case {
        const char* text;
        materialslots::Kinds kinds;
        std::vector<uint32_t> owned;
        std::vector<bool> enough;
        bool all;
    };
    const std::vector<Case> cases = {
        {"1_1101_2:3_2001_2:4_853_4",
         materialslots::kGuildKinds,
         {2, 2, 4},
         {true, true, true},
         true},
        {"1_1101_3:4_853_4", materialslots::kGuildKinds, {2, 4}, {false, true}, false},
        {"4_853_5", materialslots::kGuildKinds, {4}, {false}, false},
        // The compose list counts props under kind 2; kind 4 and heroes own nothing there.
        {"2_853_4:3_2001_3", materialslots::kComposeKinds, {4, 2}, {true, false}, false},
        {"4_853_1:1_1101_1", materialslots::kComposeKinds, {0, 0}, {false, false}, false},
        {"9_853_0", materialslots::kGuildKinds, {0}, {true}, true},  // none needed is enough
        {"", materialslots::kGuildKinds, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const materialslots::Check check =
            materialslots::check(materialslots::parseList(c.text), c.kinds);
        ASSERT_EQ(check.entries.size(), c.owned.size());
        for (size_t i = 0; i < c.owned.size(); ++i) {
            EXPECT_EQ(check.entries[i].owned, c.owned[i]) << i;
            EXPECT_EQ(check.entries[i].enough, c.enough[i]) << i;
        }
        EXPECT_EQ(check.enough, c.all);
    }
}

TEST_F(MaterialSlots, TheCountGoesToTheWhiteOrTheRedLabel) {
    nak2000::NAK_UIContainer* slot = makeSlot();

    // Hidden: the carrying label shows, the other one is hidden and keeps its text.
    materialslots::showCount(slot, "1/1", true, materialslots::Other::Hidden);
    EXPECT_EQ(plain->getString(), "1/1");
    EXPECT_TRUE(plain->isVisible());
    EXPECT_FALSE(red->isVisible());
    materialslots::showCount(slot, "3/5", false, materialslots::Other::Hidden);
    EXPECT_EQ(redText(), "3/5");
    EXPECT_TRUE(red->isVisible());
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->getString(), "1/1");

    // Emptied: both emptied, the count written into one, visibility as it was.
    plain->setVisible(true);
    red->setVisible(true);
    materialslots::showCount(slot, "2/2", true, materialslots::Other::Emptied);
    EXPECT_EQ(plain->getString(), "2/2");
    EXPECT_EQ(redText(), "");
    materialslots::showCount(slot, "0/1", false, materialslots::Other::Emptied);
    EXPECT_EQ(plain->getString(), "");
    EXPECT_EQ(redText(), "0/1");
    EXPECT_TRUE(plain->isVisible());
    EXPECT_TRUE(red->isVisible());

    materialslots::clearCount(slot);
    EXPECT_EQ(plain->getString(), "");
    EXPECT_EQ(redText(), "");

    // A slot without the labels, or none at all, changes nothing and does not break.
    nak2000::NAK_UIContainer* bare = nak2000::NAK_UIContainer::create();
    scene->addChild(bare);
    materialslots::showCount(bare, "1/2", false, materialslots::Other::Hidden);
    materialslots::showCount(nullptr, "1/2", true, materialslots::Other::Emptied);
    materialslots::clearCount(nullptr);
}

TEST_F(MaterialSlots, APriceIsWhiteWhenThereIsEnoughAndRedWhenShort) {
    nak2000::NAK_UIContainer* slot = makeSlot();
    materialslots::showPrice(plain, 17520, true);
    EXPECT_EQ(plain->getString(), "17520");
    EXPECT_EQ(plain->getColor().g, 255);
    EXPECT_EQ(plain->getColor().b, 255);
    materialslots::showPrice(plain, 300, false);
    EXPECT_EQ(plain->getString(), "300");
    EXPECT_EQ(plain->getColor().r, 255);
    EXPECT_EQ(plain->getColor().g, 0);
    EXPECT_EQ(plain->getColor().b, 0);
    materialslots::showPrice(red, 42, false);
    EXPECT_EQ(redText(), "42");
    EXPECT_EQ(red->getLabel()->getColor().g, 0);
    materialslots::showPrice(slot, 1, true);  // not a label: no text, no fault
    materialslots::showPrice(nullptr, 1, true);
}

}  // namespace
}  // namespace materialslotstest
