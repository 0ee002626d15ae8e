// The gateway's replies about the friend list: a player found by name, friend requests and
// their answers, a removed friend, the whole list, the strength-gift counts, the
// recommend-a-friend record and the friends' dungeon progress. They go into
// NewFriendManager (the progress into FacebookManager) before the friend screen
// "ui_new_friend" is refreshed. A command too short for its layout, or whose friend record
// runs past the received bytes or does not parse, is logged and changes nothing. Game thread
// only.
#pragma once

#include "handler/subcmdhandler.h"
#include "net/cmdtypes.h"

namespace massive {
class RetFacebookFriendsInfo;
class RetGiveStrTimes;
class RetTuiJianInfo;
}  // namespace massive

class RelationCmdHandler : public SubCmdHandler {
public:
    RelationCmdHandler();
    void init() override;

    bool on_stReturnFriendInfo(const Cmd::stReturnFriendInfo* cmd, unsigned size);
    bool on_stReturnAddFriend(const Cmd::stReturnAddFriend* cmd, unsigned size);
    bool on_stReturnAddResult(const Cmd::stReturnAddResult* cmd, unsigned size);
    bool on_stReturnAddSucceed(const Cmd::stReturnAddSucceed* cmd, unsigned size);
    bool on_stDelFriend(const Cmd::stDelFriend* cmd, unsigned size);
    bool on_stLoadFriend(const Cmd::stLoadFriend* cmd, unsigned size);

    void on_RetGiveStrTimes(const massive::RetGiveStrTimes& message);
    void on_RetTuiJianInfo(const massive::RetTuiJianInfo& message);
    void on_RetFacebookFriendsInfo(const massive::RetFacebookFriendsInfo& message);
};
