/*
 * Stores the entries and sprite frames of a parsed layout in maps ordered by name; both create
 * functions return autoreleased maps, so an owner has to retain them.
 */
#include "nak2000/layout/nak_uiattribute.h"

#include <utility>

#include "engine/render/spriteframe.h"

namespace nak2000 {

NAK_UIAttributeMap* NAK_UIAttributeMap::create() {
    auto* map = new NAK_UIAttributeMap;
    map->autorelease();
    return map;
}

void NAK_UIAttributeMap::putUIAttribute(const std::string& key, NAK_UIAttribute attribute) {
    entries_[key] = std::move(attribute);
}

const NAK_UIAttribute& NAK_UIAttributeMap::getUIAttribute(const std::string& key) {
    // The reference survives later insertions, since std::map does not move its nodes.
    return entries_[key];
}

NAK_UISpriteFrameMap* NAK_UISpriteFrameMap::create() {
    auto* map = new NAK_UISpriteFrameMap;
    map->autorelease();
    return map;
}

NAK_UISpriteFrameMap::~NAK_UISpriteFrameMap() {
    for (auto& [name, frame] : frames_) frame->release();
}

void NAK_UISpriteFrameMap::putSpriteFrame(const std::string& name, engine::SpriteFrame* frame) {
    // Checked before retain, so each stored frame holds one reference for the destructor to
    // release.
    if (!frame || frames_.count(name)) return;
    frame->retain();
    frames_[name] = frame;
}

engine::SpriteFrame* NAK_UISpriteFrameMap::getSpriteFrame(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

}  // namespace nak2000
