/*
 * Turns the gateway's friend commands into three in-memory lists: friends, pending requests and
 * the last search result. The command handlers share one path: a null check, a parse through
 * readReply into a local reply, and only then a change to a list. A player enters through
 * loadAllData or addCandidate, moves from the requests to the friends in addfriend, and leaves
 * through deletefriend, a reload or clear_data. New entries go to the end of a list, and that
 * order holds until sortListByType rearranges the list in place.
 */
#include "manager/social/newfriendmanager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "net/layouts.h"

namespace {

// The friend command read through its layout; false (logged) when it is shorter than the
// layout, or its record or list does not fit the command or does not parse.
template <class Reply>
bool readReply(const void* cmd, unsigned size, Reply& reply, const char* operation) {
    if (reply.read(cmd, size)) return true;
    engine::log("[NewFriendManager::%s]refused a command of %u bytes", operation, size);
    return false;
}

// The 64-bit id at byte 6 names a player when its upper half is 0 and its lower half is
// the friendid.
bool samePlayer(const msg::relation_data_cell& cell, uint64_t id) {
    // The upper half is tested first because the cast drops it: id 0x0000000100000005 has lower
    // half 5, yet it must not match friendid 5.
    return (id >> 32) == 0 && cell.friendid() == static_cast<uint32_t>(id);
}

}  // namespace

void NewFriendManager::loadAllData(const Cmd::stLoadFriend* cmd, unsigned size) {
    if (cmd == nullptr) return;
    Ret::stLoadFriend reply;
    if (!readReply(cmd, size, reply, "loadAllData")) return;
    friends_.clear();
    candidates_.clear();
    for (const msg::relation_data_cell& cell : reply.list.relation_list()) {
        if (cell.state() == 1) {
            candidates_.push_back(cell);
        } else if (cell.state() == 2) {
            friends_.push_back(cell);
        }
    }
}

void NewFriendManager::addCandidate(const Cmd::stReturnAddFriend* cmd, unsigned size) {
    if (cmd == nullptr) return;
    Ret::stReturnAddFriend reply;
    if (!readReply(cmd, size, reply, "addCandidate")) return;
    const msg::relation_data_cell& cell = reply.record;
    // Only the requests are searched, so a player already in friends_ is still appended. On a
    // duplicate the entry held earlier stays as it was; the new record does not update it.
    const bool pending = std::any_of(
        candidates_.begin(), candidates_.end(),
        [&](const msg::relation_data_cell& held) { return held.friendid() == cell.friendid(); });
    if (!pending) candidates_.push_back(cell);
}

void NewFriendManager::searchedFirend(const Cmd::stReturnFriendInfo* cmd, unsigned size) {
    if (cmd == nullptr) return;
    Ret::stReturnFriendInfo reply;
    if (!readReply(cmd, size, reply, "searchedFirend")) return;
    const msg::relation_data_cell& cell = reply.record;
    // Emptied before the friendid test, so a search that finds nobody also removes the previous
    // result.
    searchResults_.clear();
    if (cell.friendid() != 0) searchResults_.push_back(cell);
}

void NewFriendManager::addfriend(const Cmd::stReturnAddResult* cmd, unsigned size) {
    if (cmd == nullptr) return;
    Ret::stReturnAddResult reply;
    if (!readReply(cmd, size, reply, "addfriend")) return;
    const uint64_t id = reply.who;
    auto found =
        std::find_if(candidates_.begin(), candidates_.end(),
                     [&](const msg::relation_data_cell& cell) { return samePlayer(cell, id); });
    // Only a pending request becomes a friend: an unknown id would add an empty entry.
    if (found == candidates_.end()) {
        engine::log("[NewFriendManager::addfriend]%llu is not a pending request",
                    static_cast<unsigned long long>(id));
        return;
    }
    // Copied before the erase, which invalidates found and shifts the later requests down.
    msg::relation_data_cell accepted = *found;
    candidates_.erase(found);
    accepted.set_state(2);
    // This is givetime, not the gettime that getCanGetStrength counts; gettime keeps the value it
    // had in the request.
    accepted.set_givetime(1);
    friends_.push_back(accepted);
}

void NewFriendManager::deletefriend(const Cmd::stDelFriend* cmd, unsigned size) {
    if (cmd == nullptr) return;
    Ret::stDelFriend reply;
    if (!readReply(cmd, size, reply, "deletefriend")) return;
    const uint64_t id = reply.who;
    const uint8_t type = reply.list;
    // The type byte picks the list once, so a single search and erase serves both. Any other type
    // returns without a log line.
    std::vector<msg::relation_data_cell>* list = nullptr;
    if (type == Requests) {
        list = &candidates_;
    } else if (type == Friends) {
        list = &friends_;
    } else {
        return;
    }
    auto found = std::find_if(list->begin(), list->end(), [&](const msg::relation_data_cell& cell) {
        return samePlayer(cell, id);
    });
    if (found != list->end()) list->erase(found);
}

void NewFriendManager::getFriendData(uint32_t friendId, msg::relation_data_cell& cell) const {
    // The order of the two lists decides which record wins when a player is in both.
    for (const auto* list : {&friends_, &candidates_}) {
        for (const msg::relation_data_cell& held : *list) {
            if (held.friendid() == friendId) {
                cell = held;
                return;
            }
        }
    }
}

int NewFriendManager::getCanGetStrength() const {
    // Each friend adds a flat 2 whatever the size of gettime: values 0, 1 and 5 give 4.
    int strength = 0;
    for (const msg::relation_data_cell& cell : friends_)
        if (cell.gettime() != 0) strength += 2;
    return strength;
}

void NewFriendManager::sortListByType(int type) {
    if (type == Requests) {
        std::sort(candidates_.begin(), candidates_.end(), friend_data_sort);
    } else if (type == Friends) {
        std::sort(friends_.begin(), friends_.end(), friend_data_sort);
    }
}

// Resets the lists, counters and recommend record together; openOnLoad is not touched.
void NewFriendManager::clear_data() {
    tuijianData_ = TuijianData();
    friends_.clear();
    candidates_.clear();
    searchResults_.clear();
    strTimes_.Clear();
}

bool NewFriendManager::friend_data_sort(const msg::relation_data_cell& a,
                                        const msg::relation_data_cell& b) {
    // Two cells with equal time and name compare false both ways, as std::sort requires of its
    // ordering. The sort is not stable, so the order of such a pair may change between calls.
    if (a.online_time() != b.online_time()) return a.online_time() > b.online_time();
    return a.friendname() < b.friendname();
}
