/*
 * Keeps a unit's animation, health bar and trail aligned with the node. The animation is offset so
 * that its feet marker falls on the node's origin, which makes the node position the scene
 * position of the feet; the offset is renewed after a change of timeline or skin. Each visit draws
 * the recorded trail, may record a new image, then draws the node, unless the glow replaces all of
 * it. Trail and glow borrow the animation's own frame sprites, so their changes to a sprite are
 * undone after drawing.
 */
#include "battle/units/sceneobject.h"

#include "battle/map/grid.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "layouts/UI_battle_bloodbar.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/animation/nak_animationassetsmap.h"
#include "nak2000/animation/nak_animsprite.h"
#include "nak2000/animation/nak_compositeanimation.h"

namespace {

const engine::BlendFunc kAdditive(engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOne);

// Ratios up to these belong to the lower colour. Compared as floats, the type the ratio is
// computed in: against the double 0.3 the float ratio of 300 / 1000 (0.30000001) would fall
// above the border.
constexpr float kRedUpTo = 0.3f;
constexpr float kYellowUpTo = 0.7f;

}  // namespace

SceneObject::~SceneObject() {
    // Gives back the references that the trail records still hold.
    clearAfterimages();
}

std::string SceneObject::warriorAnimationFile(int assetsNumber) {
    return "warrior_" + std::to_string(assetsNumber) + ".xml";
}

engine::Point SceneObject::getSortPoint() {
    return getGravityPoint(true);
}

engine::Size SceneObject::getContentSize() const {
    return animation_ ? animation_->getContentSize() : engine::Size();
}

bool SceneObject::createAnimation(nak2000::NAK_AnimationAssetsMap* map) {
    // A map passed after the first success is ignored; changeAnimSkin is the way to other
    // pictures.
    if (animation_) return true;
    if (!map) {
        engine::log("[SceneObject.createAnimation] no animation map for assets %d", assetsID_);
        return false;
    }
    animation_ = nak2000::NAK_CompositeAnimation::create(map);
    if (!animation_) return false;
    addChild(animation_);
    return true;
}

nak2000::NAK_Animation* SceneObject::getAnimation(const std::string& name) {
    return animation_ ? animation_->getAnimation(name) : nullptr;
}

bool SceneObject::hasAniamtion(const std::string& name) const {
    return animation_ && animation_->hasAnimation(name);
}

void SceneObject::stopAnimation() {
    if (animation_) animation_->stopAnimation();
}

void SceneObject::resetAniamtionFrame() {
    if (animation_) animation_->resetFrame();
}

void SceneObject::setObjectAnimFrameRate(int framesPerSecond) {
    if (animation_) animation_->setFrameRate(framesPerSecond);
}

void SceneObject::playAnimation(const std::string& name, int flip) {
    if (!animation_) return;
    animation_->playAnimation(name, flip);
    animation_->setFlipType(flip);
    // Must follow the timeline change, because the feet and head markers are read from the
    // animation as it now stands. Without it the unit would jump by the difference between the two
    // feet markers.
    resetToLocatePoint();
    positionHPUI();
}

void SceneObject::changeAnimSkin(int assetsNumber) {
    if (!animation_) return;
    const std::string file = warriorAnimationFile(assetsNumber);
    nak2000::NAK_AnimationAssetsMap* map =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->createAnimationAssetsMap("warriors",
                                                                                      file);
    // Checked before the animation is touched, so a failed load leaves pictures, offset and bar as
    // they were.
    if (!map) {
        engine::log("[SceneObject.changeAnimSkin] warriors/%s does not load; skin kept",
                    file.c_str());
        return;
    }
    animation_->changeAnimSkin(map);
    resetToLocatePoint();
    positionHPUI();
}

void SceneObject::locateToPoint(const engine::Point& point) {
    locatePoint_ = point;
    setPosition(point);
    resetToLocatePoint();
}

void SceneObject::locateToGrid(Grid* grid) {
    if (!grid) return;
    // Only this method sets grid_. After a later locateToPoint, getLocateGrid still answers this
    // cell, while getCurrentGrid works from the feet.
    grid_ = grid;
    locateToPoint(
        GridManager::sharedDirector()->getGridPosition(grid->getColIndex(), grid->getRowIndex()));
}

void SceneObject::resetToLocatePoint() {
    // With the marker at (40, -10) the animation goes to (-40, 10), so the feet come out at (0, 0)
    // in the node's space.
    if (animation_) animation_->setPosition(-animation_->getPointByName(kGravityPoint));
}

Grid* SceneObject::getCurrentGrid() {
    const engine::Point feet = getGravityPoint(true);
    return GridManager::sharedDirector()->getGrid(feet.x, feet.y);
}

engine::Point SceneObject::getPointByName(const std::string& name, bool inScene) {
    if (!animation_) return engine::Point();
    // The marker is relative to the animation, so the offset set by resetToLocatePoint is added
    // first, then the node position for scene space. Scale and rotation of the nodes are not taken
    // into account.
    engine::Point point = animation_->getPointByName(name) + animation_->getPosition();
    if (inScene) point = point + getPosition();
    return point;
}

engine::Rect SceneObject::getBound() {
    if (!animation_) return engine::Rect();
    engine::Rect bound = animation_->getTextureRect();
    const engine::Size size = getContentSize();
    // A frame origin of (0, 0), a node at (100, 50) and a content size of 40 x 60 give the origin
    // (80, 20).
    bound.origin = bound.origin + getPosition() - engine::Point(size.width / 2, size.height / 2);
    return bound;
}

void SceneObject::updateSceneObjectHPUI(uint64_t health, uint64_t maximum) {
    if (health == maximum || !animation_) return;
    if (!hpBar_) {
        hpBar_ = UI_battle_bloodbar::create();
        if (!hpBar_) {
            engine::log("[SceneObject.updateSceneObjectHPUI] the health bar could not be built");
            return;
        }
        // A child of the animation, not of this node, so positionHPUI can use the head marker
        // without adding the animation's offset.
        animation_->addChild(hpBar_);
    }
    UI_battle_bloodbar_mc_bloodbar* bar = hpBar_->getMc_bloodbar();
    if (!bar || !bar->getMc_green() || !bar->getMc_yellow() || !bar->getMc_red()) return;
    const float ratio =
        maximum == 0 ? 0.0f : static_cast<float>(health) / static_cast<float>(maximum);
    // Exactly one of the three colours is visible: 300 of 1000 is still red, 500 is yellow and 701
    // is green.
    bar->getMc_red()->setVisible(ratio <= kRedUpTo);
    bar->getMc_yellow()->setVisible(ratio > kRedUpTo && ratio <= kYellowUpTo);
    bar->getMc_green()->setVisible(ratio > kYellowUpTo);
    // Scales only the inner bar. positionHPUI centres by the content size of the outer hpBar_.
    bar->setScaleX(ratio);
    positionHPUI();
}

void SceneObject::positionHPUI() {
    if (!hpBar_ || !animation_) return;
    const engine::Point head = animation_->getPointByName(kHeadPoint);
    hpBar_->setPosition(engine::Point(head.x - hpBar_->getContentSize().width / 2, head.y));
}

void SceneObject::clearAfterimages() {
    for (AfterimageData& record : afterimages_) {
        if (record.sprite) record.sprite->release();
    }
    afterimages_.clear();
}

void SceneObject::takeAfterimage() {
    // Switching the trail off takes effect here, on the next visit, which releases the records.
    if (!afterimageOn_) {
        clearAfterimages();
        return;
    }
    ++visitCounter_;
    // Only visits with the trail on are counted, and every fifth one records. With at most five
    // records, a full trail spans about 25 visits.
    if (visitCounter_ % captureInterval_ != 0 || !animation_) return;
    nak2000::NAK_AnimSprite* sprite = animation_->getCurrentSprite();
    if (!sprite) return;
    AfterimageData record;
    record.localPoint = sprite->getPosition();
    // The world point is fixed at capture, so the image stays behind when the unit walks on.
    record.scenePoint = sprite->getParent()
                            ? sprite->getParent()->convertToWorldSpace(record.localPoint)
                            : record.localPoint;
    record.sprite = sprite;
    sprite->retain();
    afterimages_.push_back(record);
    // Tested after the push: the sixth record drives out the oldest, whose reference is released
    // before the record goes.
    if (static_cast<int>(afterimages_.size()) > afterimageLimit_) {
        if (afterimages_.front().sprite) afterimages_.front().sprite->release();
        afterimages_.pop_front();
    }
}

void SceneObject::drawAfterimages(engine::Renderer* renderer) {
    const int count = static_cast<int>(afterimages_.size());
    for (int i = count - 1; i >= 0; --i) {
        const AfterimageData& record = afterimages_[static_cast<size_t>(i)];
        nak2000::NAK_AnimSprite* sprite = record.sprite;
        if (!sprite) continue;
        const engine::BlendFunc blend = sprite->getBlendFunc();
        // The newest at full opacity, each older one a fade step fainter.
        const int fade = (afterimageFadeStep_ * (i + 1 - count) - 1) % 256;
        sprite->setPosition(record.scenePoint);
        sprite->setOpacity(static_cast<uint8_t>(fade < 0 ? fade + 256 : fade));
        if (record.additive) sprite->setBlendFunc(kAdditive);
        // The position is already in world space, so the identity transform keeps the parents'
        // transforms from being applied twice.
        sprite->visit(renderer, engine::AffineTransform::identity());
        sprite->setOpacity(255);
        // The sprite may still be the animation's current frame, and the same sprite can stand in
        // several records, so it goes back to its place in the parent before anything else draws
        // it.
        sprite->setPosition(record.localPoint);
        sprite->setBlendFunc(blend);
    }
}

void SceneObject::drawDeadSkillGlow(engine::Renderer* renderer) {
    if (!animation_) return;
    nak2000::NAK_AnimSprite* sprite = animation_->getCurrentSprite();
    if (!sprite) return;
    const engine::Point local = sprite->getPosition();
    const engine::BlendFunc blend = sprite->getBlendFunc();
    // Moved to world space for the one identity-transform draw, then put back, as for the trail.
    // Only the current frame sprite is drawn, without the health bar or other children.
    sprite->setPosition(sprite->getParent() ? sprite->getParent()->convertToWorldSpace(local)
                                            : local);
    sprite->setBlendFunc(kAdditive);
    sprite->visit(renderer, engine::AffineTransform::identity());
    sprite->setPosition(local);
    sprite->setBlendFunc(blend);
}

void SceneObject::visit(engine::Renderer* renderer,
                        const engine::AffineTransform& parentTransform) {
    if (!isVisible()) return;
    if (deadSkillGlow_) {
        drawDeadSkillGlow(renderer);
        return;
    }
    // Drawn before the node, so the trail lies behind the unit. An image captured in this visit
    // first appears as trail in the next one.
    drawAfterimages(renderer);
    takeAfterimage();
    BaseObject::visit(renderer, parentTransform);
}
