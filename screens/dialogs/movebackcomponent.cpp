/*
 * Attaches the layout, or stays empty when none is created; the button is optional.
 */
#include "screens/dialogs/movebackcomponent.h"

#include "layouts/UI_movieback.h"

void MoveBackComponent::onCreationComplete() {
    layout_ = UI_movieback::create();
    if (!layout_) return;
    addChild(layout_);
    if (engine::Node* button = layout_->getMc_button()) button->setVisible(false);
}
