// The star bar: the faces of each level typed from the rule (nothing below 1, stars up to
// five, from six on suns from the left), and a bar of five slots shown by it.
#include "screens/common/starbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "nak2000/widgets/nak_uicontainer.h"

namespace {

using starbar::Face;

std::string faces(int level) {
    std::string out;
    for (int i = 0; i < starbar::kSlots; ++i) {
        const Face face = starbar::faceAt(i, level);
        out += face == Face::Sun ? 'O' : face == Face::Star ? '*' : '.';
    }
    return out;
}

TEST(StarBar, FacesOfEachLevel) {
    const std::vector<std::pair<int, std::string>> cases = {
        {-1, "....."}, {0, "....."}, {1, "*...."}, {3, "***.."},  {5, "*****"},
        {6, "O****"},  {7, "OO***"}, {9, "OOOO*"}, {10, "OOOOO"}, {12, "OOOOO"},
    };
    for (const auto& [level, expected] : cases) EXPECT_EQ(faces(level), expected) << level;
    EXPECT_EQ(starbar::faceAt(5, 10), Face::None);
    EXPECT_EQ(starbar::faceAt(-1, 10), Face::None);
}

nak2000::NAK_UIContainer* named(const std::string& name) {
    nak2000::NAK_UIContainer* node = nak2000::NAK_UIContainer::create();
    node->setUIName(name);
    return node;
}

TEST(StarBar, ShowsTheFacesInTheBarsSlots) {
    nak2000::NAK_UIContainer* bar = named("mc_starbar");
    bar->retain();
    std::vector<nak2000::NAK_UIContainer*> stars;
    std::vector<nak2000::NAK_UIContainer*> suns;
    for (int i = 0; i < starbar::kSlots; ++i) {
        nak2000::NAK_UIContainer* slot = named("mc_star_" + std::to_string(i));
        stars.push_back(named("mc_onestar"));
        suns.push_back(named("mc_onesun"));
        slot->addChild(stars.back());
        slot->addChild(suns.back());
        bar->addChild(slot);
    }
    starbar::show(bar, 7);
    std::string shown;
    for (int i = 0; i < starbar::kSlots; ++i)
        shown += suns[i]->isVisible() ? (stars[i]->isVisible() ? '?' : 'O')
                                      : (stars[i]->isVisible() ? '*' : '.');
    EXPECT_EQ(shown, "OO***");
    starbar::show(bar, 0);
    for (int i = 0; i < starbar::kSlots; ++i) {
        EXPECT_FALSE(stars[i]->isVisible());
        EXPECT_FALSE(suns[i]->isVisible());
    }
    starbar::show(nullptr, 3);
    bar->release();
    // The nodes were made autoreleased; nothing else drains the pool in this test.
    engine::AutoreleasePool::shared().drain();
}

}  // namespace
