// The node that plays a keyframe action animation file: at each of its frames it places,
// scales, turns and fades a set of named sprites and colour boxes (its children), creates the
// ones that appear, removes the ones that are gone, and calls the handlers bound to the
// frame's label and number. It advances on a widget timer at its own frame rate, counted in
// tenths of a timer tick. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/node.h"

namespace nak2000 {

class NAK_ActionAnimationAssets;
class NAK_ActionFrame;

class NAK_ActionAnimation : public engine::Node {
public:
    // A stopped animation of folder + "/" + file at frame 0, its content size the file's
    // (autoreleased). Null, with one log line naming the file, when the file cannot be read.
    static NAK_ActionAnimation* createWithAssetsUrl(const std::string& folder,
                                                    const std::string& file);
    // Stops and releases the assets.
    ~NAK_ActionAnimation() override;
    const char* getClassName() const override { return "NAK_ActionAnimation"; }

    bool init() override;
    // Creates the assets, takes the frame count and sets the content size. False when the
    // file cannot be read.
    bool initAssets(const std::string& folder, const std::string& file);

    // Starts the timer (nothing while playing); the first advance applies the frame index.
    void play();
    // Removes the timer; the frame index stays.
    void stop();
    void setLoop(int loop) { loop_ = loop; }
    int getLoop() const { return loop_; }
    // Frames per second; the frame interval becomes the whole part of 10 / the director's
    // frame interval / rate (24 for 25 at 60 frames a second). A rate of 0 or less is
    // ignored.
    void setFrameRate(int frameRate);
    int getFrameRate() const { return frameRate_; }
    int getFrameInterval() const { return frameInterval_; }
    void setPlayEndRemove(bool remove) { playEndRemove_ = remove; }
    bool isPlayEndRemove() const { return playEndRemove_; }
    // Called with the animation when the last run ends, before the optional removal.
    void setPlayEndHandler(engine::Ref* target, engine::SelCallFuncO handler);
    // Bind a handler to a frame label or number; binding again replaces it; a null target or
    // handler is ignored.
    void addEnterFrameHandle(const std::string& label, engine::Ref* target,
                             engine::SelCallFuncO handler);
    void addEnterFrameHandle(int frame, engine::Ref* target, engine::SelCallFuncO handler);

    bool isPlaying() const { return playing_; }
    int getFrameIndex() const { return frameIndex_; }
    int getTotalFrame() const { return totalFrame_; }
    int getCompletedRuns() const { return completedRuns_; }
    uint64_t getTimerID() const { return timerID_; }
    NAK_ActionAnimationAssets* getAssets() const { return assets_; }
    // The node shown for that object name, or null.
    engine::Node* findSprite(const std::string& name) const;

    // --- Timer entries ---
    // A firing: update with the timer's tick count, when the timer still exists.
    void onTimer(uint64_t timerID);
    using engine::Node::update;
    // Advances when more than the frame interval (in tenths of a tick) has passed since the
    // last advance; the first call only starts the count.
    void update(int tick);
    void onPlayAnimation();
    // Applies a frame's objects to the shown nodes.
    void onAction(NAK_ActionFrame* frame);
    void onEnterFrame(const std::string& label);
    void onPlayEnd();

private:
    using Handler = std::pair<engine::Ref*, engine::SelCallFuncO>;

    void forget(const std::string& name);

    int frameIndex_ = 0;
    int totalFrame_ = 0;
    int loop_ = 0;
    int completedRuns_ = 0;
    bool playing_ = false;
    uint64_t timerID_ = 0;
    std::map<std::string, engine::Node*> sprites_;  // each a child, and retained here
    int lastAdvanceTick_ = 0;
    int frameRate_ = 25;
    int frameInterval_ = 0;
    Handler playEndHandler_{nullptr, nullptr};
    bool playEndRemove_ = false;
    std::map<std::string, Handler> labelHandlers_;
    std::map<int, Handler> frameHandlers_;
    NAK_ActionAnimationAssets* assets_ = nullptr;  // retained
};

}  // namespace nak2000
