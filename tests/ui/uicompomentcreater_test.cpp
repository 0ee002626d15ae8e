// The screen factory's table: exact names (a trailing blank, letter case), which rows are
// built today, a new effect script per created screen, and the script counts that the table's
// notes give.
#include "ui/uicompomentcreater.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/uicompoment.h"
#include "ui/uieffectscript.h"

namespace {

// Exercises the screen factory through its static calls, which link three names: the screen, the
// controller class that a maker is registered for, and the effect script. A maker registered for a
// controller class makes the screens of that class creatable, and unregistering it takes them away
// again. The registrations outlive a test, so a test that registers a maker also unregisters it;
// the checks for an empty builtScreens depend on that. Blank adds nothing to UICompoment because
// the tests look at identity and reference counts, not at a screen's content. The name and script
// checks read the table without building a screen.
class Blank : public UICompoment {};

TEST(UICompomentCreater, NoRowIsBuiltUntilItsControllerRegisters) {
    EXPECT_TRUE(UICompomentCreater::builtScreens().empty());
    UICompoment* screen = nullptr;
    UIEffectScript* script = nullptr;
    // The row exists but has no maker, so create reports false. Both pointers start null and have
    // to stay null, which shows that no script is handed out without its screen.
    EXPECT_FALSE(UICompomentCreater::create("ui_hero", &screen, &script));
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(script, nullptr);

    ASSERT_TRUE(UICompomentCreater::registerController("HeroComponent", [] { return new Blank; }));
    // Registration goes by controller class while this list holds screen names, so the check also
    // shows that ui_hero is the one row naming HeroComponent.
    EXPECT_EQ(UICompomentCreater::builtScreens(), std::vector<std::string>{"ui_hero"});
    UICompomentCreater::unregisterController("HeroComponent");
    EXPECT_TRUE(UICompomentCreater::builtScreens().empty());
}

TEST(UICompomentCreater, RefusesMakersOfClassesTheTableDoesNotName) {
    EXPECT_FALSE(
        UICompomentCreater::registerController("NoSuchComponent", [] { return new Blank; }));
    // This class does have a row, so the refusal here comes from the empty maker and not from the
    // name.
    EXPECT_FALSE(UICompomentCreater::registerController("BagComponent", nullptr));
    EXPECT_TRUE(UICompomentCreater::builtScreens().empty());
}

TEST(UICompomentCreater, NamesAreComparedWhole) {
    struct Case {
        const char* name;
        const char* controller;
    } cases[] = {
        {"ui_gang_exchange ", "ArmyExchangeComponent"},
        {"ui_gang_exchange", ""},
        {"UI_HERO", ""},
        {"ui_fuben_reward_detail", "FubenRewardDetailComponent"},
        {"ui_trun_plate", "TrunplateComponent"},
        {"ui_otherlist2", "DailyTaskComponent"},
        {"ui_otherslist", "OtherComponent"},
        {"ui_gang_work", "ArmyWorkComponet"},
        {"", ""},
    };
    // An empty result stands for "no such row". The first two cases differ by the trailing blank
    // alone, and the odd spellings are part of the keys, so tidying one here without the table
    // breaks the match.
    for (const Case& c : cases) {
        EXPECT_EQ(UICompomentCreater::controllerClassOf(c.name), c.controller)
            << '"' << c.name << '"';
    }
    // This screen was found above with a controller, so an empty script name means a row without
    // an effect, not an unknown screen.
    EXPECT_EQ(UICompomentCreater::effectScriptOf("ui_fuben_reward_detail"), "");
    EXPECT_EQ(UICompomentCreater::effectScriptOf("ui_chargebenifht"),
              "ChargeBenifitComponentEffect");
}

TEST(UICompomentCreater, EachCreatedScreenGetsItsOwnScript) {
    ASSERT_TRUE(
        UICompomentCreater::registerController("SettingComponent", [] { return new Blank; }));
    UICompoment* first = nullptr;
    UICompoment* second = nullptr;
    UIEffectScript* firstScript = nullptr;
    UIEffectScript* secondScript = nullptr;
    ASSERT_TRUE(UICompomentCreater::create("ui_settings", &first, &firstScript));
    ASSERT_TRUE(UICompomentCreater::create("ui_settings", &second, &secondScript));
    ASSERT_NE(firstScript, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(firstScript, secondScript);
    EXPECT_STREQ(firstScript->getClassName(), "CommonSmallComponentEffect");
    // A count of 1 means that the caller holds the sole reference to the screen and to the script,
    // which is why the four releases below are due.
    EXPECT_EQ(firstScript->getReferenceCount(), 1u);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    // The casts give the list one element type; screens and scripts are different classes and the
    // loop could not deduce a common one.
    for (engine::Ref* object :
         {static_cast<engine::Ref*>(first), static_cast<engine::Ref*>(second),
          static_cast<engine::Ref*>(firstScript), static_cast<engine::Ref*>(secondScript)}) {
        object->release();
    }
    UICompomentCreater::unregisterController("SettingComponent");
}

// The table's notes: 144 screens, 41 with a script, the counts by script, and five scripts
// that no screen uses but that exist.
TEST(UICompomentCreater, ScriptUseMatchesTheTableNotes) {
    std::vector<std::string> names = UICompomentCreater::screenNames();
    EXPECT_EQ(names.size(), 144u);
    std::map<std::string, int> uses;
    int withScript = 0;
    for (const std::string& name : names) {
        std::string script = UICompomentCreater::effectScriptOf(name);
        if (script.empty()) continue;
        ++withScript;
        ++uses[script];
    }
    // The counts below add up to this total: 16 + 7 + 6 + 2 for the shared scripts and ten used
    // once make 41. A script newly given to a screen therefore upsets at least one of the checks.
    EXPECT_EQ(withScript, 41);
    EXPECT_EQ(uses["CommonSmallComponentEffect"], 16);
    EXPECT_EQ(uses["CommonEaseComponentEffect"], 7);
    EXPECT_EQ(uses["ShopComponentEffect"], 6);
    EXPECT_EQ(uses["UpgradeComponentEffect"], 2);
    for (const char* once :
         {"LoginComponentEffect", "HeroComponentEffect", "FuBenComponentEffect",
          "RoleLevelupComponentEffect", "OthersComponentEffect", "MailComponentEffect",
          "StarGiftComponentEffect", "StarInfoComponentEffect", "CommunicationComponentEffect",
          "ChargeBenifitComponentEffect"}) {
        EXPECT_EQ(uses[once], 1) << once;
    }
    for (const char* unused : {"ChatComponentEffect", "PvpComponentEffect", "SocialComponentEffect",
                               "EquipNewComponentEffect", "ChoiseBoxComponentEffect"}) {
        // count asks without adding an entry, so a zero here means that no row put the name into
        // the map.
        EXPECT_EQ(uses.count(unused), 0u) << unused;
        UIEffectScript* script = UICompomentCreater::createEffectScript(unused);
        ASSERT_NE(script, nullptr) << unused;
        EXPECT_STREQ(script->getClassName(), unused);
        script->release();
    }
}

}  // namespace
