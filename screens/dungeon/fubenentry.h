// What the dungeon's level list and its section map do alike around entering a level: the
// effect animations of the "sceneObject" folder, the record a level element carries, the
// discovery's end on the server clock and its reward, and the two ways an accepted entry can
// take instead of a battle (the treasure dig, the race dialog). Game thread only.
#pragma once

#include <string>

class FubenInfo;
class SectionInfo;
struct EnterFubenReply;

namespace nak2000 {
class NAK_Animation;
class NAK_UIContainer;
}  // namespace nak2000

namespace fubenentry {

// The animation `name` of the file in "sceneObject"; null (logged for `owner`) when the file
// gives none.
nak2000::NAK_Animation* makeAnimation(const char* file, const char* name, const char* owner);
// The record a level element carries (its user data, its level id as unsigned 32-bit user
// data), when the dungeon manager still holds it under that id; null (logged for `owner`) for
// an element built before the manager's maps were rebuilt.
FubenInfo* levelOf(nak2000::NAK_UIContainer* fuben, const char* owner);
// The discovery of the section has run its time on the server clock.
bool discoveryOver(FubenInfo* level, SectionInfo* section);
// A discovery level touched: its reward is asked for once a running discovery is over.
void collectDiscovery(FubenInfo* level);
// A gold level's accepted entry: the dig, and the level reported passed with one star.
void startDig(FubenInfo* level, const EnterFubenReply* reply);
// A race level's accepted entry: the race dialog with the level, its text and rewards.
void showRace(int levelId, const std::string& raceText);

}  // namespace fubenentry
