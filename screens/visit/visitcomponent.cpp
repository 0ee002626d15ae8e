/*
 * Shows a list of heroes as two strips, small faces and full pictures, and fills a detail panel
 * for one of them. `initEnvironment` takes the list's size, builds one face and one picture per
 * hero and refreshes the panel; it has to run again whenever the list is refilled. After that a
 * swipe reaches `adjustScrollView` through the pager's release result, and a tapped face reaches
 * it by the index in its name. `current_` is the hero the details are read from and `shown_` the
 * one whose face is marked and whose details were last drawn; a refresh expects the two to be
 * equal.
 */
#include "screens/visit/visitcomponent.h"

#include <algorithm>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/celltext.h"
#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "engine/base/color.h"
#include "engine/scene/touch.h"
#include "layouts/UI_hero_cell.h"
#include "layouts/UI_visiting.h"
#include "manager/cards/propertymanager.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/screenhelpers.h"
#include "screens/common/starbar.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// Each cell's name is this prefix plus its hero's index. The data setters look cells up by it, and
// a tapped face is turned back into an index from it.
constexpr const char* kFaceName = "mc_heroFace_";
constexpr const char* kPictureName = "mc_heroPicture_";
constexpr const char* kHeroEffect = "ccb/yingxiongjiemian0%d.ccbi";
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kOrange{255, 120, 0};

// Null when the table has no row for the hero's base id, so callers test the result before use.
const Table_heroInfo* heroRow(const msg::heroinfo& hero) {
    return Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(hero.dwbaseid()));
}

// The element's rectangle in the layout's space holds the point (world coordinates).
bool inElement(const UI_visiting* layout, engine::Node* element, const engine::Point& location) {
    if (!layout || !element) return false;
    // The element's position is compared in the layout's own space and taken as the rectangle's
    // lower left corner; the element's anchor point plays no part.
    const engine::Point local = layout->convertToNodeSpace(location);
    return engine::Rect(element->getPosition(), element->getContentSize()).containsPoint(local);
}

}  // namespace

VisitComponent::~VisitComponent() {
    UI_visiting::disposeUIAssets();
    UI_hero_cell::disposeUIAssets();
}

void VisitComponent::onCreationComplete() {
    // The loaders keep their pictures while the screen is hidden.
    setHideToDisposeUILoaders(false);
    layout_ = UI_visiting::create();
    if (!layout_) return;
    addChild(layout_);
    if (nak2000::NAK_ControlButton* area = layout_->getMc_herotouchmove()) {
        const engine::Size size = area->getContentSize();
        faces_ = nak2000::NAK_ScrollView::create(size);
        faceCells_ = nak2000::NAK_UIContainer::create();
        // The strip and its container are kept together or not at all. Other methods test just one
        // of the two pointers, so a half-built pair must not remain.
        if (faces_ && faceCells_) {
            faces_->setDirection(engine::ScrollView::Direction::Horizontal);
            faceCells_->setAnchorPoint(engine::Point(0, 0));
            // The width is fixed and does not grow with the number of heroes; `pageHeroFaceScroll`
            // works out its own limit from the count.
            faceCells_->setContentSize(engine::Size(kFaceStripWidth, size.height));
            faceCells_->setPosition(0, 0);
            faces_->setContainer(faceCells_);
            area->addChild(faces_);
        } else {
            faces_ = nullptr;
            faceCells_ = nullptr;
        }
    }
    pager_.create(layout_->getLoader_hero());
}

// Finds the face by name, not by child order, so a cell that could not be created gives null for
// its own index and leaves the others correct.
UI_hero_cell* VisitComponent::faceCell(int index) const {
    if (!faceCells_) return nullptr;
    return dynamic_cast<UI_hero_cell*>(
        faceCells_->getUIChildByName(kFaceName + std::to_string(index)));
}

const msg::heroinfo* VisitComponent::currentHero() const {
    // Checked against the list itself and not `count_`, so an index left over from a longer list
    // gives null instead of reading past the end.
    if (current_ < 0 || current_ >= heroes_.card_size()) return nullptr;
    return &heroes_.card(current_);
}

void VisitComponent::initEnvironment() {
    // The order matters: `initData` sets the count that the cell loops run to, and the refresh
    // marks a face that must already exist.
    initData();
    createCells();
    refreshUI();
}

void VisitComponent::initData() {
    current_ = 0;
    shown_ = 0;
    // A snapshot of the list's size. The loops below index the list up to this number, so a
    // shorter list must not be put in place without coming through here again.
    count_ = heroes_.card_size();
}

void VisitComponent::createCells() {
    createHeroPictureCells();
    createHeroFaceCells();
    // The data setters find their cells by name, so both strips are built before either is filled.
    setHeroFaceCellsData();
    setHeroPictureCellsData();
    // Brings the first picture into view, in step with the index 0 that `initData` has just set.
    if (pager_.getScrollView()) pager_.getScrollView()->setContentOffset(engine::Point(0, 0));
}

void VisitComponent::createHeroPictureCells() {
    pager_.clear();
    const engine::Size size = pager_.getPageSize();
    for (int i = 0; i < count_; ++i) {
        nak2000::NAK_UILoader* picture =
            nak2000::NAK_UILoader::createWithSize(size.width, size.height);
        if (!picture) continue;
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->setUIName(kPictureName + std::to_string(i));
        pager_.addPage(picture);
    }
}

void VisitComponent::createHeroFaceCells() {
    if (!faceCells_) return;
    // The old faces go first; otherwise two cells would carry the same name after a second visit
    // and the lookup could find the stale one.
    faceCells_->removeAllChildren();
    for (int i = 0; i < count_; ++i) {
        UI_hero_cell* cell = UI_hero_cell::create();
        if (!cell) continue;
        cell->setUIName(kFaceName + std::to_string(i));
        // Faces stand side by side from the left edge: hero 0 at 0, hero 1 at 140, hero 3 at 420.
        cell->setPosition(kFaceSpacing * static_cast<float>(i), 0);
        faceCells_->addChild(cell);
    }
}

void VisitComponent::setHeroFaceCellsData() {
    for (int i = 0; i < count_; ++i) {
        UI_hero_cell* face = faceCell(i);
        UI_hero_cell_mc_hero_cell* cell = face ? face->getMc_hero_cell() : nullptr;
        if (!cell) continue;
        const msg::heroinfo& hero = heroes_.card(i);
        if (cell->getTxt_level()) cell->getTxt_level()->setString(std::string());
        setShown(cell->getMc_none(), false);
        setShown(cell->getMc_select(), false);
        setShown(cell->getMc_lock(), false);
        setShown(cell->getTxt_lock_level(), false);
        setShown(cell->getMc_redpoint_hero(), false);
        // A hero without a table row keeps an unfilled face but still gets its level below.
        if (const Table_heroInfo* row = heroRow(hero))
            UIDataManager::getInstance()->fillHeroContainer(cell, nullptr, row, kFaceIconSize,
                                                            false);
        // Written after the fill, so the label ends with this hero's own level.
        if (cell->getTxt_level()) cell->getTxt_level()->setString(std::to_string(hero.level()));
    }
}

void VisitComponent::setHeroPictureCellsData() {
    nak2000::NAK_UIContainer* pictures = pager_.getContainer();
    if (!pictures) return;
    for (int i = 0; i < count_; ++i) {
        auto* picture = dynamic_cast<nak2000::NAK_UILoader*>(
            pictures->getUIChildByName(kPictureName + std::to_string(i)));
        const Table_heroInfo* row = heroRow(heroes_.card(i));
        if (picture && row) picture->loadRGBAJPG("itemicon/" + std::to_string(row->pictureId));
    }
}

// The steps read the hero through `currentHero`, except the face mark, which follows `shown_`. Set
// both indexes before calling this.
void VisitComponent::refreshUI() {
    setFuWenData();
    setAttackAndDeffenceNum();
    setHeroUnionSkills();
    setStarLevel();
    setHeroInfo();
    pageHeroFaceScroll();
    addHeroEffet();
    setSelectHeroEffect();
}

void VisitComponent::setFuWenData() {
    const msg::heroinfo* hero = currentHero();
    nak2000::NAK_UIContainer* bar = layout_ ? layout_->getMc_fuwenbar() : nullptr;
    if (!hero || !bar) return;
    for (int i = 0; i < kRuneSlots; ++i) {
        nak2000::NAK_UIContainer* slot =
            bar->getChildContainerByName(ReminderFormat::format("mc_fuwen%d", {i}));
        if (!slot) continue;
        // Cleared even when no rune follows, so a slot does not keep the rune of the hero shown
        // before.
        UIDataManager::getInstance()->clearItemContainer(slot);
        // The last rune of the slot wins.
        for (const msg::Fuwen& rune : hero->fuwen()) {
            // Rune positions count from 0, matching "mc_fuwen0" to "mc_fuwen3"; a base id of 0
            // leaves the slot empty.
            if (rune.pos() != static_cast<uint32_t>(i) || rune.baseid() == 0) continue;
            const Table_item* row =
                Table_Manager::getInstance()->getTable_item(static_cast<int>(rune.baseid()));
            if (row)
                UIDataManager::getInstance()->fillItemContainer(slot, nullptr, row, kRuneIconSize);
        }
    }
}

void VisitComponent::setAttackAndDeffenceNum() {
    const msg::heroinfo* hero = currentHero();
    UI_visiting_mc_heroinfo* panel = layout_ ? layout_->getMc_heroinfo() : nullptr;
    if (!hero || !panel) return;
    // The observe reply carries the attack in qwthisid and the defence in exp.
    if (panel->getTxt_attack()) panel->getTxt_attack()->setString(std::to_string(hero->qwthisid()));
    if (panel->getTxt_defence()) panel->getTxt_defence()->setString(std::to_string(hero->exp()));
}

void VisitComponent::setUnionSkillEmpty() {
    nak2000::NAK_UIContainer* list = layout_ ? layout_->getHero_unionskill_container() : nullptr;
    if (!list) return;
    const std::string none =
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kNoSkillReminder);
    const int slots = static_cast<int>(list->getChildrenCount());
    for (int i = 0; i < slots; ++i) {
        nak2000::NAK_UIContainer* slot =
            list->getChildContainerByName("mc_unionskill_" + std::to_string(i));
        nak2000::NAK_Label* label = slot ? slot->getChildLabelByName("txt_unionskill") : nullptr;
        if (!label) continue;
        // Resets the colour as well as the text, because `setHeroUnionSkills` sets orange for
        // active skills and does not set white itself.
        label->setColor(kWhite);
        label->setString(none);
    }
}

void VisitComponent::setHeroUnionSkills() {
    const msg::heroinfo* hero = currentHero();
    if (!hero) return;
    // Slots beyond the hero's own skills keep this placeholder text, so it has to come before the
    // names are written.
    setUnionSkillEmpty();
    nak2000::NAK_UIContainer* list = layout_ ? layout_->getHero_unionskill_container() : nullptr;
    if (!list) return;
    std::vector<const Table_unionskill*> skills;
    if (const Table_heroInfo* row = heroRow(*hero)) {
        // Ids without a table row are dropped and the later ones move up: with "11:12:13" and no
        // row for 12, skill 11 takes slot 0 and skill 13 slot 1.
        for (int id : tablecell::CellText::splitInts(row->unionSkillIds, ":")) {
            if (const Table_unionskill* skill =
                    Table_Manager::getInstance()->getTable_unionskill(id))
                skills.push_back(skill);
        }
    }
    const int slots = static_cast<int>(list->getChildrenCount());
    // Stops at the shorter of the two counts, so skills beyond the layout's slots are not shown.
    for (int i = 0; i < slots && i < static_cast<int>(skills.size()); ++i) {
        nak2000::NAK_UIContainer* slot =
            list->getChildContainerByName("mc_unionskill_" + std::to_string(i));
        nak2000::NAK_Label* label = slot ? slot->getChildLabelByName("txt_unionskill") : nullptr;
        if (!label) continue;
        label->setString(skills[static_cast<size_t>(i)]->name);
        if (propertymanager::getInstance()->isUnionSkillActivity(
                *hero, skills[static_cast<size_t>(i)]->unionSkillId, false))
            label->setColor(kOrange);
    }
}

void VisitComponent::setStarLevel() {
    const msg::heroinfo* hero = currentHero();
    if (hero && layout_) starbar::show(layout_->getMc_starbar(), static_cast<int>(hero->star()));
}

void VisitComponent::setHeroInfo() {
    const msg::heroinfo* hero = currentHero();
    const Table_heroInfo* row = hero ? heroRow(*hero) : nullptr;
    UI_visiting_mc_heroinfo* panel = layout_ ? layout_->getMc_heroinfo() : nullptr;
    if (!row || !panel) return;
    panel->setVisible(true);
    // One label per quality, and the name goes into the one that matches: quality 3 writes
    // `txt_heroname3`. The others are emptied first, or the previous hero's name would stay beside
    // it. A quality outside 1 to 5 shows no name.
    nak2000::NAK_ImageLabel* labels[] = {panel->getTxt_heroname(), panel->getTxt_heroname2(),
                                         panel->getTxt_heroname3(), panel->getTxt_heroname4(),
                                         panel->getTxt_heroname5()};
    for (nak2000::NAK_ImageLabel* label : labels)
        if (label) label->setString(std::string());
    if (row->quality >= 1 && row->quality <= 5 && labels[row->quality - 1])
        labels[row->quality - 1]->setString(row->name);
    setShown(panel->getLoader_career(), false);
}

// Keeps the current face among the first three places of the strip. The offset is 0 at the start
// and negative once scrolled, so a face stands at its own position plus `x`; a call moves the
// strip by at most three faces.
void VisitComponent::pageHeroFaceScroll() {
    if (!faces_) return;
    const float x = faces_->getContentOffset().x;
    const float current = kFaceSpacing * static_cast<float>(current_);
    // The furthest scroll leaves the last two faces at the left: -280 for four heroes. With two
    // heroes or fewer it is 0 and the strip stays at its start.
    const float lowest = std::min(0.0f, kFaceSpacing * (2.0f - static_cast<float>(count_)));
    float moved = x;
    // True when the face lies more than two places from the left edge. With ten heroes, hero 3 and
    // `x` 0, -280 is greater than -420, so the strip moves to -420 and the face lands at the edge;
    // hero 2 gives -280 against -280 and nothing moves.
    if (x - 2 * kFaceSpacing > -current) {
        moved = std::max(lowest, x - 3 * kFaceSpacing);
    } else if (x < -current) {
        // The face lies left of the edge, so the strip goes back, but not past its start: from
        // -420, hero 2 brings it to 0.
        moved = std::min(0.0f, x + 3 * kFaceSpacing);
    } else {
        return;
    }
    faces_->setContentOffset(engine::Point(moved, 0));
}

void VisitComponent::addHeroEffet() {
    engine::Node* point = layout_ ? layout_->getMc_heropoint() : nullptr;
    if (!point) return;
    // Taken off before the hero is looked up, so effects do not pile up and a hero without a row
    // shows none.
    point->removeChildByTag(kEffectTag);
    const msg::heroinfo* hero = currentHero();
    const Table_heroInfo* row = hero ? heroRow(*hero) : nullptr;
    if (!row) return;
    // The quality picks the file: quality 3 gives "ccb/yingxiongjiemian03.ccbi".
    const std::string file = ReminderFormat::format(kHeroEffect, {row->quality});
    SoulLevelUp* effect =
        AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(file.c_str());
    if (!effect) return;
    effect->setTag(kEffectTag);
    effect->setAutoRemove(false);
    point->addChild(effect);
}

void VisitComponent::setSelectHeroEffect() {
    for (int i = 0; i < count_; ++i) {
        UI_hero_cell* face = faceCell(i);
        if (face && face->getMc_hero_cell())
            setShown(face->getMc_hero_cell()->getMc_select(), i == shown_);
    }
}

void VisitComponent::adjustScrollView(int index) {
    // With five heroes, 5 is held to 4 and -1 to 0. An empty list would give 0, which is no valid
    // hero, so the touch handlers check the count before calling.
    current_ = std::max(0, std::min(index, count_ - 1));
    // Called even when the hero is unchanged, since a swipe past either end or one that falls back
    // still needs the picture put back in place.
    pager_.showPage(current_);
    if (current_ != shown_) {
        shown_ = current_;
        refreshUI();
    }
}

void VisitComponent::showHeroDetailInfo() {
    const msg::heroinfo* hero = currentHero();
    if (!hero) return;
    auto* block = new UIComponentPara;
    block->setUInt32Param(hero->dwbaseid());
    UIManager::sharedDirector()->show(kDetailScreen, kDetailZOrder, block, true);
}

bool VisitComponent::isScrollForHeroPicture(const engine::Point& location) const {
    return layout_ && inElement(layout_, layout_->getLoader_hero(), location);
}

bool VisitComponent::isClickForHeroDetailRect(const engine::Point& location) const {
    return layout_ && inElement(layout_, layout_->getMc_touchhero(), location);
}

void VisitComponent::onTouchBeginCompoment(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    // Remembered so that the widget handler can tell a tap on a face from a drag of the strip.
    if (faces_) facesBeganOffset_ = faces_->getContentOffset();
    pager_.touchBegan(touch->getLocation(), isScrollForHeroPicture(touch->getLocation()));
}

void VisitComponent::onTouchMovedCompoment(engine::Touch* touch, engine::Event*) {
    if (touch) pager_.touchMoved(touch->getLocation());
}

void VisitComponent::onTouchEndCompoment(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    // An empty list has no picture to page or tap.
    const SwipePager::Release release = pager_.touchEnded();
    if (count_ == 0) return;
    switch (release) {
        case SwipePager::Release::Tap:
            if (isClickForHeroDetailRect(touch->getLocation())) showHeroDetailInfo();
            break;
        case SwipePager::Release::Next:
            adjustScrollView(current_ + 1);
            break;
        case SwipePager::Release::Previous:
            adjustScrollView(current_ - 1);
            break;
        case SwipePager::Release::Back:
            adjustScrollView(current_);
            break;
        case SwipePager::Release::None:
            break;
    }
}

void VisitComponent::onTouchCancelledCompoment(engine::Touch*, engine::Event*) {
    // A cancelled touch may put the picture back but does not open the detail or change the hero.
    if (pager_.touchCancelled() == SwipePager::Release::Back && count_ > 0)
        adjustScrollView(current_);
}

void VisitComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                         engine::Event*) {
    if (!widget) return;
    // A finger that moved either strip touched nothing.
    if (faces_ && !(faces_->getContentOffset() == facesBeganOffset_)) return;
    if (pager_.getScrollView() &&
        !(pager_.getScrollView()->getContentOffset() == pager_.beganOffset()))
        return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "hero_unionskill_container") {
        showHeroDetailInfo();
    } else if (name.rfind(kFaceName, 0) == 0) {
        const std::string number = name.substr(std::string(kFaceName).size());
        // Digits alone are accepted, so the index cannot be negative and the check below needs
        // just the upper bound: "mc_heroFace_12" gives 12.
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return;
        const int i = std::atoi(number.c_str());
        auto* face = dynamic_cast<UI_hero_cell*>(widget);
        if (i >= count_ || !face || !face->getMc_hero_cell()) return;
        if (i != shown_) {
            // Set before `adjustScrollView`, which then finds nothing changed and skips its own
            // refresh; the call after it draws the details once, with both indexes at the new
            // hero.
            shown_ = i;
            adjustScrollView(i);
            refreshUI();
        }
    }
}
