/*
 * Starts Android videos through the bridge and finds the player again when its end event comes
 * back. The constructor and destructor keep a file-level list of raw pointers in step with the
 * players' lifetimes, so the list owns nothing. The session's playing flag is raised before the
 * request and lowered at the end event.
 */
#include "app/videoplayer.h"

#include <algorithm>
#include <vector>

#include "app/bridgeimpl.h"
#include "app/globlesession.h"
#include "platform/androidbridge.h"

namespace {
int gLastNumber = 0;
std::vector<VideoPlayer*> gPlayers;
}  // namespace

VideoPlayer* VideoPlayer::create() {
    auto* player = new VideoPlayer();
    player->init();
    player->autorelease();
    return player;
}

VideoPlayer* VideoPlayer::getVideoByID(int number) {
    for (VideoPlayer* player : gPlayers) {
        if (player->number_ == number) return player;
    }
    return nullptr;
}

// Numbers grow by one and are not reused, so a late end event for a destroyed player finds
// nothing, not a newer player.
VideoPlayer::VideoPlayer() : number_(++gLastNumber) {
    gPlayers.push_back(this);
}

VideoPlayer::~VideoPlayer() {
    auto it = std::find(gPlayers.begin(), gPlayers.end(), this);
    if (it != gPlayers.end()) gPlayers.erase(it);
}

bool VideoPlayer::play(const std::string& name) {
    GlobleSession::instance()->isPlayingVideo = true;
    // The signature must match the arguments in order: a string, then an int, with no result.
    return platform::AndroidBridge::shared().callVoid(
        kMainActivityClass, "playVideo", "(Ljava/lang/String;I)V",
        {platform::JniValue(name), platform::JniValue(number_)});
}

void VideoPlayer::onPlayEnd() {
    // The flag is cleared before the delegate runs, so a delegate that starts the next video
    // leaves it set.
    GlobleSession::instance()->isPlayingVideo = false;
    if (delegate_) delegate_->onPlayVideoEnd(this);
}
