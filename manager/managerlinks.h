// The calls of the player's core data (MainCharacter, propertymanager) into the other managers
// of this folder: the new-player guide, the end-of-dungeon screen queue, the dungeons, the
// arena and the local notifications. Kept in one place so that each call site names what it
// asks for. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "proto/message.pb.h"

namespace managerlinks {

// GuideManager triggers.
void triggerGetDiamond(uint32_t gold);
void triggerLevelUp(uint32_t level);
void triggerHeroCardAdd(const msg::heroinfo& hero);
void triggerItemCardAdd(const msg::iteminfo& item);
void triggerPropCardAdd(const msg::iteminfo& prop);
void triggerHeroEquipSix(const msg::heroinfo& hero);

// FubenEndUIManager::addComponentInfo: queues the screen with an integer parameter.
void queueEndScreen(int key, const std::string& screen, int intParam);

// FubenManager.
void clearFubenData();
bool isHeroInDiscovery(uint64_t heroId);

// AthleticsManager::get_targetHeroList: the heroes of the current arena opponent.
std::vector<msg::heroinfo> arenaTargetHeroes();

// CCNotificationManager::notification: a local notification after `seconds`.
void notification(const std::string& text, int seconds);

}  // namespace managerlinks
