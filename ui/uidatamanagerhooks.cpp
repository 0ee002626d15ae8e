#include "ui/uidatamanagerhooks.h"

#include "proto/message.pb.h"
#include "ui/uidatamanager.h"

void UIDataManagerCalls::showNeedAlter(int, uint32_t) {
    unwiredCall("UIDataManager::showNeedAlter");
}

void UIDataManagerCalls::showRewardDataManyItem(const msg::reward_data&) {
    unwiredCall("UIDataManager::showRewardDataManyItem");
}

namespace {

class DataManagerCalls : public UIDataManagerCalls {
public:
    void showNeedAlter(int kind, uint32_t amount) override {
        UIDataManager::getInstance()->showNeedAlter(kind, amount);
    }
    void showRewardDataManyItem(const msg::reward_data& reward) override {
        UIDataManager::getInstance()->showRewardDataManyItem(&reward);
    }
};

}  // namespace

void installUIDataManagerCalls() {
    static DataManagerCalls calls;
    UIDataManagerCalls::install(&calls);
}

void uninstallUIDataManagerCalls() {
    UIDataManagerCalls::install(nullptr);
}
