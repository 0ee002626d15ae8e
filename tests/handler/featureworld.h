// The activity, PvP and guild replies under test: the connection with every feature handler
// registered, fresh managers, and one stand-in for every layer above that writes what it was
// asked into one ordered log ("update ui_pvp", "setActivityData score=7", "battle 10000 type
// 2 vs 7", ...), so a case states the calls it expects in order.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "config/configrecords.h"
#include "handler/activityscreenhooks.h"
#include "handler/guildscreenhooks.h"
#include "handler/pvpscreenhooks.h"
#include "handlerfixture.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/dungeonfakes.h"
#include "manager/features/featurescreenhooks.h"
#include "manager/features/othersmanager.h"
#include "manager/features/rewardmanager.h"
#include "manager/social/arenabattlehooks.h"
#include "manager/social/pvpusermanager.h"
#include "net/protocarrier.h"
#include "net/screenparams.h"
#include "net/uihooks.h"
#include "proto/message.pb.h"

namespace featuretest {

using Log = std::vector<std::string>;

// Every layer above the activity, PvP and guild replies in one stand-in: the screen framework
// (which screens exist and are shown), its overlays, the activity, PvP and guild screens, the
// player bar and the battle. Each call is written into one ordered log.
class FeatureScreens : public UiHooks,
                       public OverlayHooks,
                       public ActivityScreenHooks,
                       public PvpScreenHooks,
                       public GuildScreenHooks,
                       public FeatureScreenHooks,
                       public ArenaBattleHooks {
public:
    // --- the screen framework
    void show(const std::string& name, int zOrder, const ScreenParams* params) override {
        write("show " + name + " " + std::to_string(zOrder) + block(params));
    }
    void hide(const std::string& name) override { write("hide " + name); }
    bool isShow(const std::string& name) override { return visible.count(name) != 0; }
    bool exists(const std::string& name) override {
        return hidden.count(name) != 0 || visible.count(name) != 0;
    }
    void updateComponent(const std::string& name) override { write("updateComponent " + name); }
    void update(const std::string& name) override { write("update " + name); }
    void showToast(const std::string& text) override { write("toast " + text); }
    void showReminder(int n) override { write("reminder " + std::to_string(n)); }
    void showScreen(const std::string& name, int zOrder, const ScreenParams* params,
                    bool last) override {
        write("show " + name + " " + std::to_string(zOrder) + block(params) +
              (last ? " recorded" : ""));
    }
    void hideAllComponent() override { write("hideAllComponent"); }

    // --- activity screens
    void setActivityData(const msg::retCardDrawing& data) override {
        write("setActivityData score=" + std::to_string(data.myscore()));
    }
    void updateTipsContent(const msg::retClickQuestionMark& data) override {
        write("updateTipsContent minpoint=" + std::to_string(data.minpoint()));
    }
    void setFreeStartTime(int32_t time) override {
        write("setFreeStartTime " + std::to_string(time));
    }
    void updateDailySignStateData(int32_t first, int32_t second,
                                  const msg::sign_award_data_list& list) override {
        write("updateDailySignStateData " + std::to_string(first) + " " + std::to_string(second) +
              " days=" + std::to_string(list.itemlist_size()));
    }
    void updateSignState(int32_t day, uint8_t firstFlag, uint8_t secondFlag) override {
        write("updateSignState " + std::to_string(day) + " " + std::to_string(firstFlag) + " " +
              std::to_string(secondFlag));
    }
    void setCellState() override { write("setCellState"); }
    void updateNewUserSignStateData(int32_t value,
                                    const msg::new_sign_award_data_list& list) override {
        write("updateNewUserSignStateData " + std::to_string(value) +
              " days=" + std::to_string(list.itemlist_size()));
    }
    void NotifyGainResult(uint8_t success, uint32_t position) override {
        write("NotifyGainResult " + std::to_string(success) + " " + std::to_string(position));
    }
    void updateHotBuy(uint8_t state) override { write("updateHotBuy " + std::to_string(state)); }
    void updateTrunplateData() override { write("updateTrunplateData"); }
    void showUI() override { write("showUI"); }
    void showActivityBtn() override { write("showActivityBtn"); }
    void updateOthersNum1(int badge) override {
        write("updateOthersNum1 " + std::to_string(badge));
    }

    // --- the PvP screen
    void setUserInfoData(const std::array<uint32_t, 6>& values) override {
        std::string line = "setUserInfoData";
        for (uint32_t value : values) line += " " + std::to_string(value);
        write(line);
    }
    void setExchangeTime(uint32_t baseId, uint32_t time) override {
        write("setExchangeTime " + std::to_string(baseId) + " " + std::to_string(time));
    }
    void updateExchange() override { write("updateExchange"); }

    // --- guild screens
    void subIndex() override {
        write("subIndex");
        if (pageIndex > 0) --pageIndex;
    }
    int getIndex() override { return pageIndex; }
    void setPageBtnState(bool enabled) override {
        write(std::string("setPageBtnState ") + (enabled ? "on" : "off"));
    }
    void playHomeGainAnimation() override { write("playHomeGainAnimation"); }
    void playHouseGainAnimation() override { write("playHouseGainAnimation"); }
    bool isArmyRobComponent() override { return robberyScreen; }
    void beginBattle() override { write("beginBattle"); }
    void remove(const std::string& name) override { write("remove " + name); }
    void showBattleResult(int battleType, bool win) override {
        write("showBattleResult " + std::to_string(battleType) + (win ? " win" : ""));
    }

    // --- the battle
    bool canBattle() override { return battleAllowed; }
    void startBattle(int questId, BaseUserPtr opponent, int battleType) override {
        write("battle " + std::to_string(questId) + " type " + std::to_string(battleType) + " vs " +
              (opponent ? std::to_string(opponent->charId) : "null"));
        this->opponent = opponent;
    }

    // The log so far, emptied.
    Log take() {
        Log out;
        out.swap(log);
        return out;
    }

    std::set<std::string> visible;  // created and shown
    std::set<std::string> hidden;   // created, not shown
    int pageIndex = 0;
    bool robberyScreen = true;
    bool battleAllowed = true;
    BaseUserPtr opponent;
    Log log;

private:
    void write(std::string line) { log.push_back(std::move(line)); }
    static std::string block(const ScreenParams* params) {
        if (params == nullptr) return "";
        std::string text = " int=" + std::to_string(params->intParam);
        if (params->uint64Param != 0) text += " u64=" + std::to_string(params->uint64Param);
        if (!params->stringParam.empty()) text += " text=" + params->stringParam;
        return text;
    }
};

// The connection with every feature handler registered, fresh managers and configuration
// (those of the managers' own tests, with OthersManager and RewardManager besides), the
// gateway send recorded and FeatureScreens installed for every layer above.
class FeatureWorld : public testsupport::HandlerFixture {
public:
    void SetUp() override {
        HandlerFixture::SetUp();
        world = std::make_unique<dungeontest::DungeonWorld>();
        others = dungeontest::freshInstance<OthersManager>();
        rewards = dungeontest::freshInstance<RewardManager>();
        config::corps() = config::corps_t();
        UiHooks::install(&screens);
        OverlayHooks::install(&screens);
        ActivityScreenHooks::install(&screens);
        PvpScreenHooks::install(&screens);
        GuildScreenHooks::install(&screens);
        FeatureScreenHooks::install(&screens);
        ArenaBattleHooks::install(&screens);
    }
    void TearDown() override {
        ActivityScreenHooks::install(nullptr);
        PvpScreenHooks::install(nullptr);
        GuildScreenHooks::install(nullptr);
        FeatureScreenHooks::install(nullptr);
        config::corps() = config::corps_t();
        rewards.reset();
        others.reset();
        world.reset();  // puts the other hooks back
        HandlerFixture::TearDown();
    }

    // Screens created and shown, or created and hidden.
    void shown(std::initializer_list<const char*> names) {
        for (const char* name : names) screens.visible.insert(name);
    }
    void created(std::initializer_list<const char*> names) {
        for (const char* name : names) screens.hidden.insert(name);
    }
    void reminder(int id, const std::string& text) { world->reminder(id, text); }
    const std::vector<std::vector<uint8_t>>& sent() const { return world->sender.sent; }

    FeatureScreens screens;
    std::unique_ptr<dungeontest::DungeonWorld> world;
    std::unique_ptr<OthersManager> others;
    std::unique_ptr<RewardManager> rewards;
};

// One received command of a table: what the world holds before it, the bytes, whether a
// handler took it, the calls in order, and what must hold after.
struct CommandCase {
    const char* name;
    std::function<void(FeatureWorld&)> given;
    testsupport::CmdBytes cmd;
    bool taken;
    Log calls;
    std::function<void(FeatureWorld&)> then;
};

inline std::ostream& operator<<(std::ostream& out, const CommandCase& c) {
    return out << c.name;
}

// The fixture of a table of CommandCase rows; each row runs in a fresh world.
class CommandTable : public FeatureWorld, public ::testing::WithParamInterface<CommandCase> {
protected:
    void run() {
        const CommandCase& c = GetParam();
        if (c.given) c.given(*this);
        screens.take();
        EXPECT_EQ(receive(c.cmd), c.taken ? 1 : 0);
        EXPECT_EQ(screens.take(), c.calls);
        if (c.then) c.then(*this);
    }
};

// A serialized message as the bytes of an embedded body.
inline std::vector<uint8_t> bodyOf(const google::protobuf::MessageLite& message) {
    const std::string bytes = message.SerializeAsString();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The command with a 32-bit body length at `lengthAt` and the body right after it.
inline testsupport::CmdBytes withBody(testsupport::CmdBytes cmd, size_t lengthAt,
                                      const std::vector<uint8_t>& body) {
    cmd.u32(lengthAt, uint32_t(body.size()));
    cmd.resize(lengthAt + 4);
    return cmd.raw(lengthAt + 4, body);
}

// A message in its carrier 10001, as the gateway sends it.
inline testsupport::CmdBytes carried(const google::protobuf::Message& message) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ProtoCarrier::build(message, bytes));
    testsupport::CmdBytes cmd(10001, bytes.size());
    return cmd.raw(0, bytes);
}

// A carrier 10001 naming the message type whose body is `body` as it stands (which need not
// parse), as the gateway could send it.
inline testsupport::CmdBytes carrierOf(const std::string& typeName,
                                       const std::vector<uint8_t>& body) {
    testsupport::CmdBytes cmd(10001, 43);
    cmd.text(6, typeName.c_str());
    cmd.u8(38, 0);
    return withBody(cmd, 39, body);
}

}  // namespace featuretest
