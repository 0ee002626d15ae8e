// A battle scene held by a scene test: set up on the field's node for a quest and type, and
// stopped and let go at the end; and the player's line-up as cards of fixture heroes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/battlescene.h"
#include "battle/battletype.h"
#include "battle/scenespritemanager.h"
#include "engine/scene/node.h"
#include "manager/baseuser.h"
#include "manager/maincharacter.h"

namespace battletest {

// Creates the scene in `held` (retained) on `parent` and sets it up; the set-up must succeed.
inline BattleScene* holdScene(BattleScene*& held, engine::Node* parent, int quest, BattleType type,
                              int passedStars = 0, BaseUserPtr enemy = nullptr) {
    held = BattleScene::create();
    held->retain();
    parent->addChild(held);
    EXPECT_TRUE(held->initBattle(quest, type, passedStars, std::move(enemy)));
    return held;
}

// Stops the held scene, takes it off its parent and lets it go; resets the sprite layers.
inline void dropScene(BattleScene*& held) {
    if (held != nullptr) {
        held->stopBattle();
        held->removeFromParent();
        held->release();
        held = nullptr;
    }
    SceneSpriteManager::sharedDirector()->dispose();
}

// The player's line-up: one card per hero id, in this order, with card ids counted from
// `firstCardId`. `cards` holds the cards of the previous call, which are taken away first.
inline void setLineUp(std::vector<uint64_t>& cards, const std::vector<int>& heroIds,
                      uint64_t firstCardId) {
    MainCharacter* player = MainCharacter::getInstance();
    player->remove_card(cards);
    cards.clear();
    for (size_t i = 0; i < heroIds.size(); ++i) {
        msg::heroinfo info;
        info.set_qwthisid(firstCardId + i);
        info.set_dwbaseid(static_cast<uint32_t>(heroIds[i]));
        player->add_card(info);
        cards.push_back(info.qwthisid());
    }
    player->set_battlecards(cards);
}

}  // namespace battletest
