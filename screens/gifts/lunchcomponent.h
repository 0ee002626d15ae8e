// The meal screen "ui_lunch": twice a day, in the meal windows of the server clock (hours 12,
// 13, 18 and 19 of its local time), the player may eat once for strength. The screen shows
// the food with its looping animation and a count-down while a meal can be taken, reminder
// 479 outside the windows and 480 once eaten, redrawn every second while it is shown. A touch
// on the food eats (a young player with much strength is asked first, mode 20 of the confirm
// box); the meal reply's success plays the eating effect. Game thread only.
#pragma once

#include <string>

#include "ui/uicompoment.h"

class UI_lunch;

namespace engine {
class Node;
}

class LunchComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_lunch";
    static constexpr int kOutsideMeal = 479;
    static constexpr int kEaten = 480;
    static constexpr int kCountDown = 481;  // a format taking 60 − minute and 60 − second
    static constexpr int kNoMeal = 79;
    static constexpr int kEatMode = 20;
    static constexpr int kFoodTag = 100;
    static constexpr int kEffectTag = 101;
    // A player below this level with more strength than kAskStrength is asked first.
    static constexpr int kAskBelowLevel = 16;
    static constexpr int kAskStrength = 50;
    static constexpr const char* kFoodFile = "comic_lunch.xml";
    static constexpr const char* kFoodAnimation = "comic_lunch";
    static constexpr const char* kAnimationFolder = "sceneObject";
    static constexpr const char* kEffectFile = "ccb/chifan_old.ccbi";

    LunchComponent() = default;
    ~LunchComponent() override;
    const char* getClassName() const override { return "LunchComponent"; }

    void onCreationComplete() override;
    // setUIData now and every second from then on.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onHide() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The screen's one state of three: a meal to take, no meal now, eaten.
    void setUIData(float = 0);
    // Reminder 481 with 60 − minute and 60 − second of the server clock in a meal hour; "".
    std::string calculateLeftTime();
    // The named animation of `file` (folder "sceneObject") playing endlessly under `tag` in
    // `container`, its point "mc_gravityPoint" on the container's child "mc_gravityPoint";
    // nothing when the container holds that tag already or lacks that child.
    void addAnimation(const std::string& file, const std::string& name, engine::Node* container,
                      int tag);
    // The meal asked for (the confirm box's OK).
    void onConfirmEat();
    // The eating effect over the food, from the meal reply's success.
    void addLunchEffect();

    // The text of reminder 481 for a clock at `minute`:`second`.
    static std::string countDownText(unsigned minute, unsigned second);

    UI_lunch* getLayout() const { return layout_; }

private:
    UI_lunch* layout_ = nullptr;  // child of the screen
};
