/*
 * Drives the new-player guide as a list of steps read from the guide table. Game events call the
 * trigger methods, which mark matching conditions done; checkGuideFinish makes a step ready once
 * all its conditions are done. A ready step runs its events at once, or waits for triggerScreen if
 * it names a screen to be shown or hidden. Running ends in showGuide, which shows the step's
 * picture and stores it as finished. loadTable must come before loadSaveData, because saved ids
 * are looked up among the loaded steps.
 */
#include "manager/features/guidemanager.h"

#include "config/celltext.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/io/userdefault.h"
#include "engine/scene/director.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/player/maincharacter.h"
#include "manager/player/shellhooks.h"
#include "net/uihooks.h"

namespace {

// These numbers are the first field of an entry in the table's `conditions` column, so they must
// stay in step with the table data.
constexpr int kTypeUserCreate = 1;
constexpr int kTypeFuben = 2;
constexpr int kTypeHeroCard = 3;
constexpr int kTypeItemCard = 4;
constexpr int kTypePropCard = 5;
constexpr int kTypeLevelUp = 7;
constexpr int kTypePrerequisite = 8;
constexpr int kTypeSelectUI = 9;
constexpr int kTypeOptionUI = 10;
constexpr int kTypeBattleBegin = 11;
constexpr int kTypeBattleHeroTouch = 12;
constexpr int kTypeBattleStar = 13;
constexpr int kTypeHeroUpgrade = 14;
constexpr int kTypeHeroUIClick = 15;
constexpr int kTypeHeroEquipSix = 16;
constexpr int kTypeDiamond = 17;
constexpr int kTypeIgnored = 18;
constexpr int kTypePassFuben = 19;
constexpr int kTypeHideScreen = 10001;
constexpr int kTypeShowScreen = 10002;
constexpr int kTypeMaxLevel = 10003;

// Parameter i as a number; 0 when absent.
int param(const std::vector<Qar::VarType>& params, size_t i) {
    return i < params.size() ? params[i].asInt32() : 0;
}

// Parameter 1 is 0 or equals the value.
bool anyOrEqual(const guideCondition& c, int value) {
    // The empty check matters: param gives 0 for an absent parameter, which would otherwise make a
    // condition without parameters match every value.
    return !c.params.empty() && (param(c.params, 0) == 0 || param(c.params, 0) == value);
}
bool equalTo(const guideCondition& c, int value) {
    // A condition without parameters matches nothing, not even the value 0.
    return !c.params.empty() && param(c.params, 0) == value;
}

}  // namespace

// Builds the key that a player's progress is stored under, escaping other bytes as a percent sign
// and two hex digits: name "a b" in zone 3 gives "guide_a%20b_zone_3". The percent sign is escaped
// too, so different names do not end up with the same key. A change to this format would leave
// progress already stored unread.
std::string GuideManager::saveKeyFor(const std::string& name, int zone) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string key = "guide_";
    // Unsigned, so that bytes of 0x80 and above, as in UTF-8 names, give a shift result of 8 to 15
    // and not a negative index into kHex.
    for (unsigned char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
        if (plain) {
            key += char(c);
        } else {
            key += '%';
            key += kHex[c >> 4];
            key += kHex[c & 15];
        }
    }
    return key + "_zone_" + std::to_string(zone);
}

engine::UserDefault& GuideManager::settings() {
    // An object set in `settings_` takes precedence over the engine's shared store.
    return settings_ != nullptr ? *settings_ : *engine::UserDefault::getInstance();
}

int GuideManager::windowVariant() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // An exact comparison: a height that differs at all from kTallDesignHeight selects layout 0.
    return window.height == float(kTallDesignHeight) ? 1 : 0;
}

// Rebuilds the steps from the table rows of the current layout. Table order is kept, and it
// decides which step wins where a trigger stops at the first match. Refilling the list invalidates
// pointers from getGuideInfo and drops the progress flags.
void GuideManager::loadTable() {
    resolutionVariant_ = windowVariant();
    steps_.clear();
    for (const Table_newPlayerGuide* row :
         Table_Manager::getInstance()->getTable_newPlayerGuideList()) {
        if (row == nullptr || row->layout != resolutionVariant_) continue;
        guideInfo step;
        step.id = row->step;
        if (!row->conditions.empty()) {
            // Entries are separated by "|" and their fields by ":". For example "8:3|2:101:1" sets
            // prerequisite 3 and adds one condition of type 2 with the parameters 101 and 1.
            for (const auto& entry : tablecell::CellText::splitEntries(row->conditions, "|", ":")) {
                if (entry.empty()) continue;
                const int type = tablecell::CellText::toInt(entry[0]);
                const std::string second = entry.size() > 1 ? entry[1] : std::string();
                // The types with their own case do not become conditions. No trigger marks them
                // done, so as conditions they would keep checkGuideFinish from making the step
                // ready.
                switch (type) {
                    case kTypePrerequisite:
                        step.prerequisite = tablecell::CellText::toInt(second);
                        break;
                    case kTypeMaxLevel:
                        step.maxLevel = tablecell::CellText::toInt(second);
                        break;
                    case kTypeHideScreen:
                        step.hideScreen = second;
                        break;
                    case kTypeShowScreen:
                        step.showScreen = second;
                        break;
                    case kTypeIgnored:
                        break;
                    default: {
                        guideCondition condition;
                        condition.type = type;
                        for (size_t i = 1; i < entry.size(); ++i)
                            condition.params.emplace_back(entry[i]);
                        step.conditions.push_back(std::move(condition));
                    }
                }
            }
        }
        if (!row->events.empty()) {
            for (const auto& entry : tablecell::CellText::splitEntries(row->events, "|", ":")) {
                if (entry.empty()) continue;
                guideDo event;
                event.name = entry[0];
                for (size_t i = 1; i < entry.size(); ++i) event.params.emplace_back(entry[i]);
                step.events.push_back(std::move(event));
            }
        }
        steps_.push_back(std::move(step));
    }
}

void GuideManager::loadSaveData(const std::string& name, int zone) {
    // Later calls do nothing while progress is loaded, even for another name or zone.
    if (progressLoaded_) return;
    saveKey_ = saveKeyFor(name, zone);
    const std::string saved = settings().getString(saveKey_);
    // "3_5_" marks steps 3 and 5 finished. Zeros are skipped, and so are ids that the loaded
    // layout does not have; the latter vanish from the store at the next save, which writes ids
    // from `steps_`.
    for (int id : tablecell::CellText::splitInts(saved, "_")) {
        if (id == 0) continue;
        if (guideInfo* step = getGuideInfo(id)) step->finished = true;
    }
    progressLoaded_ = true;
}

// Marks a step finished and stores all finished ids; id 0 stores the current state without marking
// a step. An unknown id returns before anything is written.
void GuideManager::saveData(int id) {
    if (id != 0) {
        guideInfo* step = getGuideInfo(id);
        if (step == nullptr) return;
        step->ready = true;
        step->finished = true;
        currentGuideId_ = id;
    }
    if (saveKey_.empty()) {
        // No player yet: there is no key to keep the progress under.
        engine::log("GuideManager::saveData: no player's progress is loaded, nothing is stored");
        return;
    }
    std::string value;
    for (const guideInfo& step : steps_)
        if (step.finished) value += std::to_string(step.id) + "_";
    settings().setString(saveKey_, value);
    settings().flush();
}

// Sets progress to exactly "finished up to id n": with n = 4, step 4 and lower ids are finished
// and step 5 onwards starts again, with its conditions cleared. The result is stored at once.
void GuideManager::flushGuideData(int n) {
    for (guideInfo& step : steps_) {
        if (step.id <= n) {
            step.finished = true;
            continue;
        }
        step.finished = false;
        // A step without conditions has nothing to wait for, so it starts ready and can run from
        // triggerScreen.
        step.ready = step.conditions.empty();
        for (guideCondition& condition : step.conditions) condition.done = false;
    }
    saveData(0);
}

// Returns a pointer into `steps_`, valid until loadTable refills the list.
guideInfo* GuideManager::getGuideInfo(int id) {
    for (guideInfo& step : steps_)
        if (step.id == id) return &step;
    return nullptr;
}

bool GuideManager::isGuideFinish(int id) {
    // 0 stands for "no prerequisite". An id that is not loaded counts as finished as well, so a
    // prerequisite absent from this layout does not block its followers.
    if (id == 0) return true;
    const guideInfo* step = getGuideInfo(id);
    return step == nullptr || step->finished;
}

// Unlike flushGuideData this leaves steps above n as they are and stores nothing; the marks reach
// the store with the next saveData.
void GuideManager::setGuideFinish(int n) {
    for (guideInfo& step : steps_) {
        if (step.id <= n) {
            step.finished = true;
            step.ready = true;
        }
    }
}

bool GuideManager::playerLevelAllows(const guideInfo& step) const {
    // 0 means no cap, and the cap is inclusive: maxLevel 10 allows level 10 but not 11.
    return step.maxLevel == 0 ||
           int64_t(step.maxLevel) >= int64_t(MainCharacter::getInstance()->getlevel());
}

bool GuideManager::beforeTrigger(guideInfo* step) {
    // A ready step is refused too: its conditions are already met, and it is either running or
    // waiting for its screen.
    return step != nullptr && !step->finished && !step->ready &&
           isGuideFinish(step->prerequisite) && playerLevelAllows(*step);
}

// Makes a step ready when its last open condition is done. The prerequisite is not tested here;
// the callers decide which steps they pass in.
void GuideManager::checkGuideFinish(guideInfo* step) {
    if (step == nullptr || step->finished || step->ready) return;
    if (step->maxLevel != 0 && !playerLevelAllows(*step)) return;
    for (const guideCondition& condition : step->conditions)
        if (!condition.done) return;
    // Set before the events run: if they come back into the guide, this step is no longer eligible
    // and is not started a second time from here.
    step->ready = true;
    // A step that names a screen waits for triggerScreen. One with neither conditions nor a screen
    // becomes ready but runs nothing.
    if (!step->conditions.empty() && step->hideScreen.empty() && step->showScreen.empty())
        doEventList(step);
}

void GuideManager::doEventList(guideInfo* step) {
    if (step == nullptr) return;
    // The events can show screens, whose showing comes back here as triggerUIShow: the step
    // is copied so that the walk does not depend on what that does to it.
    const std::vector<guideDo> events = step->events;
    for (const guideDo& event : events) {
        // Events with another name or an unfitting number of parameters are skipped, and the rest
        // still run.
        if (event.name == "closeui" && event.params.size() == 1) {
            doCloseUI(event.params[0].str());
        } else if (event.name == "openui" && !event.params.empty()) {
            ScreenParams block;
            const bool withBlock = event.params.size() >= 3;
            if (withBlock) block.stringParam = event.params[2].str();
            // Parameters are name, z-order, string and last flag. "openui:ui_task:5" passes
            // z-order 5, a null block and true; "openui:ui_task:5:abc:0" passes a block holding
            // "abc" and false.
            const bool last = event.params.size() >= 4 ? param(event.params, 3) != 0 : true;
            doOpenUI(event.params[0].str(), param(event.params, 1), withBlock ? &block : nullptr,
                     last);
        }
    }
    // Comes after the events, so the guide picture is requested after the screens they open, and
    // the step is stored as finished last.
    showGuide(step);
}

void GuideManager::doOpenUI(const std::string& name, int zOrder, const ScreenParams* params,
                            bool last) {
    OverlayHooks::get().showScreen(name, zOrder, params, last);
}

void GuideManager::doCloseUI(const std::string& name) {
    if (name == "all") {
        // Hiding has to come first, or it would take away the two screens shown next. The main
        // screen is shown with true as the last argument, so it becomes the current one, while the
        // player bar does not.
        OverlayHooks::get().hideAllExcept("ui_mainbutton");
        OverlayHooks::get().showScreen("ui_playerInfo", 0, nullptr, false);
        OverlayHooks::get().showScreen("ui_mainUI", -100, nullptr, true);
        return;
    }
    UiHooks::get().hide(name);
}

// Shows the picture and plays the sound of a step, then stores it as finished. Without a table row
// it returns early and the step stays unfinished.
void GuideManager::showGuide(guideInfo* step) {
    if (step == nullptr || step->finished) return;
    const Table_newPlayerGuide* row =
        Table_Manager::getInstance()->getTable_newPlayerGuide(step->id, resolutionVariant_);
    if (row == nullptr) return;
    // Taken before the screen call, which can come back into the guide, so that the save at the
    // end does not depend on the step afterwards.
    const int id = step->id;
    if (!row->picture.empty()) {
        // A local block is enough, because showScreen's contract is that the screen copies the
        // parameters.
        NewPlayerGuideComponentParam block;
        block.setGuideID(id);
        OverlayHooks::get().showScreen("ui_newPlayerGuide", kOverlayZOrder, &block, false);
    }
    const int sound = tablecell::CellText::toInt(row->soundId);
    if (row->flags == 1 && sound > 0) ShellHooks::get().playEffectMusicBySoundID(sound);
    // Reached without a picture or sound as well, so a step that only has events is also finished
    // here.
    saveData(id);
}

// ----- triggers -----

template <class Match>
void GuideManager::trigger(int type, Walk walk, bool firstOnly, Match match) {
    // By index: the steps are never added or removed after loadTable, but running a step's
    // events can come back into the guide.
    for (size_t i = 0; i < steps_.size(); ++i) {
        guideInfo* step = &steps_[i];
        bool looked = false;
        switch (walk) {
            case Walk::Eligible:
                looked = beforeTrigger(step);
                break;
            // Looks at finished steps and at those whose prerequisite is still open, so their
            // conditions can be met ahead of time.
            case Walk::EveryStep:
                looked = true;
                break;
            case Walk::AnyLevel:
                // beforeTrigger without the level cap. checkGuideFinish still applies the cap, so
                // a step above it gets its condition marked but does not become ready.
                looked = !step->finished && !step->ready && isGuideFinish(step->prerequisite);
                break;
        }
        if (!looked) continue;
        bool met = false;
        // All matching conditions of the step are marked, not just the first.
        for (guideCondition& condition : step->conditions) {
            if (condition.type != type || condition.done || !match(condition)) continue;
            condition.done = true;
            met = true;
        }
        // Called even when nothing matched: this is how an eligible step without conditions
        // becomes ready.
        checkGuideFinish(step);
        // Lets one event count for one step. If two steps wait for the same hero card, the first
        // card serves the earlier step and the later one needs another card.
        if (firstOnly && met) return;
    }
}

void GuideManager::triggerUserCreate() {
    trigger(kTypeUserCreate, Walk::AnyLevel, false, [](const guideCondition&) { return true; });
}

// Sets the done mark of the level's conditions to `flag` in all steps, finished ones included.
// With true this can complete a step and run it.
void GuideManager::triggerFubenUnFinish(int level, bool flag) {
    if (level == 0) return;
    for (guideInfo& step : steps_) {
        for (guideCondition& condition : step.conditions)
            if (condition.type == kTypeFuben && equalTo(condition, level)) condition.done = flag;
        checkGuideFinish(&step);
    }
}

void GuideManager::triggerFubenFinish(int level, int stars) {
    // Clears earlier marks for this level first, so that the walk below sets them again just for
    // steps that are eligible now.
    if (level != 0 && stars != 0) triggerFubenUnFinish(level, false);
    for (size_t i = 0; i < steps_.size(); ++i) {
        guideInfo* step = &steps_[i];
        if (!beforeTrigger(step)) continue;
        bool zeroLevelMet = false;
        for (guideCondition& condition : step->conditions) {
            if (condition.type != kTypeFuben || condition.done) continue;
            const int p1 = param(condition.params, 0);
            const int p2 = param(condition.params, 1);
            // The second parameter is only tested for being nonzero, not compared with `stars`:
            // the condition "2:101:1" is met by level 101 with 1 star or 3.
            if (stars != 0 && p2 != 0 && p1 != 0 && p1 == level) {
                condition.done = true;
            } else if (stars == 0 && p1 == 0 && p2 == 0) {
                condition.done = true;
                zeroLevelMet = true;
            }
        }
        checkGuideFinish(step);
        // The zero-star case serves one step per call; with stars the walk goes on through all
        // steps.
        if (zeroLevelMet) return;
    }
}

void GuideManager::triggerHeroCardAdd(const msg::heroinfo& hero) {
    const int id = int(hero.dwbaseid());
    trigger(kTypeHeroCard, Walk::Eligible, true,
            [id](const guideCondition& c) { return equalTo(c, id); });
}

void GuideManager::triggerItemCardAdd(const msg::iteminfo& item) {
    const int id = int(item.dwbaseid());
    trigger(kTypeItemCard, Walk::Eligible, true,
            [id](const guideCondition& c) { return equalTo(c, id); });
}

void GuideManager::triggerPropCardAdd(const msg::iteminfo& prop) {
    const int id = int(prop.dwbaseid());
    trigger(kTypePropCard, Walk::Eligible, true,
            [id](const guideCondition& c) { return equalTo(c, id); });
}

// Marks all eligible steps waiting for exactly this level: a condition for level 5 is met by a
// call with 5, not by one with 6.
void GuideManager::triggerLevelUp(int level) {
    trigger(kTypeLevelUp, Walk::Eligible, false,
            [level](const guideCondition& c) { return equalTo(c, level); });
}

// A condition whose parameter is 0 accepts any `n`.
void GuideManager::triggerSelectUISelectAdd(int n) {
    trigger(kTypeSelectUI, Walk::Eligible, true,
            [n](const guideCondition& c) { return anyOrEqual(c, n); });
}

void GuideManager::triggerOptionUISelectAdd(int n) {
    trigger(kTypeOptionUI, Walk::Eligible, true,
            [n](const guideCondition& c) { return anyOrEqual(c, n); });
}

void GuideManager::triggerBattleBegin(int questId) {
    trigger(kTypeBattleBegin, Walk::Eligible, true,
            [questId](const guideCondition& c) { return equalTo(c, questId); });
}

void GuideManager::triggerBattleHeroTouch(int n) {
    trigger(kTypeBattleHeroTouch, Walk::Eligible, true,
            [n](const guideCondition& c) { return equalTo(c, n); });
}

// The arguments are not used: a call meets the condition of the first eligible step that has one
// of this type.
void GuideManager::triggerBattleStarAdd(int, int) {
    trigger(kTypeBattleStar, Walk::Eligible, true, [](const guideCondition&) { return true; });
}

void GuideManager::triggerHeroCardUpgrade(const msg::heroinfo& hero) {
    const int id = int(hero.dwbaseid());
    trigger(kTypeHeroUpgrade, Walk::Eligible, true,
            [id](const guideCondition& c) { return anyOrEqual(c, id); });
}

void GuideManager::triggerHeroUIClick(int n) {
    trigger(kTypeHeroUIClick, Walk::Eligible, true,
            [n](const guideCondition& c) { return anyOrEqual(c, n); });
}

void GuideManager::triggerHeroEquipSix(const msg::heroinfo& hero) {
    // The count must be exactly six; with another count no condition is met.
    const bool six = hero.equip_size() == 6;
    trigger(kTypeHeroEquipSix, Walk::Eligible, true, [six](const guideCondition&) { return six; });
}

void GuideManager::triggerGetDiamond(int amount) {
    trigger(kTypeDiamond, Walk::Eligible, true, [amount](const guideCondition& c) {
        // A minimum for a single call: a condition of 100 is met by 100 or 250 but not by 99, and
        // amounts of separate calls are not added up.
        return !c.params.empty() && amount >= param(c.params, 0);
    });
}

void GuideManager::triggerPassFuben(int level) {
    if (level == 0) return;
    // Walks all steps, so a level passed early counts for a step whose prerequisite is still
    // unfinished.
    trigger(kTypePassFuben, Walk::EveryStep, true,
            [level](const guideCondition& c) { return equalTo(c, level); });
}

// Runs the first step that waits for this screen. Finished steps, steps with an open prerequisite
// and steps above their level cap are passed over.
void GuideManager::triggerScreen(const std::string& name, bool shown) {
    if (name.empty()) return;
    for (size_t i = 0; i < steps_.size(); ++i) {
        guideInfo* step = &steps_[i];
        if (step->finished || !isGuideFinish(step->prerequisite) || !playerLevelAllows(*step))
            continue;
        // A step that names both screens reacts to the hiding alone.
        const bool named =
            shown ? step->hideScreen.empty() && step->showScreen == name : step->hideScreen == name;
        // Open conditions hold the step back even when its screen matches; a step without
        // conditions needs no ready mark.
        if (!named || !(step->conditions.empty() || step->ready)) continue;
        doEventList(step);
        // One step per screen event. Once it is finished, the next event of the same screen can
        // reach the step after it.
        return;
    }
}

void GuideManager::triggerUIShow(const std::string& name) {
    triggerScreen(name, true);
}

void GuideManager::triggerUIHide(const std::string& name) {
    triggerScreen(name, false);
}
