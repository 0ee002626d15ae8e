// The dungeon, chat, friend and property replies under test: the connection of HandlerFixture
// with fresh player data and managers, tables the test fills, and stand-ins for every screen
// call the replies make. The stand-ins write one ordered log of what was asked ("update x",
// "show x 90 recorded", "toast ...", "post onFreshEquipTaskRedPoint", ...), so a case states the
// screen calls it expects in order.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/ref.h"
#include "engine/scene/notificationcenter.h"
#include "handler/replyscreenhooks.h"
#include "handler/showcardpara.h"
#include "handlerfixture.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/dungeonfakes.h"
#include "manager/features/guidemanager.h"
#include "manager/features/othersmanager.h"
#include "manager/features/taskmanager.h"
#include "manager/player/basedatamanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "manager/social/athleticsmanager.h"
#include "manager/social/chatdatamanager.h"
#include "manager/social/facebookmanager.h"
#include "manager/social/newfriendmanager.h"
#include "net/screenhooks.h"
#include "net/uihooks.h"
#include "proto/message.pb.h"

namespace replytest {

using Log = std::vector<std::string>;

class LoggingUi : public UiHooks {
public:
    explicit LoggingUi(Log& log) : log_(log) {}
    void showAlert(const std::string& name, int zOrder) override {
        log_.push_back("alert " + name + " " + std::to_string(zOrder));
    }
    // The name is logged but not added to `shown`, and the params are left out of the line. isShow
    // keeps its earlier answer after this call; LoggingOverlay::showScreen is the one that changes
    // it.
    void show(const std::string& name, int zOrder, const ScreenParams*) override {
        log_.push_back("show " + name + " " + std::to_string(zOrder));
    }
    void hide(const std::string& name) override {
        // The screen goes from visible to created but hidden: isShow turns false while exists
        // stays true. The insert does not ask whether the name was shown, so hiding an unknown
        // screen also makes exists true from then on.
        shown.erase(name);
        existing.insert(name);
        log_.push_back("hide " + name);
    }
    bool isShow(const std::string& name) override { return shown.count(name) != 0; }
    bool exists(const std::string& name) override {
        return existing.count(name) != 0 || shown.count(name) != 0;
    }
    void updateComponent(const std::string& name) override {
        log_.push_back("updateComponent " + name);
    }
    void update(const std::string& name) override { log_.push_back("update " + name); }
    void showToast(const std::string& text) override { log_.push_back("toast " + text); }
    void showReminder(int n) override { log_.push_back("reminder " + std::to_string(n)); }

    std::set<std::string> shown;     // created and visible
    std::set<std::string> existing;  // created, hidden

private:
    Log& log_;
};

// Showing a screen creates it and makes it visible in `ui`.
class LoggingOverlay : public OverlayHooks {
public:
    LoggingOverlay(Log& log, LoggingUi& ui) : log_(log), ui_(ui) {}
    void showScreen(const std::string& name, int zOrder, const ScreenParams* params,
                    bool last) override {
        // Lasts beyond this call: a reply that shows a screen and then asks isShow through the
        // same LoggingUi gets true.
        ui_.shown.insert(name);
        std::string line = "show " + name + " " + std::to_string(zOrder);
        // The int is written even when it is 0, the flag, text and 64-bit value only when set.
        // Screen x at 90 with intParam 3, boolParam true and nothing else, recorded, gives "show x
        // 90 int=3 flag recorded"; without params it gives "show x 90 recorded".
        if (params != nullptr)
            line += " int=" + std::to_string(params->intParam) +
                    (params->boolParam ? " flag" : "") +
                    (params->stringParam.empty() ? "" : " text=" + params->stringParam) +
                    (params->uint64Param == 0 ? "" : " u64=" + std::to_string(params->uint64Param));
        log_.push_back(line + (last ? " recorded" : ""));
    }
    // Only the line is written. `shown` keeps its names, so isShow answers as before for the other
    // screens; a test that needs them hidden erases them itself.
    void hideAllExcept(const std::string& name) override {
        log_.push_back("hideAllExcept " + name);
    }
    void hideAllComponent() override { log_.push_back("hideAllComponent"); }
    void addDownNotify(const std::string& markup, int noticeType) override {
        log_.push_back("downNotify " + std::to_string(noticeType) + " " + markup);
    }

private:
    Log& log_;
    LoggingUi& ui_;
};

class LoggingScreens : public ReplyScreenHooks {
public:
    explicit LoggingScreens(Log& log) : log_(log) {}
    void setComponentParam(const std::string& name, const ScreenParams& params) override {
        log_.push_back("setComponentParam " + name + " int=" + std::to_string(params.intParam));
    }
    // Logs the number of levels and never follows the pointers, so the line does not tell which
    // levels were passed.
    void updateCellData(const std::vector<FubenInfo*>& levels) override {
        log_.push_back("updateCellData " + std::to_string(levels.size()));
    }
    void updateFubenInfo() override { log_.push_back("updateFubenInfo"); }
    void addNotifyToQueue(uint32_t kind, const std::string& text) override {
        log_.push_back("notice " + std::to_string(kind) + " " + text);
    }
    void showSearchResult() override { log_.push_back("showSearchResult"); }
    void refreshHeroUpgradeMoney() override { log_.push_back("refreshHeroUpgradeMoney"); }
    void updateSoulupMoney() override { log_.push_back("updateSoulupMoney"); }
    void setVisitHeroes(const msg::pack_hero& heroes) override {
        log_.push_back("setVisitHeroes " + std::to_string(heroes.card_size()));
    }
    void updateTaskInfo() override { log_.push_back("updateTaskInfo"); }
    void delayPlayCommTaskAnimation() override { log_.push_back("delayPlayCommTaskAnimation"); }
    void addRebirthEffectByType(int type) override {
        log_.push_back("addRebirthEffectByType " + std::to_string(type));
    }
    // The call is logged as well as answered, so an expected log must contain
    // "equipOptionOldLevel" wherever the reply asks for the old level. The answer is whatever the
    // test put into optionOldLevel, 0 by default.
    int equipOptionOldLevel() override {
        log_.push_back("equipOptionOldLevel");
        return optionOldLevel;
    }
    void retEquipCompose() override { log_.push_back("retEquipCompose"); }
    void retGangEquipCompose() override { log_.push_back("retGangEquipCompose"); }
    bool refreshHeroTips() override {
        log_.push_back("refreshHeroTips");
        return true;
    }
    void setExchangeTip() override { log_.push_back("setExchangeTip"); }
    // The call carries no screen name, so the line names ui_newitem itself. The block is kept in
    // cardDisplays, sharing its ownership, and a test can look at its contents after the reply is
    // done.
    void showCardDisplay(std::shared_ptr<showCardComponentPara> block, int zOrder,
                         bool recorded) override {
        log_.push_back("show ui_newitem " + std::to_string(zOrder) + (recorded ? " recorded" : ""));
        cardDisplays.push_back(std::move(block));
    }

    int optionOldLevel = 0;
    std::vector<std::shared_ptr<showCardComponentPara>> cardDisplays;

private:
    Log& log_;
};

class LoggingScreenHooks : public ScreenHooks {
public:
    explicit LoggingScreenHooks(Log& log) : log_(log) {}
    void updateFightValue() override { log_.push_back("updateFightValue"); }
    void onSubmitAction() override { log_.push_back("onSubmitAction"); }

private:
    Log& log_;
};

// Writes "post <name>" into the log for every post of its notification.
class NotificationProbe : public engine::Ref {
public:
    NotificationProbe(Log& log, std::string name) : log_(log), name_(std::move(name)) {
        // Registers under name_, not `name`: the parameter has been moved from by the time the
        // body runs.
        engine::NotificationCenter::getInstance()->addObserver(
            this, static_cast<engine::SelCallFuncO>(&NotificationProbe::posted), name_);
    }
    ~NotificationProbe() override {
        // Takes the observer off with the same object and name it was added with. Without this the
        // center would keep a pointer to a destroyed probe and call it at the next post.
        engine::NotificationCenter::getInstance()->removeObserver(this, name_);
    }
    void posted(engine::Ref*) { log_.push_back("post " + name_); }

private:
    Log& log_;
    std::string name_;
};

// Fixture for the reply tests: a test fills tables, reminders and the `ui` name sets, feeds a
// command through the connection, then compares takeLog() and the managers' state with what it
// expects.
class ReplyWorld : public testsupport::HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        // The dungeon managers, tables and reminder texts of the managers' own tests; the
        // screen stand-ins below replace the ones it installs.
        world = std::make_unique<dungeontest::DungeonWorld>();
        // Borrowed pointers, for shorter test code. The objects belong to `world`, so these must
        // not be used once TearDown has reset it.
        tables = world->tables.get();
        player = world->player.get();
        fuben = world->fuben.get();
        queue = world->queue.get();
        chat = world->chat.get();
        army = world->army.get();
        arena = world->arena.get();
        heroes = dungeontest::freshInstance<heromanager>();
        properties = dungeontest::freshInstance<propertymanager>();
        baseData = dungeontest::freshInstance<basedatamanager>();
        friends = dungeontest::freshInstance<NewFriendManager>();
        facebook = dungeontest::freshInstance<FacebookManager>();
        tasks = dungeontest::freshInstance<TaskManager>();
        others = dungeontest::freshInstance<OthersManager>();
        UiHooks::install(&ui);
        OverlayHooks::install(&overlay);
        ReplyScreenHooks::install(&screens);
        ScreenHooks::install(&screenHooks);
        GatewaySender::install(&sender);
        // A post reaches the log only if its name is in this list. A case that expects another
        // notification needs the name added here.
        for (const char* name : {"onFreshEquipTaskRedPoint", "onFreshFragmentRedPoint"})
            probes.push_back(std::make_unique<NotificationProbe>(log, name));
    }
    void TearDown() override {
        // The probes go first, so a notification posted while the managers are being taken down no
        // longer writes into the log.
        probes.clear();
        ReplyScreenHooks::install(nullptr);
        ScreenHooks::install(nullptr);
        // The managers go in the reverse of the order SetUp made them, and before `world`, which
        // was there when they were created.
        others.reset();
        tasks.reset();
        facebook.reset();
        friends.reset();
        baseData.reset();
        properties.reset();
        heroes.reset();
        world.reset();  // puts the other hooks back
        HandlerFixture::TearDown();
    }

    void table(const std::string& fileName, const std::vector<std::string>& rows) {
        world->table(fileName, rows);
    }
    void reminder(int id, const std::string& text) { world->reminder(id, text); }
    // The log so far, emptied.
    Log takeLog() {
        Log out;
        out.swap(log);
        return out;
    }

    Log log;
    LoggingUi ui{log};
    LoggingOverlay overlay{log, ui};
    LoggingScreens screens{log};
    LoggingScreenHooks screenHooks{log};
    testsupport::RecordingSender sender;
    std::vector<std::unique_ptr<NotificationProbe>> probes;

    std::unique_ptr<dungeontest::DungeonWorld> world;
    Table_Manager* tables = nullptr;
    MainCharacter* player = nullptr;
    FubenManager* fuben = nullptr;
    FubenEndUIManager* queue = nullptr;
    ChatDataManager* chat = nullptr;
    ArmyManager* army = nullptr;
    AthleticsManager* arena = nullptr;
    std::unique_ptr<heromanager> heroes;
    std::unique_ptr<propertymanager> properties;
    std::unique_ptr<basedatamanager> baseData;
    std::unique_ptr<NewFriendManager> friends;
    std::unique_ptr<FacebookManager> facebook;
    std::unique_ptr<TaskManager> tasks;
    std::unique_ptr<OthersManager> others;
};

// A serialized message as the bytes of an embedded body.
inline std::vector<uint8_t> bodyOf(const google::protobuf::MessageLite& message) {
    // Serialized bytes may contain zeros, so the copy goes by the string's length, not up to a
    // terminator.
    const std::string bytes = message.SerializeAsString();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// A command with an embedded body: the fixed fields the test puts, the body's length (16 or
// 32 bits) at `lengthAt` and the body right after it.
inline testsupport::CmdBytes withBody(testsupport::CmdBytes cmd, size_t lengthAt, int lengthBits,
                                      const std::vector<uint8_t>& body) {
    // Any width other than 16 writes a 32-bit length, while the offsets below use lengthBits
    // itself, so pass 16 or 32. A body for a 16-bit length must stay below 65536 bytes or its size
    // is cut by the cast.
    if (lengthBits == 16)
        cmd.u16(lengthAt, uint16_t(body.size()));
    else
        cmd.u32(lengthAt, uint32_t(body.size()));
    // Ends the command right behind the length field before the body is appended. With lengthAt 11
    // the body starts at 13 for 16 bits and at 15 for 32.
    cmd.resize(lengthAt + lengthBits / 8);
    return cmd.raw(lengthAt + lengthBits / 8, body);
}

}  // namespace replytest
