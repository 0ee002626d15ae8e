// Whether a fragment of the prop bag has its pieces together, on the world's fragments 2110
// (hero pieces, ten wanted) and 2111 (equipment pieces, five wanted); 2002 is a potion.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "manager/player/maincharacter.h"
#include "proto/message.pb.h"
#include "screens/items/bagcomponent.h"
#include "support/world.h"

namespace cancompoundtest {
namespace {

struct Case {
    const char* what;
    std::vector<std::pair<uint32_t, uint32_t>> props;  // base id, count
    bool expected;
};

class CanCompound : public screenstest::WorldRig {
protected:
    void SetUp() override {
        WorldRig::SetUp();
        takeWorld();
    }

    void TearDown() override {
        MainCharacter::getInstance()->prop_bag().clear();
        WorldRig::TearDown();
    }
};

TEST_F(CanCompound, WantsOneFragmentWithItsPieces) {
    const std::vector<Case> cases = {
        {"an empty bag", {}, false},
        {"hero pieces one short", {{2110, 9}}, false},
        {"hero pieces enough", {{2110, 10}}, true},
        {"equipment pieces enough", {{2111, 5}}, true},
        {"a pile of potions is no fragment", {{2002, 100}}, false},
        {"a prop without its row", {{9999, 100}}, false},
        {"one of several", {{2002, 100}, {2110, 3}, {2111, 6}}, true},
    };
    for (const Case& c : cases) {
        MainCharacter* player = MainCharacter::getInstance();
        player->prop_bag().clear();
        uint64_t id = 600;
        for (const auto& [baseId, count] : c.props) {
            msg::iteminfo prop;
            prop.set_qwthisid(++id);
            prop.set_dwbaseid(baseId);
            prop.set_num(count);
            player->add_prop(prop);
        }
        EXPECT_EQ(BagComponent::canCompound(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace cancompoundtest
