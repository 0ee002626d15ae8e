/*
 * Builds the battle's on-screen layouts and changes their texts, bars and visibility on request.
 * initUI makes the main, small and begin layouts once, all hidden, while the pause box is made at
 * its first showing. The other methods test for a layout or child before touching it, so a call
 * ahead of initUI or a layout lacking an element is tolerated. Most layouts live as children of
 * this node, but the small bar normally hangs in a layer supplied through calls_.
 */
#include "battle/flow/battleui.h"

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/configrecords.h"
#include "engine/base/log.h"
#include "engine/render/progresstimer.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "layouts/UI_battle.h"
#include "layouts/UI_battle_begin.h"
#include "layouts/UI_battle_pause.h"
#include "layouts/UI_battle_small.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"

using nak2000::NAK_UIContainer;

namespace {

// Accepting null lets callers pass a look-up's result straight in, whether or not the layout has
// that child.
void showIf(engine::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

}  // namespace

// The result is autoreleased, so the caller must add it to a parent or retain it to keep it.
BattleUI* BattleUI::create(BattleUICalls calls) {
    auto* display = new BattleUI(std::move(calls));
    display->init();
    display->autorelease();
    return display;
}

// Only the start effect and the small layout were retained by this class, so only they are
// released by hand.
BattleUI::~BattleUI() {
    if (touchBeginEffect_ != nullptr) touchBeginEffect_->release();
    if (smallLayout_ != nullptr) smallLayout_->release();
    UI_battle::disposeUIAssets();
    UI_battle_small::disposeUIAssets();
    UI_battle_begin::disposeUIAssets();
    UI_battle_pause::disposeUIAssets();
}

// Replaces the picture inside mc_move/mc_movebar with a radial progress bar made from it. A
// missing link in that chain gives null, and the percentage setters check for it.
engine::ProgressTimer* BattleUI::makeRadialBar(NAK_UIContainer* layout) {
    NAK_UIContainer* move = layout ? layout->getChildContainerByName("mc_move") : nullptr;
    NAK_UIContainer* holder = move ? move->getChildContainerByName("mc_movebar") : nullptr;
    auto* picture = holder ? dynamic_cast<engine::Sprite*>(holder->getChildAt(0)) : nullptr;
    if (picture == nullptr) {
        engine::log("[BattleUI] %s has no mc_move/mc_movebar picture; no cool-down bar",
                    layout ? layout->getUIName().c_str() : "(no layout)");
        return nullptr;
    }
    // The bar takes the picture's place: the same lower-left corner, drawn from (0, 0).
    const engine::Point anchor = picture->getAnchorPoint();
    const engine::Size size = picture->getContentSize();
    const engine::Point at = picture->getPosition();
    // The parent may hold the last reference, so the picture is retained across its removal until
    // the bar has been created from it.
    picture->retain();
    picture->removeFromParentAndCleanup(false);
    engine::ProgressTimer* bar = engine::ProgressTimer::create(picture);
    picture->release();
    if (bar == nullptr) return nullptr;
    bar->setType(engine::ProgressTimer::Type::Radial);
    bar->setAnchorPoint(engine::Point(0, 0));
    // The picture's position refers to its anchor, the bar's to its lower-left corner. A 20 by 10
    // picture at (50, 40) with anchor (0.5, 0.5) puts the bar at (40, 35).
    bar->setPosition(engine::Point(at.x - anchor.x * size.width, at.y - anchor.y * size.height));
    holder->addChild(bar);
    return bar;
}

void BattleUI::initUI() {
    // A second call would add every layout again, so it returns at once.
    if (built_) return;
    built_ = true;

    battleLayout_ = UI_battle::create();
    addChild(battleLayout_);
    battleLayout_->setVisible(false);
    battleLayout_->setTouchable(false);
    if (nak2000::NAK_ImageLabel* time = battleLayout_->getTxt_time()) time->setString("");
    moveBar_ = makeRadialBar(battleLayout_);

    smallLayout_ = UI_battle_small::create();
    // This layout usually gets a parent outside this node, so an own reference keeps the pointer
    // valid whatever that parent does.
    smallLayout_->retain();
    if (calls_.addAboveObject) {
        calls_.addAboveObject(smallLayout_);
    } else {
        engine::log("[BattleUI] no layer above the scene objects; the small bar stays here");
        addChild(smallLayout_);
    }
    smallBar_ = makeRadialBar(smallLayout_);
    smallLayout_->setVisible(false);

    beginLayout_ = UI_battle_begin::create();
    addChild(beginLayout_);
    beginLayout_->setVisible(false);
    showIf(battleLayout_->getBtn_closeauto(), false);

    if (UI_battle_begin_mc_stone* stone = beginLayout_->getMc_stone()) {
        if (nak2000::NAK_Label* price = stone->getGold_stonenum())
            price->setString(config::globalset().bestBattleArrayPrice.str());
    }

    auto* effect = AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kMoveEffectFile);
    NAK_UIContainer* move = battleLayout_->getChildContainerByName("mc_move");
    if (effect != nullptr && move != nullptr) {
        effect->setAnchorPoint(engine::Point(0, 0));
        // The effect must remain on the move button after its animation has run, so its
        // self-removal is turned off.
        effect->setAutoRemove(false);
        effect->setPosition(engine::Point(60, 60));
        // The order -1 draws the effect beneath siblings of order 0.
        move->addChild(effect, -1, kMoveEffectTag);
    }
}

void BattleUI::updateMoveStep(int count) {
    NAK_UIContainer* move =
        battleLayout_ ? battleLayout_->getChildContainerByName("mc_move") : nullptr;
    nak2000::NAK_Label* label = move ? move->getChildLabelByName("txt_movetimes") : nullptr;
    if (label != nullptr) label->setString(std::to_string(count));
}

void BattleUI::updateMoveStepAddCD(float percent) {
    if (moveBar_ != nullptr) moveBar_->setPercentage(percent);
}

void BattleUI::showMoveCDUI() {
    if (battleLayout_ != nullptr) showIf(battleLayout_->getChildContainerByName("mc_move"), true);
}

// The cool-down bar sits inside mc_move, so it disappears together with it.
void BattleUI::hideMoveCDUI() {
    if (battleLayout_ != nullptr) showIf(battleLayout_->getChildContainerByName("mc_move"), false);
}

void BattleUI::showWarriorHeadCD(const engine::Point& point) {
    if (smallLayout_ == nullptr) return;
    const engine::Size size = smallLayout_->getContentSize();
    // Moves the layout left by half its width and up by its full height. An 80 by 20 layout for
    // the point (200, 100) goes to (160, 120).
    smallLayout_->setPosition(engine::Point(point.x - size.width / 2, point.y + size.height));
    smallLayout_->setVisible(true);
}

void BattleUI::hideWarriorHeadCD() {
    showIf(smallLayout_, false);
}

void BattleUI::updateWarriorHeadCD(float percent) {
    // A hidden bar is not updated. The bar exists only if the small layout does, so testing
    // smallBar_ first also covers smallLayout_.
    if (smallBar_ != nullptr && smallLayout_->isVisible() && smallBar_->isVisible())
        smallBar_->setPercentage(percent);
}

void BattleUI::updateWaveInfo(int currentWave, int waveCount) {
    if (battleLayout_ == nullptr || battleLayout_->getTxt_waveInfo() == nullptr) return;
    battleLayout_->getTxt_waveInfo()->setString(std::to_string(currentWave) + "/" +
                                                std::to_string(waveCount));
}

void BattleUI::updatePickUpTreasureBox(int count) {
    if (battleLayout_ != nullptr && battleLayout_->getTxt_drop_item() != nullptr)
        battleLayout_->getTxt_drop_item()->setString(std::to_string(count));
}

void BattleUI::updatePickUpGold(int count) {
    if (battleLayout_ != nullptr && battleLayout_->getTxt_drop_gold() != nullptr)
        battleLayout_->getTxt_drop_gold()->setString(std::to_string(count));
}

void BattleUI::updateBattleSpeed(int level) {
    if (battleLayout_ == nullptr) return;
    // Level 0 counts as normal speed and shows btn_x1. A level outside 0 to 3 leaves all three
    // buttons hidden.
    const int shown = level == 0 ? 1 : level;
    showIf(battleLayout_->getChildButtonByName("btn_x1"), shown == 1);
    showIf(battleLayout_->getChildButtonByName("btn_x2"), shown == 2);
    showIf(battleLayout_->getChildButtonByName("btn_x3"), shown == 3);
}

void BattleUI::updateBattlePlayStatus(bool playing) {
    if (battleLayout_ == nullptr) return;
    // The two buttons are set as opposites, so one is visible at a time: btn_go while playing,
    // btn_stop otherwise.
    showIf(battleLayout_->getChildButtonByName("btn_go"), playing);
    showIf(battleLayout_->getChildButtonByName("btn_stop"), !playing);
}

void BattleUI::showBattlePause() {
    if (pauseLayout_ == nullptr) {
        pauseLayout_ = UI_battle_pause::create();
        addChild(pauseLayout_);
        // The box stays hidden until the figure is known to exist, because without the figure it
        // is not shown at all.
        pauseLayout_->setVisible(false);
        nak2000::NAK_AnimationAssets* assets =
            nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
                kPauseFigureFolder, kPauseFigureFile, kPauseFigureAnimation);
        pauseFigure_ = nak2000::NAK_Animation::createWithAssets(assets);
        if (pauseFigure_ != nullptr) {
            pauseFigure_->setAnchorPoint(engine::Point(0, 0));
            const engine::Point mark = pauseFigure_->getPointByName("mc_gravityPoint");
            const engine::Point at = pauseLayout_->getMc_gravityPoint()
                                         ? pauseLayout_->getMc_gravityPoint()->getPosition()
                                         : engine::Point(0, 0);
            // Shifts the figure so that its own mark lands on the layout's: with the layout's mark
            // at (300, 200) and the figure's at (40, 10), it goes to (260, 190).
            pauseFigure_->setPosition(engine::Point(at.x - mark.x, at.y - mark.y));
            pauseLayout_->addChild(pauseFigure_);
            pauseFigure_->setLoop(0);
            pauseFigure_->play();
        }
    } else if (pauseFigure_ != nullptr) {
        pauseFigure_->play();
    }
    // The figure is loaded only when the box is built, so after a failed load later calls end here
    // too, without another try.
    if (pauseFigure_ == nullptr) {
        engine::log("[BattleUI] no pause figure \"%s\" in %s/%s; the pause box is not shown",
                    kPauseFigureAnimation, kPauseFigureFolder, kPauseFigureFile);
        return;
    }
    pauseLayout_->setVisible(true);
}

void BattleUI::hideBattlePause() {
    showIf(pauseLayout_, false);
    // Stopping the figure keeps it from running unseen; the next showBattlePause plays it again.
    if (pauseFigure_ != nullptr) pauseFigure_->stop();
}

// This and showBattleEdit are two states of one layout. Each sets the same five children, so
// either may follow the other without a reset in between.
void BattleUI::showBattleBegin() {
    if (beginLayout_ == nullptr) return;
    beginLayout_->setVisible(true);
    showIf(beginLayout_->getMc_img_black20(), true);
    showIf(beginLayout_->getMc_tips(), false);
    showIf(beginLayout_->getBtn_tiaozheng(), true);
    showIf(beginLayout_->getBtn_start2(), false);
    showIf(beginLayout_->getBtn_start(), true);
}

void BattleUI::showBattleEdit() {
    if (beginLayout_ == nullptr) return;
    beginLayout_->setVisible(true);
    // From here on, each of the five children gets the opposite of its value in showBattleBegin.
    showIf(beginLayout_->getMc_img_black20(), false);
    showIf(beginLayout_->getMc_tips(), true);
    showIf(beginLayout_->getBtn_tiaozheng(), false);
    showIf(beginLayout_->getBtn_start2(), true);
    showIf(beginLayout_->getBtn_start(), false);
}

void BattleUI::hideBattleBeginUI() {
    showIf(beginLayout_, false);
}

void BattleUI::showBattleUI() {
    showIf(battleLayout_, true);
}

// These are children of the begin layout, so they appear on screen only while that layout is
// shown.
void BattleUI::showAutoBattleUI() {
    if (beginLayout_ == nullptr) return;
    showIf(beginLayout_->getBtn_auto(), true);
    showIf(beginLayout_->getMc_stone(), true);
}

void BattleUI::hideAutoBattleUI() {
    if (beginLayout_ == nullptr) return;
    showIf(beginLayout_->getBtn_auto(), false);
    showIf(beginLayout_->getMc_stone(), false);
}

void BattleUI::updateRaceTimeDown(unsigned int seconds) {
    if (battleLayout_ == nullptr || battleLayout_->getTxt_time() == nullptr) return;
    // At 0 seconds the text is emptied, so no "0" stays on screen.
    battleLayout_->getTxt_time()->setString(seconds == 0 ? std::string() : std::to_string(seconds));
}

void BattleUI::playBattleTouchBeginEffect() {
    // Only one start effect exists at a time; removeBattleStarEffect must run before another can
    // be played.
    if (touchBeginEffect_ != nullptr) return;
    auto* effect = AnimateActionManager::getInstance()->createAniNode<BattleTouchBeginNode>(
        kTouchBeginEffectFile);
    if (effect == nullptr) {
        engine::log("[BattleUI] no battle-start effect from %s", kTouchBeginEffectFile);
        return;
    }
    engine::Point at;
    if (beginLayout_ != nullptr && beginLayout_->getMc_gravityPoint() != nullptr) {
        at = beginLayout_->getMc_gravityPoint()->getPosition();
    } else {
        // Without a begin layout or its mark, the effect goes to the middle of the window.
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        at = engine::Point(window.width / 2, window.height / 2);
    }
    effect->setPosition(at);
    effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    effect->setAutoRemove(false);
    if (beginLayout_ != nullptr) {
        // As a child of the begin layout, the effect is hidden along with it.
        beginLayout_->addChild(effect, 100);
    } else {
        addChild(effect, 100);
    }
    touchBeginEffect_ = effect;
    // The own reference keeps the pointer usable even if the parent drops the effect;
    // removeBattleStarEffect or the destructor gives it back.
    touchBeginEffect_->retain();
}

void BattleUI::removeBattleStarEffect() {
    if (touchBeginEffect_ == nullptr) return;
    touchBeginEffect_->removeFromParent();
    touchBeginEffect_->release();
    // Clearing the pointer allows a new effect and keeps the destructor from releasing this one
    // again.
    touchBeginEffect_ = nullptr;
}
