/*
 * Turns a server notice into an entry of the lower bar and holds the flag that gates play for both
 * bars. A raw command is decoded first and then takes the same path as a notice given by kind and
 * text: priority, escaped markup, the chat for one kind, then the queue. The flag affects play
 * alone; notices are queued whether or not it is set.
 */
#include "ui/scrollnotifymanager.h"

#include "engine/base/log.h"
#include "manager/social/chatdatamanager.h"
#include "net/cmdtypes.h"
#include "net/layouts.h"
#include "ui/scrolldownnotifymanager.h"
#include "ui/scrollupnotifymanager.h"
#include "ui/uimanager.h"

ScrollNotifyManager* ScrollNotifyManager::sharedDirector() {
    static ScrollNotifyManager instance;
    return &instance;
}

void ScrollNotifyManager::stop() {
    stopped_ = true;
    ScrollDownNotifyManager::sharedDirector()->stop();
    ScrollUpNotifyManager::sharedDirector()->stop();
}

void ScrollNotifyManager::play() {
    if (stopped_) return;
    ScrollDownNotifyManager::sharedDirector()->play();
    ScrollUpNotifyManager::sharedDirector()->play();
}

void ScrollNotifyManager::replay() {
    // Cleared first, because play returns at once while the flag is set.
    stopped_ = false;
    play();
}

void ScrollNotifyManager::addNotifyToQueue(const Cmd::stMessNotify* notice, uint32_t size) {
    if (!notice) return;
    Ret::stMessNotify reply;
    if (!reply.read(notice, size)) {
        engine::log("ScrollNotifyManager: a notice of %u bytes is refused", size);
        return;
    }
    addNotifyToQueue(static_cast<int32_t>(reply.kind), reply.text);
}

int32_t ScrollNotifyManager::priorityOfKind(int32_t kind) {
    switch (kind) {
        case 1:
        case 100:
            return 100;
        case 101:
            return 101;
        case 102:
            return 102;
        default:
            return 0;
    }
}

void ScrollNotifyManager::addNotifyToQueue(int32_t kind, const std::string& text) {
    NotifyCell cell;
    // A larger number plays sooner: a waiting 102 goes ahead of 101, then come kinds 1 and 100,
    // then the rest. The line already on the bar is not interrupted.
    cell.priority = priorityOfKind(kind);
    // The notice text comes from the server: escaped, it cannot add markup of its own.
    cell.text = std::string(kNoticeHead) + kNoticeTextHead + ChatDataManager::escapeMarkup(text) +
                kNoticeTextTail + kNoticeTail;
    if (kind == 102) {
        UIManager* screens = UIManager::sharedDirector();
        // A chat screen not found by name is shown and hidden again before the line is added; one
        // that is found keeps its state.
        if (!screens->getUICompomentPtrByName("ui_chat")) {
            screens->show("ui_chat", 100, nullptr, false);
            screens->hide("ui_chat");
        }
        ChatDataManager::getInstance()->addAnnounceMsg(cell.text);
    }
    ScrollDownNotifyManager::sharedDirector()->addDownNotifyToQueue(cell);
    engine::log("downnotify +1");
}
