/*
 * Shows one guide step as a picture with an animated hand, and turns a tap on the picture into a
 * tap where the hand points. onShow rebuilds everything from the table row of the step, and onHide
 * tears it down again. Between the two, row_ holds a copy of the row, while container_, picture_
 * and hand_ point to children of the screen. They must therefore be reset whenever the children
 * are removed.
 */
#include "screens/dialogs/newplayerguidecomponent.h"

#include <vector>

#include "app/bgmmanager.h"
#include "config/celltext.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/colorlayer.h"
#include "engine/scene/director.h"
#include "engine/scene/touch.h"
#include "manager/features/guidemanager.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

// A row's "x:y" cell as a point: exactly two pieces, each read as a number.
bool pointOf(const std::string& cell, engine::Point& point) {
    const std::vector<int> values = tablecell::CellText::splitInts(cell, ":");
    if (values.size() != 2) return false;
    point = engine::Point(static_cast<float>(values[0]), static_cast<float>(values[1]));
    return true;
}

// A step is looked up together with the window variant, so the same id can lead to different
// positions on different window shapes.
const Table_newPlayerGuide* rowOf(int guideId) {
    const Table_Manager* tables = Table_Manager::getInstance();
    return tables ? tables->getTable_newPlayerGuide(guideId, GuideManager::windowVariant())
                  : nullptr;
}

}  // namespace

int NewPlayerGuideComponent::guideIdOf(const UIComponentPara* block) {
    return block ? block->getIntParam() : 0;
}

// The name "step1" becomes "guide/step1.rgba.jpg".
std::string NewPlayerGuideComponent::picturePath(const std::string& name) {
    return "guide/" + name + ".rgba.jpg";
}

engine::Node* NewPlayerGuideComponent::addWindowContainer() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    nak2000::NAK_UIContainer* container = nak2000::NAK_UIContainer::create();
    container->setContentSize(window);
    container->setAnchorPoint(engine::Point(0, 0));
    container->setPosition(engine::Point(0, 0));
    addChild(container);
    return container;
}

void NewPlayerGuideComponent::onShow() {
    const int guideId = guideIdOf(getComponentParam());
    // Children left from the previous step go first; the pointers to them are cleared right after,
    // since they would otherwise dangle.
    removeAllChildren();
    container_ = nullptr;
    picture_ = nullptr;
    hand_ = nullptr;
    row_.reset();
    const Table_newPlayerGuide* row = rowOf(guideId);
    if (!row) {
        engine::log("[NewPlayerGuideComponent::onShow] no guide row for step %d, layout %d",
                    guideId, GuideManager::windowVariant());
        return;
    }
    row_ = *row;
    // A step without a picture has nothing to show or to tap, so the screen hides itself before
    // building anything.
    if (row_->picture.empty()) {
        UIManager::sharedDirector()->hide(kScreenName);
        return;
    }

    // The full-window layer: a fully transparent colour layer in a container of its size.
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::ColorLayer* layer =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), window.width, window.height);
    layer->setAnchorPoint(engine::Point(0, 0));
    layer->setPosition(engine::Point(0, 0));
    container_ = addWindowContainer();
    // Depth -1 keeps the layer beneath the picture and the hand, which are added at the default
    // depth.
    container_->addChild(layer, -1);

    engine::Point at;
    const std::string file = picturePath(row_->picture);
    picture_ = engine::Sprite::create(file);
    if (picture_) {
        picture_->setAnchorPoint(engine::Point(0, 0));
        if (pointOf(row_->picturePos, at)) picture_->setPosition(at);
        container_->addChild(picture_);
    } else {
        engine::log("[NewPlayerGuideComponent::onShow] the guide picture %s does not load",
                    file.c_str());
    }

    // The hand is optional: without a valid position the picture is shown alone, and a tap is
    // later passed on where it landed.
    if (pointOf(row_->handPos, at)) {
        nak2000::NAK_AnimationAssets* assets =
            nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
                kHandFolder, kHandFile, kHandAnimation);
        nak2000::NAK_Animation* hand = nak2000::NAK_Animation::createWithAssets(assets);
        if (hand) {
            container_->addChild(hand);
            hand->setAnchorPoint(engine::Point(0.5f, 0.5f));
            hand->play();
            hand->setPosition(at);
            hand_ = hand;
        } else {
            engine::log("[NewPlayerGuideComponent::onShow] no animation %s in %s/%s",
                        kHandAnimation, kHandFolder, kHandFile);
        }
    }
}

void NewPlayerGuideComponent::onHide() {
    removeAllChildren();
    row_.reset();
    picture_ = nullptr;
    hand_ = nullptr;
    // An empty container takes the place of the removed one, so container_ points to a live node
    // again.
    container_ = addWindowContainer();
}

void NewPlayerGuideComponent::onTouchBeginCompoment(engine::Touch* touch, engine::Event*) {
    if (touch) touchBegan_ = touch->getLocation();
}

void NewPlayerGuideComponent::onTouchEndCompoment(engine::Touch* touch, engine::Event* event) {
    if (!touch || !picture_ || !picture_->getParent()) return;
    // getBoundingBox is given in the space of the picture's parent, so the touch has to be
    // converted to that space before the two are compared.
    const engine::Point inPicture = picture_->getParent()->convertToNodeSpace(touch->getLocation());
    if (!picture_->getBoundingBox().containsPoint(inPicture)) return;
    if (!row_) return;

    // The hand's point in the container's space, where the hand is drawn, as a touch point.
    engine::Point hand;
    // The hand's point has to be taken before the hide below, because onHide drops row_. The touch
    // itself is moved, so the screens that receive it see the hand's position and not the
    // finger's.
    if (pointOf(row_->handPos, hand) && container_) {
        const engine::Point at = container_->convertToWorldSpace(hand);
        touch->setTouchInfo(touch->getID(), at.x, at.y);
    }

    UIManager* manager = UIManager::sharedDirector();
    manager->hide(kScreenName);

    if (UIComponentPara* block = getComponentParam()) {
        // The row is fetched anew through the block, as row_ may be empty by now.
        const Table_newPlayerGuide* row = rowOf(guideIdOf(block));
        if (row && row->flags == kSoundOnTouch) {
            const int sound = tablecell::CellText::toInt(row->soundId);
            // The cell is text; a number of 0 or less plays nothing.
            if (sound > 0) BGMManager::getInstance()->playEffectMusicBySoundID(sound);
        }
    }

    // The screens below may hide or remove things while they take it; the touch stays.
    touch->retain();
    // Began and ended are sent as a pair, so the receiver gets a whole tap although only the end
    // of the touch brought us here.
    manager->dispatchTouchBegan(this, touch, event);
    manager->dispatchTouchEnded(this, touch, event);
    touch->release();
}

// Gives null for a negative width or height. The border is autoreleased, so the caller has to add
// it to a parent or retain it to keep it.
NewPlayerGuideRectBorder* NewPlayerGuideRectBorder::create(float width, float height,
                                                           const engine::Color4B& color) {
    if (width < 0 || height < 0) return nullptr;
    auto* border = new NewPlayerGuideRectBorder;
    border->init();
    border->autorelease();
    border->setContentSize(engine::Size(width, height));
    // Each side a segment one point to either side of the edge.
    const engine::Color4F line(color);
    const engine::Point corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    // The modulo closes the outline: for i = 3 the segment runs from the last corner back to
    // corner 0.
    for (int i = 0; i < 4; ++i) border->drawSegment(corners[i], corners[(i + 1) % 4], 1.0f, line);
    return border;
}
