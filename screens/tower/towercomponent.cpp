/*
 * Builds one page per floor of FubenManager's current section and keeps the fight button, lock
 * text and showcase reward in step with the page in view. update makes the pages; each is named
 * after its floor's index in the section and carries the floor's pointer, which pageAt, shownFloor
 * and updateFubenInfo use to get back to the data. Raw touches feed the pager, whose verdict on
 * release turns the page and sets lastTouchWasTap_, the flag that decides whether the widget
 * handler acts. The fight itself takes its floor from the section by pageIndex_.
 */
#include "screens/tower/towercomponent.h"

#include <cmath>
#include <vector>

#include "config/celltext.h"
#include "config/tablerows.h"
#include "engine/base/log.h"
#include "engine/scene/touch.h"
#include "handler/msgsender.h"
#include "layouts/UI_tower.h"
#include "layouts/UI_tower_cell.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/layouts.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// The showcase reward of a floor, "kind:id": its parts.
std::vector<std::string_view> rewardParts(const FubenInfo& floor) {
    // A preview such as "3:1200" gives "3" and "1200"; a floor with no row or no preview gives an
    // empty list. The parts are views rather than copies, so use them only while the row's text
    // lives.
    if (!floor.row || floor.row->rewardPreview.empty()) return {};
    return tablecell::CellText::split(floor.row->rewardPreview, ":");
}

// With the limit at 19, a status of 19 is still unpassed and 20 is passed.
bool passed(const FubenInfo& floor) {
    return floor.status > TowerComponent::kPassedStatus;
}

}  // namespace

// The view holds a plain pointer to this screen as its delegate, so the pointer is cleared before
// the screen goes.
TowerComponent::~TowerComponent() {
    if (pager_.getScrollView()) pager_.getScrollView()->setDelegate(nullptr);
    UI_tower::disposeUIAssets();
    UI_tower_cell::disposeUIAssets();
}

void TowerComponent::onCreationComplete() {
    layout_ = UI_tower::create();
    if (!layout_) return;
    addChild(layout_);
    nak2000::NAK_ControlButton* area = layout_->getMc_touch();
    if (!area || !pager_.create(area)) return;
    // The pager lies in the layout itself, 30 points below the page area, under the buttons.
    nak2000::NAK_ScrollView* view = pager_.getScrollView();
    // Removing the view drops its old parent's reference, which may be the last one. The extra
    // retain keeps it alive until the layout holds it, and the release then balances the count.
    view->retain();
    view->removeFromParent();
    layout_->addChild(view);
    view->release();
    view->setPosition(area->getPositionX(), area->getPositionY() - kViewDrop);
    view->setDelegate(this);
    layout_->setZOrder(1);
    // The view was added last, so at an equal order it would be drawn over these three and hide
    // them.
    for (engine::Node* raised : {static_cast<engine::Node*>(layout_->getMc_bless()),
                                 static_cast<engine::Node*>(layout_->getMc_rank()),
                                 static_cast<engine::Node*>(layout_->getMc_go())})
        if (raised) raised->setZOrder(1);
}

void TowerComponent::onShow() {
    if (layout_ && layout_->getMc_bless()) layout_->getMc_bless()->setVisible(false);
}

// The index is the floor's position in the section, so index 2 looks for "fuben_cell_2". The
// result is null when no such page was built.
UI_tower_cell* TowerComponent::pageAt(int index) const {
    nak2000::NAK_UIContainer* pages = pager_.getContainer();
    if (!pages) return nullptr;
    return dynamic_cast<UI_tower_cell*>(pages->getUIChildByName(kPageName + std::to_string(index)));
}

// A required level of 0 or a previous quest of 0 means no such condition, and a floor without a
// row has neither. Both conditions must hold: a previous floor at status 19 still closes this one
// even when the level is high enough.
bool TowerComponent::isReachable(const FubenInfo& floor, unsigned playerLevel) {
    const Table_questMapConfig* row = floor.row;
    const int required = row ? row->requiredLevel : 0;
    const bool levelShort = required != 0 && playerLevel < unsigned(required);
    const int previous = row ? row->preQuestId : 0;
    if (previous != 0 && FubenManager::getInstance()->getFubenStatus(previous) <= kPassedStatus)
        return false;
    return !levelShort;
}

// On an early return the old pages stay as they were. Otherwise all pages are rebuilt, and only
// then can the page index be clamped and the shown page looked up.
void TowerComponent::update() {
    FubenManager* fuben = FubenManager::getInstance();
    SectionInfo* section = fuben->currentSection;
    if (!layout_ || !pager_.getContainer() || !section || section->levels.empty()) return;
    pager_.clear();
    pageCount_ = 0;
    const unsigned playerLevel = MainCharacter::getInstance()->getlevel();
    const engine::Size pageSize = pager_.getPageSize();
    const std::string wavesText =
        reminder(fuben->towerTriesLeft > 0 ? kWavesReminder : kNoChallengeWavesReminder);
    int closed = 0;
    for (size_t i = 0; i < section->levels.size(); ++i) {
        FubenInfo* floor = section->levels[i];
        if (!floor) continue;
        // If floors 0 to 4 are reachable and 5 and 6 are not, floor 5 makes the count 1 and gets
        // its page, then floor 6 makes it 2 and ends the loop.
        if (!isReachable(*floor, playerLevel)) ++closed;
        // Every reachable floor and the first unreachable one.
        if (closed >= 2) break;
        UI_tower_cell* page = UI_tower_cell::create();
        if (!page) continue;
        const std::string number = std::to_string(i);
        page->setAnchorPoint(engine::Point(0, 0));
        page->setUIName(kPageName + number);
        // The page keeps the bare pointer, which is cast back to FubenInfo later. The floors must
        // therefore outlive the pages, or the pages be rebuilt when the floors are replaced.
        page->setUIData(floor);
        if (page->getLoader_towername())
            page->getLoader_towername()->loadRGBAJPG("itemicon/img_tower_title_" + number);
        if (page->getUi_tower_cell_defaultName_0())
            page->getUi_tower_cell_defaultName_0()->loadRGBAJPG("itemicon/img_tower_rank_" +
                                                                number);
        if (page->getTxt_towerwaves())
            page->getTxt_towerwaves()->setString(wavesText + std::to_string(floor->status) + "/" +
                                                 std::to_string(floor->waveCount));
        pager_.addPage(page);
        // The anchor is the lower left corner, so with pages 600 wide the page of floor 2 starts
        // at 10 + 2 × 600 = 1210.
        page->setPosition(kPageX + static_cast<float>(i) * pageSize.width, 0);
        ++pageCount_;
    }
    // A section with fewer floors than before never shows a page past its last one.
    pageIndex_ = pager_.clampPage(pageIndex_);
    // Comes after the waves texts are set, because on a locked floor it replaces that text with
    // the lock reasons.
    updateFubenInfo();
    const engine::Size content(static_cast<float>(pageCount_) * pageSize.width, pageSize.height);
    pager_.getContainer()->setContentSize(content);
    pager_.getScrollView()->setContentSize(content);
}

FubenInfo* TowerComponent::shownFloor() const {
    UI_tower_cell* page = pageAt(pageIndex_);
    return page ? static_cast<FubenInfo*>(page->getUIData()) : nullptr;
}

void TowerComponent::updateFubenInfo() {
    UI_tower_cell* page = pageAt(pageIndex_);
    FubenInfo* floor = page ? static_cast<FubenInfo*>(page->getUIData()) : nullptr;
    if (!layout_ || !floor) return;
    FubenManager* fuben = FubenManager::getInstance();
    UI_tower_mc_go* go = layout_->getMc_go();
    nak2000::NAK_Button* button = go ? go->getBtn_go() : nullptr;

    // 1. The fight button.
    if (go) {
        // For a passed floor canEnter tells whether its finish reward can still be claimed: fight
        // sends the claim only when it is at least 1, so at 0 the button is disabled.
        if (passed(*floor) && floor->canEnter > 0) {
            setText(go->getTxt_go(), reminder(kPassedReminder));
        } else if (passed(*floor) && floor->canEnter == 0) {
            setText(go->getTxt_go(), reminder(kPassedReminder));
            if (button) button->setEnabled(false);
        } else {
            setText(go->getTxt_go(),
                    ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                        kChallengesReminder, {fuben->towerTriesLeft}));
            // One button serves all the pages, so it may still be disabled from another floor.
            if (button) button->setEnabled(true);
        }
    }

    // 2. The lock reasons.
    const Table_questMapConfig* row = floor->row;
    // These are the two tests of isReachable, repeated because each adds its own text. Change them
    // in both places together.
    std::string lock;
    const unsigned playerLevel = MainCharacter::getInstance()->getlevel();
    if (row && row->requiredLevel != 0 && playerLevel < unsigned(row->requiredLevel))
        lock += ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
            kLevelLockReminder, {row->requiredLevel});
    if (row && row->preQuestId != 0 && fuben->getFubenStatus(row->preQuestId) <= kPassedStatus) {
        if (!lock.empty()) lock += ",";
        const FubenInfo* previous = fuben->getFubenInfo(row->preQuestId);
        lock += reminder(kFloorLockReminder) +
                (previous && previous->row ? previous->row->name : std::string());
    }
    // Must follow the button step above, which may just have enabled the button; a lock has the
    // last word.
    if (!lock.empty()) {
        if (page->getTxt_towerwaves()) page->getTxt_towerwaves()->setString(lock);
        if (button) button->setEnabled(false);
    }

    // 3. The showcase reward.
    const std::vector<std::string_view> parts = rewardParts(*floor);
    UI_tower_mc_final* showcase = layout_->getMc_final();
    UI_tower_mc_item_0* icon = showcase ? showcase->getMc_item_0() : nullptr;
    if (!parts.empty() && icon) {
        const int kind = tablecell::CellText::toInt(parts[0]);
        // A preview with a kind alone is shown with id 0.
        const int id = parts.size() > 1 ? tablecell::CellText::toInt(parts[1]) : 0;
        UIDataManager::getInstance()->fillLoadContainer(icon, kind, uint32_t(id), 0,
                                                        kRewardIconSize);
        // The preview's kind and id hold no amount, so the number label is emptied.
        setText(icon->getTxt_num(), std::string());
    }
}

// Only the sign of dx counts. Zero keeps the index and moves the pages back into place after a
// drag that was too short. A step past either end is undone by the clamp.
void TowerComponent::adjustScrollView(float dx) {
    if (dx < 0) {
        ++pageIndex_;
    } else if (dx > 0) {
        --pageIndex_;
    }
    pageIndex_ = pager_.clampPage(pageIndex_);
    pager_.showPage(pageIndex_);
    updateFubenInfo();
}

void TowerComponent::onTouchBeginCompoment(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    // Reset at each new touch, or one swipe would go on blocking later taps.
    lastTouchWasTap_ = true;
    pager_.touchBegan(touch->getLocation(), true);
}

void TowerComponent::onTouchMovedCompoment(engine::Touch* touch, engine::Event*) {
    if (touch) pager_.touchMoved(touch->getLocation());
}

// Next, Previous and Back mean the pages were dragged, so the flag is cleared and the widget under
// the finger stays quiet. Tap and None leave it set.
void TowerComponent::onTouchEndCompoment(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    switch (pager_.touchEnded()) {
        case SwipePager::Release::Next:
            lastTouchWasTap_ = false;
            adjustScrollView(-1);
            break;
        case SwipePager::Release::Previous:
            lastTouchWasTap_ = false;
            adjustScrollView(1);
            break;
        case SwipePager::Release::Back:
            lastTouchWasTap_ = false;
            adjustScrollView(0);
            break;
        case SwipePager::Release::Tap:
        case SwipePager::Release::None:
            break;
    }
}

void TowerComponent::onTouchCancelledCompoment(engine::Touch*, engine::Event*) {
    if (pager_.touchCancelled() == SwipePager::Release::Back) adjustScrollView(0);
}

// Relies on the raw touch handler having judged this same touch already, since it reads the flag
// set there.
void TowerComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                         engine::Event*) {
    // A swipe touched nothing.
    if (!widget || !lastTouchWasTap_) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "mc_close") {
        screens->hide(kScreenName);
    } else if (name == "mc_go") {
        fight();
    } else if (name == "mc_final") {
        FubenInfo* floor = shownFloor();
        if (!floor) return;
        const std::vector<std::string_view> parts = rewardParts(*floor);
        // The tips need both kind and id, so a preview with any other number of parts opens
        // nothing.
        if (parts.size() != 2) return;
        auto* block = new UIComponentPara();
        block->setIntParam(tablecell::CellText::toInt(parts[0]));
        block->setUInt64Param(uint64_t(int64_t(tablecell::CellText::toInt(parts[1]))));
        screens->show("ui_itemtips", kTipsZOrder, block, false);
    } else if (name == "mc_rank") {
        MsgSender::getInstance()->sendReqPveRankList();
        screens->hide(kScreenName);
        screens->show(kRankScreen, 0, nullptr, false);
    }
}

// The checks run in a fixed order: a passed floor leads to the claim or to nothing, before level,
// challenges or heroes are looked at, so claiming needs no challenge left.
void TowerComponent::fight() {
    FubenManager* fuben = FubenManager::getInstance();
    SectionInfo* section = fuben->currentSection;
    if (!section || pageIndex_ < 0 || size_t(pageIndex_) >= section->levels.size()) return;
    FubenInfo* floor = section->levels[size_t(pageIndex_)];
    if (!floor) return;
    if (passed(*floor) && floor->canEnter < 1) return;
    if (passed(*floor)) {
        GatewaySender::send(Req::stReqPveFinishReward().set_level(uint32_t(floor->levelId)));
        return;
    }
    const unsigned playerLevel = MainCharacter::getInstance()->getlevel();
    if (floor->row && floor->row->requiredLevel > 0 &&
        unsigned(floor->row->requiredLevel) > playerLevel)
        return;
    if (fuben->towerTriesLeft <= 0) {
        ScrollMessageManager::sharedDirector()->showReminder(kNoChallengesReminder);
        return;
    }
    // Asks first when the line-up could hold more heroes. With 5 allowed by level and 4 slots on
    // the floor, 3 heroes bring up the question and 4 go straight in. Without a row the slots
    // count as 0 and nothing is asked.
    const size_t heroes = heromanager::getInstance()->get_battle_cards().size();
    const size_t allowed = size_t(propertymanager::getInstance()->getBattleNum(playerLevel));
    const size_t most = floor->row ? size_t(floor->row->heroSlots) : 0;
    if (heroes < allowed && heroes < most) {
        ConfirmAsk(kLineUpMode).uint64Value(uint64_t(floor->levelId)).show();
        return;
    }
    MsgSender::getInstance()->reqEnterFuben(uint32_t(floor->levelId), false, 0);
}
