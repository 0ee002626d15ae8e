// A battle scene held by a scene test: set up on the field's node for a quest and type, and
// stopped and let go at the end; battles run through the battle module on a screen root; and
// the player's line-up as cards of fixture heroes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/flow/battlemodule.h"
#include "battle/flow/battlepreload.h"
#include "battle/flow/battlescene.h"
#include "battle/flow/battletype.h"
#include "battle/units/scenespritemanager.h"
#include "battlefield.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "manager/player/maincharacter.h"
#include "manager/social/baseuser.h"
#include "ui/uimanager.h"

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

// The screens' root for battles run through the module: a new scene running on the director,
// with the screen manager on it.
inline engine::Scene* runScreenRoot() {
    engine::Scene* root = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(root);
    UIManager::sharedDirector()->init(root);
    return root;
}

// Ends the module's battle and runs the frames of its delayed removal; the screen manager and
// the sprite layers let go.
inline void endModuleBattle() {
    BattleModule::endBattle();
    Field::frames(12);
    UIManager::sharedDirector()->detach();
    SceneSpriteManager::sharedDirector()->dispose();
}

// Starts the quest through the module and runs the preload's 50 frames and a few more: the
// scene, visible and ready (null when none was built).
inline BattleScene* startedQuest(int quest) {
    BattleModule::startBattle(quest);
    Field::frames(BattlePreload::kStepTotal + 5);
    BattleModule* module = BattleModule::getBattleModule();
    return module ? module->getScene() : nullptr;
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
