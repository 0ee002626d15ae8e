#include "screens/dungeon/fubenentry.h"

#include "engine/base/log.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/nak_animation.h"
#include "nak2000/nak_animationassetscache.h"
#include "nak2000/nak_uicontainer.h"
#include "net/gametime.h"
#include "screens/rewards/rewardboxparam.h"
#include "ui/uimanager.h"

namespace fubenentry {

namespace {

constexpr const char* kEffectFolder = "sceneObject";
constexpr const char* kDigScreen = "ui_randomfuben";
constexpr const char* kRaceScreen = "ui_minutes";
constexpr int kRaceZOrder = 29;

}  // namespace

nak2000::NAK_Animation* makeAnimation(const char* file, const char* name, const char* owner) {
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(kEffectFolder, file,
                                                                                name);
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
    if (animation == nullptr)
        engine::log("[%s] no animation %s in %s/%s", owner, name, kEffectFolder, file);
    return animation;
}

FubenInfo* levelOf(nak2000::NAK_UIContainer* fuben, const char* owner) {
    if (fuben == nullptr || fuben->getUIData() == nullptr) return nullptr;
    FubenInfo* level = FubenManager::getInstance()->getFubenInfo(int(fuben->getUIUInt32Data()));
    if (level != static_cast<FubenInfo*>(fuben->getUIData())) {
        engine::log("[%s] the cell of level %u is older than the level records", owner,
                    fuben->getUIUInt32Data());
        return nullptr;
    }
    return level;
}

bool discoveryOver(FubenInfo* level, SectionInfo* section) {
    const int64_t end = int64_t(section->discoveryStart) +
                        FubenManager::getInstance()->getDiscoverLimitTime(level, section);
    return int64_t(GameTime::getInstance()->getTimestamp()) >= end;
}

void collectDiscovery(FubenInfo* level) {
    if (level == nullptr) return;
    FubenManager* dungeons = FubenManager::getInstance();
    SectionInfo* section = dungeons->getSectionInfo(level->sectionId);
    if (section == nullptr || section->discoveryStart <= 0) return;
    if (discoveryOver(level, section))
        dungeons->getDiscoveryReward(unsigned(section->sectionId), unsigned(level->levelId));
}

void startDig(FubenInfo* level, const EnterFubenReply* reply) {
    if (level == nullptr || reply == nullptr) return;
    UIManager::sharedDirector()->show(kDigScreen, 0, nullptr, false);
    FubenManager::getInstance()->fubenEnd(0, level->levelId, 1, false, false, true);
}

void showRace(int levelId, const std::string& raceText) {
    auto* block = new RewardBoxParam;
    block->setIntParam(levelId);
    block->setStringparam(raceText);
    block->set_reward_data(FubenManager::getInstance()->getRewardData());
    UIManager::sharedDirector()->show(kRaceScreen, kRaceZOrder, block, false);
}

}  // namespace fubenentry
