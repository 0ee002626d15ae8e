/*
 * Turns the gateway's friend replies into changes in NewFriendManager or FacebookManager and then
 * into screen work. init registers two kinds of callback: raw commands, which arrive as a pointer
 * with a size and answer true or false, and protobuf messages, which arrive parsed and answer
 * nothing. The raw handlers that touch the manager first read the bytes through a Ret:: layout and
 * return false if that fails, so stored data is changed only by a readable command. Data is stored
 * before a screen is refreshed, because the screen redraws from the managers.
 */
#include "handler/relationcmdhandler.h"

#include <functional>
#include <string>

#include "handler/replyscreenhooks.h"
#include "handler/screenrefresh.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/social/facebookmanager.h"
#include "manager/social/newfriendmanager.h"
#include "net/layouts.h"
#include "net/uihooks.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"

using namespace std::placeholders;

namespace {

const char* const kFriendScreen = "ui_new_friend";

// Whether the command reads whole as its reply layout (a friend record, the whole list) and
// parses; what the manager reads from it is then there to be read.
template <class Reply>
bool readsWhole(const void* cmd, unsigned size) {
    // The parsed copy is thrown away: it only proves that the read succeeds. The managers get the
    // original pointer and size and read the bytes again themselves.
    Reply reply;
    return reply.read(cmd, size);
}

}  // namespace

RelationCmdHandler::RelationCmdHandler() = default;

// Must run before the replies can reach this object. The bound callbacks hold a plain `this`, so
// the handler has to outlive any dispatch through them.
void RelationCmdHandler::init() {
    auto* commands = cmd_dispatcher();
    commands->func_reg<Cmd::stReturnFriendInfo>(
        std::bind(&RelationCmdHandler::on_stReturnFriendInfo, this, _1, _2));
    commands->func_reg<Cmd::stReturnAddFriend>(
        std::bind(&RelationCmdHandler::on_stReturnAddFriend, this, _1, _2));
    commands->func_reg<Cmd::stReturnAddResult>(
        std::bind(&RelationCmdHandler::on_stReturnAddResult, this, _1, _2));
    commands->func_reg<Cmd::stReturnAddSucceed>(
        std::bind(&RelationCmdHandler::on_stReturnAddSucceed, this, _1, _2));
    commands->func_reg<Cmd::stDelFriend>(
        std::bind(&RelationCmdHandler::on_stDelFriend, this, _1, _2));
    commands->func_reg<Cmd::stLoadFriend>(
        std::bind(&RelationCmdHandler::on_stLoadFriend, this, _1, _2));

    // Protobuf callbacks bind only _1, since a parsed message needs no byte count beside it.
    auto* messages = msg_dispatcher();
    messages->func_reg<massive::RetGiveStrTimes>(
        std::bind(&RelationCmdHandler::on_RetGiveStrTimes, this, _1));
    messages->func_reg<massive::RetTuiJianInfo>(
        std::bind(&RelationCmdHandler::on_RetTuiJianInfo, this, _1));
    messages->func_reg<massive::RetFacebookFriendsInfo>(
        std::bind(&RelationCmdHandler::on_RetFacebookFriendsInfo, this, _1));
}

// The result goes to the manager even when the friend screen is closed; only the display step
// depends on the screen being shown.
bool RelationCmdHandler::on_stReturnFriendInfo(const Cmd::stReturnFriendInfo* cmd, unsigned size) {
    if (!readsWhole<Ret::stReturnFriendInfo>(cmd, size)) return false;
    NewFriendManager::getInstance()->searchedFirend(cmd, size);
    if (UiHooks::get().isShow(kFriendScreen)) ReplyScreenHooks::get().showSearchResult();
    return true;
}

bool RelationCmdHandler::on_stReturnAddFriend(const Cmd::stReturnAddFriend* cmd, unsigned size) {
    if (!readsWhole<Ret::stReturnAddFriend>(cmd, size)) return false;
    NewFriendManager::getInstance()->addCandidate(cmd, size);
    updateScreenDelayedIfShown(kFriendScreen);
    return true;
}

// Decides by the pair stage and result. Stage 1 with result 1 shows reminder 45; stage 2 with
// result 1 stores the friend, and with 2 or 3 shows reminder 47 or 48. Another pair, such as stage
// 1 with result 2, changes nothing yet still returns true, because the command itself was
// readable.
bool RelationCmdHandler::on_stReturnAddResult(const Cmd::stReturnAddResult* cmd, unsigned size) {
    Ret::stReturnAddResult reply;
    if (!reply.read(cmd, size)) return false;

    UiHooks& ui = UiHooks::get();
    if (reply.stage == 1) {
        if (reply.result == 1) ui.showReminder(45);
    } else if (reply.stage == 2) {
        switch (reply.result) {
            case 1:
                NewFriendManager::getInstance()->addfriend(cmd, size);
                // The friend is already stored here, so a closed screen costs only the redraw and
                // reminder 46. Reminders 47 and 48 do not depend on the screen.
                if (ui.isShow(kFriendScreen)) {
                    ui.updateComponent(kFriendScreen);
                    ui.showReminder(46);
                }
                break;
            case 2:
                ui.showReminder(47);
                break;
            case 3:
                ui.showReminder(48);
                break;
            default:
                break;
        }
    }
    return true;
}

// Accepts the command without reading it. The friend is stored by on_stReturnAddResult at stage 2,
// result 1.
bool RelationCmdHandler::on_stReturnAddSucceed(const Cmd::stReturnAddSucceed*, unsigned) {
    return true;
}

bool RelationCmdHandler::on_stDelFriend(const Cmd::stDelFriend* cmd, unsigned size) {
    if (!readsWhole<Ret::stDelFriend>(cmd, size)) return false;
    // Removed before updateComponent runs, since that updates the screen at once and would
    // otherwise still draw the friend.
    NewFriendManager::getInstance()->deletefriend(cmd, size);
    UiHooks& ui = UiHooks::get();
    if (ui.isShow(kFriendScreen)) {
        ui.updateComponent(kFriendScreen);
        ui.showReminder(27);
    }
    return true;
}

bool RelationCmdHandler::on_stLoadFriend(const Cmd::stLoadFriend* cmd, unsigned size) {
    if (!readsWhole<Ret::stLoadFriend>(cmd, size)) return false;
    NewFriendManager* friends = NewFriendManager::getInstance();
    friends->loadAllData(cmd, size);
    // Tested after the list is loaded, so a screen opened here finds the new data. With the flag
    // at 0 a closed screen stays closed.
    if (friends->openOnLoad != 0)
        OverlayHooks::get().showScreen(kFriendScreen, 0, nullptr, true);
    else
        updateScreenDelayedIfShown(kFriendScreen);
    return true;
}

void RelationCmdHandler::on_RetGiveStrTimes(const massive::RetGiveStrTimes& message) {
    // CopyFrom replaces the whole stored message, so counts from an earlier reply do not linger.
    NewFriendManager::getInstance()->getStrTimes().CopyFrom(message);
    updateScreenDelayedIfShown(kFriendScreen);
}

void RelationCmdHandler::on_RetTuiJianInfo(const massive::RetTuiJianInfo& message) {
    // A reference to the manager's own record: the assignments below are the store itself, with no
    // later set call.
    NewFriendManager::TuijianData& record = NewFriendManager::getInstance()->getTuijianData();
    record.awardinfo.clear();
    record.state = message.state();
    record.mycode = message.mycode();
    record.mytimes = message.mytimes();
    record.awardinfo.assign(message.awardinfo().begin(), message.awardinfo().end());
    // Unlike the other friend replies, this one also updates a screen that exists but is hidden,
    // and queues no delayed update.
    refreshScreen(kFriendScreen);
}

void RelationCmdHandler::on_RetFacebookFriendsInfo(const massive::RetFacebookFriendsInfo& message) {
    FacebookManager::getInstance()->getFriendProgressInSection().CopyFrom(message);
    // Shown again so that it redraws, at the z-order the main scene gives it: at 0 the map
    // would come up over the player bar and over any screen open at 0.
    constexpr int kMapZOrder = -100;
    if (UiHooks::get().isShow("ui_mainUI"))
        OverlayHooks::get().showScreen("ui_mainUI", kMapZOrder, nullptr, true);
}
