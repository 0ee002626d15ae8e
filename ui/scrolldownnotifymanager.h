// The lower notice bar: the server's announcements as rich-text lines at the top edge of the
// window that rise into view, stay three seconds and give way to the next, the highest
// priority first. A step every two seconds starts it when entries wait and it is idle; the
// bar draws clipped to its background. Game thread only.
#pragma once

#include "engine/scene/node.h"
#include "ui/notifycell.h"

class ScrollDownNotifyManager : public engine::Node {
public:
    static constexpr int kBackgroundTag = 2;
    static constexpr int kTextTag = 88;
    static constexpr float kStepSeconds = 2.0f;

    static ScrollDownNotifyManager* sharedDirector();
    const char* getClassName() const override { return "ScrollDownNotifyManager"; }

    // Joins the root and schedules play every kStepSeconds; nothing without a root.
    void init(engine::Node* root);
    using engine::Node::init;
    // Leaves the root, stops the step and drops the queue (tests; a shell that builds its
    // root scene anew).
    void detach();

    // Only queues; the bar starts at its next step (or play).
    void addDownNotifyToQueue(const NotifyCell& cell);
    void play(float dt = 0);
    void nextPlayDownNotify();
    void showDownNotify();
    void playEnd(engine::Node* text);
    void hideDownNotify();
    void removeNotifyCell();
    // Removes the background and the text and clears busy; the step keeps running.
    void stop();

    bool isBusy() const { return busy_; }
    size_t queuedCount() const { return queue_.size(); }

    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) override;

private:
    ScrollDownNotifyManager() = default;

    NotifyQueue queue_;
    bool busy_ = false;
};
