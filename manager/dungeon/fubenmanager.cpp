/*
 * Builds the section and level records from the quest tables and works out from the stored
 * statuses which sections are complete, how many stars count and which section the player has
 * reached. loadData comes first, then the statuses, then calSectionStatus, whose star total
 * initOldNeedStar needs. Sections hold plain pointers into the level map, so the two maps are
 * filled and cleared together. An entry reply passes through retrunEnterFuben, which stores the
 * rewards, to enterFuben, which hides the map screens, and on to the opening dialogue or the
 * battle. A discovery runs from sendOpenDiscovery to retDiscoveryReward, and timeCounter shows the
 * time it has left.
 */
#include "manager/dungeon/fubenmanager.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "config/celltext.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/io/userdefault.h"
#include "engine/scene/director.h"
#include "manager/dungeon/battletypes.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/mainscreenhooks.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/dungeon/questbattlehooks.h"
#include "manager/features/ccnotificationmanager.h"
#include "manager/features/guidemanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/player/remindertext.h"
#include "net/cmdid.h"
#include "net/gametime.h"
#include "net/layouts.h"
#include "net/uihooks.h"
#include "platform/mobclickcpp.h"

namespace {

constexpr int kSpecialChainKind8 = 8;
constexpr int kSpecialChainKind9 = 9;
constexpr int kSpecialChainKind10 = 10;
constexpr int kNoTimerSectionKind = 11;
constexpr int kSpecialChainKind12 = 12;
// Lower than FubenEndUIManager::kZOrder (399), which the queued screens use.
constexpr int kDialogZOrder = 299;

const char* const kDiscoveryNotice = "主人，新鲜的贡品又到了，快去收钱吧！";

// The map screens enterFuben leaves, in the order they are hidden.
const char* const kScreensLeftForBattle[] = {
    "ui_tower",
    "ui_fuben_normal",
    "ui_mainUI",
    "ui_stargift_button",
    "ui_mainbutton",
    "ui_playerInfo",
    "ui_newTower",
    "ui_newTowerSection",
    "ui_saodang_result",
    "ui_gang_home",
    "ui_armybank",
    "ui_equip_new_gang",
    "ui_gang_information",
};

// Sections of these kinds can be completed, but calSectionStatus does not let them become the
// current section.
bool isMainChainSkipped(int kind) {
    return kind == kSpecialChainKind8 || kind == kSpecialChainKind9 ||
           kind == kSpecialChainKind10 || kind == kSpecialChainKind12;
}

// Unsigned 32-bit seconds; the count-downs widen the value to int64_t before subtracting, so that
// a passed end gives a negative difference and not a huge one.
uint32_t serverNow() {
    return GameTime::getInstance()->getTimestamp();
}

}  // namespace

int FubenInfo::kind() const {
    return row != nullptr ? row->kind : 0;
}

int SectionInfo::kind() const {
    return row != nullptr ? row->kind : 0;
}

// The header states both sizes as plain numbers, so a change to either wire layout stops the build
// here until the header agrees.
static_assert(EnterFubenReply::kFixedSize == Ret::stReturnEnterFuben::kFixedSize);
static_assert(DiscoveryRewardReply::kFixedSize == Ret::stRetDiscoveryReward::kFixedSize);

// The reward is parsed only for a success. A refusal therefore reads as true with an empty reward,
// and the caller has to test success itself. When the reward cannot be parsed, the result is false
// although the plain fields of out are already filled.
bool EnterFubenReply::read(const void* cmd, uint32_t size, EnterFubenReply& out) {
    Ret::stReturnEnterFuben reply;
    if (!reply.read(cmd, size)) {
        engine::log("FubenManager: entry reply of %u bytes is too short", size);
        return false;
    }
    out.levelId = reply.level;
    out.success = reply.success;
    out.gold = reply.gold;
    out.exp = reply.exp;
    out.hold = reply.hold;
    out.raceText = reply.racetext;
    // Needed when out is reused: a refusal skips the parsing and would otherwise keep the reward
    // of an earlier reply.
    out.reward.Clear();
    if (out.success != 0 && !reply.parse_reward(out.reward)) {
        engine::log("FubenManager: entry reply for level %u has an unreadable reward", out.levelId);
        return false;
    }
    return true;
}

// Works like EnterFubenReply::read: true means that the bytes were readable, not that the server
// granted the reward.
bool DiscoveryRewardReply::read(const void* cmd, uint32_t size, DiscoveryRewardReply& out) {
    Ret::stRetDiscoveryReward reply;
    if (!reply.read(cmd, size)) {
        engine::log("FubenManager: discovery reward reply of %u bytes is too short", size);
        return false;
    }
    out.sectionId = reply.section;
    out.newStart = reply.newstart;
    out.success = reply.success;
    out.count = reply.count;
    out.reward.Clear();
    if (out.success != 0 && !reply.parse_reward(out.reward)) {
        engine::log("FubenManager: discovery reward reply for section %u has an unreadable reward",
                    out.sectionId);
        return false;
    }
    return true;
}

FubenManager::FubenManager() {
    // The command id goes in low byte first: 10210 is 0x27E2, which gives 0xE2 and then 0x27.
    saoDangCommand[0] = uint8_t(Cmd::Id::stRetFubenSaoDData & 0xFF);
    saoDangCommand[1] = uint8_t(Cmd::Id::stRetFubenSaoDData >> 8);
}

FubenManager::~FubenManager() = default;

// ----- the maps -----

FubenInfo& FubenManager::levelRecord(int id) {
    // Creates an empty record for an unknown id. An unordered_map keeps its elements in place when
    // it grows, so the level pointers held by the sections survive later insertions; only erasing
    // or clearing ends them.
    FubenInfo& level = levels_[id];
    level.levelId = id;
    return level;
}

// A record created here has no row and no levels until loadData replaces it.
SectionInfo& FubenManager::sectionRecord(int id) {
    SectionInfo& section = sections_[id];
    section.sectionId = id;
    return section;
}

// Levels are read before sections because each section links to level records. A level record that
// already exists keeps its status and gets a new row, so level statuses stored earlier survive. A
// section record is replaced as a whole, and its status and discovery state start again from zero.
void FubenManager::loadData() {
    Table_Manager* tables = Table_Manager::getInstance();
    for (const Table_questMapConfig* row : tables->getTable_questMapConfigList()) {
        if (row == nullptr) continue;
        FubenInfo& level = levelRecord(row->questId);
        level.row = row;
        level.waveCount = int32_t(tablecell::CellText::split(row->waves, "_").size());
    }
    for (const Table_questSectionConfig* row : tables->getTable_questSectionConfigList()) {
        if (row == nullptr) continue;
        SectionInfo section;
        section.sectionId = row->sectionId;
        section.requiredLevel = row->requiredLevel;
        section.mapExtent = row->mapExtent;
        section.row = row;
        for (int id : tablecell::CellText::splitInts(row->questIds, ":")) {
            // Id 0 means no level in this class, and the getters and setters by id refuse it too.
            if (id == 0) continue;
            auto found = levels_.find(id);
            FubenInfo* level = nullptr;
            if (found != levels_.end()) {
                level = &found->second;
            } else {
                // The level was not in the full list, so its row is looked up singly. If that also
                // finds nothing, the record stays in the map with its section id but is left out
                // of the section's list.
                level = &levelRecord(id);
                level->row = tables->getTable_questMapConfig(id);
            }
            // When two sections name the same level, the one read last owns it.
            level->sectionId = section.sectionId;
            if (level->row != nullptr) section.levels.push_back(level);
        }
        sections_[section.sectionId] = std::move(section);
    }
}

// Ends every record pointer handed out before, including those from getSectionList and
// getCanShowFubenList. The arrival flags, the race time, the boss records and the sweep rewards
// keep their values.
void FubenManager::clearMemData() {
    sections_.clear();
    levels_.clear();
    rewardData_.Clear();
    rankData_.Clear();
    newFuWenData_.Clear();
    newFuWenRankData_.Clear();
    currentSectionId_ = 0;
    rewardGold_ = 0;
    rewardExp_ = 0;
    wantedEquipId_ = 0;
    // It points into sections_, so it must not outlive the clearing above.
    currentSection = nullptr;
    notificationScratch = 0;
    mapExtent_ = 0;
    totalStars_ = 0;
    oldNeedStar_ = 0;
    towerAttributeBonus = 0;
}

FubenInfo* FubenManager::getFubenInfo(int id) {
    if (id == 0) return nullptr;
    auto found = levels_.find(id);
    return found != levels_.end() ? &found->second : nullptr;
}

SectionInfo* FubenManager::getSectionInfo(int id) {
    if (id == 0) return nullptr;
    auto found = sections_.find(id);
    return found != sections_.end() ? &found->second : nullptr;
}

// This is more than a read: it may insert a record or store a corrected status. Do not call it
// while iterating over levels_, because an insertion can rehash the map and invalidate the
// iterator.
int FubenManager::getFubenStatus(int id) {
    if (id == 0) return 0;
    FubenInfo& level = levelRecord(id);
    if (level.status < 0) level.status = 0;
    return level.status;
}

int FubenManager::getFubenOldStatus(int id) {
    if (id == 0) return 0;
    FubenInfo& level = levelRecord(id);
    if (level.oldStatus < 0) level.oldStatus = 0;
    return level.oldStatus;
}

int FubenManager::getFubenCanEnter(int id) {
    if (id == 0) return 0;
    return levelRecord(id).canEnter;
}

// Each call shifts the status, even when the value is the same: after 0, setting 3 leaves
// oldStatus at 0, and setting 3 again makes it 3. Code that wants to see the change must look
// before the next call.
void FubenManager::setFubenStatus(int id, int status) {
    if (id == 0) return;
    FubenInfo& level = levelRecord(id);
    level.oldStatus = level.status;
    level.status = status;
}

void FubenManager::setFubenCanEnter(int id, int value) {
    if (id == 0) return;
    levelRecord(id).canEnter = value;
}

int FubenManager::getSectionStatus(int id) {
    if (id == 0) return 0;
    return sectionRecord(id).status;
}

void FubenManager::setSectionStatus(int id, int status) {
    if (id == 0) return;
    sectionRecord(id).status = status;
}

std::map<int, SectionInfo*> FubenManager::getSectionList() {
    // Ordered by section id, unlike the hash map it is filled from. The pointers are the live
    // records, not copies.
    std::map<int, SectionInfo*> list;
    for (auto& [id, section] : sections_) list[id] = &section;
    return list;
}

std::map<int, FubenInfo*> FubenManager::getFubenListBySectionId(int) {
    return {};
}

// Compares the record pointers position by position. The same levels in another order count as
// different, and a changed status inside a record is not noticed.
bool FubenManager::isSameFubenList(const std::vector<FubenInfo*>& a,
                                   const std::vector<FubenInfo*>& b) {
    return a == b;
}

// ----- status, stars and the current section -----

void FubenManager::calSectionStatus() {
    // Two passes over the table: the first marks complete sections and adds up the stars, the
    // second moves the current section forward. The order matters, because the second pass reads
    // the section statuses that the first has just set.
    const int64_t playerLevel = MainCharacter::getInstance()->getlevel();
    totalStars_ = 0;
    const std::vector<const Table_questSectionConfig*> rows =
        Table_Manager::getInstance()->getTable_questSectionConfigList();

    for (const Table_questSectionConfig* row : rows) {
        if (row == nullptr) continue;
        SectionInfo* section = getSectionInfo(row->sectionId);
        if (section == nullptr) continue;
        // A section without levels counts as complete, so it does not block the section that
        // follows it.
        if (section->levels.empty()) {
            section->status = 1;
            continue;
        }
        const bool countsStars =
            row->kind != kSpecialChainKind8 && row->kind != kSpecialChainKind10;
        bool complete = true;
        for (FubenInfo* level : section->levels) {
            if (level == nullptr) continue;
            const int s = getFubenStatus(level->levelId);
            const int k = level->kind();
            // Only levels of a kind below kDigKind give stars, and status 4 is worth three:
            // statuses 3, 4 and 1 add 3 + 3 + 1 = 7.
            if (countsStars && k < kDigKind && s > 0) totalStars_ += s == 4 ? 3 : s;
            // Discovery and no-battle levels do not hold a section back. A dig level does,
            // although it gives no stars.
            if (s == 0 && k != kDiscoveryKind && k != kNoBattleKind) complete = false;
        }
        // The status is only raised here; a section once marked complete is not set back by this
        // function.
        if (complete) section->status = 1;
    }

    const size_t n = rows.size();
    for (size_t i = 0; i < n; ++i) {
        const Table_questSectionConfig* row = rows[i];
        if (row == nullptr || isMainChainSkipped(row->kind)) continue;
        const bool last = i + 1 == n;
        if (!last && rows[i + 1] == nullptr) continue;
        // A row is considered when it is one of the last two, or when one of the next two rows
        // names it as its predecessor. Looking two rows ahead covers a section whose follower is
        // not directly behind it in the table.
        const bool examined =
            last || i + 2 == n || rows[i + 1]->preSectionId == row->sectionId ||
            (i + 2 < n && rows[i + 2] != nullptr && rows[i + 2]->preSectionId == row->sectionId);
        if (!examined) continue;
        SectionInfo* section = getSectionInfo(row->sectionId);
        if (section == nullptr) continue;
        bool previousDone = row->preSectionId == 0;
        if (!previousDone) {
            const SectionInfo* previous = getSectionInfo(row->preSectionId);
            previousDone = previous != nullptr && previous->status != 0;
        }
        // The current section only moves to a higher id. With sections 1, 2 and 3 in a chain and
        // only 1 complete, the pass takes 1, then 2 because 1 is done, and stops there because 2
        // is not; a required level above the player's would also stop it.
        if (previousDone && row->sectionId > currentSectionId_ &&
            playerLevel >= int64_t(row->requiredLevel)) {
            currentSectionId_ = row->sectionId;
            // The larger extent is kept, so reaching a later section with a smaller value does not
            // shrink the map.
            mapExtent_ = std::max(mapExtent_, section->mapExtent);
        }
    }

    if (UiHooks::get().exists("ui_mainUI")) MainScreenHooks::get().updateQuestSectionList();
    if (UiHooks::get().exists("ui_stargift_button")) UiHooks::get().update("ui_stargift_button");
}

// Returns the visible levels last first, the reverse of the table's order. With levels 11, 12 and
// 13 each following the one before and only 11 passed, the result is 12, 11: 13 waits for 12. A
// discovery level waits for the section's completion instead.
std::vector<FubenInfo*> FubenManager::getCanShowFubenList(SectionInfo* section) {
    std::vector<FubenInfo*> shown;
    if (section == nullptr) return shown;
    for (auto it = section->levels.rbegin(); it != section->levels.rend(); ++it) {
        FubenInfo* level = *it;
        if (level == nullptr || level->row == nullptr) continue;
        bool passes = false;
        if (level->kind() == kDiscoveryKind) {
            passes = section->status > 0;
        } else {
            passes = getFubenStatus(level->levelId) > 0 || level->row->preQuestId == 0 ||
                     getFubenStatus(level->row->preQuestId) > 0;
        }
        if (passes) shown.push_back(level);
    }
    return shown;
}

// Applies the rule of getCanShowFubenList to a single level, so a change to one has to be made in
// both. The level must belong to the given section, otherwise the answer is false.
bool FubenManager::isOpenFuben(int sectionId, int levelId) {
    SectionInfo* section = getSectionInfo(sectionId);
    if (section == nullptr) return false;
    FubenInfo* level = nullptr;
    for (auto it = section->levels.rbegin(); it != section->levels.rend(); ++it) {
        if (*it != nullptr && (*it)->row != nullptr && (*it)->row->questId == levelId) {
            level = *it;
            break;
        }
    }
    if (level == nullptr) return false;
    if (level->kind() == kDiscoveryKind) return section->status >= 1;
    if (getFubenStatus(level->levelId) > 0 || level->row->preQuestId == 0) return true;
    return getFubenStatus(level->row->preQuestId) >= 1;
}

// ----- discovery -----

FubenInfo* FubenManager::getDiscoveryFuben(SectionInfo* section) {
    if (section == nullptr) return nullptr;
    // The first match in list order wins; the callers treat a section as having at most one
    // discovery level.
    for (FubenInfo* level : section->levels)
        if (level != nullptr && level->kind() == kDiscoveryKind) return level;
    return nullptr;
}

int64_t FubenManager::getDiscoverLimitTime(FubenInfo* level, SectionInfo* section) {
    if (level == nullptr || section == nullptr) return 0;
    // Times are in seconds. For these two levels the first discovery takes 1800 (half an hour) and
    // the second 10800 (three hours); from a count of 2 on, the table's time applies as it does
    // for other levels.
    if (level->levelId == 2001 || level->levelId == 2002) {
        if (section->discoveryCount == 0) return 1800;
        if (section->discoveryCount == 1) return 10800;
    }
    return level->row != nullptr ? level->row->discoveryTime : 0;
}

// Later rows overwrite the result, so this is the last section in table order with a discovery
// started, not the one started most recently. The result is 0 when there is none.
int FubenManager::getLastDiscoverSectionID() {
    int result = 0;
    for (const Table_questSectionConfig* row :
         Table_Manager::getInstance()->getTable_questSectionConfigList()) {
        if (row == nullptr) continue;
        SectionInfo* section = getSectionInfo(row->sectionId);
        if (section != nullptr && getDiscoveryFuben(section) != nullptr &&
            section->discoveryStart > 0)
            result = row->sectionId;
    }
    return result;
}

bool FubenManager::isHeroInDiscovery(uint64_t heroId) {
    for (const auto& [id, section] : sections_) {
        const auto& heroes = section.discoveryHeroes;
        if (std::find(heroes.begin(), heroes.end(), heroId) != heroes.end()) return true;
    }
    return false;
}

void FubenManager::sendOpenDiscovery(const std::vector<uint64_t>& heroIds) {
    if (currentSection == nullptr) return;
    const FubenInfo* discovery = getDiscoveryFuben(currentSection);
    if (discovery == nullptr) {
        engine::log("FubenManager::sendOpenDiscovery: section %d has no discovery level",
                    currentSection->sectionId);
        return;
    }
    // The limit is a 16-bit count: 65535 heroes still pass, 65536 are logged and nothing is sent.
    if (heroIds.size() > UINT16_MAX) {
        engine::log("FubenManager::sendOpenDiscovery: %zu heroes do not fit the request",
                    heroIds.size());
        return;
    }
    FubenEndUIManager* queue = FubenEndUIManager::getInstance();
    // Set before the request goes out, so that the queue shows nothing until the state is idle
    // again. A screen already on show keeps its state, since it still has to report that it is
    // done.
    if (queue->getState() == FUBENENDUI_STATE_IDLE) queue->setState(FUBENENDUI_STATE_WAITING);
    GatewaySender::send(Req::stReqOpenDiscovery()
                            .set_section(uint32_t(currentSection->sectionId))
                            .set_level(uint32_t(discovery->levelId))
                            .set_heroes(heroIds));
}

void FubenManager::getDiscoveryReward(unsigned sectionId, unsigned levelId) {
    GatewaySender::send(Req::stReqDiscoveryReward().set_section(sectionId).set_level(levelId));
}

void FubenManager::retDiscoveryReward(const Cmd::stRetDiscoveryReward* cmd, uint32_t size) {
    if (cmd == nullptr) return;
    DiscoveryRewardReply reply;
    // A refused or unreadable reply leaves the running discovery as it was.
    if (!DiscoveryRewardReply::read(cmd, size, reply) || reply.success == 0) return;
    SectionInfo* section = getSectionInfo(int(reply.sectionId));
    if (section == nullptr) return;
    // Both values feed the count-downs: a start of 0 switches the timer off, any other begins the
    // next one, and the count selects its length in getDiscoverLimitTime.
    section->discoveryStart = int32_t(reply.newStart);
    section->discoveryCount = reply.count;
    section->discoveryReward.Clear();
    section->discoveryReward = reply.reward;
    OverlayHooks::get().showRewardDataManyItem(section->discoveryReward);
    if (UiHooks::get().exists("ui_mainUI")) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        OverlayHooks::get().addMainScreenEffect("ccb/jinbidiaoluo02.ccbi", "GoldDropNode",
                                                window.width / 2, window.height);
    }
}

// ----- entering and ending a level -----

void FubenManager::retrunEnterFuben(const Cmd::stReturnEnterFuben* cmd, uint32_t size) {
    if (cmd == nullptr) return;
    EnterFubenReply reply;
    if (!EnterFubenReply::read(cmd, size, reply)) return;

    // A refusal matters only while a section is open. For kind 8 the player just gets a reminder;
    // for the others the section and level results are requested again as well.
    if (reply.success == 0) {
        if (currentSection == nullptr) return;
        if (currentSection->kind() == kSpecialChainKind8) {
            UiHooks::get().showReminder(50);
            return;
        }
        UiHooks::get().showReminder(51);
        GatewaySender::send(Req::stReqSectionResult());
        GatewaySender::send(Req::stReqFubenResult());
        return;
    }

    FubenInfo* level = getFubenInfo(int(reply.levelId));
    if (level == nullptr || level->row == nullptr) {
        engine::log("FubenManager::retrunEnterFuben: level %u is not in the level table",
                    reply.levelId);
        return;
    }
    const bool digSection =
        currentSection != nullptr && currentSection->kind() == kSpecialChainKind10;
    // These two exits come before the rewards are stored, so the getters still return those of the
    // previous entry.
    if (digSection && level->kind() == kDigKind) return;
    if (level->kind() == kNoBattleKind) return;

    rewardData_.Clear();
    rewardData_ = reply.reward;
    rewardGold_ = reply.gold;
    rewardExp_ = reply.exp;
    engine::log("_fubenRewardGold %d", int(rewardGold_));
    engine::log("_fubenRewardExp %d", int(rewardExp_));
    engine::log("hero size %d", rewardData_.hero_list_size());
    engine::log("material size %d", rewardData_.material_list_size());
    engine::log("equip size %d", rewardData_.equip_list_size());

    // With hold set, the rewards are kept for the screens but no level is entered.
    if (reply.hold != 0) return;
    // Dig and race levels get their own display only while the level list screen exists. Without
    // it, both go on to enterFuben like an ordinary level.
    if (UiHooks::get().exists("ui_fuben_normal")) {
        if (level->kind() == kDigKind) {
            MainScreenHooks::get().starDig(level, reply);
            return;
        }
        if (!reply.raceText.empty()) {
            MainScreenHooks::get().showRaceFubenUI(int(reply.levelId), reply.raceText);
            return;
        }
    }
    enterFuben(reply.levelId);
}

void FubenManager::enterFuben(unsigned levelId) {
    const FubenInfo* level = getFubenInfo(int(levelId));
    if (level == nullptr || level->row == nullptr) {
        // Leaving the map screens would strand the player with no battle to play.
        engine::log("FubenManager::enterFuben: level %u is not in the level table", levelId);
        return;
    }
    for (const char* name : kScreensLeftForBattle) UiHooks::get().hide(name);
    showBattleBeginDailog(int(levelId));
    // Reported whether the battle starts at once or a dialogue comes first.
    umeng::MobClickCpp::startLevel(std::to_string(levelId).c_str());
}

// The opening dialogue is shown only while the level has not been passed; a level without one, or
// a repeat, goes straight to the battle. When the dialogue is shown, this function does not start
// the battle itself but hands the level id to the screen.
void FubenManager::showBattleBeginDailog(int levelId) {
    const FubenInfo* level = getFubenInfo(levelId);
    if (level == nullptr || level->row == nullptr) return;
    if (level->row->beginDialogId == 0 || getFubenStatus(levelId) != 0) {
        QuestBattleHooks::get().startBattle(uint32_t(levelId));
        return;
    }
    ScreenParams para;
    para.intParam = level->row->beginDialogId;
    para.uint64Param = uint64_t(int64_t(levelId));
    para.boolParam = true;
    OverlayHooks::get().showScreen("ui_battleDialog", kDialogZOrder, &para, true);
}

// Has to run before the new result is stored with setFubenStatus, because a status of 1 or more
// suppresses the dialogue. It only queues the screen: showing it takes a later call of
// showComponentInfo, and its key of 0 puts it ahead of the other named screens.
void FubenManager::showBattleEndDailog(int levelId) {
    const FubenInfo* level = getFubenInfo(levelId);
    if (level == nullptr || level->row == nullptr) return;
    if (getFubenStatus(levelId) >= 1 || level->row->endDialogId == 0) return;
    ComponentInfo info;
    info.name = "ui_battleDialog";
    info.para.intParam = level->row->endDialogId;
    info.para.boolParam = true;
    FubenEndUIManager::getInstance()->addComponentInfo(FubenEndUIManager::kKeyBattleDialog, info);
}

void FubenManager::fubenEnd(int battleType, int levelId, int stars, bool resultFlag, bool bonusFlag,
                            bool send) {
    // Without a role, or for level 0, neither the report nor the guide trigger happens.
    if (MainCharacter::getInstance()->noRole || levelId == 0) return;
    if (send) {
        uint8_t won = stars != 0 ? 1 : 0;
        uint8_t result = 0;
        uint8_t bonus = 0;
        // A new-tower battle reuses the won and result fields for two numbers from the added tower
        // attributes. The two flags and the race time are ignored, and bonus stays 0.
        if (battleType == kNewTowerBattle) {
            const msg::tower_add_cell& added = newFuWenData_.addattr();
            won = uint8_t(added.movenum());
            result = uint8_t(added.hpnum());
        } else {
            result = resultFlag ? 1 : 0;
            // The flag takes precedence over the race: with time left and 3 stars the bonus is 2,
            // with 2 stars it is 0, and with bonusFlag set it is 1 in either case.
            if (bonusFlag)
                bonus = 1;
            else if (raceTimeLeft != 0 && stars > 2)
                bonus = 2;
        }
        GatewaySender::send(Req::stSendFubenResult()
                                .set_level(uint32_t(levelId))
                                .set_won(won)
                                .set_result(result)
                                .set_stars(uint32_t(stars) & 0xFF)
                                .set_bonus(bonus));
    }
    // Runs even when send is false and no report went out.
    GuideManager::getInstance()->triggerPassFuben(levelId);
}

void FubenManager::reduceRaceTime() {
    // The test stops the count at 0. A negative value would look like time left to fubenEnd, which
    // only compares with 0.
    if (raceTimeLeft != 0) --raceTimeLeft;
}

// Tells whether the last stored reward contains the wanted item, looking through materials first
// and then equipment.
bool FubenManager::isRetHeroComponent() {
    Table_Manager* tables = Table_Manager::getInstance();
    for (const msg::reward_material& material : rewardData_.material_list()) {
        const Table_item* item = tables->getTable_item(int(material.baseid()));
        if (item == nullptr) continue;
        // An item of either type ends the search with false, and the equipment is not looked at.
        // Order decides: a wanted material listed before such an item still gives true.
        if (item->type == 100 || item->type == 101) return false;
        if (material.baseid() == wantedEquipId_) return true;
    }
    for (const msg::reward_equip& equip : rewardData_.equip_list())
        if (equip.baseid() == wantedEquipId_) return true;
    return false;
}

// ----- star gifts -----

void FubenManager::initOldNeedStar() {
    // Once per process run (the manager lives as long as the process), from the first call
    // that finds a threshold.
    if (starThresholdFound_) return;
    // Takes the first row whose threshold lies strictly above the current total, so the rows are
    // expected in rising order. With thresholds 10, 20 and 30 and a total of 20, the result is 30.
    // If no row qualifies, the next call tries again.
    for (const Table_stargift* row : Table_Manager::getInstance()->getTable_stargiftList()) {
        if (row != nullptr && row->stars > totalStars_) {
            oldNeedStar_ = row->stars;
            starThresholdFound_ = true;
            return;
        }
    }
}

// Moves on to the next threshold, from 20 to 30 for example. Beyond the last row the value stays,
// and isShowStarComponent goes on comparing with it.
void FubenManager::setShowStarCompTag() {
    for (const Table_stargift* row : Table_Manager::getInstance()->getTable_stargiftList()) {
        if (row != nullptr && row->stars > oldNeedStar_) {
            oldNeedStar_ = row->stars;
            return;
        }
    }
}

// ----- records -----

void FubenManager::setRankData(const msg::pve_rank_list& data) {
    // Stored before the refresh, so that the screen can read the new list through getRankData.
    rankData_ = data;
    if (UiHooks::get().isShow("ui_tower_rank")) UiHooks::get().updateComponent("ui_tower_rank");
}

// ----- the one-second count-downs -----

void FubenManager::timeCounter() {
    // Until both lists have come, the discovery starts and statuses in the records are not the
    // server's.
    if (!sectionsArrived || !levelsArrived) return;
    fubenTimeCounter();
    SectionListTimeCounter();
}

void FubenManager::fubenTimeCounter() {
    if (currentSection == nullptr || !UiHooks::get().isShow("ui_fuben_normal")) return;
    FubenInfo* discovery = getDiscoveryFuben(currentSection);
    if (discovery == nullptr) return;
    if (currentSection->discoveryStart == 0) {
        MainScreenHooks::get().setFubenCellTimer(discovery->levelId, false, "");
        return;
    }
    // With a start of 1000 and a limit of 1800 the end is 2800: at 2500 there are 300 seconds
    // left, and from 2800 on the finished text is shown. The comparison comes before the unsigned
    // cast, so a passed end cannot wrap around.
    const int64_t end =
        int64_t(currentSection->discoveryStart) + getDiscoverLimitTime(discovery, currentSection);
    const int64_t now = serverNow();
    const std::string text =
        end <= now ? std::string("已完成") : GameTime::getTimeCountDownString(uint64_t(end - now));
    MainScreenHooks::get().setFubenCellTimer(discovery->levelId, true, text);
}

void FubenManager::SectionListTimeCounter() {
    if (!UiHooks::get().isShow("ui_mainUI") || !MainScreenHooks::get().hasSectionUI()) return;
    MainScreenHooks& screen = MainScreenHooks::get();
    notificationScratch = 0;
    const int64_t now = serverNow();
    for (const Table_questSectionConfig* row :
         Table_Manager::getInstance()->getTable_questSectionConfigList()) {
        if (row == nullptr || row->kind == kNoTimerSectionKind) continue;
        const std::string& point = row->mapPointName;
        // The record comes from the map point on the screen, not from sections_, so a row whose
        // point has no data is skipped. So is a section that is not complete yet.
        SectionInfo* section = screen.sectionPointData(point);
        if (section == nullptr || section->status <= 0) continue;
        FubenInfo* discovery = getDiscoveryFuben(section);
        const bool discoveryVisible = discovery != nullptr;
        if (section->discoveryStart == 0) {
            screen.setSectionPoint(point, discoveryVisible, false, "");
            continue;
        }
        const int64_t end =
            int64_t(section->discoveryStart) + getDiscoverLimitTime(discovery, section);
        // A finished discovery loses its timer text and takes no part in the search for the
        // shortest time left.
        if (end <= now) {
            screen.setSectionPoint(point, discoveryVisible, false, "");
            screen.playDiscoveryAnimation(section, point, 2);
            continue;
        }
        const int64_t left = end - now;
        // Here left is at least 1, so 0 can stand for nothing found yet. Times of 500, 90 and 300
        // leave 90.
        if (notificationScratch == 0 || left < notificationScratch)
            notificationScratch = int32_t(std::min<int64_t>(left, INT32_MAX));
        std::string text;
        // The unit follows the size, and the division rounds down: 60 is shown as 60 seconds, 61
        // as 1 minute, 3600 as 60 minutes and 7199 as 1 hour.
        if (left < 61)
            text = remindertext::format(236, {int(left)});
        else if (left <= 3600)
            text = remindertext::format(235, {int(left / 60)});
        else
            text = remindertext::format(234, {int(left / 3600)});
        screen.setSectionPoint(point, discoveryVisible, true, text);
        screen.playDiscoveryAnimation(section, point, 1);
    }
    if (notificationScratch != 0) {
        // The time left is a difference between server times, so adding it to the device clock
        // gives the right moment even when the two clocks disagree. The stored text is overwritten
        // on each pass that finds a running discovery.
        const int64_t fireAt = int64_t(std::time(nullptr)) + notificationScratch;
        engine::UserDefault::getInstance()->setString("localnotication_1",
                                                      "1@" + std::to_string(fireAt));
        CCNotificationManager::getNotificationManager()->notification(kDiscoveryNotice,
                                                                      notificationScratch, 0, "");
    }
}
