// A node that stands for one video played by the Android side. Each player takes the next
// number of a process-wide counter (the first is 1) and is listed while it lives, so that the
// Android side's video-end event, carried by number to the game thread, finds it. Game thread
// only.
#pragma once

#include "engine/scene/node.h"

class VideoPlayer;

class VideoPlayerDelegate {
public:
    virtual ~VideoPlayerDelegate() = default;
    virtual void onPlayVideoEnd(VideoPlayer* player) = 0;
};

class VideoPlayer : public engine::Node {
public:
    // A new player (autoreleased), numbered and listed.
    static VideoPlayer* create();
    // The first live player with that number, or null.
    static VideoPlayer* getVideoByID(int number);

    VideoPlayer();
    ~VideoPlayer() override;
    const char* getClassName() const override { return "VideoPlayer"; }

    int getNumber() const { return number_; }
    // Not owned.
    void setDelegate(VideoPlayerDelegate* delegate) { delegate_ = delegate; }
    // Marks a video playing and asks the Android side to play `name` under this player's
    // number; false when it has no "playVideo" (the flag stays set).
    bool play(const std::string& name);
    // The Android side's video end: clears the playing flag and tells the delegate.
    void onPlayEnd();

private:
    int number_;
    VideoPlayerDelegate* delegate_ = nullptr;
};
