#include "ui/uidatamanagerhooks.h"

#include "proto/message.pb.h"
#include "ui/uidatamanager.h"
#include "ui/uistartup.h"

void installUIDataManagerCalls() {
    UIDataManagerCalls calls;
    calls.showNeedAlter = [](int kind, uint32_t amount) {
        UIDataManager::getInstance()->showNeedAlter(kind, amount);
    };
    calls.showRewardDataManyItem = [](const msg::reward_data& reward) {
        UIDataManager::getInstance()->showRewardDataManyItem(&reward);
    };
    setUIDataManagerCalls(std::move(calls));
}

void uninstallUIDataManagerCalls() {
    setUIDataManagerCalls(UIDataManagerCalls());
}
