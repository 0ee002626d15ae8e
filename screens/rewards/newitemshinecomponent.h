// The box reveal "ui_newitem_shine": one reward out of a box. The box drops in at
// "mc_gravityPoint" ("ccb/huodekapai3-1.ccbi"); 2.0 s later a prompt invites a tap ("mc_txt",
// or "mc_fail_txt" when the box prop showed it); a tap on "mc_touch" opens the box (sound 15,
// "ccb/huodekapai3-2.ccbi") and the reward's icon grows out of it (0.2 to 1.5 in 0.25 s); a
// second tap closes the screen and, when the box prop showed it, shows "ui_hero". The block's
// string is the reward, type ":" id ":" count (type 1 a hero, 2 or 3 an item); its flag says
// the box prop showed it. Two routes lead here, the box prop's reply and the dungeon's
// follow-up queue (key 10): hiding it lets that queue show its next screen.
//
// A reward text that is empty or names no type and id reveals nothing and the screen stays
// closable, so the follow-up queue never stalls behind it. Game thread only.
#pragma once

#include <string>

#include "ui/uicompoment.h"

class UI_newitem_shine;

class NewItemShineComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_newitem_shine";
    static constexpr const char* kDropFile = "ccb/huodekapai3-1.ccbi";
    static constexpr const char* kOpenFile = "ccb/huodekapai3-2.ccbi";
    static constexpr float kPromptDelay = 2.0f;
    static constexpr float kGrowFrom = 0.2f;
    static constexpr float kGrowTo = 1.5f;
    static constexpr float kGrowSeconds = 0.25f;

    enum State { kFalling = 0, kLanded = 1, kRevealed = 2 };

    NewItemShineComponent() = default;
    ~NewItemShineComponent() override;
    const char* getClassName() const override { return "NewItemShineComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    void onUpdate() {}
    void preload() {}

    void playBoxDropAnimation();
    void showTxtLabel(float dt = 0);
    // The tap in state 1: the box opens.
    void playBoxDropAnimationEnd();
    void playOpenBoxAnimation();
    // The reward's icon; false when the text names no reward (nothing to reveal).
    bool playCardAnimation();
    void playCardAnimationEnd();

    int getState() const { return state_; }
    const std::string& getRewardText() const { return rewardText_; }
    bool opensHeroScreen() const { return heroScreen_; }
    UI_newitem_shine* getLayout() const { return layout_; }
    engine::Node* getOpenNode() const { return openNode_; }

private:
    void setTouchable(bool touchable);
    void removeNode(engine::Node*& node);
    void close();

    UI_newitem_shine* layout_ = nullptr;  // child of the screen
    engine::Node* center_ = nullptr;      // the marker "mc_center"
    int state_ = kFalling;
    std::string rewardText_;
    bool heroScreen_ = false;
    engine::Node* dropNode_ = nullptr;  // retained while on the layout
    engine::Node* openNode_ = nullptr;  // retained while on the layout
};
