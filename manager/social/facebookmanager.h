// The client side of the social platform: the player's own platform identity, the friends
// on the platform and the friends' dungeon progress. This build connects no social platform:
// nothing fills the identity or the friend list, and the platform operations return at once.
// What is real: the friends' progress kept for the world map, the two sync requests to the
// gateway and the operation result's message box. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "proto/massive.pb.h"
#include "qar/base/singleton.h"

class FacebookManager : public Qar::Singleton<FacebookManager> {
public:
    // The social platform's kind in the sync requests.
    static constexpr uint32_t kPlatformType = 1;

    static FacebookManager* sharedDirector() { return getInstance(); }

    FacebookManager() = default;
    ~FacebookManager() override = default;

    // The friends' dungeon progress, copied in whole by the friend reply's handler.
    massive::RetFacebookFriendsInfo& getFriendProgressInSection() { return friendsProgress_; }
    // The name of the first friend whose id is exactly `id`; empty when none.
    std::string getUserNameByID(const std::string& id) const;
    // Sends ReqSetSelfQdInfo with the own id, then asks for the friends' data.
    void sendLoginInfoToServer();
    // Sends ReqSyncFriendsList with one id per friend, in list order.
    void sendFirendsInfoToServer();
    // The message box "ui_messagebox" with the text.
    void showOperatorResult(const std::string& text);

    // Platform operations this build leaves empty.
    void Login() {}
    void Logout() {}
    void getUserData() {}
    void getFriendsData() {}
    void captureScreen() {}
    void sharePhotoWithDialog() {}
    void sharePhotoWithAPICalls() {}
    void postStatusWithAPICalls(const std::string&) {}
    void shareLinkWithAPICalls(const std::string&) {}
    void sharePhotoAndMessageWithAPICalls(const std::string&) {}

    // The friends as (id, name), for the platform side that fills them.
    std::vector<std::pair<std::string, std::string>>& friends() { return friends_; }
    std::string& ownUserId() { return ownUserId_; }

private:
    [[maybe_unused]] int32_t state_ = 0;  // none of the operations here use it
    std::string ownUserId_;
    [[maybe_unused]] std::string ownName_;
    [[maybe_unused]] int32_t reserved_ = 0;
    std::vector<std::pair<std::string, std::string>> friends_;
    massive::RetFacebookFriendsInfo friendsProgress_;
};
