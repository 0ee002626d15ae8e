// The node that plays one animation of a frame-and-bone animation file on a widget timer:
// it shows a frame at every firing through its one child sprite, loops, and tells its owner
// at each frame, at the last frame of a run and at the end of play; at the end it may take
// itself out of its parent. NAK_FrameAnimation and NAK_BoneAnimation say how a frame is
// shown. Game thread only.
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace nak2000 {

class NAK_AnimationAssets;
class NAK_AnimSprite;

class NAK_Animation : public engine::Node {
public:
    enum FlipType { kFlipNone = 0, kFlipMirrored = 1 };

    // A stopped animation showing frame 0 (autoreleased): a NAK_FrameAnimation for assets of
    // type 0, a NAK_BoneAnimation for type 1; null for null assets or another type.
    static NAK_Animation* createWithAssets(NAK_AnimationAssets* assets);

    // Stops (removing the timer) and releases the assets.
    ~NAK_Animation() override;
    const char* getClassName() const override { return "NAK_Animation"; }

    // Shows the frame at `index` in the current sprite; the base shows nothing.
    virtual void displayFrameImage(int index);
    // Retains the assets, marks the node running (so that its sprite and callbacks run before
    // it joins a scene), creates the sprite showing frame 0, frame rate 25.
    virtual bool init(NAK_AnimationAssets* assets);
    using engine::Node::init;
    // The current sprite's content size (the node's own stays zero).
    engine::Size getContentSize() const override;

    // --- Play control ---
    // Starts the frame timer and shows the current frame at once; nothing while playing.
    void play();
    // Removes the timer; the frame index stays.
    void stop();
    // Firings are ignored while paused; the timer keeps running.
    void pause() { paused_ = true; }
    void unPause() { paused_ = false; }
    // For 0 <= index < frame count: makes it the frame index and runs one step at once
    // (shown and advanced only while playing and not paused). Other indexes do nothing.
    void setFrame(int index);
    void resetFrame() { setFrame(0); }
    // Runs to play: 0 is endless.
    void setLoop(int loop) { loop_ = loop; }
    int getLoop() const { return loop_; }
    // Frames per second; passed on to the running timer (which ignores 0 or less).
    void setFrameRate(int frameRate);
    int getFrameRate() const { return frameRate_; }
    // Whether the node leaves its parent when play ends; the play-end handler then gets null.
    void setPlayEndRemove(bool remove) { playEndRemove_ = remove; }
    bool isPlayEndRemove() const { return playEndRemove_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // The frame shown at the next firing.
    int getFrameIndex() const { return frameIndex_; }
    // The assets' frame count, 0 without assets.
    int getTotalFrame() const;
    int getCompletedRuns() const { return completedRuns_; }
    uint64_t getTimerID() const { return timerID_; }
    NAK_AnimationAssets* getAnimationAssets() const { return assets_; }
    NAK_AnimSprite* getCurrentSprite() const { return currentSprite_; }

    // --- Handlers: one target (not retained) shared by all four; each is given the
    // animation (null for the play-end handler of an animation that removed itself) ---
    void setEnterFrameHandler(engine::Ref* target, engine::SelCallFuncO handler);
    void setEnterLastFrameHandler(engine::Ref* target, engine::SelCallFuncO handler);
    void setPlayEndHandler(engine::Ref* target, engine::SelCallFuncO handler);
    // Called once, a second after a frame is shown; frames shown while it is pending do not
    // push it back.
    void setEnterFrameAsyncHandler(engine::Ref* target, engine::SelCallFuncO handler);

    // --- Geometry and look ---
    // The frame rectangle at the frame index; the zero rectangle without assets.
    engine::Rect getTextureRect() const;
    // The frame rectangle placed around the node's position.
    engine::Rect getBound() const;
    // The named point relative to the sprite's centre, y up, for the current flip type;
    // (0, 0) without assets.
    engine::Point getPointByName(const std::string& name) const;
    // The frame's number counted from 1, or half the frame count for an unknown name.
    int getFrameIndexByName(const std::string& name) const;
    // 0 shows the sprite plain, 1 mirrored left to right; other types are stored and leave
    // the mirroring as it was. Nothing without a sprite.
    void modifyFlipType(int type);
    int getFlipType() const { return flipType_; }
    // Alpha from 0 to 1: the sprite's opacity (frame animations) or that of the images at the
    // top of every bone frame, which the assets share with every animation made from them.
    void setAlpha(float alpha);
    // Tints the sprite to the colour over `duration` seconds, then back to white as long.
    void startTintAction(float duration, uint8_t red, uint8_t green, uint8_t blue);

    // --- Timer and scheduler entries ---
    // A firing of the frame timer: one step.
    void onTimer(uint64_t timerID);
    void onPlayAnimation();
    void onEnterFrame();
    void onEnterLastFrame();
    void onPlayEnd();
    void onEnterFrameAsync(float dt);

protected:
    NAK_Animation() = default;

    NAK_AnimationAssets* assets_ = nullptr;  // retained
    NAK_AnimSprite* currentSprite_ = nullptr;

private:
    void callHandler(engine::SelCallFuncO handler, engine::Ref* argument);

    uint64_t timerID_ = 0;
    engine::Ref* handlerTarget_ = nullptr;
    engine::SelCallFuncO enterFrameHandler_ = nullptr;
    engine::SelCallFuncO enterLastFrameHandler_ = nullptr;
    engine::SelCallFuncO playEndHandler_ = nullptr;
    engine::SelCallFuncO enterFrameAsyncHandler_ = nullptr;
    int loop_ = 0;
    int flipType_ = kFlipNone;
    int frameIndex_ = 0;
    int completedRuns_ = 0;
    bool paused_ = false;
    bool playing_ = false;
    int frameRate_ = 25;
    bool playEndRemove_ = false;
};

}  // namespace nak2000
