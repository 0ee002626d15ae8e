// The battle result "ui_battleResult", which closes every battle: by battle type a victory, a
// defeat or a neutral "finished" banner, the stars won, the rewards (gold, experience and up
// to four icons), the plunder gold of a won duel, the guild robbery's amounts or the damage
// done to a guild boss, a share button for notable wins, and for a dungeon level won with
// more stars than before the flight of the new stars into the star-gift bar. The opening runs
// as timed one-shot steps of the screen node; nothing takes a touch until they have run. The
// first touch after that reports the result in the form of the battle type, ends the battle
// and returns to the main scene and to the screen of the mode played; it is reported once per
// showing. Hiding hands over to the next screen of the end-of-dungeon queue. The battle (or
// the guild robbery's reward reply) hands in a BattleResultComponentParam. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ccbext/animatecompleteddelegate.h"
#include "engine/base/geometry.h"
#include "ui/uicompoment.h"
#include "ui/uicomponentpara.h"

class BattleResultComponentParam;
class UI_battle_result;
namespace engine {
class Node;
}
namespace nak2000 {
class NAK_Animation;
class NAK_UIContainer;
}  // namespace nak2000

// One star flight: the level's stars before and after the battle (the new count clamped to
// 3 before the flight), where the three star groups stand and where the star-gift button is.
class BattleEndStarAniComponentParam : public UIComponentPara {
public:
    const char* getClassName() const override { return "BattleEndStarAniComponentParam"; }

    int32_t oldStars = 0;
    int32_t newStars = 0;
    std::array<engine::Point, 3> groupPositions{};
    engine::Point target;
};

class BattleResultComponent : public UICompoment, public AnimateCompletedDelegate {
public:
    static constexpr const char* kScreenName = "ui_battleResult";
    static constexpr int kRewardSlots = 4;
    static constexpr uint32_t kPlunderCap = 100000;
    static constexpr uint32_t kShareablePlunder = 1000;
    static constexpr const char* kArenaShareTitle = "竞技场胜利";
    static constexpr const char* kPlunderShareTitle = "掠夺战胜利";

    BattleResultComponent() = default;
    ~BattleResultComponent() override;
    const char* getClassName() const override { return "BattleResultComponent"; }

    void onCreationComplete() override;
    void initUI() override;
    void onShow() override;
    void onHide() override;
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;
    KESRA_UI_OVERLOADS(UICompoment);
    // A star's appear animation ended: its star group shows.
    void completedAnimationSequenceNamed(AnimateNode* node, const char* name, bool hasList,
                                         bool hasLoop) override;

    // --- the opening ---
    void setComponentParam();
    using UICompoment::setComponentParam;
    void setComponentsVisable();
    void startShowWinUI();
    void startShowLoseUI();
    void startShowNormalUI();
    void startRotationLight(engine::Node* light);
    void showWinStar();
    void flayStar(int n);
    void showWinReward(float dt = 0);
    void showPVPWinGold();
    void showArmyRobReward();
    void updateBattleReward();
    void setRewardPosition(float dt = 0);
    void showLostUIAffterScale(float dt = 0);
    void startShowExitText(float dt = 0);
    bool isNeedShare();
    // Touches are accepted `delay` seconds from now.
    void setTouchEnable(float delay);
    void setTouchEnableAlwaysAfterTimes(float dt = 0);
    void onTouchEnableTimerComplete(float dt = 0);

    // --- the star flight and the star-gift bar ---
    void startsAnimation();
    void addFlayStarToBottom();
    void starFlyByBezier(int star);
    void nodeRunBezierTo(engine::Node* node, float duration, const engine::Point& target);
    void passTime(float dt = 0);
    void updateStarButton(bool withFlight);
    void addAllStarEffect(int added, int target);
    void addStarArrived();

    // --- the end ---
    // Reports, ends the battle and returns to the main scene; nothing while touches are not
    // accepted or once this showing has reported.
    void finishBattleStatus();
    void sendBattleResultToServer();

    int getBattleType() const { return battleType_; }
    int getQuestId() const { return questId_; }
    int getStars() const { return stars_; }
    bool isWin() const { return win_; }
    bool isTouchEnabled() const { return touchEnabled_; }
    bool hasReported() const { return reported_; }
    int getRewardCount() const { return rewardCount_; }
    uint32_t getPlunderGold() const { return plunderGold_; }
    const std::string& getShareTitle() const { return shareTitle_; }
    const std::string& getShareText() const { return shareText_; }
    const BattleEndStarAniComponentParam* getStarFlight() const { return starFlight_; }
    bool isStarBarUpdated() const { return starBarUpdated_; }
    UI_battle_result* getLayout() const { return layout_; }

private:
    // The timed steps of the banners and stars, each a one-shot callback.
    void onWinBannerTime(float dt);
    void onLoseBannerTime(float dt);
    void onFinishBannerTime(float dt);
    void startShowFirstWinStar(float dt);
    void startShowSecondWinStar(float dt);
    void startShowThirdWinStar(float dt);
    void showFirstWinStar();
    void showSecondWinStar();
    void showThirdWinStar();
    // Shows a banner container at a tenth of its size and scales it up by ten in 0.3 s.
    void growBanner(engine::Node* banner);
    nak2000::NAK_UIContainer* starGroup(int index) const;
    nak2000::NAK_UIContainer* rewardSlot(int index) const;
    // Fills a reward slot with a hero (kind 1) or an item; false without the table row.
    enum class Entry { Hero, Material, Equipment, Bonus, Extra };
    bool fillSlot(int slot, Entry entry, bool hero, uint32_t id);
    BattleResultComponentParam* block() const;

    UI_battle_result* layout_ = nullptr;  // child of the screen
    int battleType_ = 4;
    int rewardSlots_ = kRewardSlots;
    bool touchEnabled_ = false;
    bool reported_ = false;
    int questId_ = 0;
    bool win_ = false;
    uint32_t opponentId_ = 0;
    int stars_ = 0;
    bool skipped_ = false;
    int rewardCount_ = 0;
    uint32_t plunderGold_ = 0;
    float pvpHomeY_ = 0;
    std::string shareTitle_;
    std::string shareText_;
    BattleEndStarAniComponentParam* starFlight_ = nullptr;  // owned reference
    bool starBarUpdated_ = false;
    nak2000::NAK_Animation* starGlow_ = nullptr;  // retained once made
};
