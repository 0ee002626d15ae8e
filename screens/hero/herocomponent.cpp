// The hero screen's frame: its state, the strip of cells, the portrait pager, the selection,
// the info panel and the dispatch of touches. The slots are in heroslots.cpp, the red points
// and growth entries in herotips.cpp.
#include "screens/hero/herocomponent.h"

#include <algorithm>
#include <cstdio>

#include "ccbext/animateactionmanager.h"
#include "config/celltext.h"
#include "config/table_manager.h"
#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/scene/notificationcenter.h"
#include "engine/scene/touch.h"
#include "handler/msgsender.h"
#include "layouts/UI_hero.h"
#include "layouts/UI_hero_cell.h"
#include "manager/cards/propertymanager.h"
#include "manager/features/guidemanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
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

// The picture of an open position without a hero, and the add-a-hero picture of a cell.
constexpr const char* kEmptyPortrait = "itemicon/30000";
constexpr const char* kAddHeroPicture = "itemicon/40000";
// The %d takes the quality from the hero's table row in addHeroEffet, so quality 5 gives
// "ccb/yingxiongjiemian05.ccbi".
constexpr const char* kPortraitEffect = "ccb/yingxiongjiemian0%d.ccbi";
constexpr const char* kEffectType = "AnimateNode";
// The line-up's keys in the battle-card map start here.
constexpr int kFirstLineUpKey = 7;
// Both numbers are looked up through reminder(): this one fills a union-skill slot without a
// skill, the next follows the level on a locked cell.
constexpr int kNoSkillReminder = 253;
constexpr int kLockLevelReminder = 157;
constexpr const char* kSelectScreen = "ui_select";
constexpr const char* kDetailScreen = "ui_hero_detail";
constexpr const char* kListScreen = "ui_heroList";
constexpr int kSelectLineUpMode = 1;
constexpr int kDetailZOrder = 10;
constexpr int kListZOrder = 12;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kOrange(255, 120, 0);

// The rectangle of a top-level element of the layout in the layout's space: its position as
// the lower-left corner, its content size.
bool inElement(const UI_hero* layout, engine::Node* element, const engine::Point& location) {
    if (!layout || !element) return false;
    // The touch is in world coordinates, so it is converted first. The test fits direct children
    // of the layout only, since a nested element's position is relative to its own parent. An
    // element at (100, 50) sized 200 by 80 covers x 100 to 300 and y 50 to 130.
    const engine::Point local = layout->convertToNodeSpace(location);
    return engine::Rect(element->getPosition(), element->getContentSize()).containsPoint(local);
}

}  // namespace

// Observes from construction rather than from the first showing, so a post also updates a hidden
// screen. A post that comes before the layout exists does nothing, as refreshUIData returns
// without one.
HeroComponent::HeroComponent() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, static_cast<engine::SelCallFuncO>(&HeroComponent::onUpdateNotice), kUpdateNotice);
}

HeroComponent::~HeroComponent() {
    // Every observer of this screen goes with it, so no later post reaches a freed screen.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The storm effect is held by a retain of its own, which needs this release; the layout and
    // the strip are owned through the children.
    if (stormEffect_) stormEffect_->release();
    UI_hero::disposeUIAssets();
}

void HeroComponent::onUpdateNotice(engine::Ref*) {
    update();
}

// Keeps the entries under keys 7 to 12 and drops the keys, so callers index by rank among the
// occupied positions: heroes at keys 7 and 9 come back as entries 0 and 1. The list is built anew
// at each call, so an index from an earlier call may name another hero after the line-up changes.
std::vector<heromanager::stCardInfo> HeroComponent::lineUp() {
    std::vector<heromanager::stCardInfo> entries;
    for (const auto& [key, entry] : heromanager::getInstance()->get_battle_cards()) {
        if (key >= kFirstLineUpKey && key < kFirstLineUpKey + kStripCells) entries.push_back(entry);
    }
    return entries;
}

// The number follows the player's level and is not capped at kStripCells here, so a loop over
// positions must apply that bound itself.
int HeroComponent::openPositions() {
    return propertymanager::getInstance()->getBattleNum(MainCharacter::getInstance()->getlevel());
}

// Finds the cell by the name given to it in onCreationComplete; the two name patterns must stay
// the same.
UI_hero_cell* HeroComponent::stripCell(int position) const {
    auto* cells =
        strip_ ? dynamic_cast<nak2000::NAK_UIContainer*>(strip_->getContainer()) : nullptr;
    if (!cells) return nullptr;
    return dynamic_cast<UI_hero_cell*>(
        cells->getUIChildByName("mc_hero_" + std::to_string(position)));
}

// The id is kept in MainCharacter and written by updateHeroDetailInfo. After selected_ changes,
// this still gives the former hero until refreshUIData has run.
uint64_t HeroComponent::selectedHero() const {
    return MainCharacter::getInstance()->get_select_hero_thisid();
}

// --- building ---

void HeroComponent::onCreationComplete() {
    layout_ = UI_hero::create();
    if (!layout_) return;
    addChild(layout_);
    if (nak2000::NAK_ControlButton* area = layout_->getMc_herotouchmove()) {
        const engine::Size size = area->getContentSize();
        strip_ = nak2000::NAK_ScrollView::create(size);
        nak2000::NAK_UIContainer* cells = nak2000::NAK_UIContainer::create();
        // The strip is kept only when both the scroll view and its container were created;
        // otherwise strip_ goes back to null, which the other methods test before using it.
        if (strip_ && cells) {
            strip_->setDirection(engine::ScrollView::Direction::Horizontal);
            cells->setAnchorPoint(engine::Point(0, 0));
            // The six cells start at 0, 140 and so on up to 700, so a width of 960 leaves 260 for
            // the last one.
            cells->setContentSize(engine::Size(kStripWidth, size.height));
            cells->setPosition(0, 0);
            strip_->setContainer(cells);
            area->addChild(strip_);
            for (int i = 0; i < kStripCells; ++i) {
                UI_hero_cell* cell = UI_hero_cell::create();
                if (!cell) continue;
                cell->setUIName("mc_hero_" + std::to_string(i));
                cell->setPosition(kCellSpacing * static_cast<float>(i), 0);
                cells->addChild(cell);
            }
        } else {
            strip_ = nullptr;
        }
    }
    pager_.create(layout_->getLoader_hero());
    // The portraits stay loaded while the screen is hidden.
    setHideToDisposeUILoaders(false);
    // This first fill normally runs with selected_ still at −1, so the info panel is hidden. The
    // portrait pages are not built here but in onShow, through adjustScrollView.
    update();
}

// --- lifecycle ---

void HeroComponent::onShow() {
    const int open = openPositions();
    const int heroes = static_cast<int>(lineUp().size());
    bool keep = false;
    uint64_t reset = 0;
    if (UIComponentPara* block = getComponentParam()) {
        keep = block->getBoolParam();
        reset = block->getUInt64Param();
    }
    // Later steps win over earlier ones. A first showing turns −1 into position 0, a reset value
    // sends both selection and strip back to the start, and then, unless `keep` is set, a line-up
    // with room selects its first free position: 3 heroes with 5 open positions give 3. Without
    // heroes the selection is left alone.
    if (heroes > 0) {
        if (selected_ == -1) selected_ = 0;
        if (reset != 0) {
            selected_ = 0;
            if (strip_) strip_->setContentOffset(engine::Point(0, 0));
        }
        if (heroes < open && !keep) selected_ = heroes;
    }
    // onHide stored the mode in OthersManager as 0 or 1; anything but 0 brings the rune half back.
    runeMode_ = OthersManager::getInstance()->heroScreenState != 0;
    // The pages are rebuilt at each showing because the line-up or the player's level may have
    // changed since the last one.
    adjustScrollView(selected_, true);
    refreshTips();
    // The refresh that follows the showing shows it again when the storm can be bought.
    if (layout_) setShown(layout_->getMc_storm(), false);
}

void HeroComponent::update() {
    refreshUIData();
}

void HeroComponent::onHide() {
    OthersManager::getInstance()->heroScreenState = runeMode_ ? 1 : 0;
    removeStormEffect();
}

// --- the frame ---

void HeroComponent::refreshUIData() {
    if (!layout_) return;
    // Each refresh puts "mc_touch" in the state that touching it also gives: hidden and not
    // touchable.
    if (nak2000::NAK_ControlButton* touch = layout_->getMc_touch()) {
        touch->setVisible(false);
        touch->setTouchable(false);
    }
    // The cells come first because the same pass finds the hero at the selected position. That id
    // then fills the panel, becomes the stored selected hero and drives the two rebirth refreshes;
    // 0 means no hero there.
    const uint64_t id = setSelectHeroEffect();
    updateHeroDetailInfo(id);
    pageHeroFaceScroll();
    refreshTips();
    freshLockInfo();
    refreshStormEntry();
    refreshRebornBtnState(id);
    refreshRebornHeroLabel(id);
}

// The pager settles the page and the selection follows it. A refresh runs only when the held page
// differs from selected_, so a caller that has already set selected_ must refresh by itself, as
// touchStripCell does. A rebuild has to come before clampPage, which works on the pages present.
void HeroComponent::adjustScrollView(int index, bool rebuild) {
    if (rebuild) setCellDataForHeroPictureScrollView();
    page_ = pager_.clampPage(index);
    pager_.showPage(page_);
    if (page_ != selected_) {
        selected_ = page_;
        refreshUIData();
    }
    addHeroEffet();
}

void HeroComponent::setCellDataForHeroPictureScrollView() {
    pager_.clear();
    const std::vector<heromanager::stCardInfo> heroes = lineUp();
    const engine::Size size = pager_.getPageSize();
    const int open = openPositions();
    // Pages stand for open positions, filled or not, and stop at the six cells of the strip. With
    // 4 open positions and 2 heroes, pages 0 and 1 are portraits and pages 2 and 3 show the empty
    // picture.
    for (int position = 0; position < open && position < kStripCells; ++position) {
        nak2000::NAK_UILoader* picture =
            nak2000::NAK_UILoader::createWithSize(size.width, size.height);
        if (!picture) return;
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->loadRGBAJPG(std::string());
        picture->setTag(position);
        if (position >= static_cast<int>(heroes.size())) {
            picture->setUIUInt64Data(0);
            picture->loadRGBAJPG(kEmptyPortrait);
        } else {
            const Table_heroInfo* row = Table_Manager::sharedDirector()->getTable_heroInfo(
                static_cast<int>(heroes[position].baseid));
            if (!row) {
                engine::log(
                    "[HeroComponent::setCellDataForHeroPictureScrollView] no hero row "
                    "for %u",
                    heroes[position].baseid);
                // Going on without this page would shift the later ones, and a page index would no
                // longer equal its line-up position. The pager is left with the pages before this
                // hero.
                return;
            }
            picture->setUIUInt64Data(static_cast<uint64_t>(static_cast<int64_t>(row->pictureId)));
            picture->loadRGBAJPG("itemicon/" + std::to_string(row->pictureId));
        }
        pager_.addPage(picture);
    }
}

// Each cell gets its lock from the number of open positions, then its selection mark, then its
// hero or the add picture. Because lineUp closes gaps, filled cells come first and empty ones
// after them. The result stays 0 when the selected position has no hero.
uint64_t HeroComponent::setSelectHeroEffect() {
    uint64_t result = 0;
    if (!layout_ || !strip_) return result;
    const std::vector<heromanager::stCardInfo> heroes = lineUp();
    const int open = openPositions();
    MainCharacter* player = MainCharacter::getInstance();
    UIDataManager* cells = UIDataManager::getInstance();
    for (int p = 0; p < kStripCells; ++p) {
        UI_hero_cell* holder = stripCell(p);
        UI_hero_cell_mc_hero_cell* cell = holder ? holder->getMc_hero_cell() : nullptr;
        if (!cell) continue;
        if (nak2000::NAK_ImageLabel* level = cell->getTxt_level()) level->setString(std::string());
        // getUserLevel is asked with positions counted from 1, hence p + 1. The level and the
        // reminder text are joined without a space.
        char lock[64];
        std::snprintf(lock, sizeof lock, "%d%s",
                      propertymanager::getInstance()->getUserLevel(p + 1),
                      reminder(kLockLevelReminder).c_str());
        nak2000::NAK_Label* lockLevel = cell->getTxt_lock_level();
        if (p < open) {
            setShown(cell->getMc_lock(), false);
            setShown(lockLevel, false);
        } else {
            cells->clearHeroContainer(cell);
            setShown(cell->getMc_lock(), true);
            setShown(lockLevel, true);
            if (lockLevel) lockLevel->setString(lock);
        }
        setShown(cell->getMc_select(), p == selected_);
        const uint64_t id = p < static_cast<int>(heroes.size()) ? heroes[p].thisid : 0;
        if (id != 0) {
            HeroCard* card = player->get_cardData(id);
            // With no card the result is not set either, so at the selected position the rest of
            // the refresh runs as for an empty one.
            if (!card) continue;
            if (p == selected_) result = id;
            setShown(cell->getMc_none(), false);
            if (const Table_heroInfo* row = Table_Manager::sharedDirector()->getTable_heroInfo(
                    static_cast<int>(card->info.dwbaseid())))
                cells->fillHeroContainer(cell, card, row, IMG_SIZE_MIDDLE, true);
        } else {
            cells->clearHeroContainer(cell);
            if (nak2000::NAK_UILoader* icon = cell->getLoader_icon()) {
                // Relies on the lock set earlier in this same pass. A locked cell gets no add
                // picture, matching touchStripCell, which ignores a touch on it.
                if (cell->getMc_lock() && cell->getMc_lock()->isVisible())
                    icon->removeAllChildren();
                else
                    icon->loadRGBAJPG(kAddHeroPicture);
            }
            if (nak2000::NAK_UILoader* bottom = cell->getLoader_iconbottom())
                bottom->removeAllChildren();
            setShown(cell->getMc_none(), true);
        }
    }
    return result;
}

// The offset is 0 at the left end and turns negative as the strip moves on. The selected cell is
// in view while its left edge lies from -x to -x + 280; then nothing is moved. Outside that range
// the strip jumps by three cells, 420.
void HeroComponent::pageHeroFaceScroll() {
    if (!strip_) return;
    const float x = strip_->getContentOffset().x;
    const float selected = kCellSpacing * static_cast<float>(selected_);
    const float count = static_cast<float>(pager_.getPageCount());
    constexpr float kTwoCells = 2 * kCellSpacing;
    constexpr float kShown = 3 * kCellSpacing;
    float moved = x;
    if (x - kTwoCells > -selected) {
        // Forward, limited so that the last page ends up no further left than second in view. From
        // offset 0 with position 3 selected, 6 pages give max(−420, −560) = −420 and show cells 3
        // to 5; 4 pages give max(−420, −280) = −280 and show cells 2 to 4.
        moved = std::max(x - kShown, std::min(0.0f, kTwoCells - kCellSpacing * count));
    } else if (x < -selected) {
        // Backward, stopping at the left end: from −280 with position 1 selected, min(0, 140)
        // gives 0.
        moved = std::min(0.0f, x + kShown);
    } else {
        return;
    }
    strip_->setContentOffset(engine::Point(moved, 0));
}

// --- the info panel ---

void HeroComponent::updateHeroDetailInfo(uint64_t id) {
    MainCharacter* player = MainCharacter::getInstance();
    // Stored before the layout is tested, and for id 0 too, so the screens opened from here do not
    // receive a hero that is no longer selected.
    player->set_select_hero_thisid(id);
    if (!layout_) return;
    UI_hero_mc_heroinfo* panel = layout_->getMc_heroinfo();
    nak2000::NAK_UILoader* soul = layout_->getLoader_herosoul();
    // The stars, the soul picture and the union-skill labels are reached through the layout and
    // not through the panel, so they are reset on their own besides hiding the panel.
    if (id == 0 || selected_ == -1) {
        if (soul) soul->loadRGBAJPG(std::string());
        setShown(panel, false);
        setUnionSkillEmpty();
        setStarLevel(0);
        return;
    }
    HeroCard* card = player->get_cardData(id);
    if (!card) return;
    const Table_heroInfo* row =
        Table_Manager::sharedDirector()->getTable_heroInfo(static_cast<int>(card->info.dwbaseid()));
    if (!row) return;
    setShown(panel, true);
    setHeroName(row->name, row->quality);
    if (panel) {
        if (nak2000::NAK_Label* attack = panel->getTxt_attack())
            attack->setString(propertymanager::getInstance()->getAttStrByThisid(id));
        if (nak2000::NAK_Label* defence = panel->getTxt_defence())
            defence->setString(propertymanager::getInstance()->getDefStrByThisid(id));
        setShown(panel->getLoader_career(), false);
    }
    if (soul) {
        // Soul level 3 loads "itemicon/img_soul_3"; level 0 has no numbered picture.
        soul->loadRGBAJPG(card->info.soullevel() != 0
                              ? "itemicon/img_soul_" + std::to_string(card->info.soullevel())
                              : std::string());
    }
    setStarLevel(static_cast<int>(card->info.star()));
    updateHeroUnionSkillList(card->info);
}

void HeroComponent::setHeroName(const std::string& name, int kind) {
    UI_hero_mc_heroinfo* panel = layout_ ? layout_->getMc_heroinfo() : nullptr;
    if (!panel) return;
    // The layout has a separate label for each quality. All are emptied first, or the former
    // hero's name would stay beside the new one when the quality differs. Quality 4 writes
    // labels[3], and a quality outside 1 to 6 leaves the name blank.
    nak2000::NAK_ImageLabel* labels[] = {panel->getTxt_heroname(),  panel->getTxt_heroname2(),
                                         panel->getTxt_heroname3(), panel->getTxt_heroname4(),
                                         panel->getTxt_heroname5(), panel->getTxt_heroname6()};
    for (nak2000::NAK_ImageLabel* label : labels) {
        if (label) label->setString(std::string());
    }
    if (kind >= 1 && kind <= 6 && labels[kind - 1]) labels[kind - 1]->setString(name);
}

void HeroComponent::setStarLevel(int level) {
    if (layout_) starbar::show(layout_->getMc_starbar(), level);
}

std::vector<nak2000::NAK_Label*> HeroComponent::unionSkillLabels() const {
    std::vector<nak2000::NAK_Label*> labels;
    nak2000::NAK_UIContainer* list = layout_ ? layout_->getHero_unionskill_container() : nullptr;
    if (!list) return labels;
    // One entry per child of the list, whatever it is; an entry the layout lacks is null.
    const int slots = static_cast<int>(list->getChildrenCount());
    for (int i = 0; i < slots; ++i) {
        nak2000::NAK_UIContainer* slot =
            list->getChildContainerByName("mc_unionskill_" + std::to_string(i));
        // Null is kept in the list so that an index stays the slot's number, which
        // updateHeroUnionSkillList pairs with a skill. Callers must test each entry.
        labels.push_back(slot ? slot->getChildLabelByName("txt_unionskill") : nullptr);
    }
    return labels;
}

void HeroComponent::updateHeroUnionSkillList(const msg::heroinfo& hero) {
    const Table_heroInfo* row =
        Table_Manager::sharedDirector()->getTable_heroInfo(static_cast<int>(hero.dwbaseid()));
    std::vector<const Table_unionskill*> skills;
    if (row) {
        // The ids are separated by colons, and one without a table row is dropped, so the ones
        // after it move up. With "11:12:13" and no row for 12, slots 0 and 1 show 11 and 13, and
        // the remaining slots show the reminder. Skills beyond the last slot are not shown.
        for (int id : tablecell::CellText::splitInts(row->unionSkillIds, ":")) {
            if (const Table_unionskill* skill =
                    Table_Manager::sharedDirector()->getTable_unionskill(id))
                skills.push_back(skill);
        }
    }
    const std::vector<nak2000::NAK_Label*> labels = unionSkillLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        nak2000::NAK_Label* label = labels[i];
        if (!label) continue;
        // The labels are reused from hero to hero, so white is restored first; otherwise the
        // orange of an active skill would remain for the next hero.
        label->setColor(kWhite);
        if (i < skills.size()) {
            label->setString(skills[i]->name);
            if (propertymanager::getInstance()->isUnionSkillActivity(hero.qwthisid(),
                                                                     skills[i]->unionSkillId))
                label->setColor(kOrange);
        } else {
            label->setString(reminder(kNoSkillReminder));
        }
    }
}

// Leaves the slots as updateHeroUnionSkillList does for a hero without skills, but needs no hero
// data.
void HeroComponent::setUnionSkillEmpty() {
    for (nak2000::NAK_Label* label : unionSkillLabels()) {
        if (!label) continue;
        label->setColor(kWhite);
        label->setString(reminder(kNoSkillReminder));
    }
}

void HeroComponent::refreshRebornHeroLabel(uint64_t id) {
    if (!layout_) return;
    setShown(layout_->getZhuansheng(),
             heromanager::getInstance()->getHeroQualityLevelByThisID(id) == 6);
}

void HeroComponent::addHeroEffet() {
    if (!layout_) return;
    engine::Node* point = layout_->getMc_heropoint();
    if (!point) return;
    // The old effect is removed before anything else is decided, so the returns below leave the
    // point bare and a second effect does not pile up under the tag.
    point->removeChildByTag(kHeroEffectTag);
    const std::vector<heromanager::stCardInfo> heroes = lineUp();
    // A page equal to the number of heroes is the first empty position. It passes this test,
    // matches nothing in the loop and ends at the empty file name.
    if (page_ > static_cast<int>(heroes.size())) return;
    const int open = openPositions();
    std::string file;
    for (int i = 0; i < static_cast<int>(heroes.size()) && i < open; ++i) {
        if (i != page_) continue;
        if (const Table_heroInfo* row = Table_Manager::sharedDirector()->getTable_heroInfo(
                static_cast<int>(heroes[i].baseid))) {
            char name[64];
            std::snprintf(name, sizeof name, kPortraitEffect, row->quality);
            file = name;
        }
        break;
    }
    // An empty position has no effect.
    if (file.empty()) return;
    engine::Node* effect =
        AnimateActionManager::getInstance()->createAniNode(file.c_str(), kEffectType);
    if (!effect) return;
    effect->setTag(kHeroEffectTag);
    // With automatic removal off, the effect stays on the portrait until the next call takes it
    // away by its tag.
    if (auto* animate = dynamic_cast<AnimateNode*>(effect)) animate->setAutoRemove(false);
    point->addChild(effect);
}

// --- hit tests and touches ---

bool HeroComponent::isScrollForHeroPicture(const engine::Point& location) const {
    return layout_ && inElement(layout_, layout_->getLoader_hero(), location);
}

bool HeroComponent::isClickForHeroDetailRect(const engine::Point& location) const {
    return layout_ && inElement(layout_, layout_->getMc_touchhero(), location);
}

void HeroComponent::onTouchBeginCompoment(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    // Remembered so that the widget overload of onTouchEndCompoment can tell a touch from a scroll
    // of the strip.
    if (strip_) stripBeganOffset_ = strip_->getContentOffset();
    pager_.touchBegan(touch->getLocation(), isScrollForHeroPicture(touch->getLocation()));
}

void HeroComponent::onTouchMovedCompoment(engine::Touch* touch, engine::Event*) {
    if (touch) pager_.touchMoved(touch->getLocation());
}

void HeroComponent::onTouchEndCompoment(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    // A tap counts only inside the detail area. Page turns may pass an index out of range, since
    // adjustScrollView holds it: Next on the last page slides back to that page. Back shows the
    // current page again and causes no refresh, because page_ already equals selected_.
    switch (pager_.touchEnded()) {
        case SwipePager::Release::Tap:
            if (isClickForHeroDetailRect(touch->getLocation())) showHeroDetailInfo();
            break;
        case SwipePager::Release::Next:
            adjustScrollView(page_ + 1, false);
            break;
        case SwipePager::Release::Previous:
            adjustScrollView(page_ - 1, false);
            break;
        case SwipePager::Release::Back:
            adjustScrollView(page_, false);
            break;
        case SwipePager::Release::None:
            break;
    }
}

void HeroComponent::onTouchCancelledCompoment(engine::Touch*, engine::Event*) {
    // A cancelled touch can slide the picture back but does not turn a page or open a screen.
    if (pager_.touchCancelled() == SwipePager::Release::Back) adjustScrollView(page_, false);
}

void HeroComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                        engine::Event*) {
    if (!widget) return;
    // A finger that scrolled the strip or the pictures touched nothing.
    if (strip_ && !(strip_->getContentOffset() == stripBeganOffset_)) return;
    if (pager_.getScrollView() &&
        !(pager_.getScrollView()->getContentOffset() == pager_.beganOffset()))
        return;
    dispatchWidget(widget->getUIName(), widget);
}

void HeroComponent::dispatchWidget(const std::string& name, nak2000::NAK_UISprite* widget) {
    if (name == "btn_close") {
        onTouchCloseBtnDownAction();
    } else if (name == "btn_adjust") {
        // With `force` set the position is not looked at, so the 0 has no effect; hero select
        // opens for the current selection.
        onTouchHeroFaceDownAction(0, true);
    } else if (name.size() == 9 && name.compare(0, 8, "mc_hero_") == 0 && name[8] >= '0' &&
               name[8] < '0' + kStripCells) {
        // The condition lets through only "mc_hero_0" to "mc_hero_5", eight characters and one
        // digit, so the subtraction gives 0 to 5.
        touchStripCell(name[8] - '0');
    } else if (name == "hero_unionskill_container") {
        showHeroDetailInfo();
    } else if (name == "btn_herolist") {
        MsgSender::getInstance()->sendReqHeroRecordInfo();
        UIManager::sharedDirector()->hide(kScreenName);
        UIManager::sharedDirector()->show(kListScreen, kListZOrder, nullptr, false);
    } else if (name == "mc_touch") {
        if (layout_ && layout_->getMc_touch()) {
            layout_->getMc_touch()->setVisible(false);
            layout_->getMc_touch()->setTouchable(false);
        }
    } else {
        // Names not handled above go on to the slots and growth entries; the returned bool is not
        // used.
        dispatchSlotsAndEntries(name, widget);
    }
}

void HeroComponent::touchStripCell(int position) {
    UI_hero_cell* holder = stripCell(position);
    UI_hero_cell_mc_hero_cell* cell = holder ? holder->getMc_hero_cell() : nullptr;
    if (!cell) return;
    engine::Node* lock = cell->getMc_lock();
    // The lock's visibility, set by setSelectHeroEffect, serves here as the record of whether the
    // position is open.
    if (lock && lock->isVisible()) return;
    if (position == selected_) {
        onTouchHeroFaceDownAction(position, true);
    } else {
        // selected_ is set before adjustScrollView, which then finds the page unchanged and skips
        // its own refresh. The explicit refresh below moves the selection mark, the info panel and
        // the stored hero to the new position.
        selected_ = position;
        adjustScrollView(position, false);
        refreshUIData();
    }
    // Has to follow the refresh, since only then does selectedHero name the hero just touched. An
    // empty position is reported to the guide as 0.
    const HeroCard* hero = MainCharacter::getInstance()->get_cardData(selectedHero());
    GuideManager::getInstance()->triggerHeroUIClick(hero ? static_cast<int>(hero->info.dwbaseid())
                                                         : 0);
}

void HeroComponent::onTouchHeroFaceDownAction(int position, bool force) {
    // Without `force`, a call for another position than the selected one, or with nothing
    // selected, does nothing.
    if (!force && (position != selected_ || selected_ == -1)) return;
    UIManager* screens = UIManager::sharedDirector();
    screens->hide(kScreenName);
    auto* block = new UIComponentPara;
    block->setIntParam(kSelectLineUpMode);
    // For an empty position this is 0, so hero select also opens without a current hero.
    block->setUInt64Param(selectedHero());
    screens->show(kSelectScreen, 0, block, false);
}

void HeroComponent::onTouchCloseBtnDownAction() {
    UIManager::sharedDirector()->hide(kScreenName);
}

void HeroComponent::showHeroDetailInfo() {
    const uint64_t hero = selectedHero();
    // An empty position leads to hero select instead, where selected_ passes the check made
    // without `force`. At −1 there is no position to fill and nothing opens.
    if (hero == 0) {
        if (selected_ != -1) onTouchHeroFaceDownAction(selected_, false);
        return;
    }
    auto* block = new UIComponentPara;
    block->setIntParam(1);
    block->setUInt64Param(hero);
    // Unlike hero select, the detail screen opens without hiding this one first.
    UIManager::sharedDirector()->show(kDetailScreen, kDetailZOrder, block, false);
}
