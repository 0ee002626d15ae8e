/*
 * Checks how named notifications reach their observers: the order of calls, changes made during a
 * delivery, the object filter, the posted object's lifetime and repeated registration. Each
 * observer appends its name to a journal owned by the fixture, so the journal's order is the order
 * of delivery. The notification centre is one instance shared by all tests, so the fixture
 * unregisters its observers after each test and checks that none remain.
 */
#include "engine/scene/notificationcenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NotificationCenter;
using engine::Ref;
using engine::SelCallFuncO;

// An observer whose reactions a test sets up; every call is written to a shared journal.
struct Observer : Ref {
    Observer(std::string name_, std::vector<std::string>* journal_)
        : name(std::move(name_)), journal(journal_) {}
    // The journal entry is written before any reaction, so an outer call stands ahead of the calls
    // it causes by posting. Removal comes before addition.
    void onNote(Ref* object) {
        journal->push_back(name + (object ? "+object" : ""));
        NotificationCenter* centre = NotificationCenter::getInstance();
        if (!postInside.empty()) centre->postNotification(postInside);
        if (removeInside) centre->removeObserver(removeInside, removeName);
        if (addInside) {
            centre->addObserver(addInside, static_cast<SelCallFuncO>(&Observer::onNote), addName);
        }
        // Gives up a reference that the poster handed over; this observer never took one itself.
        if (releaseObject && object) object->release();
    }
    std::string name;
    std::vector<std::string>* journal;
    std::string postInside;
    // Borrowed, like addInside: the fixture holds the references, and null means no such reaction.
    Observer* removeInside = nullptr;
    std::string removeName;
    Observer* addInside = nullptr;
    std::string addName;
    bool releaseObject = false;
};

// The cast turns a member pointer of Observer into one of its base Ref, so it may only be
// registered for targets that really are Observers.
const SelCallFuncO kOnNote = static_cast<SelCallFuncO>(&Observer::onNote);

class NotificationCenterTest : public ::testing::Test {
protected:
    Observer* make(const std::string& name) {
        // The new object's first reference belongs to the fixture, which releases it in TearDown.
        auto* observer = new Observer(name, &journal);
        observers.push_back(observer);
        return observer;
    }
    void TearDown() override {
        for (Observer* observer : observers) {
            // Unregistering comes before the release, so the centre has no entry left for an
            // observer that may be destroyed on the next line.
            centre()->removeAllObservers(observer);
            observer->release();
        }
        EXPECT_EQ(centre()->getObserverCount(), 0);
    }
    static NotificationCenter* centre() { return NotificationCenter::getInstance(); }
    std::vector<std::string> journal;
    std::vector<Observer*> observers;
};

// In the first round "doomed" is removed by the nested post before its turn and so is never
// called, while "newcomer", added during the delivery, has to wait for the next post.
TEST_F(NotificationCenterTest, DeliveryIsSynchronousInOrderAndReentrant) {
    Observer* first = make("first");
    Observer* inner = make("inner");
    Observer* doomed = make("doomed");
    Observer* newcomer = make("newcomer");
    // "first" posts "inner" while it is called; "inner" removes "doomed" and adds "newcomer".
    first->postInside = "onInner";
    inner->removeInside = doomed;
    inner->removeName = "onOuter";
    inner->addInside = newcomer;
    inner->addName = "onOuter";
    centre()->addObserver(first, kOnNote, "onOuter");
    centre()->addObserver(inner, kOnNote, "onInner");
    centre()->addObserver(doomed, kOnNote, "onOuter");

    centre()->postNotification("onOuter");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "inner"}));

    journal.clear();
    // The next post runs through "inner" again; with this cleared, the call to "newcomer" can only
    // come from the first round's registration.
    inner->addInside = nullptr;
    centre()->postNotification("onOuter");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "inner", "newcomer"}));
}

// An observer without a filter hears every post, one with a filter only posts that carry that very
// object. The stranger reaches "any" alone, the sender reaches both, and the post without an
// object reaches "any" with null.
TEST_F(NotificationCenterTest, AnObjectFilterAndThePostedObject) {
    Observer* any = make("any");
    Observer* picky = make("picky");
    Ref* sender = new Ref;
    Ref* stranger = new Ref;
    centre()->addObserver(any, kOnNote, "onUpdateShop");
    centre()->addObserver(picky, kOnNote, "onUpdateShop", sender);
    centre()->postNotification("onUpdateShop", stranger);
    centre()->postNotification("onUpdateShop", sender);
    centre()->postNotification("onUpdateShop");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"any+object", "any+object", "picky+object", "any"}));
    sender->release();
    stranger->release();
}

// The taker drops the only outside reference while the reader is still waiting, so the centre has
// to hold one of its own until the delivery ends.
TEST_F(NotificationCenterTest, ThePostedObjectOutlivesAnObserverThatReleasesIt) {
    Observer* taker = make("taker");
    Observer* reader = make("reader");
    taker->releaseObject = true;
    centre()->addObserver(taker, kOnNote, "onBattleDialogEnd");
    centre()->addObserver(reader, kOnNote, "onBattleDialogEnd");
    // The poster hands its one reference to the observers.
    centre()->postNotification("onBattleDialogEnd", new Ref);
    EXPECT_EQ(journal, (std::vector<std::string>{"taker+object", "reader+object"}));
}

TEST_F(NotificationCenterTest, AddingTwiceAndRemoving) {
    Observer* observer = make("observer");
    centre()->addObserver(observer, kOnNote, "a");
    centre()->addObserver(observer, kOnNote, "a");
    centre()->addObserver(observer, kOnNote, "b");
    centre()->addObserver(nullptr, kOnNote, "a");
    centre()->addObserver(observer, kOnNote, "");
    // Five additions leave two registrations, "a" and "b": the repeated pair is not stored twice
    // and the null observer is ignored.
    EXPECT_EQ(centre()->getObserverCount(), 2);
    centre()->postNotification("a");
    EXPECT_EQ(journal.size(), 1u);
    centre()->removeObserver(observer, "a");
    centre()->postNotification("a");
    EXPECT_EQ(journal.size(), 1u);
    // The return value is the number of entries removed. Only "b" is left by now, so the first
    // call gives 1 and the second 0.
    EXPECT_EQ(centre()->removeAllObservers(observer), 1);
    EXPECT_EQ(centre()->removeAllObservers(observer), 0);
}

}  // namespace
