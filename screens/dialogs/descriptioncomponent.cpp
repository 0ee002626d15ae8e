/*
 * Shows one guide picture at a time, chosen by the block's string. update hands over to
 * setPicture, which loads the new sprite first and takes the old one out only once that has
 * worked. picture_ remembers the sprite now in the holder, so that the next showing can remove it.
 */
#include "screens/dialogs/descriptioncomponent.h"

#include "engine/render/sprite.h"
#include "layouts/UI_description.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

DescriptionComponent::~DescriptionComponent() {
    UI_description::disposeUIAssets();
}

void DescriptionComponent::onCreationComplete() {
    layout_ = UI_description::create();
    if (layout_) addChild(layout_);
}

void DescriptionComponent::update() {
    setPicture();
}

void DescriptionComponent::setPicture() {
    UIComponentPara* block = getComponentParam();
    nak2000::NAK_UILoader* holder = layout_ ? layout_->getLoader_back() : nullptr;
    if (!block || !holder) return;
    engine::Sprite* picture = engine::Sprite::create(picturePath(block->getStringParam()));
    if (!picture) return;
    // The picture of the previous showing goes: added again on top of it, every showing would
    // keep one more full-size picture in the holder.
    if (picture_) holder->removeChild(picture_);
    // The anchor is the picture's middle and the position half the holder's size: in a holder of
    // 960 by 640 the centre lies at 480, 320.
    const engine::Size size = holder->getContentSize();
    picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
    picture->setPosition(size.width / 2, size.height / 2);
    holder->addChild(picture);
    picture_ = picture;
}

void DescriptionComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (widget && widget->getUIName() == "mc_touch") UIManager::sharedDirector()->hide(kScreenName);
}
