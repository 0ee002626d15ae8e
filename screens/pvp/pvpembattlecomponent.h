// The line-up popup "ui_pvp_embattle" over the layout UI_embattle_begin: only the screen
// factory builds it and no screen opens it. Its close button removes it; its start button
// does nothing. Game thread only.
#pragma once

#include "ui/uicompoment.h"

class UI_embattle_begin;

class PvpEmBattleComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_pvp_embattle";

    PvpEmBattleComponent() = default;
    ~PvpEmBattleComponent() override;
    const char* getClassName() const override { return "PvpEmBattleComponent"; }

    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    void update() override {}
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    UI_embattle_begin* getLayout() const { return layout_; }

private:
    UI_embattle_begin* layout_ = nullptr;  // child of the screen
};
