/*
 * Draws the map of a tower run in a horizontal scroll view and asks to enter the stage or bonus
 * the run has reached. update() depends on its order: initDataFromTable() finds the section and
 * its steps, setUIStatus() marks those steps and places the arrow, and setUIData() writes the
 * bonus texts. Progress comes from FubenManager's record, whose status tells whether a stage or a
 * bonus waits and whose curlevel tells how far the run is. The map offset is also kept in
 * FubenManager, since this screen is removed when hidden. A press counts only if the map did not
 * scroll during the touch.
 */
#include "screens/tower/newtowersectioncomponent.h"

#include "config/celltext.h"
#include "config/table_manager.h"
#include "config/tablerows.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "handler/msgsender.h"
#include "layouts/UI_newtowersecond.h"
#include "layouts/UI_towermap.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kArrowFolder = "sceneObject";
constexpr const char* kArrowFile = "comic_arroweffect.xml";
constexpr const char* kArrowName = "comic_arroweffect";
constexpr const char* kGravityPoint = "mc_gravityPoint";

// The reminder with one number, held to the label's buffer of 29 bytes.
std::string bounded(int number, uint32_t value) {
    std::string text =
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number, {value});
    // One byte is left for a terminating zero: a text of 40 bytes is cut to 28, and one of 28
    // stays whole.
    if (text.size() >= NewTowerSectionComponent::kLabelBuffer)
        text.resize(NewTowerSectionComponent::kLabelBuffer - 1);
    return text;
}

}  // namespace

// Returned autoreleased, so the caller must give it an owner; onCreationComplete() hands it to the
// scroll view.
TowerMapContainer* TowerMapContainer::create() {
    auto* container = new TowerMapContainer();
    container->autorelease();
    return container;
}

NewTowerSectionComponent::~NewTowerSectionComponent() {
    // Balances the retain() in addArrowEffect(). The arrow is taken off the map first, so the map
    // does not go on holding it.
    if (arrow_) {
        arrow_->removeFromParent();
        arrow_->release();
        arrow_ = nullptr;
    }
    UI_newtowersecond::disposeUIAssets();
    UI_towermap::disposeUIAssets();
}

void NewTowerSectionComponent::onCreationComplete() {
    layout_ = UI_newtowersecond::create();
    if (!layout_) return;
    addChild(layout_);
    mapContainer_ = TowerMapContainer::create();
    mapContainer_->setAnchorPoint(engine::Point(0, 0));
    towerMap_ = UI_towermap::create();
    if (towerMap_) mapContainer_->addChild(towerMap_);
    nak2000::NAK_ControlButton* area = layout_->getMc_touch();
    if (area) {
        const engine::Size view = area->getContentSize();
        scrollView_ = nak2000::NAK_ScrollView::create(view);
        if (scrollView_) {
            scrollView_->setDirection(engine::ScrollView::Direction::Horizontal);
            scrollView_->setContainer(mapContainer_);
            scrollView_->setTouchEnabled(true);
            // The content is as wide as the map but only as high as the view, which leaves room to
            // scroll sideways only. Without a map it is as wide as the view and there is nothing
            // to scroll.
            const float width = towerMap_ ? towerMap_->getContentSize().width : view.width;
            scrollView_->setContentSize(engine::Size(width, view.height));
            area->addChild(scrollView_);
        }
    }
    if (layout_->getMc_towermap()) layout_->getMc_towermap()->setTouchable(false);
}

void NewTowerSectionComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

void NewTowerSectionComponent::update() {
    initDataFromTable();
    setUIStatus();
    setUIData();
    const FubenManager* fuben = FubenManager::getInstance();
    // Set without animation, so the map stands at the saved offset at once. That is the offset at
    // the start of the last touch, which after a press that did not scroll is where the map
    // already is.
    if (scrollView_)
        scrollView_->setContentOffset(engine::Point(fuben->towerMapX, fuben->towerMapY), false);
}

// Steps count from 0 in the layout's names: step 2 is "mc_stage2". Without a map the result is
// null.
nak2000::NAK_UIContainer* NewTowerSectionComponent::stageAt(int step) const {
    return towerMap_ ? towerMap_->getChildContainerByName("mc_stage" + std::to_string(step))
                     : nullptr;
}

nak2000::NAK_UIContainer* NewTowerSectionComponent::bonusAt(int step) const {
    return towerMap_ ? towerMap_->getChildContainerByName("mc_bonus" + std::to_string(step))
                     : nullptr;
}

void NewTowerSectionComponent::initDataFromTable() {
    const int picked = FubenManager::getInstance()->newTowerDifficulty;
    int count = 0;
    for (const Table_questSectionConfig* row :
         Table_Manager::getInstance()->getTable_questSectionConfigList()) {
        if (!row || row->kind != kTowerKind) continue;
        // The difficulty is a position counted from 1 among the tower's sections in table order,
        // not a section id: 2 takes the second such row. If none matches, as with 0, sectionId_
        // keeps its earlier value.
        if (++count == picked) {
            sectionId_ = row->sectionId;
            break;
        }
    }
    if (sectionId_ == 0) return;
    const Table_questSectionConfig* row =
        Table_Manager::getInstance()->getTable_questSectionConfig(sectionId_);
    if (!row) return;
    // Cleared first because every update() fills it again. Ids alternate between stage and bonus,
    // so "11:21:12:22" gives four ids and two steps, and sendMessage() relies on that order.
    levelIds_.clear();
    for (std::string_view id : tablecell::CellText::split(row->questIds, ":"))
        levelIds_.emplace_back(id);
    // A list of stage and bonus pairs; an odd one keeps the steps known before.
    if (levelIds_.size() % 2 == 0) stepCount_ = int(levelIds_.size() / 2);
    if (layout_) setText(layout_->getTxt_name(), row->name);
}

// Walks the whole subtree, applying the effect to sprites only. Other nodes are passed through,
// since sprites may lie below them.
void NewTowerSectionComponent::setNodeEffect(engine::Node* node, int effect) {
    if (!node) return;
    if (dynamic_cast<engine::Sprite*>(node)) node->setShaderEffect(effect);
    for (engine::Node* child : node->getChildren()) setNodeEffect(child, effect);
}

void NewTowerSectionComponent::setUIStatus() {
    const msg::new_fuwen_data& record = FubenManager::getInstance()->getNewFuWenData();
    const int s = int(record.status());
    const int c = int(record.curlevel());
    // curlevel may equal the number of steps: when the bonus of the last of 10 steps waits, it is
    // 10. A larger value or another status leaves the map's marks and the arrow untouched.
    if ((s != kStageWaits && s != kBonusWaits) || c > stepCount_) return;
    const int steps = stepCount_ < kMaxSteps ? stepCount_ : kMaxSteps;
    for (int i = 0; i < steps; ++i) {
        auto* stage = dynamic_cast<UI_towermap_mc_stage0*>(stageAt(i));
        if (!stage) continue;
        // While a stage waits, curlevel is that stage's index; while a bonus waits, it has already
        // moved past the stage beaten. With curlevel 3, a waiting stage leaves 0 to 3 plain and
        // greys from 4, while a waiting bonus greys from 3.
        const bool later = (s == kStageWaits && i > c) || (s == kBonusWaits && i >= c);
        // The plain effect is set as well as the grey one, so a step greyed earlier regains its
        // colour once it is reached.
        if (stage->getMc_stagepoint())
            setNodeEffect(stage->getMc_stagepoint()->getMc_stagepoint_defaultName_0(),
                          later ? kGreyEffect : kPlainEffect);
        // The touch handler reads the step back from here, so a stage without this number could
        // not be entered correctly.
        stage->setUIIntData(i);
    }
    for (int i = 0; i < steps; ++i) {
        auto* bonus = dynamic_cast<UI_towermap_mc_bonus0*>(bonusAt(i));
        if (!bonus) continue;
        // With curlevel 3 and a stage waiting, bonuses 0 to 2 count as taken. With a bonus
        // waiting, bonus 2 is still to take and only 0 and 1 are taken.
        const bool toTake = i >= c || (i == c - 1 && s == kBonusWaits);
        setShown(bonus->getMc_bonuspoint(), toTake);
        setShown(bonus->getMc_bonuspoint2(), !toTake);
        bonus->setUIIntData(i);
    }
    addArrowEffect();
}

// Turns a point inside the container into one in its parent: (10, 20) in a container at (300, 40)
// becomes (310, 60). Only the position is added, so it suits containers that are neither scaled
// nor rotated.
engine::Point NewTowerSectionComponent::convertPointToTowerMap(const engine::Point& point,
                                                               engine::Node* container) {
    if (!container) return point;
    return engine::Point(point.x + container->getPositionX(), point.y + container->getPositionY());
}

void NewTowerSectionComponent::addArrowEffect() {
    const msg::new_fuwen_data& record = FubenManager::getInstance()->getNewFuWenData();
    const int s = int(record.status());
    const int c = int(record.curlevel());
    if (s != kStageWaits && s != kBonusWaits) return;
    if (!arrow_) {
        nak2000::NAK_AnimationAssets* assets =
            nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(
                kArrowFolder, kArrowFile, kArrowName);
        arrow_ = assets ? nak2000::NAK_Animation::createWithAssets(assets) : nullptr;
        if (!arrow_) {
            engine::log("[NewTowerSectionComponent::addArrowEffect] no animation %s", kArrowName);
            return;
        }
        arrow_->setLoop(0);
        arrow_->setAnchorPoint(engine::Point(0, 0));
        arrow_->setTag(arrowTag);
        // Keeps the arrow alive while it has no parent: each later call takes it off the map
        // before placing it again.
        arrow_->retain();
    }
    // Removed before the new target is looked up, so when none is found the arrow disappears
    // instead of pointing at an old step.
    arrow_->removeFromParent();
    // A waiting bonus belongs to the stage just beaten, one below curlevel: at curlevel 3 the
    // arrow goes to bonus 2.
    nak2000::NAK_UIContainer* target = s == kStageWaits ? stageAt(c) : bonusAt(c - 1);
    if (!target || !target->getParent()) return;
    engine::Node* gravity = target->getUIChildByName(kGravityPoint);
    if (!gravity) return;
    if (gravity->getChildByTag(arrowTag)) return;
    const engine::Point own = arrow_->getPointByName(kGravityPoint);
    // Places the arrow so that its own gravity point falls on the step's: with the step's at (50,
    // 80) and the arrow's at (12, 30), the arrow stands at (38, 50). That is relative to the step,
    // while the arrow is added to the step's parent, hence the conversion that follows.
    const engine::Point at(gravity->getPositionX() - own.x, gravity->getPositionY() - own.y);
    arrow_->setPosition(convertPointToTowerMap(at, target));
    target->getParent()->addChild(arrow_);
    arrow_->play();
}

// Does not look at the run's status, unlike setUIStatus(), so these texts are written in every
// state.
void NewTowerSectionComponent::setUIData() {
    if (!layout_) return;
    const msg::new_fuwen_data& record = FubenManager::getInstance()->getNewFuWenData();
    const msg::tower_add_cell& bonus = record.addattr();
    setText(layout_->getTxt_star(), bounded(531, record.totalstone()));
    setText(layout_->getTxt_moveleft(), bounded(532, bonus.movenum()));
    setText(layout_->getTxt_attackbonus(), bounded(533, bonus.attadd()));
    setText(layout_->getTxt_skillbonus(), bounded(534, bonus.skillrate()));
    setText(layout_->getTxt_lifeleft(), bounded(535, bonus.hpnum()));
    setText(layout_->getTxt_lifebonus(), bounded(536, bonus.defsub()));
}

// Notes the offset twice: touchOffset_ lets the end of the touch detect a scroll, and the copy in
// FubenManager outlives the screen for update() to restore.
void NewTowerSectionComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                     engine::Event*) {
    if (!scrollView_) return;
    touchOffset_ = scrollView_->getContentOffset();
    FubenManager* fuben = FubenManager::getInstance();
    fuben->towerMapX = touchOffset_.x;
    fuben->towerMapY = touchOffset_.y;
}

// The scroll test comes before any name is checked, so it holds for the back button too. Offsets
// are compared exactly: even a slight scroll drops the press.
void NewTowerSectionComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                   engine::Event*) {
    if (!widget) return;
    // A touch that scrolled the map touched nothing.
    if (scrollView_ && !(scrollView_->getContentOffset() == touchOffset_)) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_back") {
        UIManager::sharedDirector()->hide(kScreenName);
        UIManager::sharedDirector()->show(kTowerScreen, 0, nullptr, false);
    } else if (name == "mc_stagepoint" || name == "mc_bonuspoint") {
        // The sprite touched is only the point; the step number sits on its parent, where
        // setUIStatus() put it.
        nak2000::NAK_UISprite* holder = widget->getUISpriteParent();
        if (!holder) return;
        onClickHandel(holder->getUIIntData(),
                      name == "mc_stagepoint" ? stagePointType : bonusPointType);
    }
}

// Lets through only the one step that waits, by the same rule that places the arrow: at curlevel 3
// that is stage 3 or bonus 2, depending on the status. Presses on other steps are ignored without
// a message.
void NewTowerSectionComponent::onClickHandel(int step, int pointType) {
    const msg::new_fuwen_data& record = FubenManager::getInstance()->getNewFuWenData();
    const int s = int(record.status());
    const int c = int(record.curlevel());
    if (pointType == bonusPointType && s == kBonusWaits && step == c - 1)
        sendMessage(step, pointType);
    else if (pointType == stagePointType && s == kStageWaits && step == c)
        sendMessage(step, pointType);
}

void NewTowerSectionComponent::sendMessage(int step, int pointType) {
    // Tested before the cast to size_t, where a negative step would become a huge index.
    if (step < 0) return;
    // Each step takes two ids, stage then bonus: step 2 reads index 4 for its stage and 5 for its
    // bonus. An index past the list sends nothing.
    const size_t at = size_t(step) * 2 + (pointType == bonusPointType ? 1 : 0);
    if (at >= levelIds_.size()) return;
    const int level = tablecell::CellText::toInt(levelIds_[at]);
    MsgSender::getInstance()->reqEnterFuben(uint32_t(level), false, 0);
}
