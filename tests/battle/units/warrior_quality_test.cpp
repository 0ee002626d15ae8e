// The quality circles of heroes of quality 5 and 6 shown with the circle flag on: one effect
// node under the body and one over it, made once and kept at the feet. The effect files are
// written once from data/ccb/quality_circle.json by tests/support/make_ccbi.py and copied under
// each name the heroes ask for.
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/units/warrior.h"
#include "battle/units/warriormanager.h"
#include "battlefield.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/animatenode.h"
#include "nak2000/animation/nak_compositeanimation.h"
#include "support/temp_folder.h"

namespace {

using namespace battletest;

// Adds real effect files to the battle field. A fatal failure in SetUp keeps the test body from
// running, so no hero is tested against effects that were not made.
class WarriorQualityTest : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        ASSERT_TRUE(folder_.ok());
        // The copies below need this folder, since an ofstream does not create one. The path is
        // joined without a separator, so it has to end in one.
        mkdir((folder_.path() + "ccb").c_str(), 0755);
        const std::string made = folder_.path() + "quality_circle.ccbi";
        const std::string command = "python3 '" KESRA_SOURCE_DIR "/tests/support/make_ccbi.py' '" +
                                    std::string(KESRA_TEST_DATA_DIR) +
                                    "/ccb/quality_circle.json' '" + made + "'";
        // The script runs before every test of this class, each time into that test's own folder.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(made, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // A missing or unreadable file would give no bytes, and the loop would then write empty
        // effects.
        ASSERT_FALSE(bytes.empty());
        for (const char* name : {"dituqizhi_a2", "5xingyingxiong_1b", "rebirth_2a", "rebirth_1b"}) {
            // The stream closes at the end of each pass, so every copy is on disk before a hero
            // asks for it.
            std::ofstream out(folder_.path() + "ccb/" + name + ".ccbi", std::ios::binary);
            out << bytes;
        }
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        // setSearchPaths replaces the whole list, so the folder goes in front of the existing
        // paths and its copies are found first.
        paths.insert(paths.begin(), folder_.path());
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        // The manager is a singleton that outlives a single test, so only the first test to get
        // here initialises it.
        if (!AnimateActionManager::getInstance()->isReady()) {
            ASSERT_TRUE(AnimateActionManager::getInstance()->init());
        }
    }
    // The hero stands on its cell but has no parent yet; a test that needs it in the scene adds it
    // itself.
    static Warrior* make(int heroID, bool circle) {
        Warrior* warrior = WarriorManager::sharedDirector()->createWarrior(
            kHeroInterval, kHeroRange, kHeroAttack, kHeroDefence, kHeroMoveArea, heroID, 4,
            kCarmpTypePlayer, circle);
        warrior->locateToGrid(GridManager::sharedDirector()->getGridAt(2, 2));
        return warrior;
    }
    testsupport::TempFolder folder_;
};

TEST_F(WarriorQualityTest, HeroesOfQualityFiveAndSixStandInTheirCircles) {
    for (int heroID : {kHeroDeathSkill, kHeroQualitySix}) {
        Warrior* warrior = make(heroID, true);
        scene()->addChild(warrior);
        // The body changes its timeline twice, so effects made again with each animation would
        // push the count below past 2.
        warrior->playAttackAnimation();
        warrior->playStandAnimation();
        const int body = warrior->getObjectAnimation()->getZOrder();
        const engine::Point feet = warrior->getGravityPoint(false);
        int effects = 0;
        for (engine::Node* child : warrior->getChildren()) {
            auto* effect = dynamic_cast<AnimateNode*>(child);
            if (!effect) continue;
            ++effects;
            EXPECT_FALSE(effect->isAutoRemove());
            EXPECT_EQ(effect->getPosition(), feet);
            if (effect->getTag() == Warrior::kQualityUnderTag) {
                // The effects are placed relative to the body's own z order: one step below it and
                // one above.
                EXPECT_EQ(effect->getZOrder(), body - 1);
            } else {
                EXPECT_EQ(effect->getTag(), Warrior::kQualityOverTag);
                EXPECT_EQ(effect->getZOrder(), body + 1);
            }
        }
        EXPECT_EQ(effects, 2) << "hero " << heroID;
    }
}

TEST_F(WarriorQualityTest, NoCircleWithoutTheFlagOrBelowQualityFive) {
    // Each hero misses one of the two conditions: the first has the quality but no flag, the
    // second the flag but too low a quality.
    for (Warrior* warrior : {make(kHeroDeathSkill, false), make(kHeroPlain, true)}) {
        warrior->playAttackAnimation();
        EXPECT_EQ(warrior->getChildByTag(Warrior::kQualityUnderTag), nullptr);
        EXPECT_EQ(warrior->getChildByTag(Warrior::kQualityOverTag), nullptr);
    }
}

}  // namespace
