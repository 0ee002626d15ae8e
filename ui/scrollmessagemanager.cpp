/*
 * Shows each text as its own toast under one toast node and keeps a first-in, first-out list of
 * texts to be shown later. show acts at once, while addMessage only stores and each showAll takes
 * one text. The reminder methods look a text up by number and either show it or return it prepared
 * for the caller.
 */
#include "ui/scrollmessagemanager.h"

#include "manager/player/remindertext.h"
#include "ui/scrollmessage.h"
#include "ui/uiutils.h"

ScrollMessageManager* ScrollMessageManager::sharedDirector() {
    static ScrollMessageManager* instance = [] {
        auto* manager = new ScrollMessageManager;
        manager->init();
        return manager;
    }();
    return instance;
}

void ScrollMessageManager::init(engine::Node* root) {
    if (!root || toastNode_) return;
    toastNode_ = engine::Node::create();
    toastNode_->retain();
    root->addChild(toastNode_);
}

void ScrollMessageManager::detach() {
    pending_.clear();
    if (!toastNode_) return;
    toastNode_->removeFromParentAndCleanup(true);
    toastNode_->release();
    toastNode_ = nullptr;
}

void ScrollMessageManager::show(const std::string& text, uint32_t) {
    if (!toastNode_) return;
    // Toasts do not wait for one another: two calls in a row put two toasts on the node together.
    ScrollMessage* toast = ScrollMessage::createWithMessage(text);
    toastNode_->addChild(toast);
    toast->play();
}

void ScrollMessageManager::addMessage(const std::string& text) {
    pending_.push_back(text);
}

void ScrollMessageManager::showAll() {
    // Without a toast node the list is left untouched, so texts added before init keep waiting.
    if (!toastNode_) return;
    // The step stops one call after the last text: with two texts pending, the third call
    // unschedules it.
    if (pending_.empty()) {
        // The one-per-second step is the only selector on the toast node.
        toastNode_->unscheduleAllSelectors();
        return;
    }
    std::string text = pending_.front();
    pending_.pop_front();
    show(text);
}

void ScrollMessageManager::showReminder(int number) {
    std::string text = remindertext::get(number);
    if (!text.empty()) show(text);
}

std::string ScrollMessageManager::getReminderStringByIndex(int number) {
    std::string text = remindertext::get(number);
    if (text.find("\\n") != std::string::npos) replaceAllStr(text, "\\n", "\n");
    return text;
}

std::string ScrollMessageManager::getReminderStringByIndex(
    int number, std::initializer_list<ReminderArg> args) {
    // Line breaks are converted before the values go in, so a backslash-n inside a value is not
    // converted here.
    return ReminderFormat::format(getReminderStringByIndex(number), args);
}
