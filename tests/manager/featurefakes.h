// Stand-ins for the layers above the feature managers, installed for one test: the screen
// framework (which screens exist and are shown, what was updated and shown), the screen
// controllers' operations, and the application shell's pay-view lock. Each records what it
// was asked, in order.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "manager/features/featurescreenhooks.h"
#include "manager/features/payhooks.h"
#include "net/uihooks.h"

namespace managertest {

class FakeUi : public UiHooks {
public:
    void show(const std::string& name, int zOrder, const ScreenParams* params) override {
        shown.push_back(name + "@" + std::to_string(zOrder) +
                        (params ? ":" + params->stringParam : ""));
    }
    bool isShow(const std::string& name) override { return visible.count(name) != 0; }
    bool exists(const std::string& name) override {
        return existing.count(name) != 0 || visible.count(name) != 0;
    }
    void updateComponent(const std::string& name) override { updates.push_back(name); }
    void update(const std::string& name) override { updates.push_back(name); }
    void showReminder(int n) override { reminders.push_back(n); }

    std::set<std::string> existing;
    std::set<std::string> visible;
    std::vector<std::string> shown;
    std::vector<std::string> updates;
    std::vector<int> reminders;
};

class FakeScreens : public FeatureScreenHooks {
public:
    void updateMailNum() override { calls.push_back("updateMailNum"); }
    void showActivityBtn() override { calls.push_back("showActivityBtn"); }
    void updateOthersNum(int count) override {
        calls.push_back("updateOthersNum " + std::to_string(count));
    }
    void updateOthersNum1(int badge) override {
        calls.push_back("updateOthersNum1 " + std::to_string(badge));
    }
    void showFreeColdDownTime() override { calls.push_back("showFreeColdDownTime"); }
    void taskColdDown() override { calls.push_back("taskColdDown"); }
    void showHotBuyTimer() override { calls.push_back("showHotBuyTimer"); }

    std::vector<std::string> calls;
};

class FakePay : public PayHooks {
public:
    bool get_openPayViewLock() override { return locked; }
    void set_openPayViewLock(bool value) override { locked = value; }
    bool locked = false;
};

// Installs the three stand-ins for the lifetime of the object.
class FeatureFakes {
public:
    FeatureFakes() {
        UiHooks::install(&ui);
        FeatureScreenHooks::install(&screens);
        PayHooks::install(&pay);
    }
    ~FeatureFakes() {
        UiHooks::install(nullptr);
        FeatureScreenHooks::install(nullptr);
        PayHooks::install(nullptr);
    }
    FeatureFakes(const FeatureFakes&) = delete;
    FeatureFakes& operator=(const FeatureFakes&) = delete;

    FakeUi ui;
    FakeScreens screens;
    FakePay pay;
};

}  // namespace managertest
