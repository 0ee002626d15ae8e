/*
 * Supplies the do-nothing default effects and the shared motions for screen scripts. Each motion
 * puts the node in its starting state at once, where it has one, and returns a sequence that the
 * caller must run; the motion itself starts nothing. An entry motion whose action is never run
 * therefore leaves the node displaced or shrunk.
 */
#include "ui/uieffectscript.h"

#include "engine/actions/easeaction.h"
#include "engine/actions/moveby.h"
#include "engine/actions/scaleto.h"
#include "engine/actions/sequence.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

using engine::EaseAction;
using engine::MoveBy;
using engine::Point;
using engine::ScaleTo;
using engine::Sequence;

engine::Action* UIEffectScript::playShowUIEffect(UIObject*) {
    return nullptr;
}
engine::Action* UIEffectScript::playHideUIEffect(UIObject*) {
    return nullptr;
}
engine::Action* UIEffectScript::playTouchBeganUIEffect(const std::string&, engine::Node*,
                                                       engine::Touch*) {
    return nullptr;
}
engine::Action* UIEffectScript::playTouchEndedUIEffect(const std::string&, engine::Node*,
                                                       engine::Touch*) {
    return nullptr;
}
void UIEffectScript::prePlayUIEffect(const std::string&, engine::Node*) {}
engine::Action* UIEffectScript::playUIEffect(const std::string&, engine::Node*) {
    return nullptr;
}

engine::Action* UIEffectScript::motionInDown(engine::Node* node) {
    if (!node) return nullptr;
    float h = engine::Director::getInstance()->getWinSize().height;
    // The two moves add up to -h, which cancels this shift. With h 640 and a resting y of 50, the
    // node starts at 690, drops 540 to 150, then settles by 100 to 50.
    node->setPositionY(node->getPositionY() + h);
    return Sequence::create({MoveBy::create(0.1f, Point(0, 100 - h)),
                             EaseAction::createElasticOut(MoveBy::create(0.6f, Point(0, -100)))});
}

engine::Action* UIEffectScript::motionInScale(engine::Node* node) {
    if (!node) return nullptr;
    // Set before the action runs, so the node is not seen at full size first. The end scale is an
    // absolute 1, whatever scale the node had before.
    node->setScale(0.6f);
    return Sequence::create({EaseAction::createElasticOut(ScaleTo::create(0.5f, 1.0f))});
}

engine::Action* UIEffectScript::motionInScale2(engine::Node* node) {
    if (!node) return nullptr;
    node->setScale(0.6f);
    return Sequence::create({ScaleTo::create(0.1f, 1.0f)});
}

engine::Action* UIEffectScript::motionInRight(engine::Node* node) {
    if (!node) return nullptr;
    float w = engine::Director::getInstance()->getWinSize().width;
    // The move is relative, so the node ends where it stood only if the whole -w is played.
    node->setPositionX(node->getPositionX() + w);
    return Sequence::create({EaseAction::create(MoveBy::create(0.3f, Point(-w, 0)),
                                                EaseAction::Curve::ExponentialInOut)});
}

// Leaves the node at a tenth of its scale, still visible and still in its parent; hiding or
// removing it is up to the caller.
engine::Action* UIEffectScript::motionOutScale(engine::Node* node) {
    if (!node) return nullptr;
    return Sequence::create({ScaleTo::create(0.15f, 0.1f)});
}

engine::Action* UIEffectScript::motionFromLeft(engine::Node* node, float distance, float duration) {
    if (!node) return nullptr;
    // With distance 100 and x 300 the node jumps to 200 and returns to 300; with -100 it starts at
    // 400.
    node->setPositionX(node->getPositionX() - distance);
    return Sequence::create({MoveBy::create(duration, Point(distance, 0))});
}

engine::Action* UIEffectScript::motionPop(engine::Node* node) {
    if (!node) return nullptr;
    const Point anchor = node->getAnchorPoint();
    // Scaling works around the anchor, so the pop needs a centred one to grow evenly. For an
    // anchor of (0, 0), a 200 by 100 node at (10, 20) moves to (110, 70) and covers the same area.
    if (anchor.x != 0.5f || anchor.y != 0.5f) {
        engine::Size size = node->getContentSize();
        node->setPosition(node->getPositionX() + size.width / 2,
                          node->getPositionY() + size.height / 2);
        node->setAnchorPoint(Point(0.5f, 0.5f));
    }
    node->setScale(0.6f);
    return Sequence::create({EaseAction::createElasticOut(ScaleTo::create(0.5f, 1.0f))});
}
