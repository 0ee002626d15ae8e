// What the activity replies ask of the event screens.
#include "handler/activityscreenhooks.h"
#include "screens/charge/getchargerewardcomponent.h"
#include "screens/events/cardactive.h"
#include "screens/events/recovercomponent.h"
#include "screens/events/trunplatecomponent.h"
#include "screens/gifts/dailysignincomponent.h"
#include "screens/gifts/newuserrewardcomponent.h"
#include "screens/main/playerinfocomponent.h"
#include "screens/startup/installedhooks.h"
#include "ui/uimanager.h"

namespace {

// Passes each reply on to the screen that displays it and keeps no copy of the data, so a reply
// that finds no such screen is dropped here. Some operations write the lookup out and others use
// screen<>(); both work the same way.
class InstalledActivityScreenHooks : public ActivityScreenHooks {
public:
    void updateHotBuy(uint8_t state) override {
        if (PlayerInfoComponent* bar = PlayerInfoComponent::find()) bar->updateHotBuy(state);
    }
    void showUI() override {
        if (auto* day = dynamic_cast<GetChargeRewardComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(
                    GetChargeRewardComponent::kScreenName)))
            day->showUI();
    }
    void updateTrunplateData() override {
        if (auto* dial = dynamic_cast<TrunplateComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(
                    TrunplateComponent::kScreenName)))
            dial->updateTrunplateData();
    }
    void updateDailySignStateData(int32_t first, int32_t second,
                                  const msg::sign_award_data_list& list) override {
        if (DailySigninComponent* calendar = screen<DailySigninComponent>())
            calendar->updateSignStateData(first, second, list);
    }
    void updateSignState(int32_t day, uint8_t firstFlag, uint8_t secondFlag) override {
        if (DailySigninComponent* calendar = screen<DailySigninComponent>())
            calendar->updateSignState(day, firstFlag != 0, secondFlag != 0);
    }
    void updateNewUserSignStateData(int32_t value,
                                    const msg::new_sign_award_data_list& list) override {
        // This goes to the new-user rewards, not to the daily calendar, although both screens name
        // their method updateSignStateData.
        if (NewUserRewardComponent* rewards = screen<NewUserRewardComponent>())
            rewards->updateSignStateData(value, list);
    }
    void NotifyGainResult(uint8_t success, uint32_t position) override {
        // Here success stays a byte and is passed on unchanged, unlike the flags of
        // updateSignState.
        if (NewUserRewardComponent* rewards = screen<NewUserRewardComponent>())
            rewards->NotifyGainResult(success, position);
    }

    void setActivityData(const msg::retCardDrawing& data) override {
        // The three card operations look the screen up separately, so each works whichever reply
        // comes first, and one that comes before the screen exists leaves nothing behind for it.
        if (CardActive* card = screen<CardActive>()) card->setActivityData(data);
    }
    void updateTipsContent(const msg::retClickQuestionMark& data) override {
        if (CardActive* card = screen<CardActive>()) card->updateTipsContent(data);
    }
    void setFreeStartTime(int32_t time) override {
        if (CardActive* card = screen<CardActive>()) card->setFreeStartTime(time);
    }
    void setCellState() override {
        if (RecoverComponent* buns = screen<RecoverComponent>()) buns->setCellState();
    }

private:
    // The screen of that controller class under its screen name, when it exists.
    template <class Screen>
    static Screen* screen() {
        // Class and name both come from Screen, so a caller cannot pair one screen's name with
        // another's class. Screen must therefore declare kScreenName. The result is null when no
        // screen has that name or when it is of another class, so callers test it before use; it
        // is meant for the current call only, as the screen may be removed later.
        return dynamic_cast<Screen*>(
            UIManager::sharedDirector()->getUICompomentPtrByName(Screen::kScreenName));
    }
};

}  // namespace

ActivityScreenHooks& installedActivityScreenHooks() {
    // One object serves the whole program, built at the first call. It has no fields, so callers
    // share nothing but its operations.
    static InstalledActivityScreenHooks calls;
    return calls;
}
