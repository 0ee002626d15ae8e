// The confirm box "ui_choisebox", the one yes/no question of the game. An opener shows it on
// the alert layer with a parameter block whose int is the question's mode (1 to 44), the
// values that mode reads and perhaps an OK handler, and a callback. The mode picks the title,
// the detail and the captions, and what the box itself does on OK before the opener's
// callback runs; cancel only closes it (except in modes 1 and 24). Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "config/reminderformat.h"
#include "ui/uicompoment.h"

class UI_choisebox;
class UIComponentPara;

// The caption sets of the two buttons, each an OK and a cancel reminder.
enum BUTTONNAME_TYPE {
    BUTTONNAME_TYPE_ONE = 1,    // reminders 334 and 335
    BUTTONNAME_TYPE_TWO = 2,    // reminders 336 and 337
    BUTTONNAME_TYPE_THREE = 3,  // reminders 338 and 339
};

class ChoiceBoxComponent : public UICompoment {
public:
    static constexpr int kFirstMode = 1;
    static constexpr int kLastMode = 44;
    // The bytes a formatted text may take: what a 100-byte buffer holds with its terminator.
    static constexpr size_t kTextBufferSize = 100;

    ChoiceBoxComponent() = default;
    ~ChoiceBoxComponent() override;
    const char* getClassName() const override { return "ChoiceBoxComponent"; }

    void onCreationComplete() override;
    // Keeps a copy of the callback in place of the one held before.
    void registerCallBackFunc(std::function<void()> callback) override;
    // The dialog sound, then the mode from the block (kept as it was without one).
    void onShow() override;
    // Captions and texts for the mode.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    // Forgets the callback, so that a later showing without one never runs it.
    void onHide() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Sets both captions from the set; any other value changes nothing.
    void changeButtonName(BUTTONNAME_TYPE type);
    // Hides the box, then runs the mode's own OK action.
    void clickOkButton();

    int getMode() const { return mode_; }
    bool hasCallBack() const { return static_cast<bool>(callback_); }
    UI_choisebox* getLayout() const { return layout_; }

    // A text cut to what a buffer of kTextBufferSize bytes holds, never inside a UTF-8
    // character.
    static std::string fitTextBuffer(std::string text);

    // --- the texts of each mode (the table in the .cpp maps modes to them) ---
    void updateEnterFubenChoice();  // mode 1
    void updateBuyChallengeTime();  // mode 2
    void set_choiseShopbuyString();
    void updateHeroLevelup();
    void updatePvpRefreshUser();
    void updateHeroCardLevelUp();
    void updateHeroItemLevelUp();
    void updateSunShineRefresh();
    void updateOpenVip();
    void updatePVPAlliance();
    void updateSuperStone();
    void updateJoinAlliance();
    void updateAutoBattle();
    void updateFreshFubenItem();
    void updatePVPExchange();
    void updateConfimExitGameBox();
    void updateConfimResetGameBox();
    void updateHigherQualitySelected();
    void updateSignVipLevelUp();
    void updateEatLunch();
    void updateFuWenTowerExchange();
    void updateAthleticExchange();
    void updateShineExchange();
    void updateSDKSwitch();
    void updateFoxActiveRefresh();
    void updateBuyHeroCards();
    void updateSelectHouse();
    void updateAngleActiveCall();
    void updateMagicBoxActive();
    void updateInfo();
    void updateArmyExchange();
    void updateArmyExit();
    void updateBuyEnergyForBoss();
    void updateHouseSpeed();
    void updateTurnplateAlert();
    void updateChargeActive();
    void updateBuySaoDangCD();
    void updateDoubleDiscovery();
    void updateFuChou();
    void updateNewTowerReset();
    void updateAthleticTimes();
    void updateBuyFengbao();
    void updateTuijian();
    void updateNormalChoiceBox();

    // --- the box's own OK actions (the modes without one do nothing beyond hiding) ---
    void okEnterHeroScreen();  // mode 1
    void OKHeroLevelup();
    void okHeroCardLevelUp();
    void okHeroItemLevelUp();
    void okOpenVip();
    void okCloseSuperStone();      // mode 11
    void okCloseAllianceBattle();  // mode 12
    void okExitGame();
    void okSelectHigherQuality();
    void okOpenVipLvup();
    void okSelectHouse();
    void okAngleActiveCall();
    void okCallBack();
    void okArmyExchange();
    void okBuyEnergyForBoss();
    void okTurnplateAlert();
    void okChargeActive();
    void okNewTowerReset();
    void okTuijian();

private:
    UIComponentPara* block() const { return getComponentParam(); }
    void setTitle(const std::string& text);
    void setDetail(const std::string& text);
    // A reminder used as a format, filled through ReminderFormat and cut to the buffer.
    static std::string formatted(int number, std::initializer_list<ReminderArg> args);
    // Title and detail from two reminders.
    void setReminderTexts(int title, int detail);
    // The title reminder and the block's string; neither without a block.
    void setTitleAndBlockString(int title);
    // The title reminder and a reminder filled with the block's 32-bit value; neither without
    // a block.
    void setTitleAndUInt32Format(int title, int detail);
    // Calls the block's OK handler on its listener; nothing without either.
    void callOkHandler(const char* operation);
    void cancel();

    UI_choisebox* layout_ = nullptr;  // a child; the screen owns it through its children
    int mode_ = 0;
    std::function<void()> callback_;
};
