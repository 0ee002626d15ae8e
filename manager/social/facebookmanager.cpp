/*
 * Builds the two platform sync requests from the own id and the friend list, and answers name
 * lookups from that same list. Both requests leave through sendMessage, which wraps them for the
 * gateway.
 */
#include "manager/social/facebookmanager.h"

#include <vector>

#include "engine/base/log.h"
#include "manager/player/gatewaysender.h"
#include "net/protocarrier.h"
#include "net/screenparams.h"
#include "net/uihooks.h"

namespace {

// The message in its carrier, through the managers' gateway sender.
void sendMessage(const google::protobuf::Message& message) {
    std::vector<uint8_t> carrier;
    // A message that cannot be wrapped is dropped here, and the callers are not told.
    if (!ProtoCarrier::build(message, carrier)) return;
    GatewaySender::get().sendcmd(carrier.data(), static_cast<uint32_t>(carrier.size()));
}

}  // namespace

std::string FacebookManager::getUserNameByID(const std::string& id) const {
    // A linear search in list order. An unknown id and a friend stored with an empty name give the
    // same empty result.
    for (const auto& [friendId, name] : friends_)
        if (friendId == id) return name;
    return std::string();
}

void FacebookManager::sendLoginInfoToServer() {
    massive::ReqSetSelfQdInfo request;
    request.set_type(kPlatformType);
    request.set_userid(ownUserId_);
    sendMessage(request);
    getFriendsData();
}

void FacebookManager::sendFirendsInfoToServer() {
    massive::ReqSyncFriendsList request;
    request.set_type(kPlatformType);
    // With no friends the request still goes out, carrying the type alone.
    for (const auto& entry : friends_) request.add_userid(entry.first);
    sendMessage(request);
}

void FacebookManager::showOperatorResult(const std::string& text) {
    ScreenParams params;
    params.stringParam = text;
    UiHooks::get().show("ui_messagebox", 1000, &params);
}
