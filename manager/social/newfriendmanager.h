// The player's social lists as the gateway sends them: the friends, the pending friend
// requests, the last search's result, the day's strength-gift counters and the
// recommend-a-friend record. The relation command handler writes it from the friend commands
// (each a 16-bit body length at byte 6 and the body from byte 8) and two activity replies; the
// friends screen, the social hub and the mail detail screen read it. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/cmdtypes.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "qar/base/singleton.h"

class NewFriendManager : public Qar::Singleton<NewFriendManager> {
public:
    enum ListType { Requests = 1, Friends = 2 };

    // The recommend-a-friend record, replaced whole by its reply.
    struct TuijianData {
        uint32_t state = 0;
        std::string mycode;
        uint32_t mytimes = 0;
        std::vector<massive::tjaward> awardinfo;
    };

    static NewFriendManager* sharedDirector() { return getInstance(); }

    NewFriendManager() = default;
    ~NewFriendManager() override = default;

    // Each command handler below ignores a null command, and refuses (logged, nothing
    // changed) one too short for what it reads or whose body does not parse.

    // The whole list: requests (state 1) and friends (state 2) refilled; other states
    // dropped; the search result is left alone.
    void loadAllData(const Cmd::stLoadFriend* cmd, unsigned size);
    // A new request, appended unless one with the same friendid is pending.
    void addCandidate(const Cmd::stReturnAddFriend* cmd, unsigned size);
    // The search result: none or one player (friendid 0 means nobody was found).
    void searchedFirend(const Cmd::stReturnFriendInfo* cmd, unsigned size);
    // An accepted request (64-bit friend id at byte 6) moves from the requests to the
    // friends with state 2 and givetime 1. An id that is not pending adds nothing.
    void addfriend(const Cmd::stReturnAddResult* cmd, unsigned size);
    // The first entry with the friend id (64-bit at byte 6) leaves the list of byte 14.
    void deletefriend(const Cmd::stDelFriend* cmd, unsigned size);

    // Copies the first friend, else the first request, with that id into `cell`; unchanged
    // when neither list holds it.
    void getFriendData(uint32_t friendId, msg::relation_data_cell& cell) const;
    // Strength waiting to be collected: 2 for every friend whose gettime is not 0.
    int getCanGetStrength() const;
    // Sorts the requests (1) or the friends (2) with friend_data_sort; other types do nothing.
    void sortListByType(int type);

    TuijianData& getTuijianData() { return tuijianData_; }
    massive::RetGiveStrTimes& getStrTimes() { return strTimes_; }
    const std::vector<msg::relation_data_cell>& getFriends() const { return friends_; }
    const std::vector<msg::relation_data_cell>& getCandidates() const { return candidates_; }
    const std::vector<msg::relation_data_cell>& getSearchResults() const { return searchResults_; }

    void clear_data();

    // Latest online first; equal times by name in byte order.
    static bool friend_data_sort(const msg::relation_data_cell& a,
                                 const msg::relation_data_cell& b);

    // Set by the social hub when the player opens the friend list, so that the arriving list
    // shows the friends screen; cleared by that screen's close button.
    uint8_t openOnLoad = 0;

private:
    TuijianData tuijianData_;
    std::vector<msg::relation_data_cell> friends_;
    std::vector<msg::relation_data_cell> candidates_;
    std::vector<msg::relation_data_cell> searchResults_;
    massive::RetGiveStrTimes strTimes_;
};
