/*
 * Decides what a touch on a dungeon level leads to. checkEntry looks at tries, discovery time,
 * strength, focus, sweep and line-up in turn, and the first check that applies ends it with a
 * prompt, a panel or a confirm box; a level that passes them all is requested from the server.
 * Nothing is kept here between calls: the calling screen passes its differences as rules, its box
 * callbacks as handlers and its own field for the waiting level id. That id is written before a
 * box opens, and the callback later gives it back to buyTries or enterLevel.
 */
#include "screens/dungeon/fubenentry.h"

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "screens/rewards/rewardboxparam.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace fubenentry {

namespace {

constexpr const char* kEffectFolder = "sceneObject";
constexpr const char* kHandFile = "comic_handeffect.xml";
constexpr const char* kHand = "hand";
constexpr const char* kDigScreen = "ui_randomfuben";
constexpr const char* kRaceScreen = "ui_minutes";
constexpr int kRaceZOrder = 29;
constexpr const char* kRewardDetail = "ui_fuben_reward_detail";
constexpr const char* kSweepPanel = "ui_fuben_info";

// Tries bought for a level of a normal and of an elite section (the confirm box's mode 2).
constexpr uint32_t kTriesNormalSection = 5;
constexpr uint32_t kTriesEliteSection = 3;

constexpr int kModeEnterAnyway = 1;
constexpr int kModeBuyTries = 2;
constexpr int kModeOtherFocus = 14;

constexpr int kNeedStrength = 1;
constexpr int kNeedGold = 3;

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

void showHand(engine::Node* cell, engine::Node* point, nak2000::NAK_Animation*& effect,
              const char* owner) {
    // The old hand goes first and the reference is nulled before the early returns, so the
    // caller's field never keeps a hand that was taken off its cell.
    if (effect != nullptr) effect->removeFromParent();
    effect = nullptr;
    if (cell == nullptr || point == nullptr) return;
    nak2000::NAK_Animation* hand = makeAnimation(kHandFile, kHand, owner);
    if (hand == nullptr) return;
    cell->addChild(hand);
    hand->setAnchorPoint(engine::Point(0.5f, 0.5f));
    hand->play();
    hand->setPosition(point->getPosition());
    effect = hand;
}

FubenInfo* levelOf(nak2000::NAK_UIContainer* fuben, const char* owner) {
    if (fuben == nullptr || fuben->getUIData() == nullptr) return nullptr;
    FubenInfo* level = FubenManager::getInstance()->getFubenInfo(int(fuben->getUIUInt32Data()));
    // Only the pointer's value is compared and nothing is read through it, because the record
    // behind an old cell may be gone after a rebuild. A lookup that finds nothing gives null,
    // which differs from the cell's pointer and is refused the same way.
    if (level != static_cast<FubenInfo*>(fuben->getUIData())) {
        engine::log("[%s] the cell of level %u is older than the level records", owner,
                    fuben->getUIUInt32Data());
        return nullptr;
    }
    return level;
}

bool discoveryOver(FubenInfo* level, SectionInfo* section) {
    // Widened first so that the sum is formed in 64 bits. A start of 1000 with a limit of 3600
    // ends at 4600: at 4599 the discovery still runs, at 4600 it is over.
    const int64_t end = int64_t(section->discoveryStart) +
                        FubenManager::getInstance()->getDiscoverLimitTime(level, section);
    return int64_t(GameTime::getInstance()->getTimestamp()) >= end;
}

void collectDiscovery(FubenInfo* level) {
    if (level == nullptr) return;
    FubenManager* dungeons = FubenManager::getInstance();
    SectionInfo* section = dungeons->getSectionInfo(level->sectionId);
    // A start of 0 or less means no discovery is running; without this return such a start could
    // count as long over and a reward would be asked for.
    if (section == nullptr || section->discoveryStart <= 0) return;
    if (discoveryOver(level, section))
        dungeons->getDiscoveryReward(unsigned(section->sectionId), unsigned(level->levelId));
}

UICompoment* keptScreen(const char* name) {
    return UIManager::sharedDirector()->getUICompomentPtrByName(name);
}

void showSectionName(nak2000::NAK_Label* label) {
    SectionInfo* section = FubenManager::getInstance()->currentSection;
    if (section == nullptr || section->row == nullptr) return;
    setText(label, section->row->name);
}

SectionInfo* sectionToList() {
    SectionInfo* section = FubenManager::getInstance()->currentSection;
    return section == nullptr || section->levels.empty() ? nullptr : section;
}

// The level, its row and the section are read without a test, so the caller must check them first.
// Pending changes only when a box with a handler opens; on the other paths it keeps the id it had.
void checkEntry(FubenInfo* level, SectionInfo* section, int focusLevelId, const EntryRules& rules,
                const EntryHandlers& handlers, uint32_t& pending) {
    FubenManager* dungeons = FubenManager::getInstance();
    MainCharacter* player = MainCharacter::getInstance();
    const PlayerBaseInfo& base = player->getPlayerBaseInfo();
    const uint32_t levelId = uint32_t(level->levelId);
    const int kind = level->kind();
    const int stars = dungeons->getFubenStatus(level->levelId);
    const bool battleKind = kind == kNormalKind || kind == kEliteKind;
    const int sectionKind = section->kind();
    // A passed level without tries left: the offer to buy more.
    if (stars >= 1 && level->canEnter == 0 &&
        (sectionKind == kNormalSection || sectionKind == kEliteSection) && battleKind) {
        const uint32_t price = rules.triesPrice != 0
                                   ? rules.triesPrice
                                   : config::globalset().addFubenTimePrice.asUInt32();
        if (base.getGold() < price) {
            UIDataManager::getInstance()->showNeedAlter(kNeedGold, price);
            return;
        }
        // Stored before the box opens, since the handler takes no argument and its screen reads
        // the id from this field.
        if (handlers.buyTries != nullptr) pending = levelId;
        ConfirmAsk(kModeBuyTries)
            .uint64Value(levelId)
            .uint32Value(sectionKind == kNormalSection ? kTriesNormalSection : kTriesEliteSection)
            .show(handlers.buyTries);
        return;
    }
    // A discovery: its reward once its time is over.
    if (kind == kDiscoveryKind) {
        // Tested before the tries below, so a discovery whose canEnter is 0 still reaches its
        // reward.
        collectDiscovery(level);
        return;
    }
    // No tries left.
    if (level->canEnter == 0) {
        if (rules.detailWithoutTries && kind == kSpecialGoldKind)
            showRewardDetail(levelId);
        else
            ScrollMessageManager::sharedDirector()->showReminder(rules.noTriesReminder);
        return;
    }
    // Strength.
    if (uint32_t(level->row->strength) > base.getStrength()) {
        UIDataManager::getInstance()->showNeedAlter(kNeedStrength, 0);
        return;
    }
    // Another level is in focus: OK enters this one, or only closes the box.
    if (focusLevelId != 0 && focusLevelId != level->levelId) {
        if (handlers.enterFocused != nullptr) pending = levelId;
        ConfirmAsk(kModeOtherFocus).uint64Value(levelId).show(handlers.enterFocused);
        return;
    }
    if (battleKind) {
        if (rules.waitForDig && UIManager::sharedDirector()->isShow(kDigScreen)) return;
        // A three-star level of a player who may sweep: the sweep panel, at once or through
        // the answer to the sweep data.
        if (stars > 2 && player->canSaoDang()) {
            if (rules.sweepPanelAtOnce) {
                showSweepPanel(level->levelId);
            } else {
                MsgSender::getInstance()->sendReqFubenSaoDData();
                // The request carries no level, so this field holds which level the answer is for.
                dungeons->saoDangLevelId = level->levelId;
            }
            return;
        }
        // A line-up smaller than the player and the level allow: OK leaves for the hero
        // screen (and runs the handler), cancel enters.
        const int heroes = int(heromanager::getInstance()->get_battle_cards().size());
        // Both limits must leave room for the box to open. With 3 heroes, 4 allowed and 5 slots it
        // opens; with 3 heroes, 6 allowed and 3 slots it does not, as the level takes no more.
        const int allowed = propertymanager::getInstance()->getBattleNum(player->getlevel());
        if (heroes < allowed && heroes < level->row->heroSlots) {
            if (handlers.enterAfterLineUp != nullptr) pending = levelId;
            ConfirmAsk(kModeEnterAnyway).uint64Value(levelId).show(handlers.enterAfterLineUp);
            return;
        }
    }
    // Levels of kinds other than normal and elite skip the dig, sweep and line-up checks and come
    // here right after the focus check.
    MsgSender::getInstance()->reqEnterFuben(levelId, false, 0);
}

void buyTries(uint32_t levelId) {
    // 0 stands for no waiting level, so a callback that runs after the id was cleared sends
    // nothing.
    if (levelId != 0) MsgSender::getInstance()->sendReqBuyFubenTime(levelId);
}

void enterLevel(uint32_t levelId) {
    if (levelId != 0) MsgSender::getInstance()->reqEnterFuben(levelId, false, 0);
}

void showRewardDetail(uint32_t levelId) {
    auto* block = new UIComponentPara;
    block->setUInt32Param(levelId);
    UIManager::sharedDirector()->show(kRewardDetail, 0, block, false);
}

void showSweepPanel(int levelId) {
    auto* block = new UIComponentPara;
    block->setIntParam(levelId);
    UIManager::sharedDirector()->show(kSweepPanel, 0, block, false);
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
    // The rewards are taken from the manager at this moment, so the dialog must be opened while
    // they still belong to this entry.
    block->set_reward_data(FubenManager::getInstance()->getRewardData());
    UIManager::sharedDirector()->show(kRaceScreen, kRaceZOrder, block, false);
}

}  // namespace fubenentry
