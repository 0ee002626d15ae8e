// The guild house detail "ui_gang_information": one member's house. The player's own house
// offers its upgrade (money and materials) or, while an upgrade runs, three paid speed-ups
// asked through the confirm box's mode 34; another member's house offers harrying it for
// tribute and helping its upgrade along. Both views show the owner's luck of the day, the
// tribute gathered and exchanged, and the house's recent events. The whole content scrolls
// vertically inside "mc_touch_all". While shown the screen is rebuilt every second from the
// house records of ArmyManager, which the guild replies overwrite. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "proto/corps.pb.h"
#include "ui/uicompoment.h"

class UI_gang_information;
class Table_ganghouse;

namespace nak2000 {
class NAK_ScrollView;
class NAK_UIContainer;
}  // namespace nak2000

class ArmyHouseDetailComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_gang_information";
    static constexpr float kEventRowHeight = 30.0f;
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr int kSpeedUpMode = 34;
    // The speed-up kinds: 0 helps another member, 1 pays money, 2 and 3 pay gold.
    static constexpr uint32_t kHelp = 0;
    static constexpr uint32_t kMoneySpeedUp = 1;
    static constexpr uint32_t kDoubleSpeedUp = 2;
    static constexpr uint32_t kTripleSpeedUp = 3;
    // The money a money speed-up needs more than, and the prompt's amount.
    static constexpr uint32_t kSpeedUpMoney = 100000;
    // After a finished upgrade the house is asked for once; it is asked again only when the
    // record still shows that finish after this many refreshes, doubling up to the cap.
    static constexpr int kFirstBackOff = 8;
    static constexpr int kMaxBackOff = 64;
    // The text of the finished upgrade.
    static constexpr const char* kUpgradeDone = "升级完成";

    ArmyHouseDetailComponent() = default;
    ~ArmyHouseDetailComponent() override;
    const char* getClassName() const override { return "ArmyHouseDetailComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The shown house from ArmyManager: the own house when the chosen place is the player's.
    void setUIData();
    // The tribute's gold drop over the screen, after a successful harry.
    void playGainAnimation();
    // The confirm box's OK of a speed-up or help: the kind and the house taken at the question.
    void onConfirmSpeedUp();

    void onClickStarUpgrade();
    void onClickSpeedUp(uint32_t type);
    void onClickHouseHarry();
    void showMaterialDetail(int kind, uint64_t id, uint32_t needed);

    // The luck name of the day; the empty text for 0 and for 6 or more.
    static std::string luckName(uint32_t luck);
    // One event line, "<server seconds>_<text>": the age in brackets ("[" + hours + reminder
    // 283 + "]" above an hour, minutes + 284 above a minute, seconds + 285 from one second,
    // reminder 286 for an event not yet past), then the text, whose one ":" becomes reminder
    // 287 (own house) or the owner's name; empty for a line without exactly one "_".
    static std::string formatInfoString(const std::string& message, int64_t now, bool ownHouse,
                                        const std::string& ownerName);
    // The bar's share done: 0 when the time left is at least the duration (so also for a
    // duration of 0), else (duration - left) / duration.
    static float progressShare(int64_t remaining, int64_t duration);

    UI_gang_information* getLayout() const { return layout_; }
    nak2000::NAK_ScrollView* getScrollView() const { return scrollView_; }
    bool isOwnHouse() const { return ownHouse_; }
    bool materialsEnough() const { return materialsEnough_; }
    uint32_t speedUpType() const { return speedUpType_; }
    uint64_t speedUpOwner() const { return speedUpOwner_; }

private:
    void refresh(float);
    void setSelfHouseData(const Table_ganghouse* row);
    void setOtherHouseData(const Table_ganghouse* row);
    void setPersonInfoBar(uint32_t luck, uint64_t total, uint64_t exchange, bool showExchange);
    template <class Bar>
    void setProgressBar(Bar* bar, uint32_t finishTime, int64_t duration);
    void setMaterialBar(const Table_ganghouse& row);
    void setInfoBar();
    // Asks for the shown house again after its upgrade has finished (see kFirstBackOff).
    void askForFinishedHouse();

    UI_gang_information* layout_ = nullptr;          // child of the screen
    nak2000::NAK_ScrollView* scrollView_ = nullptr;  // in "mc_touch_all", holds "mc_all"
    engine::Point topOffset_;
    const corps::CorpsMemberDetail* detail_ = nullptr;  // borrowed from ArmyManager
    bool ownHouse_ = false;
    bool materialsEnough_ = true;
    bool eventsDirty_ = true;
    uint32_t speedUpType_ = 0;
    uint64_t speedUpOwner_ = 0;
    // The finished upgrade last asked about (house, finish time), the refresh count and the
    // refresh at which it may be asked about again.
    uint32_t askedCharid_ = 0;
    uint32_t askedFinish_ = 0;
    int64_t ticks_ = 0;
    int64_t nextAskTick_ = 0;
    int backOff_ = kFirstBackOff;
};
