/*
 * Shows a short message with an OK button and reports the OK to the opener. update cuts the
 * block's string into the label texts, and the touch handler later takes the listener and its
 * handler from the same block. "mc_cancel" only hides the box, without calling anyone.
 */
#include "screens/dialogs/messageboxcomponent.h"

#include <string>
#include <vector>

#include "layouts/UI_messagebox.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

MessageBoxComponent::~MessageBoxComponent() {
    UI_messagebox::disposeUIAssets();
}

void MessageBoxComponent::onCreationComplete() {
    layout_ = UI_messagebox::create();
    if (layout_) addChild(layout_);
}

void MessageBoxComponent::update() {
    UIComponentPara* block = getComponentParam();
    if (!block || !layout_) return;
    std::vector<std::string> parts;
    // "Notice_Saved_Close" fills title, detail and OK caption, while "Notice_Saved" leaves the
    // caption alone. A "_" inside a text counts as a separator too, so "a_b_c_d" gives four parts
    // and no label is written.
    splitStr(block->getStringParam(), "_", parts);
    if (parts.size() != 2 && parts.size() != 3) return;
    if (nak2000::NAK_Label* title = layout_->getTxt_title()) title->setString(parts[0]);
    if (nak2000::NAK_Label* detail = layout_->getTxt_detail()) detail->setString(parts[1]);
    if (parts.size() == 3 && layout_->getMc_ok()) {
        if (nak2000::NAK_ImageLabel* caption = layout_->getMc_ok()->getTxt_ok())
            caption->setString(parts[2]);
    }
}

void MessageBoxComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_cancel") {
        UIManager::sharedDirector()->hide(kScreenName);
        return;
    }
    if (name != "mc_ok") return;
    // The handler is taken before the box hides: a handler that shows the box again hands it
    // a new block, and the box must be hidden by then so that the new showing stands.
    UIComponentPara* block = getComponentParam();
    // Without a block both stay null, and OK then just closes the box.
    engine::Ref* listener = block ? block->getListener() : nullptr;
    engine::SelCallFunc handler = block ? block->getClickHandler() : nullptr;
    UIManager::sharedDirector()->hide(kScreenName);
    if (listener && handler) (listener->*handler)();
}
