// The battle's heads-up display: the move-step counter and its cool-down bar, the small bar
// over a hero being placed, the wave counter, the pick-up counters, the speed and pause
// buttons, the close-combat race count-down, the start-and-edit banner with the auto-battle
// button and its price, the pause box and the battle-start touch effect. It shows what the
// battle scene tells it and decides nothing; the scene reacts to its buttons by their layout
// names. Every operation does nothing when the layout it needs is missing. Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

class UI_battle;
class UI_battle_small;
class UI_battle_begin;
class UI_battle_pause;
class AnimateNode;
namespace engine {
class ProgressTimer;
}
namespace nak2000 {
class NAK_Animation;
class NAK_UIContainer;
}  // namespace nak2000

// What the display asks of the battle scene.
struct BattleUICalls {
    // Puts the node into the layer above the scene objects. Left empty, the node is kept as a
    // child of the display (log line).
    std::function<void(engine::Node*)> addAboveObject;
};

class BattleUI : public engine::Node {
public:
    static constexpr int kMoveEffectTag = 100;
    static constexpr const char* kMoveEffectFile = "ccb/xingdongli005.ccbi";
    static constexpr const char* kTouchBeginEffectFile = "ccb/kaizhantexiao.ccbi";
    static constexpr const char* kPauseFigureFolder = "sceneObject";
    static constexpr const char* kPauseFigureFile = "warrior_stand.xml";
    static constexpr const char* kPauseFigureAnimation = "stand_b";

    // Autoreleased; nothing built before initUI.
    static BattleUI* create(BattleUICalls calls = {});
    // Releases the cached layout assets of the four layouts (the pause box's even when it
    // was never built).
    ~BattleUI() override;
    const char* getClassName() const override { return "BattleUI"; }

    // Builds the display, the small bar and the banner, all hidden. Once.
    void initUI();

    void updateMoveStep(int count);
    void updateMoveStepAddCD(float percent);
    void showMoveCDUI();
    void hideMoveCDUI();
    // The small bar centred one bar-height above the scene point.
    void showWarriorHeadCD(const engine::Point& point);
    void hideWarriorHeadCD();
    void updateWarriorHeadCD(float percent);
    void updateWaveInfo(int currentWave, int waveCount);
    void updatePickUpTreasureBox(int count);
    void updatePickUpGold(int count);
    // Shows the speed button of the level (1 to 3); level 0 shows as level 1, so that a
    // button to change the speed is always there.
    void updateBattleSpeed(int level);
    void updateBattlePlayStatus(bool playing);
    // The pause box, built on the first pause; not shown when its figure has no assets.
    void showBattlePause();
    void hideBattlePause();
    void showBattleBegin();
    void showBattleEdit();
    void hideBattleBeginUI();
    void showBattleUI();
    void showAutoBattleUI();
    void hideAutoBattleUI();
    // The seconds in decimal; nothing for 0.
    void updateRaceTimeDown(unsigned int seconds);
    // The battle-start effect on the banner, once until removeBattleStarEffect.
    void playBattleTouchBeginEffect();
    void removeBattleStarEffect();

    UI_battle* getBattleLayout() const { return battleLayout_; }
    UI_battle_small* getSmallLayout() const { return smallLayout_; }
    UI_battle_begin* getBeginLayout() const { return beginLayout_; }
    UI_battle_pause* getPauseLayout() const { return pauseLayout_; }
    engine::ProgressTimer* getMoveBar() const { return moveBar_; }
    engine::ProgressTimer* getSmallBar() const { return smallBar_; }
    nak2000::NAK_Animation* getPauseFigure() const { return pauseFigure_; }
    AnimateNode* getTouchBeginEffect() const { return touchBeginEffect_; }

private:
    explicit BattleUI(BattleUICalls calls) : calls_(std::move(calls)) {}
    // Replaces the first child of `container`'s "mc_move" / "mc_movebar" by a radial bar
    // over that picture; null when the pieces are missing.
    static engine::ProgressTimer* makeRadialBar(nak2000::NAK_UIContainer* layout);

    BattleUICalls calls_;
    bool built_ = false;
    UI_battle* battleLayout_ = nullptr;              // child
    UI_battle_small* smallLayout_ = nullptr;         // retained: it lives in the scene's layer
    UI_battle_begin* beginLayout_ = nullptr;         // child
    UI_battle_pause* pauseLayout_ = nullptr;         // child
    engine::ProgressTimer* moveBar_ = nullptr;       // inside battleLayout_
    engine::ProgressTimer* smallBar_ = nullptr;      // inside smallLayout_
    nak2000::NAK_Animation* pauseFigure_ = nullptr;  // inside pauseLayout_
    AnimateNode* touchBeginEffect_ = nullptr;        // retained while shown
};
