/*
 * Timing and claim-row logic that several event screens call. A screen copies a Window, attaches
 * one SecondTicker, starts it when shown and stops it when hidden. Its tick passes now() to
 * leftText for the title and to closeIfOver for the end. Claim rows go through claimStateOf first,
 * and showClaim then draws the state it returns.
 */
#include "screens/events/timedevent.h"

#include "engine/base/log.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "net/gametime.h"
#include "screens/common/countdowntext.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace timedevent {

// With start 1000 and duration 600 the end is 1600, so 60 seconds are left at 1540 and 0 from 1600
// on.
uint64_t Window::secondsLeft(int64_t now) const {
    return countdown::secondsLeft(end(), now);
}

std::string Window::countDown(int64_t now) const {
    return countdown::text(end(), now);
}

int64_t now() {
    return int64_t(GameTime::getInstance()->getTimestamp());
}

// A null gap is replaced by an empty string, because adding a null pointer to a std::string is
// undefined.
std::string leftText(int reminder, const Window& window, int64_t now, const char* gap) {
    return ScrollMessageManager::sharedDirector()->getReminderStringByIndex(reminder) +
           (gap ? gap : "") + window.countDown(now);
}

// False also comes back for a null screen name, so it does not prove that the event is still
// running.
bool closeIfOver(const char* screen, const Window& window, int64_t now, AtEnd how) {
    if (!screen || !window.isOver(now)) return false;
    if (how == AtEnd::Remove)
        UIManager::sharedDirector()->remove(screen);
    else
        UIManager::sharedDirector()->hide(screen);
    return true;
}

// The ticker comes back idle: nothing runs until start() is called.
SecondTicker* SecondTicker::attach(engine::Node* screen, std::function<void()> tick) {
    if (!screen) {
        engine::log("[SecondTicker::attach] no screen");
        return nullptr;
    }
    auto* ticker = new SecondTicker;
    ticker->init();
    ticker->autorelease();
    ticker->tick_ = std::move(tick);
    // The parent's reference keeps the ticker alive once the autorelease pool drops its own.
    screen->addChild(ticker);
    return ticker;
}

void SecondTicker::start() {
    const auto selector = static_cast<engine::SelSchedule>(&SecondTicker::tick);
    if (isScheduled(selector)) return;
    schedule(selector, kInterval);
}

void SecondTicker::stop() {
    unschedule(static_cast<engine::SelSchedule>(&SecondTicker::tick));
}

bool SecondTicker::isTicking() const {
    return isScheduled(static_cast<engine::SelSchedule>(&SecondTicker::tick));
}

void SecondTicker::tick(float) {
    if (!tick_) return;
    // The tick may take the screen, and so this node, out of the scene.
    retain();
    tick_();
    // This may free the ticker, so no member can be touched after it.
    release();
}

// Order matters: a reached row whose claim was sent is Collected, not Claimable, which keeps its
// button off until the record says claimed.
ClaimState claimStateOf(bool claimed, bool reached, bool sent) {
    if (claimed) return ClaimState::Claimed;
    if (sent) return ClaimState::Collected;
    return reached ? ClaimState::Claimable : ClaimState::Locked;
}

// Every widget is set for every state, so a row can be redrawn from any earlier look.
void showClaim(const ClaimRow& row, ClaimState state) {
    setShown(row.normalBar, state == ClaimState::Locked);
    setShown(row.availableBar, state == ClaimState::Claimable);
    setShown(row.disabledBar, state == ClaimState::Claimed || state == ClaimState::Collected);
    setShown(row.done, state == ClaimState::Claimable);
    if (row.button) row.button->setEnabled(state == ClaimState::Claimable);
    if (row.buttonText) {
        const int text = state == ClaimState::Locked    ? kLockedText
                         : state == ClaimState::Claimed ? kClaimedText
                                                        : kClaimText;
        row.buttonText->setString(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(text));
        row.buttonText->setVisible(true);
    }
}

}  // namespace timedevent
