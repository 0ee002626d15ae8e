/*
 * Connects the hook interface to the UIDataManager singleton. The base versions only report
 * through unwiredCall, while the installed object forwards to the singleton. That object is a
 * function-local static, so the installed pointer stays valid and a repeated install passes the
 * same one.
 */
#include "ui/uidatamanagerhooks.h"

#include "proto/message.pb.h"
#include "ui/uidatamanager.h"

void UIDataManagerHooks::showNeedAlter(int, uint32_t) {
    unwiredCall("UIDataManager::showNeedAlter");
}

void UIDataManagerHooks::showRewardDataManyItem(const msg::reward_data&) {
    unwiredCall("UIDataManager::showRewardDataManyItem");
}

namespace {

class DataManagerHooks : public UIDataManagerHooks {
public:
    void showNeedAlter(int kind, uint32_t amount) override {
        UIDataManager::getInstance()->showNeedAlter(kind, amount);
    }
    void showRewardDataManyItem(const msg::reward_data& reward) override {
        UIDataManager::getInstance()->showRewardDataManyItem(&reward);
    }
};

}  // namespace

void installUIDataManagerHooks() {
    static DataManagerHooks calls;
    UIDataManagerHooks::install(&calls);
}

void uninstallUIDataManagerHooks() {
    UIDataManagerHooks::install(nullptr);
}
