/*
 * Shows the UI_embattle_begin layout as a popup and takes the whole screen away when its close
 * button is released.
 */
#include "screens/pvp/pvpembattlecomponent.h"

#include <string>

#include "layouts/UI_embattle_begin.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "ui/uimanager.h"

PvpEmBattleComponent::~PvpEmBattleComponent() {
    UI_embattle_begin::disposeUIAssets();
}

void PvpEmBattleComponent::onCreationComplete() {
    // Without a layout the screen stays empty; getLayout then returns null.
    layout_ = UI_embattle_begin::create();
    if (layout_) addChild(layout_);
}

void PvpEmBattleComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (!widget) return;
    // "btn_common" is a control of the layout that does nothing here.
    if (widget->getUIName() == "btn_close") UIManager::sharedDirector()->remove(kScreenName);
}
