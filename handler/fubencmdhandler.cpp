/*
 * Turns gateway replies about dungeons into manager state and screen updates. After init has
 * registered the callbacks, a typical fixed-layout reply is copied into a local Ret structure, and
 * a failed read returns false before anything is stored. State goes into the FubenManager and
 * MainCharacter singletons first, because the screens refreshed afterwards draw from it. Finishing
 * a level is the longest path: it compares statuses and visible levels from before and after the
 * reply, then queues follow-up screens in FubenEndUIManager. Opening a discovery feeds that same
 * queue from a later reply.
 */
#include "handler/fubencmdhandler.h"

#include <functional>
#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/replyscreenhooks.h"
#include "handler/screenrefresh.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/features/guidemanager.h"
#include "manager/player/maincharacter.h"
#include "net/layouts.h"
#include "net/uihooks.h"
#include "proto/boss.pb.h"
#include "proto/message.pb.h"

using namespace std::placeholders;

namespace {

// A screen shown at z-order `zOrder` without a block and recorded as the current one.
void showRecorded(const std::string& name, int zOrder) {
    OverlayHooks::get().showScreen(name, zOrder, nullptr, true);
}

}  // namespace

FubenCmdHandler::FubenCmdHandler() = default;

// Binds callbacks on two dispatchers. Fixed-layout commands arrive as a pointer with a byte count,
// hence _1 and _2, while protobuf messages arrive as a single reference. Each binding holds a raw
// this, so the handler must outlive every dispatch that can still reach it.
void FubenCmdHandler::init() {
    auto* commands = cmd_dispatcher();
    commands->func_reg<Cmd::stReturnSectionResult>(
        std::bind(&FubenCmdHandler::on_stReturnSectionResult, this, _1, _2));
    commands->func_reg<Cmd::stReturnFubenResult>(
        std::bind(&FubenCmdHandler::on_stReturnFubenResult, this, _1, _2));
    commands->func_reg<Cmd::stReturnEnterFuben>(
        std::bind(&FubenCmdHandler::on_stReturnEnterFuben, this, _1, _2));
    commands->func_reg<Cmd::stRetFubenFinish>(
        std::bind(&FubenCmdHandler::on_stRetFubenFinish, this, _1, _2));
    commands->func_reg<Cmd::stRetOpenDiscovery>(
        std::bind(&FubenCmdHandler::on_stRetOpenDiscovery, this, _1, _2));
    commands->func_reg<Cmd::stRetDiscoveryReward>(
        std::bind(&FubenCmdHandler::on_stRetDiscoveryReward, this, _1, _2));
    commands->func_reg<Cmd::stRetBuyFubenTime>(
        std::bind(&FubenCmdHandler::on_stRetBuyFubenTime, this, _1, _2));
    commands->func_reg<Cmd::stRetStarGift>(
        std::bind(&FubenCmdHandler::on_stRetStarGift, this, _1, _2));
    commands->func_reg<Cmd::stRetTowerPveChallengeTime>(
        std::bind(&FubenCmdHandler::on_stRetTowerPveChallengeTime, this, _1, _2));
    commands->func_reg<Cmd::stRetPveRankList>(
        std::bind(&FubenCmdHandler::on_stRetPveRankList, this, _1, _2));
    commands->func_reg<Cmd::stRetNewFuwenInfo>(
        std::bind(&FubenCmdHandler::on_stRetNewFuwenInfo, this, _1, _2));
    commands->func_reg<Cmd::stRetAttrAddInfo>(
        std::bind(&FubenCmdHandler::on_stRetAttrAddInfo, this, _1, _2));
    commands->func_reg<Cmd::stRetNewFuwenExchangeInfo>(
        std::bind(&FubenCmdHandler::on_stRetNewFuwenExchangeInfo, this, _1, _2));
    commands->func_reg<Cmd::stRetNewFuwenRankInfo>(
        std::bind(&FubenCmdHandler::on_stRetNewFuwenRankInfo, this, _1, _2));
    commands->func_reg<Cmd::stRetFubenSaoDangData>(
        std::bind(&FubenCmdHandler::on_stRetFubenSaoDangData, this, _1, _2));
    commands->func_reg<Cmd::stRetFubenSaoDData>(
        std::bind(&FubenCmdHandler::on_stRetFubenSaoDData, this, _1, _2));
    commands->func_reg<Cmd::stRetBuyFubenSaoDCd>(
        std::bind(&FubenCmdHandler::on_stRetBuyFubenSaoDCd, this, _1, _2));

    auto* messages = msg_dispatcher();
    messages->func_reg<boss::RetWorldBossInfo>(
        std::bind(&FubenCmdHandler::on_RetWorldBossInfo, this, _1));
    messages->func_reg<boss::RetUserInfo>(std::bind(&FubenCmdHandler::on_RetUserInfo, this, _1));
    messages->func_reg<msg::extra_item>(std::bind(&FubenCmdHandler::on_extra_item, this, _1));
}

// --- sections and levels ---

bool FubenCmdHandler::on_stReturnSectionResult(const Cmd::stReturnSectionResult* cmd,
                                               unsigned size) {
    Ret::stReturnSectionResult reply;
    if (!reply.read(cmd, size)) return false;

    FubenManager* fuben = FubenManager::getInstance();
    // Sections absent from the reply keep their old discovery values, and ids the manager doesn't
    // know are skipped without stopping the loop.
    for (const msg::sectionInfo& info : reply.data.section_list()) {
        SectionInfo* section = fuben->getSectionInfo(int(info.sectionid()));
        if (section == nullptr) continue;
        section->discoveryStart = int32_t(info.discovery_open_time());
        section->discoveryCount = int32_t(info.times());
        section->discoveryDouble = int32_t(info.discovery_double());
        // assign replaces the old heroes, so an empty list in the reply clears them.
        section->discoveryHeroes.assign(info.discovery_hero_list().begin(),
                                        info.discovery_hero_list().end());
    }
    // Set even when the list was empty: it records that a reply came, not that any section
    // changed.
    fuben->sectionsArrived = true;
    refreshScreen("ui_fuben_normal");
    return true;
}

// Shared by the full level list and the finish reply. It writes level values only; callers must
// run calSectionStatus afterwards to bring the sections in line with them.
void FubenCmdHandler::applyLevelList(const msg::fuben_data& data) {
    FubenManager* fuben = FubenManager::getInstance();
    for (const msg::fubenInfo& info : data.fuben_list()) {
        const int level = int(info.fubenid());
        const int status = int(info.status());
        // The comparison needs the stored status, so it comes before the write. A level going from
        // 0 to 3 reaches the guide with false, one falling back to 0 with true, and an unchanged
        // one doesn't reach it at all.
        if (status != fuben->getFubenStatus(level)) {
            fuben->setFubenStatus(level, status);
            GuideManager::getInstance()->triggerFubenUnFinish(level, status == 0);
        }
        // Outside the status check, because whether a level can be entered may change while its
        // status stays the same.
        fuben->setFubenCanEnter(level, int(info.canenter()));
    }
}

bool FubenCmdHandler::on_stReturnFubenResult(const Cmd::stReturnFubenResult* cmd, unsigned size) {
    Ret::stReturnFubenResult reply;
    if (!reply.read(cmd, size)) return false;

    applyLevelList(reply.data);
    FubenManager* fuben = FubenManager::getInstance();
    // Section statuses are recomputed once, after the whole list is in, so they never reflect a
    // half-applied reply.
    fuben->calSectionStatus();
    fuben->levelsArrived = true;
    // The login handler reads this flag: on a reconnect with it set, it skips reloading the
    // dungeon data and asking for it again.
    MainCharacter::getInstance()->dungeonResultSeen = true;
    refreshScreenIfShown("ui_fuben_normal");
    return true;
}

// Hands the raw bytes and size to the manager without reading them here, and returns true whatever
// the manager does with them.
bool FubenCmdHandler::on_stReturnEnterFuben(const Cmd::stReturnEnterFuben* cmd, unsigned size) {
    FubenManager::getInstance()->retrunEnterFuben(cmd, size);
    return true;
}

// Works by comparing two snapshots. The old status and the old visible list must be taken before
// applyLevelList overwrites the levels; taken later, both sides would be equal and neither a first
// clear nor a changed list would be noticed.
bool FubenCmdHandler::on_stRetFubenFinish(const Cmd::stRetFubenFinish* cmd, unsigned size) {
    Ret::stRetFubenFinish reply;
    if (!reply.read(cmd, size)) return false;
    const int levelId = int(reply.level);

    FubenManager* fuben = FubenManager::getInstance();
    FubenEndUIManager* queue = FubenEndUIManager::getInstance();
    UiHooks& ui = UiHooks::get();

    // 1. Before the reply.
    const int oldStatus = fuben->getFubenStatus(levelId);
    const std::vector<FubenInfo*> shownBefore = fuben->getCanShowFubenList(fuben->currentSection);

    // 2. The reply's levels, the sections recomputed.
    applyLevelList(reply.data);
    // Has to be read before calSectionStatus, which may open the section. Read after it, step 6
    // would find the section already open and never queue the sign-in.
    const bool signInSectionWasOpen = fuben->getSectionStatus(kSignInSection) != 0;
    fuben->calSectionStatus();
    const std::vector<FubenInfo*> shownAfter = fuben->getCanShowFubenList(fuben->currentSection);

    // 3. After the reply.
    const int newStatus = fuben->getFubenStatus(levelId);
    FubenInfo* level = fuben->getFubenInfo(levelId);
    // A level the manager doesn't know leaves section null, which skips step 4 only; the screens
    // and the queue are still handled.
    SectionInfo* section = level != nullptr ? fuben->getSectionInfo(level->sectionId) : nullptr;

    // 4. A first clear.
    if (section != nullptr) {
        bool newItem = false;
        if (section->kind() != kCountingSectionKind) {
            // Only the step from 0 to a positive status counts: 0 to 3 is a first clear, while 1
            // to 3 is a better result on a level already cleared and queues nothing.
            if (oldStatus == 0 && newStatus > 0) {
                GuideManager::getInstance()->triggerFubenFinish(levelId, newStatus);
                // Asks for the discovery only if the section is open, none has started and the
                // section has a discovery level. on_stRetOpenDiscovery later stores the opening
                // time in discoveryStart, and a non-zero time there stops further requests.
                if (fuben->getSectionStatus(section->sectionId) != 0 &&
                    section->discoveryStart == 0 && fuben->getDiscoveryFuben(section) != nullptr)
                    fuben->sendOpenDiscovery({});
                newItem = true;
            }
        } else {
            // Fires once, on reaching 20: 19 to 20 yields the item, 18 to 19 and 20 to 20 do not.
            // Unlike the other branch, this one neither tells the guide nor asks for a discovery.
            newItem = oldStatus <= 19 && newStatus == 20;
        }
        // The new item a level's first clear yields: its reward entry "kind:id".
        const Table_questMapConfig* row = level->row;
        // A level without a config row or with an empty reward entry queues nothing, even on a
        // first clear.
        if (newItem && row != nullptr && !row->rewardPreview.empty()) {
            ComponentInfo info;
            info.para.stringParam = row->rewardPreview;
            info.name = "ui_newitem_shine";
            queue->addComponentInfo(kNewItemKey, info);
        }
    }

    // 5. The level list and the level panel.
    if (ui.exists("ui_fuben_normal")) {
        if (FubenManager::isSameFubenList(shownBefore, shownAfter))
            ReplyScreenHooks::get().updateCellData(shownAfter);
        else
            ui.update("ui_fuben_normal");
    }
    refreshScreenIfShown("ui_fuben_info");

    // 6. The daily sign-in opens with section 5.
    if (!signInSectionWasOpen && fuben->getSectionStatus(kSignInSection) != 0) {
        ComponentInfo info;
        info.name = "ui_dailysignin";
        queue->addComponentInfo(kDailySignInKey, info);
    }

    // 7. The queue.
    fuben->initOldNeedStar();
    // Runs even if this reply added nothing. It must follow both additions above, so that the new
    // item and the sign-in are already queued when showing begins.
    queue->showComponentInfo();
    if (ui.exists("ui_tower")) ReplyScreenHooks::get().updateFubenInfo();
    return true;
}

// Accepts the reply without reading it; no state or screen changes here.
bool FubenCmdHandler::on_stRetBuyFubenTime(const Cmd::stRetBuyFubenTime*, unsigned) {
    return true;
}

// --- discovery ---

bool FubenCmdHandler::on_stRetOpenDiscovery(const Cmd::stRetOpenDiscovery* cmd, unsigned size) {
    Ret::stRetOpenDiscovery reply;
    if (!reply.read(cmd, size)) return false;
    const int sectionId = int(reply.section);
    const uint32_t openTime = reply.opentime;

    FubenManager* fuben = FubenManager::getInstance();
    // Section 0 is treated as unknown without a lookup and ends in the same logged failure as an
    // id the manager can't find.
    SectionInfo* section = sectionId != 0 ? fuben->getSectionInfo(sectionId) : nullptr;
    if (section == nullptr) {
        engine::log("FubenCmdHandler: discovery opened in unknown section %d", sectionId);
        return false;
    }
    section->discoveryStart = int32_t(openTime);
    section->discoveryCount = int32_t(reply.count);
    if (FubenInfo* discovery = fuben->getDiscoveryFuben(section)) {
        ComponentInfo info;
        // The end time is the limit plus the opening time. Widening openTime to 64 bits first
        // keeps the sum from wrapping: 4294967000 + 3600 gives 4294970600, which no longer fits in
        // 32 bits.
        info.para.uint64Param =
            uint64_t(fuben->getDiscoverLimitTime(discovery, section) + int64_t(openTime));
        info.name = "ui_discovery_open";
        FubenEndUIManager* queue = FubenEndUIManager::getInstance();
        queue->addComponentInfo(kDiscoveryOpenKey, info);
        // A waiting queue is moved on at once, since this reply can arrive after the finish reply
        // has already started it. In any other state the entry just stays queued.
        if (queue->getState() == FUBENENDUI_STATE_WAITING) queue->showNextComponent();
    }
    return true;
}

bool FubenCmdHandler::on_stRetDiscoveryReward(const Cmd::stRetDiscoveryReward* cmd, unsigned size) {
    FubenManager::getInstance()->retDiscoveryReward(cmd, size);
    return true;
}

// --- star gift ---

bool FubenCmdHandler::on_stRetStarGift(const Cmd::stRetStarGift* cmd, unsigned size) {
    Ret::stRetStarGift reply;
    if (!reply.read(cmd, size)) return false;

    UiHooks& ui = UiHooks::get();
    MainCharacter* player = MainCharacter::getInstance();
    // Compared before the stored value is overwritten. From 5 to 8 the button is refreshed; from 8
    // to 5 the new value is stored without a refresh.
    const bool grew = reply.value > player->starGift;
    player->starGift = reply.value;
    if (grew) refreshScreen("ui_stargift_button");
    // Independent of the growth check: an opened gift updates its screen even when the value
    // stayed the same or fell.
    if (reply.opened != 0) {
        if (reply.kind == 2) ui.showReminder(49);
        if (ui.exists("ui_stargift")) {
            ScreenParams params;
            params.intParam = int(reply.value);
            // The parameter must be set before update, so that the screen redraws with the new
            // value.
            ReplyScreenHooks::get().setComponentParam("ui_stargift", params);
            ui.update("ui_stargift");
        }
    }
    return true;
}

// --- rune tower and PvE ranking ---

bool FubenCmdHandler::on_stRetTowerPveChallengeTime(const Cmd::stRetTowerPveChallengeTime* cmd,
                                                    unsigned size) {
    Ret::stRetTowerPveChallengeTime reply;
    if (!reply.read(cmd, size)) return false;
    // Clamped at zero: 3 used of 5 leaves 2, while 5 or 6 used of 5 leaves 0. The subtraction runs
    // only when its result is positive.
    FubenManager::getInstance()->towerTriesLeft =
        reply.used < reply.allowed ? int32_t(reply.allowed - reply.used) : 0;
    return true;
}

bool FubenCmdHandler::on_stRetPveRankList(const Cmd::stRetPveRankList* cmd, unsigned size) {
    Ret::stRetPveRankList reply;
    if (!reply.read(cmd, size)) return false;
    FubenManager::getInstance()->setRankData(reply.list);
    return true;
}

bool FubenCmdHandler::on_stRetNewFuwenInfo(const Cmd::stRetNewFuwenInfo* cmd, unsigned size) {
    Ret::stRetNewFuwenInfo reply;
    if (!reply.read(cmd, size)) return false;

    FubenManager* fuben = FubenManager::getInstance();
    msg::new_fuwen_data& record = fuben->getNewFuWenData();
    // record refers to the manager's own data, so Swap installs the new record without copying it.
    // The old contents move into reply and are destroyed with it; reply.data must not be read as
    // the new record after this line.
    record.Swap(&reply.data);
    // Level 0 resets the stored map position, so the tower map doesn't keep the offset of an
    // earlier climb. This precedes the screen updates below.
    if (record.curlevel() == 0) {
        fuben->towerMapX = 0;
        fuben->towerMapY = 0;
    }
    updateScreenDelayedIfShown("ui_newTower");
    if (UiHooks::get().isShow("ui_newTowerSection")) {
        UiHooks::get().updateComponent("ui_newTowerSection");
        // The bonus screen opens only over a section screen that is being shown. With status 2 and
        // that screen closed, the record is stored and nothing pops up.
        if (record.status() == 2) showRecorded("ui_towerStatuBonus", 1000);
    }
    return true;
}

bool FubenCmdHandler::on_stRetAttrAddInfo(const Cmd::stRetAttrAddInfo* cmd, unsigned size) {
    Ret::stRetAttrAddInfo reply;
    if (!reply.read(cmd, size)) return false;
    FubenManager::getInstance()->towerAttributeBonus = int32_t(reply.bonus);
    return true;
}

bool FubenCmdHandler::on_stRetNewFuwenExchangeInfo(const Cmd::stRetNewFuwenExchangeInfo* cmd,
                                                   unsigned size) {
    Ret::stRetNewFuwenExchangeInfo reply;
    if (!reply.read(cmd, size)) return false;
    MainCharacter::getInstance()->setNewFuwenExchangeInfo(reply.record);
    // Two screens depend on the exchange record, and each is updated only if it is shown.
    updateScreenDelayedIfShown("ui_newTower");
    updateScreenDelayedIfShown("ui_newtowerexchange");
    return true;
}

bool FubenCmdHandler::on_stRetNewFuwenRankInfo(const Cmd::stRetNewFuwenRankInfo* cmd,
                                               unsigned size) {
    Ret::stRetNewFuwenRankInfo reply;
    if (!reply.read(cmd, size)) return false;
    FubenManager* fuben = FubenManager::getInstance();
    fuben->setNewFuWenRankData(reply.list);
    fuben->towerRankValue = reply.value;
    updateScreenDelayedIfShown("ui_newtowerrank");
    return true;
}

// --- sweeps ---

bool FubenCmdHandler::on_stRetFubenSaoDangData(const Cmd::stRetFubenSaoDangData* cmd,
                                               unsigned size) {
    Ret::stRetFubenSaoDangData reply;
    if (!reply.read(cmd, size)) return false;
    MainCharacter::getInstance()->setUserStatus(USER_STATUS_NORMAL);
    // The rewards are swapped in before the screen opens, so it starts with this sweep's rewards
    // and not those of the previous one.
    FubenManager::getInstance()->getSaoDangRewardData().Swap(&reply.rewards);
    showRecorded("ui_fuwen_sao", 0);
    return true;
}

bool FubenCmdHandler::on_stRetFubenSaoDData(const Cmd::stRetFubenSaoDData* cmd, unsigned size) {
    FubenManager* fuben = FubenManager::getInstance();
    Ret::stRetFubenSaoDData reply;
    if (!reply.read(cmd, size)) return false;
    // The manager keeps the whole fixed part, as received, for the sweep screen.
    static_assert(sizeof(FubenManager::saoDangCommand) == Ret::stRetFubenSaoDData::kFixedSize);
    const auto* bytes = reinterpret_cast<const uint8_t*>(cmd);
    // Copies from the received bytes, not from the parsed reply, and only after read has accepted
    // them.
    std::copy(bytes, bytes + reply.kFixedSize, fuben->saoDangCommand.begin());
    // With no sweep level chosen the command is only stored. Otherwise the level panel is opened,
    // or updated in place if it is already shown.
    if (fuben->saoDangLevelId > 0) {
        if (!UiHooks::get().isShow("ui_fuben_info"))
            showRecorded("ui_fuben_info", 0);
        else
            UiHooks::get().updateComponent("ui_fuben_info");
    }
    return true;
}

bool FubenCmdHandler::on_stRetBuyFubenSaoDCd(const Cmd::stRetBuyFubenSaoDCd* cmd, unsigned size) {
    Ret::stRetBuyFubenSaoDCd reply;
    if (!reply.read(cmd, size)) return false;
    // Result 0 is a refusal: it shows a reminder and returns false, the same value as a failed
    // read, so the return alone doesn't tell the two apart.
    if (reply.result == 0) {
        UiHooks::get().showReminder(146);
        return false;
    }
    return true;
}

// --- world boss and extra rewards ---

void FubenCmdHandler::on_RetWorldBossInfo(const boss::RetWorldBossInfo& message) {
    FubenManager::getInstance()->set_corporateBossInfo(message);
    showRecorded("ui_corporate_boss", 0);
}

void FubenCmdHandler::on_RetUserInfo(const boss::RetUserInfo& message) {
    FubenManager::getInstance()->set_corporateBossUserInfo(message.info());
    updateScreenDelayedIfShown("ui_corporate_boss");
}

void FubenCmdHandler::on_extra_item(const msg::extra_item& message) {
    std::vector<msg::comm_item_data>& list = FubenManager::getInstance()->getExtraRewardData();
    // Replaces the previous rewards instead of adding to them; an empty message clears the list.
    // No screen is touched here.
    list.assign(message.list().begin(), message.list().end());
}
