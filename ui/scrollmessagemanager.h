// The toasts and the numbered reminder texts: nearly every message the player reads is a
// number of the reminder record "remindstring.xml", shown as a toast that rises over every
// screen and goes after two seconds. Texts queued with addMessage are shown one per showAll
// step (UIDataManager schedules that step every second on the toast node). Toasts before init
// are dropped. Game thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>

#include "config/reminderformat.h"
#include "engine/scene/node.h"

class ScrollMessageManager : public engine::Node {
public:
    static ScrollMessageManager* sharedDirector();
    const char* getClassName() const override { return "ScrollMessageManager"; }

    // Adds the toast node to the root once; later calls do nothing.
    void init(engine::Node* root);
    using engine::Node::init;
    engine::Node* getToastNode() const { return toastNode_; }
    // Takes the toast node out of its root and drops the pending texts (tests; a shell that
    // builds its root scene anew).
    void detach();

    // A toast of the text; nothing before init. The value is not used.
    void show(const std::string& text, uint32_t value = 0);
    void addMessage(const std::string& text);
    // The first pending text as a toast; with none left, the step that calls this stops.
    void showAll();
    const std::deque<std::string>& getPendingMessages() const { return pending_; }

    // The reminder text of the number as a toast, exactly as stored; nothing when absent.
    void showReminder(int number);
    // The reminder text with every backslash-n turned into a line break; empty when absent.
    std::string getReminderStringByIndex(int number);
    // That text filled with the values through ReminderFormat (never as a printf format).
    std::string getReminderStringByIndex(int number, std::initializer_list<ReminderArg> args);

private:
    ScrollMessageManager() = default;

    engine::Node* toastNode_ = nullptr;  // retained
    std::deque<std::string> pending_;
};
