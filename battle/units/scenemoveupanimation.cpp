/*
 * Runs two actions side by side on one node: an eased rise, and a delay that ends in the node's
 * removal.
 */
#include "battle/units/scenemoveupanimation.h"

#include "engine/actions/delaytime.h"
#include "engine/actions/easeaction.h"
#include "engine/actions/moveby.h"
#include "engine/actions/removeself.h"
#include "engine/actions/sequence.h"

SceneMoveUpAnimation* SceneMoveUpAnimation::create() {
    auto* node = new SceneMoveUpAnimation();
    node->init();
    node->autorelease();
    return node;
}

void SceneMoveUpAnimation::play(int rise, float duration, float linger) {
    runAction(engine::EaseAction::create(
        engine::MoveBy::create(duration, engine::Point(0, static_cast<float>(rise))),
        engine::EaseAction::Curve::ExponentialOut));
    // Counted from the same start as the rise: a duration of 0.5 and a linger of 0.3 remove the
    // node after 0.8 seconds.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(duration + linger), engine::RemoveSelf::create()}));
}
