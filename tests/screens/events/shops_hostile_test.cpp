// The formatted texts of the meal screen, the sunshine shop and the bun shop on the hostile
// reminder record (make_world.py --hostile-reminders: every conversion of the other kind, then
// "%s %n"): each value comes out in its own form and the conversions left over stay as
// written, so no text of these screens can be made to read or write past its arguments.
// Expected texts typed from that rule: 481 ("%d %d") reads "R481 %s %s %s %n", 486 ("%d %s")
// "R486 %s %d %s %n", 499 ("%s") "R499 %d %s %n", 301 ("%d") "R301 %s %s %n".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/shops_rig.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "screens/events/recovercomponent.h"
#include "screens/events/sunshinecomponent.h"
#include "screens/gifts/lunchcomponent.h"

namespace shopshostiletest {
namespace {

class ShopsHostileTest : public shopstest::ShopsRig {
protected:
    ShopsHostileTest() : ShopsRig(screenstest::World::Reminders::Hostile) {}
    template <class Screen>
    Screen* open(const char* name, UIComponentPara* block = nullptr) {
        showScreen(name, 0, block, UIManager::kComponentLayer, true);
        return screenOf<Screen>(name);
    }
    std::string boxText() {
        auto* box = screenOf<ChoiceBoxComponent>("ui_choisebox");
        return box && box->getComponentParam() ? box->getComponentParam()->getStringParam() : "";
    }
};

TEST_F(ShopsHostileTest, TheMealsCountDown) {
    setServerClock(today(12, 30, 0));
    auto* lunch = open<LunchComponent>("ui_lunch");
    ASSERT_NE(lunch, nullptr);
    EXPECT_EQ(lunch->calculateLeftTime(), "R481 30 60 %s %n");
    EXPECT_EQ(textAt("ui_lunch/txt_time"), "R481 30 60 %s %n");
}

TEST_F(ShopsHostileTest, TheSunshinePurchaseQuestionAndTheHighPeriod) {
    setPlayer(12, 40, 15000, 500);
    screenstest::setProps({{SunShineComponent::kTokenItem, SunShineComponent::kTokenItem, 30}});
    OthersManager::getInstance()->sunshineEndTime = now() + 100;
    auto* shop = open<SunShineComponent>("ui_sunshine");
    ASSERT_NE(shop, nullptr);
    msg::pack_sunshine_item pack;
    msg::sunshine_item* item = pack.add_sunshine_item_list();
    item->set_sunshine_id(32001);
    item->set_type(1);
    OthersManager::getInstance()->setSunShineItemInfo(0, pack);
    shop->update();
    nak2000::NAK_UISprite* buy =
        nak2000::NAK_UISprite::widgetOf(widget("ui_sunshine/mc_touch/mc_get[0]"));
    ASSERT_NE(buy, nullptr);
    shop->onTouchBeginCompoment(buy, nullptr, nullptr);
    shop->onTouchEndCompoment(buy, nullptr, nullptr);
    runSeconds(0.3f);
    EXPECT_EQ(boxText(), "R486 30 Archer %s %n");
    UIManager::sharedDirector()->hide("ui_choisebox");
    runSeconds(0.5f);
    ASSERT_TRUE(tap("ui_sunshine/mc_equip/btn_equip"));
    ASSERT_EQ(shop->getMode(), 2);
    runSeconds(1.1f);
    EXPECT_EQ(textAt("ui_sunshine/txt_refresh_stone"), "R499 00:01:40 %s %n");
}

TEST_F(ShopsHostileTest, TheBunShopsRefreshPrice) {
    setPlayer(12, 40, 15000, 500);
    OthersManager* others = OthersManager::getInstance();
    others->activity12Times = {uint64_t(now()) - 10, 1000};
    others->baoZiPuValues = {0, 3, 0, 0};
    msg::pack_baozipu pack;
    pack.add_list()->add_prop_list()->set_table_id(32101);
    others->getBaoZiPuData() = pack;
    auto* buns = open<RecoverComponent>("ui_active_fox");
    ASSERT_NE(buns, nullptr);
    buns->update();
    ASSERT_TRUE(tap("ui_active_fox/mc_refresh/btn_refresh"));
    runSeconds(0.3f);
    EXPECT_EQ(boxText(), "R301 40 %s %n");
}

}  // namespace
}  // namespace shopshostiletest
