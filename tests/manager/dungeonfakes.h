// Stand-ins for what the dungeon, guide, chat, arena and guild managers call above them: the
// screen framework and its overlays, the main and dungeon screens, the battle, the shell's
// sound and the gateway send. Each records what it was asked, in order; DungeonWorld installs
// them with fresh singletons of the managers and a configuration the test fills.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/dungeon/mainscreenhooks.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/dungeon/questbattlehooks.h"
#include "manager/features/guidemanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/player/shellhooks.h"
#include "manager/social/arenabattlehooks.h"
#include "manager/social/armymanager.h"
#include "manager/social/athleticsmanager.h"
#include "manager/social/chatdatamanager.h"
#include "manager/social/pvpusermanager.h"
#include "net/cmdsender.h"
#include "net/gametime.h"
#include "net/recordingsender.h"
#include "net/uihooks.h"

namespace dungeontest {

// One shown screen: name, z-order, the block's fields (when there was one) and the last
// argument.
struct Shown {
    std::string name;
    int zOrder = 0;
    bool withBlock = false;
    // A copy of the parameters, so a test can read them after the call has returned. It keeps its
    // default values when withBlock is false.
    ScreenParams block;
    bool last = false;
};

class RecordingUi : public UiHooks {
public:
    void hide(const std::string& name) override { hidden.push_back(name); }
    bool isShow(const std::string& name) override { return visible.count(name) != 0; }
    bool exists(const std::string& name) override {
        // A visible screen counts as existing too, so a test need not name it in both sets.
        return existing.count(name) != 0 || visible.count(name) != 0;
    }
    // Both kinds of update go into the same list in the order of the calls, without a mark of
    // which one was used.
    void updateComponent(const std::string& name) override { updates.push_back(name); }
    void update(const std::string& name) override { updates.push_back(name); }
    void showToast(const std::string& text) override { toasts.push_back(text); }
    void showReminder(int n) override { reminders.push_back(n); }

    std::set<std::string> existing;
    std::set<std::string> visible;
    std::vector<std::string> hidden;
    std::vector<std::string> updates;
    std::vector<std::string> toasts;
    std::vector<int> reminders;
};

class RecordingOverlay : public OverlayHooks {
public:
    void showScreen(const std::string& name, int zOrder, const ScreenParams* params,
                    bool last) override {
        Shown s;
        s.name = name;
        s.zOrder = zOrder;
        s.withBlock = params != nullptr;
        // The caller may pass null for a screen without parameters, and then there is nothing to
        // copy.
        if (params != nullptr) s.block = *params;
        s.last = last;
        shown.push_back(s);
    }
    void hideAllExcept(const std::string& name) override {
        calls.push_back("hideAllExcept " + name);
    }
    void hideAllComponent() override { calls.push_back("hideAllComponent"); }
    void showRewardDataManyItem(const msg::reward_data& reward) override {
        rewards.push_back(reward);
    }
    void addMainScreenEffect(const std::string& file, const std::string& nodeClass, float x,
                             float y) override {
        // The coordinates are cut to whole numbers, so 320.0 and 320.9 both read as 320 in the
        // record.
        calls.push_back("effect " + file + " " + nodeClass + " " + std::to_string(int(x)) + " " +
                        std::to_string(int(y)));
    }
    void addDownNotify(const std::string& markup, int noticeType) override {
        notices.push_back(std::to_string(noticeType) + " " + markup);
    }

    std::vector<Shown> shown;
    // Hides and effects share this list, which keeps their order among one another. Screens,
    // rewards and notices have lists of their own, so the order between two lists cannot be
    // checked.
    std::vector<std::string> calls;
    std::vector<msg::reward_data> rewards;
    std::vector<std::string> notices;
};

class RecordingScreens : public MainScreenHooks {
public:
    void updateQuestSectionList() override { calls.push_back("updateQuestSectionList"); }
    bool hasSectionUI() override { return sectionUI; }
    SectionInfo* sectionPointData(const std::string& pointName) override {
        auto found = points.find(pointName);
        // A point the test has not entered gives null, like one without section data.
        return found != points.end() ? found->second : nullptr;
    }
    void setSectionPoint(const std::string& pointName, bool discoveryVisible, bool timerVisible,
                         const std::string& timerText) override {
        // D and T stand for a visible discovery mark and timer, a dash for a hidden one: "point p1
        // DT 60秒" has both, and "point p1 D- " keeps its last blank when the text is empty.
        calls.push_back("point " + pointName + " " + (discoveryVisible ? "D" : "-") +
                        (timerVisible ? "T " : "- ") + timerText);
    }
    void playDiscoveryAnimation(SectionInfo* section, const std::string& pointName,
                                int mode) override {
        // Reads the section's id, so the section must not be null here.
        calls.push_back("animation " + pointName + " " + std::to_string(section->sectionId) + " " +
                        std::to_string(mode));
    }
    void starDig(FubenInfo* level, const EnterFubenReply&) override {
        calls.push_back("starDig " + std::to_string(level->levelId));
    }
    void showRaceFubenUI(int levelId, const std::string& raceText) override {
        calls.push_back("race " + std::to_string(levelId) + " " + raceText);
    }
    void setFubenCellTimer(int levelId, bool timerVisible, const std::string& timerText) override {
        calls.push_back("cell " + std::to_string(levelId) + " " + (timerVisible ? "T " : "- ") +
                        timerText);
    }
    void updateMessageUIList() override { calls.push_back("updateMessageUIList"); }

    bool sectionUI = false;
    // The pointers are borrowed: tests aim them at records obtained from the FubenManager, and
    // nothing is deleted here.
    std::map<std::string, SectionInfo*> points;
    std::vector<std::string> calls;
};

class RecordingBattle : public QuestBattleHooks {
public:
    void startBattle(uint32_t questId) override { started.push_back(int(questId)); }
    std::vector<int> started;
};

class RecordingArena : public ArenaBattleHooks {
public:
    bool canBattle() override { return allowed; }
    void startBattle(int questId, BaseUserPtr opponent, int battleType) override {
        // A later battle overwrites the earlier one; unlike RecordingBattle, this keeps no list.
        // The parameters share the members' names, hence this->.
        this->questId = questId;
        this->opponent = opponent;
        this->battleType = battleType;
    }
    bool allowed = true;
    int questId = 0;
    int battleType = 0;
    BaseUserPtr opponent;
};

class RecordingShell : public ShellHooks {
public:
    void playEffectMusicBySoundID(int soundId) override { sounds.push_back(soundId); }
    std::vector<int> sounds;
};

// The process's instance of T made fresh: an instance left by another test is dropped.
template <class T, class... Args>
std::unique_ptr<T> freshInstance(Args&&... args) {
    // Relies on T's constructor making the new object the instance when there is none. If an older
    // instance holds the place, getInstance does not return the new object, so the old one is
    // deleted and a second object is built to take over.
    auto mine = std::make_unique<T>(std::forward<Args>(args)...);
    if (T::getInstance() != mine.get()) {
        delete T::getInstance();
        // The new object is built before the assignment destroys the previous one, so the
        // destructor of an object that is not the instance must leave the registration alone.
        mine = std::make_unique<T>(std::forward<Args>(args)...);
    }
    return mine;
}

// Runs `step` with the server time until that time did not change while it ran, so a step
// that sets up times relative to now and then reads them sees one second throughout.
template <class Step>
void withinOneSecond(Step step) {
    // Five attempts at most. `step` can run several times and has to reset whatever it records; if
    // the second changes during all five, the last run's results stand.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const uint32_t now = GameTime::getInstance()->getTimestamp();
        step(now);
        if (GameTime::getInstance()->getTimestamp() == now) return;
    }
}

// Fresh managers, configuration and recording stand-ins for one test.
class DungeonWorld {
public:
    // Only one world may live at a time, since a second would delete the managers the first one
    // owns. The members are built in the order of their declaration, so the tables and the player
    // are there before the managers that follow.
    DungeonWorld()
        : tables(freshInstance<Table_Manager>()),
          player(freshInstance<MainCharacter>()),
          fuben(freshInstance<FubenManager>()),
          queue(freshInstance<FubenEndUIManager>()),
          guide(freshInstance<GuideManager>()),
          chat(freshInstance<ChatDataManager>()),
          army(freshInstance<ArmyManager>()),
          arena(freshInstance<AthleticsManager>()),
          pvp(freshInstance<PVPUserManager>()) {
        // These records belong to the process, so they are emptied here and again at the end;
        // texts set by one test do not reach the next.
        config::remindstring() = config::remindstring_t();
        config::globalset() = config::globalset_t();
        // The hooks hold addresses of members of this object, which is why the destructor has to
        // take them back.
        UiHooks::install(&ui);
        OverlayHooks::install(&overlay);
        MainScreenHooks::install(&screens);
        QuestBattleHooks::install(&battle);
        ArenaBattleHooks::install(&arenaBattle);
        ShellHooks::install(&shell);
        GatewaySender::install(&sender);
    }
    ~DungeonWorld() {
        // This body runs before the members are destroyed, so no hook points at a recorder that is
        // gone, and the managers are destroyed with no hooks installed.
        UiHooks::install(nullptr);
        OverlayHooks::install(nullptr);
        MainScreenHooks::install(nullptr);
        QuestBattleHooks::install(nullptr);
        ArenaBattleHooks::install(nullptr);
        ShellHooks::install(nullptr);
        GatewaySender::install(nullptr);
        config::remindstring() = config::remindstring_t();
        config::globalset() = config::globalset_t();
    }

    // A table's content: three header lines, then the rows.
    void table(const std::string& fileName, const std::vector<std::string>& rows) {
        std::string content = "h\nh\nh\n";
        for (const std::string& row : rows) content += row + "\n";
        // This fills the table alone. Records built from it, such as those of FubenManager, need a
        // loadData call afterwards.
        tables->parseTXTData(fileName, content);
    }
    void reminder(int id, const std::string& text) {
        config::remindstring().string[Qar::VarType(id)].detail = Qar::VarType(text);
    }

    // These pointers own the instances that getInstance gives out, so the instances end with the
    // world.
    std::unique_ptr<Table_Manager> tables;
    std::unique_ptr<MainCharacter> player;
    std::unique_ptr<FubenManager> fuben;
    std::unique_ptr<FubenEndUIManager> queue;
    std::unique_ptr<GuideManager> guide;
    std::unique_ptr<ChatDataManager> chat;
    std::unique_ptr<ArmyManager> army;
    std::unique_ptr<AthleticsManager> arena;
    std::unique_ptr<PVPUserManager> pvp;
    RecordingUi ui;
    RecordingOverlay overlay;
    RecordingScreens screens;
    RecordingBattle battle;
    RecordingArena arenaBattle;
    RecordingShell shell;
    testsupport::RecordingSender sender;
};

// Cells joined by tabs.
inline std::string cells(const std::vector<std::string>& values) {
    std::string line;
    // An empty value still takes its place between two tabs, which keeps the column numbers right:
    // {"1", "", "3"} becomes "1\t\t3". An empty list gives an empty line.
    for (size_t i = 0; i < values.size(); ++i) line += (i ? "\t" : "") + values[i];
    return line;
}

}  // namespace dungeontest
