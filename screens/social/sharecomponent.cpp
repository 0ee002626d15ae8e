/*
 * Builds the popup's layout once, takes over the mode and text on a showing, and turns a touch on
 * the share widget into the FacebookManager call that the stored mode picks.
 */
#include "screens/social/sharecomponent.h"

#include "layouts/UI_share.h"
#include "manager/social/facebookmanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

ShareComponent::~ShareComponent() {
    UI_share::disposeUIAssets();
}

void ShareComponent::onCreationComplete() {
    layout_ = UI_share::create();
    if (layout_) addChild(layout_);
}

void ShareComponent::onShow() {
    // Without a block mode_ and text_ stay as they were, so a first showing without one leaves
    // mode_ at 0 and share() returns false.
    if (const UIComponentPara* block = getComponentParam()) {
        mode_ = block->getIntParam();
        text_ = block->getStringParam();
    }
}

bool ShareComponent::share() {
    FacebookManager* facebook = FacebookManager::getInstance();
    switch (mode_) {
        case kPhoto:
            // The photo share takes no argument; text_ serves modes 2 and 3 only.
            facebook->sharePhotoWithAPICalls();
            return true;
        case kStatus:
            facebook->postStatusWithAPICalls(text_);
            return true;
        case kLink:
            facebook->shareLinkWithAPICalls(text_);
            return true;
        default:
            return false;
    }
}

void ShareComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                         engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close")
        UIManager::sharedDirector()->hide(kScreenName);
    else if (name == "mc_share")
        share();
}
