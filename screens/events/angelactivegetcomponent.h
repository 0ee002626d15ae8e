// The gold popup "ui_active_angel_get" after an angel summon: the price paid, a falling-gold
// effect and a counter that rolls up, frame by frame, to the gold won (both kept by
// OthersManager for the summon in progress). Its "mc_ok" removes it and tells the angel
// screen that the next summon may start. Game thread only.
#pragma once

#include <cstdint>

#include "ui/uicompoment.h"

class UI_active_angel_get;
namespace engine {
class Node;
}

class AngelActiveGetComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_active_angel_get";
    static constexpr const char* kEffectFile = "ccb/jinbidiaoluo03.ccbi";
    static constexpr const char* kEffectType = "GoldDropNode";
    static constexpr int kEffectZOrder = 100;
    static constexpr int kPricePaid = 300;
    // The counter reaches the gold won in about this many frames.
    static constexpr uint32_t kSteps = 20;

    AngelActiveGetComponent() = default;
    ~AngelActiveGetComponent() override;
    const char* getClassName() const override { return "AngelActiveGetComponent"; }

    // The layout; the counter starts at its first step.
    void onCreationComplete() override;
    // The count-up every frame and the gold-drop effect.
    void onShow() override;
    void onHide() override;
    void update() override {}
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // One frame of the count-up: the price paid, then the next amount; the last frame shows
    // the gold won itself and ends the count-up.
    void setGetGoldNum(float = 0);
    // The step of the count-up: the gold won / 20, at least 1.
    static uint32_t stepOf(uint32_t won) { return won / kSteps > 0 ? won / kSteps : 1; }

    uint32_t getShownAmount() const { return shown_; }
    bool isCounting() const { return counting_; }
    engine::Node* getEffect() const { return effect_; }
    UI_active_angel_get* getLayout() const { return layout_; }

private:
    UI_active_angel_get* layout_ = nullptr;  // child of the screen
    uint32_t shown_ = 0;
    bool counting_ = false;
    engine::Node* effect_ = nullptr;  // retained; a child of the layout while it plays
};
