/*
 * Supplies the motions that screens and their widgets make on appearing and going. A screen-level
 * method picks a shared motion or builds its own; a widget-level method first matches the layout
 * name and returns null for a name it has no motion for. Methods that build their own entrance
 * first put the node at its start state, then return relative moves that add up to the way back.
 * The returned action therefore has to be run, or the node stays displaced or shrunk.
 */
#include "ui/componenteffects.h"

#include <string>

#include "engine/actions/easeaction.h"
#include "engine/actions/moveby.h"
#include "engine/actions/scaleto.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "ui/uiobject.h"

using engine::EaseAction;
using engine::MoveBy;
using engine::Point;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;

namespace {

engine::Size window() {
    return engine::Director::getInstance()->getWinSize();
}

// Whether `name` is `prefix` followed by one digit from `first` to `last`.
bool inRange(const std::string& name, const char* prefix, char first, char last) {
    // For the prefix "mc_hero_" and '0' to '5', "mc_hero_5" matches, while "mc_hero_10" fails on
    // its length. The length test comes first and also makes sure that back() is never called on
    // an empty name.
    std::string p(prefix);
    return name.size() == p.size() + 1 && name.compare(0, p.size(), p) == 0 &&
           name.back() >= first && name.back() <= last;
}

}  // namespace

engine::Action* CommonSmallComponentEffect::playShowUIEffect(UIObject* screen) {
    return motionInScale2(screen);
}
engine::Action* CommonSmallComponentEffect::playHideUIEffect(UIObject* screen) {
    return motionOutScale(screen);
}

engine::Action* CommonEaseComponentEffect::playShowUIEffect(UIObject* screen) {
    return motionInScale(screen);
}
engine::Action* CommonEaseComponentEffect::playHideUIEffect(UIObject* screen) {
    return motionOutScale(screen);
}

engine::Action* ChoiseBoxComponentEffect::playShowUIEffect(UIObject* screen) {
    return motionInScale2(screen);
}

engine::Action* DropInComponentEffect::playShowUIEffect(UIObject* screen) {
    return motionInDown(screen);
}

engine::Action* CommunicationComponentEffect::playShowUIEffect(UIObject* screen) {
    if (!screen) return nullptr;
    // Lifted by exactly what the two moves take back, 345 + 100. A screen laid out at y 100 starts
    // at 545, falls to 200 and swings into 100. Change one of the three numbers and the screen
    // ends off its place.
    screen->setPositionY(screen->getPositionY() + 445);
    return Sequence::create({MoveBy::create(0.1f, Point(0, -345)),
                             EaseAction::createElasticOut(MoveBy::create(0.2f, Point(0, -100)))});
}
engine::Action* CommunicationComponentEffect::playHideUIEffect(UIObject* screen) {
    if (!screen) return nullptr;
    return Sequence::create({MoveBy::create(0.1f, Point(0, 445))});
}

engine::Action* StarGiftComponentEffect::playShowUIEffect(UIObject* screen) {
    if (!screen) return nullptr;
    engine::Size win = window();
    // In a 640 by 960 window the start is 320 to the left and 375 down, so a screen at the centre
    // (320, 480) begins at (0, 105). The spawn grows and moves it together, and both must last
    // equally long to end as one motion.
    screen->setScale(0.1f);
    screen->setPosition(screen->getPositionX() - win.width / 2,
                        screen->getPositionY() - (win.height / 2 - 105));
    return Sequence::create(
        {Spawn::create({ScaleTo::create(0.15f, 1.0f),
                        MoveBy::create(0.15f, Point(win.width / 2, win.height / 2 - 105))})});
}
engine::Action* StarGiftComponentEffect::playHideUIEffect(UIObject* screen) {
    if (!screen) return nullptr;
    engine::Size win = window();
    // The same offsets with the signs turned, -320 and -375 in a 640 by 960 window.
    return Sequence::create(
        {Spawn::create({ScaleTo::create(0.15f, 0.1f),
                        MoveBy::create(0.15f, Point(-win.width / 2, 105 - win.height / 2))})});
}

// The sign of the distance chooses the side: a positive one enters from the left, a negative one
// from the right.
engine::Action* LoginComponentEffect::playUIEffect(const std::string& name, engine::Node* node) {
    if (name == "mc_logo") return motionFromLeft(node, 640, 0.1f);
    if (name == "mc_txtback" || name == "mc_name" || name == "mc_zone") {
        return motionFromLeft(node, -640, 0.1f);
    }
    return nullptr;
}

engine::Action* HeroComponentEffect::playUIEffect(const std::string& name, engine::Node* node) {
    // Both number ranges are inclusive: weapon slots 0 to 2 share the heroes' side, and 3 to 5
    // come from the opposite one.
    if (inRange(name, "mc_hero_", '0', '5') || inRange(name, "mc_wepon", '0', '2')) {
        return motionFromLeft(node, 150, 0.1f);
    }
    if (inRange(name, "mc_wepon", '3', '5')) return motionFromLeft(node, -150, 0.1f);
    return nullptr;
}

// The two heroes close in from opposite sides, 200 points each.
engine::Action* UpgradeComponentEffect::playUIEffect(const std::string& name, engine::Node* node) {
    if (name == "mc_mainhero") return motionFromLeft(node, 200, 0.15f);
    if (name == "mc_showhero") return motionFromLeft(node, -200, 0.15f);
    return nullptr;
}

engine::Action* FuBenComponentEffect::playUIEffect(const std::string& name, engine::Node* node) {
    if (!node || !inRange(name, "fuben_cell_", '0', '4')) return nullptr;
    float h = window().height;
    // With a window height of 960 the cell goes up 760, then comes down 660 and 100, which is 760
    // again. The height cancels out, so the cell ends in its place in any window.
    node->setPositionY(node->getPositionY() + h - 200);
    return Sequence::create({MoveBy::create(0.2f, Point(0, 300 - h)),
                             EaseAction::createElasticOut(MoveBy::create(0.6f, Point(0, -100)))});
}

engine::Action* ChargeBenifitComponentEffect::playUIEffect(const std::string& name,
                                                           engine::Node* node) {
    if (!node || name != "mc_vip") return nullptr;
    // Starts 640 to the right; the moves of 540 and 100 bring it back to its layout place.
    node->setPositionX(node->getPositionX() + 640);
    return Sequence::create({MoveBy::create(0.1f, Point(-540, 0)),
                             EaseAction::createElasticOut(MoveBy::create(0.6f, Point(-100, 0)))});
}

engine::Action* RoleLevelupComponentEffect::playUIEffect(const std::string& name,
                                                         engine::Node* node) {
    return name == "mc_info" ? motionPop(node) : nullptr;
}

engine::Action* StarInfoComponentEffect::playUIEffect(const std::string& name, engine::Node* node) {
    return name == "mc_starinfo" ? motionPop(node) : nullptr;
}

engine::Action* EquipNewComponentEffect::playUIEffect(const std::string& name, engine::Node* node) {
    if (!node || name != "mc_equip") return nullptr;
    // Sets the scale outright, and the action ends at 1, so a different scale from the layout is
    // not kept.
    node->setScale(0.6f);
    return Sequence::create({EaseAction::createElasticOut(ScaleTo::create(0.5f, 1.0f))});
}
