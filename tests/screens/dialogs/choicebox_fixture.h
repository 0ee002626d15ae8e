// The confirm box's tests: the rig with the box's reminders as markers, a few table rows,
// the gateway's requests recorded, stand-in screens for the ones the box shows and hides, and
// one journal of what the box did (screens, notifications, requests, the end of the game, the
// gold, the opener's callback and OK handler), in order.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/audio/soundengine.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_choisebox.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "net/recordingsender.h"
#include "platform/desktop/calllog.h"
#include "proto/wirebytes.h"
#include "screens/common/confirmask.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "screens/dialogs/selectnotifydata.h"
#include "screens/startup/screensstartup.h"
#include "support/screen_rig.h"
#include "support/temp_folder.h"
#include "ui/uicompomentcreater.h"

namespace choiceboxtest {

using Journal = std::vector<std::string>;

// A plain reminder N reads "R" + N + ":", a formatted one "R" + N, then the conversions its
// callers pass, each after a space (the world's markers).
inline void useMarkerReminders() {
    auto& strings = config::remindstring().string;
    strings.clear();
    for (int n = 334; n <= 403; ++n)
        strings[Qar::VarType(n)].detail = Qar::VarType("R" + std::to_string(n) + ":");
    const std::vector<std::pair<int, const char*>> formats = {
        {342, " %u"}, {347, " %d %s %d"}, {356, " %d"}, {366, " %d"}, {375, " %d"}, {391, " %u"},
        {392, " %u"}, {394, " %u"},       {396, " %d"}, {398, " %s"}, {402, " %u"}, {403, " %u"}};
    for (const auto& [n, conversions] : formats)
        strings[Qar::VarType(n)].detail = Qar::VarType("R" + std::to_string(n) + conversions);
}

inline void setReminder(int n, const std::string& text) {
    config::remindstring().string[Qar::VarType(n)].detail = Qar::VarType(text);
}

// Rows of their own ids, added once per process: the dialog sound, a sword and a potion, and
// their shop rows (id, kind, item, -, currency, price, pieces, VIP limits, step, cap).
inline void loadChoiceBoxTables() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    auto text = [](const std::vector<std::vector<std::string>>& rows) {
        std::string out = "header\nheader\nheader\n";
        for (const auto& row : rows) {
            for (size_t i = 0; i < row.size(); ++i) out += (i ? "\t" : "") + row[i];
            out += "\n";
        }
        return out;
    };
    Table_Manager* tables = Table_Manager::getInstance();
    tables->parseTXTData("sound.txt", text({{"6", "0", "choice_dialog.mp3", ""}}));
    std::vector<std::string> sword(18, "0"), potion(18, "0");
    sword[0] = "3902", sword[1] = "Sword", potion[0] = "3903", potion[1] = "Potion";
    sword[10] = sword[16] = sword[17] = potion[10] = potion[16] = potion[17] = "";
    tables->parseTXTData("item.txt", text({sword, potion}));
    tables->parseTXTData("shopsell.txt",
                         text({{"3901", "1", "3902", "0", "2", "999", "1", "", "0", "999", ""},
                               {"3904", "1", "3903", "0", "2", "20", "5", "", "0", "20", ""},
                               {"3905", "1", "3999", "0", "2", "20", "1", "", "0", "20", ""}}));
}

// A screen the box shows or hides, writing "show NAME" and "hide NAME".
class StandInScreen : public UICompoment {
public:
    explicit StandInScreen(Journal* journal) : journal_(journal) {}
    void onShow() override { journal_->push_back("show " + getUIName()); }
    void onHide() override { journal_->push_back("hide " + getUIName()); }

private:
    Journal* journal_;
};

// The opener's listener: its OK handler writes "handler".
class Opener : public engine::Ref {
public:
    explicit Opener(Journal* journal) : journal_(journal) {}
    void onOk() { journal_->push_back("handler"); }
    void onNotified(engine::Ref* object) {
        auto* data = dynamic_cast<SelectNotifyData*>(object);
        journal_->push_back("post " + name + (data ? " " + std::to_string(data->getId()) : ""));
    }
    std::string name;

private:
    Journal* journal_;
};

// A carrier's type name and body (layout of command 10001: the name at 6, 32 bytes; the body
// length at 39; the body from 43).
inline std::string carried(const std::vector<uint8_t>& cmd) {
    if (cmd.size() < 43) return "short carrier";
    std::string type(reinterpret_cast<const char*>(cmd.data()) + 6, 32);
    type.resize(type.find('\0') == std::string::npos ? 32 : type.find('\0'));
    const uint32_t length = cmd[39] | cmd[40] << 8 | cmd[41] << 16 | uint32_t(cmd[42]) << 24;
    if (43 + length > cmd.size()) return "short carrier";
    std::string fields =
        wirebytes::decodeRaw(std::string(reinterpret_cast<const char*>(cmd.data()) + 43, length));
    for (char& c : fields)
        if (c == '\n') c = ' ';
    while (!fields.empty() && fields.back() == ' ') fields.pop_back();
    return type + (fields.empty() ? "" : " " + fields);
}

inline uint64_t u64At(const std::vector<uint8_t>& cmd, size_t at) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = value << 8 | cmd[at + i];
    return value;
}

// A request as the journal writes it: carriers by type and fields; the card lists 10070 and
// 10102 as id, card and material ids (card at 6, count at 14, ids from 16); the level entry
// 10088 as id, level (u32 at 6), sweep (byte at 10) and count (i32 at 11).
inline std::string request(const std::vector<uint8_t>& cmd) {
    if (cmd.size() < 6) return "short command";
    const unsigned id = cmd[0] | cmd[1] << 8;
    if (id == 10001) return carried(cmd);
    std::string out = std::to_string(id);
    if ((id == 10070 || id == 10102) && cmd.size() >= 16) {
        out += " " + std::to_string(u64At(cmd, 6));
        const unsigned count = cmd[14] | cmd[15] << 8;
        for (unsigned i = 0; i < count && 16 + 8 * i + 8 <= cmd.size(); ++i)
            out += " " + std::to_string(u64At(cmd, 16 + 8 * i));
    } else if (id == 10088 && cmd.size() >= 15) {
        const uint32_t level = cmd[6] | cmd[7] << 8 | cmd[8] << 16 | uint32_t(cmd[9]) << 24;
        const uint32_t count = cmd[11] | cmd[12] << 8 | cmd[13] << 16 | uint32_t(cmd[14]) << 24;
        out += " " + std::to_string(level) + " " + std::to_string(cmd[10]) + " " +
               std::to_string(static_cast<int32_t>(count));
    }
    return out;
}

class ChoiceBoxRig : public screenstest::ScreenRig {
protected:
    static constexpr const char* kBox = "ui_choisebox";
    static constexpr uint32_t kGold = 500;

    void SetUp() override {
        ScreenRig::SetUp();
        // The dialog sound's file (the sound table's row 6).
        mkdir((sounds.path() + "sound").c_str(), 0755);
        std::ofstream(sounds.path() + "sound/choice_dialog.mp3") << "x";
        addSearchPathFirst(sounds.path());
        useMarkerReminders();
        loadChoiceBoxTables();
        config::globalset().bestBattleArrayPrice = Qar::VarType("30");
        GatewaySender::install(&sender);
        platform::desktop::CallLog::bridge().clear();
        for (const char* screenClass :
             {"MainButtonComponent", "PlayerInfoComponent", "MainComponent", "HeroComponent",
              "VipComponent", "ChargeComponent", "DailySigninComponent", "SuperStoneComponent",
              "PVPAllianceBattleComponent"}) {
            UICompomentCreater::registerController(screenClass,
                                                   [this] { return new StandInScreen(&journal); });
        }
        opener = new Opener(&journal);
        for (const char* name :
             {"onComfirmSelectCard", "onComfirmSelectFuWen", "onStartRollTurnplate"}) {
            auto* observer = new Opener(&journal);
            observer->name = name;
            engine::NotificationCenter::getInstance()->addObserver(
                observer, static_cast<engine::SelCallFuncO>(&Opener::onNotified), name);
            observers.push_back(observer);
        }
        MainCharacter::getInstance()->set_gold(kGold);
        OthersManager::getInstance()->discountOpen = false;
        OthersManager::getInstance()->getDiscountInfo().goods.clear();
    }

    void TearDown() override {
        for (Opener* observer : observers) {
            engine::NotificationCenter::getInstance()->removeAllObservers(observer);
            observer->release();
        }
        opener->release();
        GatewaySender::install(nullptr);
        for (const char* screenClass :
             {"MainButtonComponent", "PlayerInfoComponent", "MainComponent", "HeroComponent",
              "VipComponent", "ChargeComponent", "DailySigninComponent", "SuperStoneComponent",
              "PVPAllianceBattleComponent"})
            UICompomentCreater::unregisterController(screenClass);
        registerScreenControllers(true);
        // The box's sound started the sound engine; it ends with the test.
        engine::SoundEngine::end();
        ScreenRig::TearDown();
    }

    // A block of the mode with the opener's OK handler, as the screens build it.
    UIComponentPara* block(int mode, uint32_t u32 = 0, uint64_t u64 = 0,
                           const std::string& text = "") {
        return ConfirmAsk(mode)
            .uint32Value(u32)
            .uint64Value(u64)
            .text(text)
            .onOk(opener, static_cast<engine::SelCallFunc>(&Opener::onOk))
            .makeBlock();
    }

    // Asks as every opener does, with a callback that writes "callback" (or none), and lets
    // the show effect end.
    void ask(UIComponentPara* para, bool withCallback = true) {
        std::function<void()> callback;
        if (withCallback) callback = [this] { journal.push_back("callback"); };
        ConfirmAsk::showBlock(para, callback);
        runSeconds(1);
    }

    ChoiceBoxComponent* box() { return screenOf<ChoiceBoxComponent>(kBox); }
    std::string title() { return textAt("ui_choisebox/txt_title"); }
    std::string detail() { return textAt("ui_choisebox/txt_detail"); }
    std::string okCaption() { return textAt("ui_choisebox/mc_ok/txt_ok"); }
    std::string cancelCaption() { return textAt("ui_choisebox/mc_cancel/txt_cancel"); }
    // Writes both labels directly, to see which ones a filling leaves.
    void presetLabels(const std::string& title, const std::string& detail) {
        box()->getLayout()->getTxt_title()->setString(title);
        box()->getLayout()->getTxt_detail()->setString(detail);
    }

    // Taps the button, lets the hide effect end, and answers what happened in order: the
    // journal, then each request, the end of the game and a changed gold.
    Journal press(const std::string& button) {
        journal.clear();
        sender.sent.clear();
        platform::desktop::CallLog::bridge().clear();
        const uint32_t goldBefore = MainCharacter::getInstance()->getBaseInfo().getGold();
        EXPECT_TRUE(tap(std::string(kBox) + "/" + button)) << button;
        runSeconds(1);
        Journal what = journal;
        for (const auto& cmd : sender.sent) what.push_back(request(cmd));
        for (const std::string& operation : platform::desktop::CallLog::bridge().operations())
            if (operation == "exitGame") what.push_back("exitGame");
        const uint32_t gold = MainCharacter::getInstance()->getBaseInfo().getGold();
        if (gold != goldBefore) what.push_back("gold " + std::to_string(gold));
        journal.clear();
        sender.sent.clear();
        return what;
    }

    testsupport::TempFolder sounds;
    Journal journal;
    testsupport::RecordingSender sender;
    Opener* opener = nullptr;
    std::vector<Opener*> observers;
};

}  // namespace choiceboxtest
