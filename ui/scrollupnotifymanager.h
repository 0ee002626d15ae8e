// The upper notice bar: a one-line text that scrolls from right to left, 12 points every half
// second, in a band clipped to 382 x 38 points at its background. Nothing queues entries for
// it at present; it starts only through play. Game thread only.
#pragma once

#include "engine/scene/node.h"
#include "ui/notifycell.h"

class ScrollUpNotifyManager : public engine::Node {
public:
    static constexpr int kBackgroundTag = 1;
    static constexpr int kTextTag = 99;
    static constexpr float kBandLeft = 129;
    static constexpr float kTextStartX = 511;
    static constexpr float kStep = 12;
    static constexpr float kStepSeconds = 0.5f;

    static ScrollUpNotifyManager* sharedDirector();
    const char* getClassName() const override { return "ScrollUpNotifyManager"; }

    void init(engine::Node* root);
    using engine::Node::init;
    void detach();

    void addUpNotifyToQueue(const NotifyCell& cell);
    void play();
    void onShowUp();
    void showUpNotify();
    void playUpNotify(float seconds);
    void hideUpNotify();
    void stop();

    bool isBusy() const { return busy_; }
    float getTextWidth() const { return textWidth_; }

    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) override;

private:
    ScrollUpNotifyManager() = default;

    NotifyQueue queue_;
    bool busy_ = false;
    float textWidth_ = 0;
};
