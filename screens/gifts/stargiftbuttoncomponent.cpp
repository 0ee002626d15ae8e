/*
 * Turns the player's star total and claimed gift index into a counter, a bar and a glow, and opens
 * the gift list on a touch. update reads both values afresh, hands them to progressOf and draws
 * what the resulting Progress reports. A total that reaches the target also goes to the guide
 * manager and starts the glow, while a lower one takes the glow away. onCreationComplete has to
 * build the layout first, since the counter, the bar and the glow are skipped without it.
 */
#include "screens/gifts/stargiftbuttoncomponent.h"

#include <vector>

#include "config/table_manager.h"
#include "layouts/UI_stargift_button.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/guidemanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kGiftList = "ui_stargift";

// The requirement of the row with that index; 0 without one.
int32_t starsOfIndex(const std::vector<const Table_stargift*>& rows, int64_t index) {
    for (const Table_stargift* row : rows)
        if (row && row->id == index) return row->stars;
    return 0;
}

}  // namespace

std::string StarGiftButtonComponent::Progress::counter() const {
    // Both sides count from the base: 45 stars with a base of 30 and a target of 60 read "15 /
    // 30". The subtraction runs in 64 bits, so it cannot overflow.
    return std::to_string(int64_t(stars) - base) + " / " + std::to_string(int64_t(target) - base);
}

float StarGiftButtonComponent::Progress::share() const {
    // With every gift claimed the target is the last gift's own requirement: nothing is left
    // to gather, so the bar is full rather than a division by zero.
    if (target <= base) return 1;
    const double share = double(int64_t(stars) - base) / double(int64_t(target) - base);
    // A total below the base would give the bar a negative scale.
    if (share < 0) return 0;
    return share > 1 ? 1 : float(share);
}

StarGiftButtonComponent::Progress StarGiftButtonComponent::progressOf(uint32_t claimedIndex,
                                                                      int32_t stars) {
    const std::vector<const Table_stargift*> rows =
        Table_Manager::getInstance()->getTable_stargiftList();
    const int64_t k = claimedIndex;
    int64_t next = 0;
    // The search ends at the first row above k, so the rows have to ascend by id for that row to
    // be the next gift. With ids 1 to 5 and k = 2 it stops at 3.
    for (const Table_stargift* row : rows) {
        if (row && row->id > k) {
            next = row->id;
            break;
        }
    }
    const Table_stargift* last = rows.empty() ? nullptr : rows.back();
    Progress progress;
    progress.stars = stars;
    progress.target = last && k >= last->id ? last->stars : starsOfIndex(rows, next);
    progress.base = k == 0 ? 0 : starsOfIndex(rows, k);
    return progress;
}

StarGiftButtonComponent::~StarGiftButtonComponent() {
    UI_stargift_button::disposeUIAssets();
}

void StarGiftButtonComponent::onCreationComplete() {
    layout_ = UI_stargift_button::create();
    if (!layout_) return;
    addChild(layout_);
    layout_->setPosition(kLayoutX, kLayoutY);
}

void StarGiftButtonComponent::update() {
    const Progress progress = progressOf(MainCharacter::getInstance()->starGift,
                                         FubenManager::getInstance()->getTotalStar());
    if (layout_ && layout_->getMc_star()) {
        UI_stargift_button_mc_star* star = layout_->getMc_star();
        if (nak2000::NAK_ImageLabel* counter = star->getTxt_starnum())
            counter->setString(progress.counter());
        if (engine::Node* bar = star->getMc_starbar_bar()) bar->setScaleX(progress.share());
    }
    if (progress.stars < progress.target) {
        dropGlow();
        return;
    }
    GuideManager::getInstance()->triggerBattleStarAdd(progress.stars, progress.target);
    playGlow();
}

void StarGiftButtonComponent::playGlow() {
    if (!layout_) return;
    // The animation is built once and reused by later updates until dropGlow clears the pointer.
    // If the build fails, the next call tries again.
    if (!glow_) {
        nak2000::NAK_AnimationAssets* assets =
            nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
                kGlowFolder, kGlowFile, kGlowName);
        glow_ = nak2000::NAK_Animation::createWithAssets(assets);
        if (!glow_) return;
        glow_->setLoop(0);
        const engine::Size size = layout_->getContentSize();
        glow_->setPosition(size.width * 0.5f, size.height * 0.5f);
        layout_->addChild(glow_);
    }
    glow_->play();
}

void StarGiftButtonComponent::dropGlow() {
    if (!glow_) return;
    glow_->removeFromParent();
    // playGlow takes null as the sign to build a new glow, so the pointer must not outlive the
    // removal.
    glow_ = nullptr;
}

void StarGiftButtonComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                  engine::Event*) {
    if (!widget || widget->getUIName() != "mc_star") return;
    auto* block = new UIComponentPara;
    // The claimed index travels in the block's int, where StarGiftComponent::update picks it up.
    block->setIntParam(static_cast<int>(MainCharacter::getInstance()->starGift));
    UIManager::sharedDirector()->show(kGiftList, 0, block, false);
}
