/*
 * Lists the levels of the dungeon manager's current section as scrolling cells and turns touches
 * on them into entries, reward tips and discovery requests. onShow takes the focus level, and
 * update rebuilds the list: it totals the heights, places the cells from the top down, then
 * scrolls to the focus level. updateCellData refills the same cells without moving them. A touch
 * on mc_go goes through levelOf, which refuses outdated records, to the shared entry checks. The
 * id a confirm box is about waits in pendingId_, and the box's OK finds the screen again by name
 * before anything is sent.
 */
#include "screens/dungeon/fubennormalcomponent.h"

#include <initializer_list>

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_fuben_cell.h"
#include "layouts/UI_fuben_normal.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "screens/dungeon/fubenentry.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

using fubenentry::kDiscoveryKind;
using fubenentry::kEliteKind;
using fubenentry::kEliteSection;
using fubenentry::kGoldKind;
using fubenentry::kNormalKind;
using fubenentry::kSpecialGoldKind;

constexpr int kModeDoubleDiscovery = 38;

constexpr int kNeedGold = 3;

constexpr int kReminderNoTries = 52;
constexpr int kReminderDiscoveryDone = 432;
constexpr int kReminderDiscovery = 434;
constexpr int kReminderDoubleDiscovery = 435;
constexpr int kReminderSpecialGoldTries = 436;
constexpr int kReminderTries = 437;
constexpr int kReminderStrength = 438;
constexpr int kReminderNoGoldTries = 439;

constexpr const char* kOwner = "FubenNormalComponent";

constexpr const char* kButtonEffectFile = "comic_button_effect.xml";
constexpr const char* kButtonEffect = "comic_button_effect";
constexpr const char* kGravityPoint = "mc_gravityPoint";

constexpr const char* kTitleNormal = "itemicon/img_fuben_normal";
constexpr const char* kTitleElite = "itemicon/img_fuben_jingying";
constexpr const char* kTitleGold = "itemicon/img_fuben_gold";
constexpr const char* kTitleDiscovery = "itemicon/img_fuben_honghuang";

UI_fuben_cell_mc_item_0* rewardIcon(UI_fuben_cell* cell) {
    UI_fuben_cell_mc_fuben* fuben = cell->getMc_fuben();
    if (fuben == nullptr || fuben->getMc_info() == nullptr) return nullptr;
    UI_fuben_cell_mc_reward* reward = fuben->getMc_info()->getMc_reward();
    return reward != nullptr ? reward->getMc_item_0() : nullptr;
}

void loadInto(nak2000::NAK_UILoader* loader, const std::string& picture) {
    if (loader != nullptr) loader->loadRGBAJPG(picture);
}

}  // namespace

FubenNormalComponent::~FubenNormalComponent() {
    UI_fuben_normal::disposeUIAssets();
    UI_fuben_cell::disposeUIAssets();
}

FubenNormalComponent* FubenNormalComponent::shown() {
    return dynamic_cast<FubenNormalComponent*>(
        UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
}

// ----- showing and building -----

void FubenNormalComponent::initUI() {
    layout_ = UI_fuben_normal::create();
    if (layout_ == nullptr) return;
    // Z order 1 lifts the title and the close button above children of the layout that have order
    // 0.
    if (layout_->getMc_img_title8() != nullptr) layout_->getMc_img_title8()->setZOrder(1);
    if (layout_->getBtn_close() != nullptr) layout_->getBtn_close()->setZOrder(1);
    if (list_.create(layout_->getMc_touch()))
        list_.getContainer()->setContentSize(layout_->getMc_touch()->getContentSize());
    addChild(layout_);
}

void FubenNormalComponent::onShow() {
    UIComponentPara* block = getComponentParam();
    focusLevelId_ = block != nullptr ? block->getIntParam() : 0;
}

void FubenNormalComponent::onHide() {
    removeEffects();
    discoveryElement_ = nullptr;
    // With the id at 0, a confirm box answered after the screen was hidden sends nothing.
    pendingId_ = 0;
}

void FubenNormalComponent::removeEffects() {
    if (buttonEffect_ != nullptr) buttonEffect_->removeFromParent();
    buttonEffect_ = nullptr;
    if (handEffect_ != nullptr) handEffect_->removeFromParent();
    handEffect_ = nullptr;
}

void FubenNormalComponent::update() {
    if (layout_ == nullptr || list_.getContainer() == nullptr) return;
    // The effects are children of cells, so they are taken off and their pointers nulled before
    // the cells go. The discovery element is a part of a cell and would dangle in the same way.
    removeEffects();
    discoveryElement_ = nullptr;
    list_.getContainer()->removeAllChildren();
    contentHeight_ = 0;
    placedHeight_ = 0;
    cellHeights_.clear();
    shownLevels_.clear();
    updateSectionInfo();
    updateFubenList();
    changeHeightFocus();
}

void FubenNormalComponent::updateSectionInfo() {
    if (layout_ != nullptr) fubenentry::showSectionName(layout_->getTxt_name());
}

void FubenNormalComponent::updateFubenList() {
    SectionInfo* section = fubenentry::sectionToList();
    if (section == nullptr) return;
    FubenManager* dungeons = FubenManager::getInstance();
    contentHeight_ = kContentMargin;
    shownLevels_ = dungeons->getCanShowFubenList(section);
    // The total height must be known before the first cell is filled, because updateFubenInfo
    // counts each position down from it.
    for (const FubenInfo* level : shownLevels_) {
        cellHeights_[uint32_t(level->levelId)] = kCellHeight;
        contentHeight_ += kCellHeight;
    }
    for (size_t i = 0; i < shownLevels_.size(); ++i) {
        UI_fuben_cell* cell = UI_fuben_cell::create();
        if (cell == nullptr) continue;
        cell->setAnchorPoint(engine::Point(0, 0));
        // The index in the name is the level's place in shownLevels_; cellAt looks the cell up by
        // it.
        cell->setUIName(kCellPrefix + std::to_string(i));
        list_.addRow(cell);
        updateFubenInfo(cell, int(i), shownLevels_[i]);
    }
    setContentSize(true);
}

void FubenNormalComponent::setContentSize(bool) {
    if (layout_ == nullptr || layout_->getMc_touch() == nullptr || list_.getScrollView() == nullptr)
        return;
    list_.getScrollView()->setPosition(0, 0);
    SectionInfo* section = FubenManager::getInstance()->currentSection;
    if (section == nullptr || section->levels.empty()) return;
    // The content (mc_touch's width, content height) with its top in view.
    list_.setContentHeight(float(contentHeight_));
    list_.getScrollView()->setTouchEnabled(true);
}

UI_fuben_cell* FubenNormalComponent::cellAt(int index) const {
    nak2000::NAK_UIContainer* container = list_.getContainer();
    if (container == nullptr) return nullptr;
    return dynamic_cast<UI_fuben_cell*>(
        container->getChildContainerByName(kCellPrefix + std::to_string(index)));
}

// The widgets of a level's cell that the step of its kind sets (each may be null but the cell).
struct FubenNormalComponent::CellParts {
    UI_fuben_cell* cell;
    UI_fuben_cell_mc_fuben* fuben;
    UI_fuben_cell_mc_discovery* discovery;
    UI_fuben_cell_mc_item_0* icon;
    UI_fuben_cell_mc_info* info;
    UI_fuben_cell_mc_fubenbar* bar;
    nak2000::NAK_UILoader* title;
};

// Fills a cell both on building and on a refresh in place. It first hides the stars, the discovery
// part, the disable mark and the boss bar, then the step for the level's kind shows what it needs.
// The early returns come before the placing, so a cell that takes one keeps its position and adds
// nothing to placedHeight_.
void FubenNormalComponent::updateFubenInfo(UI_fuben_cell* cell, int, FubenInfo* level) {
    if (cell == nullptr) return;
    UI_fuben_cell_mc_fuben* fuben = cell->getMc_fuben();
    UI_fuben_cell_mc_discovery* discovery = cell->getMc_discovery();
    UI_fuben_cell_mc_item_0* icon = rewardIcon(cell);
    if (icon != nullptr) setShown(icon->getMc_img_itembottom3(), true);
    if (level == nullptr || level->row == nullptr || fuben == nullptr) return;
    const Table_questMapConfig* row = level->row;
    fuben->setUIData(level);
    // The level id beside the record: a touch finds the record again by it (levelOf).
    fuben->setUIUInt32Data(uint32_t(level->levelId));
    setShown(discovery, false);
    if (level->levelId == 0) {
        fuben->setVisible(false);
        return;
    }

    if (discovery != nullptr) setShown(discovery->getMc_double(), false);
    fuben->setVisible(true);
    // showStar also makes the bar visible, so the hiding has to follow it. Normal and elite levels
    // call showStar again later and thereby show the bar; the other kinds leave it hidden.
    showStar(fuben->getMc_starbar(), 0);
    setShown(fuben->getMc_starbar(), false);
    UI_fuben_cell_mc_info* info = fuben->getMc_info();
    if (info != nullptr) {
        info->setTouchable(true);
        info->setAllChildrenTouchable(true);
    }
    UI_fuben_cell_mc_fubenbar* bar = fuben->getMc_fubenbar();
    if (bar != nullptr) {
        bar->setTouchable(false);
        setText(bar->getTxt_name(), row->name);
        setShown(bar->getMc_disable(), false);
        setShown(bar->getMc_bossbar(), false);
    }
    if (discovery != nullptr) setShown(discovery->getTxt_discoveryinfo(), false);

    FubenManager* dungeons = FubenManager::getInstance();
    SectionInfo* section = dungeons->getSectionInfo(level->sectionId);
    if (section == nullptr) return;
    nak2000::NAK_UILoader* title = bar != nullptr ? bar->getLoader_fubentitle() : nullptr;
    const int stars = dungeons->getFubenStatus(level->levelId);
    const int kind = level->kind();
    const CellParts parts{cell, fuben, discovery, icon, info, bar, title};
    switch (kind) {
        case kNormalKind:
        case kEliteKind:
            showFightLevel(parts, *level, *section, stars);
            break;
        case kGoldKind:
            showGoldLevel(parts, stars);
            break;
        case kSpecialGoldKind:
            loadInto(title, kTitleGold);
            setFubenInfo(cell, stars > 0 ? kGot : kCanGet);
            break;
        case kDiscoveryKind:
            showDiscoveryLevel(parts, level, section);
            break;
        default:
            break;
    }

    // The section id goes on the cell because the mc_double touch reads it there for its request.
    cell->setUIIntData(section->sectionId);
    // Both the running height and the x shift add up with each call, so a refresh in place must
    // skip this or the cells would wander.
    if (!refreshingInPlace_) {
        // Positions run down from the top, with the margin left above the first cell. For three
        // cells of height H the content is 3H plus the margin, and the cells land at y = 2H, H and
        // 0.
        placedHeight_ += cellHeights_[uint32_t(level->levelId)];
        const engine::Point at = cell->getPosition();
        cell->setPosition(at.x + kCellShift,
                          float(contentHeight_ - placedHeight_ - kContentMargin));
    }

    if (bar != nullptr) {
        if (kind == kDiscoveryKind)
            setText(bar->getTxt_info(),
                    reminder(section->discoveryDouble != 0 ? kReminderDoubleDiscovery
                                                           : kReminderDiscovery));
        else
            setText(bar->getTxt_info(), triesAndStrength(*level));
    }
    if (kind != kDiscoveryKind) showReward(cell, row->rewardPreview);
}

void FubenNormalComponent::showFightLevel(const CellParts& parts, const FubenInfo& level,
                                          const SectionInfo& section, int stars) {
    const int kind = level.kind();
    // The boss bar needs three things: the section's row, this level as its boss quest, and a
    // section that is not elite. In an elite section the boss level keeps the plain bar.
    const bool boss = section.row != nullptr && level.levelId == section.row->bossQuestId &&
                      section.kind() != kEliteSection;
    if (boss && parts.bar != nullptr) {
        setShown(parts.bar->getMc_fubennormal(), false);
        setShown(parts.bar->getMc_bossbar(), true);
    }
    const char* picture = kind == kNormalKind ? kTitleNormal : kTitleElite;
    setFubenInfo(parts.cell, stars >= 3 ? kSweep : stars >= 1 ? kPassed : kNew);
    setShown(parts.info, true);
    loadInto(parts.title, picture);
    showStar(parts.fuben->getMc_starbar(), stars);
    // Only normal and elite levels get the hand; a focus level of another kind is scrolled to but
    // not marked.
    if (focusLevelId_ != 0 && focusLevelId_ == level.levelId) playEquipGetFubenFocus(parts.cell);
}

void FubenNormalComponent::showGoldLevel(const CellParts& parts, int stars) {
    if (parts.bar != nullptr) {
        setShown(parts.bar->getMc_fubennormal(), true);
        setShown(parts.bar->getMc_bossbar(), false);
    }
    setShown(parts.info, false);
    loadInto(parts.title, kTitleGold);
    setFubenInfo(parts.cell, stars > 0 ? kGot : kNew);
}

void FubenNormalComponent::showDiscoveryLevel(const CellParts& parts, FubenInfo* level,
                                              SectionInfo* section) {
    if (parts.bar != nullptr) {
        setShown(parts.bar->getMc_fubennormal(), true);
        setShown(parts.bar->getMc_bossbar(), false);
    }
    if (parts.icon != nullptr) setShown(parts.icon->getMc_img_itembottom3(), false);
    setShown(parts.discovery, true);
    setShown(parts.info, true);
    setFubenInfo(parts.cell, kNoBadge);
    loadInto(parts.title, kTitleDiscovery);
    if (UI_fuben_cell_mc_discovery* discovery = parts.discovery) {
        UI_fuben_cell_mc_timer* timer = discovery->getMc_timer();
        // Three cases: not started hides the timer, run out writes the done text, and still
        // running leaves the timer as it is for setFubenCellTimer to fill.
        if (section->discoveryStart < 1) {
            setShown(timer, false);
        } else if (timer != nullptr && fubenentry::discoveryOver(level, section)) {
            setText(timer->getTxt_timer(), reminder(kReminderDiscoveryDone));
        }
        setShown(discovery->getMc_hero_0(), false);
        setShown(discovery->getMc_hero_1(), false);
        setShown(discovery->getMc_hero_2(), false);
        setShown(discovery->getMc_double(), section->discoveryDouble == 0);
    }
    // Kept so that setFubenCellTimer can reach this cell between rebuilds. The pointer is valid
    // only as long as the cell, hence update and onHide null it.
    discoveryElement_ = parts.fuben;
}

// Joins the tries text and the strength text. A normal level with strength 6 and canEnter 3, if
// that is below kUnlimitedTries, gets the tries reminder filled with 3, then the strength reminder
// filled with 6. From kUnlimitedTries on the tries part is left out, and with strength 0 as well
// the result is empty.
std::string FubenNormalComponent::triesAndStrength(const FubenInfo& level) {
    std::string text;
    if (level.canEnter < kUnlimitedTries) {
        if (level.kind() == kGoldKind && level.canEnter == 0) return reminder(kReminderNoGoldTries);
        if (level.kind() == kSpecialGoldKind)
            text = reminder(kReminderSpecialGoldTries);
        else
            text = reminder(kReminderTries, {int32_t(level.canEnter)});
    }
    if (level.row->strength != 0)
        text += reminder(kReminderStrength, {int32_t(level.row->strength)});
    return text;
}

// Reads a "type:id" text: "1:12" is hero 12, "2:1001" and "3:1001" are both item 1001. Another
// type, an id without a table row or a different number of parts leaves the icon as it was; atoi
// turns a word into 0, which matches no type. The cell must have its mc_fuben, which
// updateFubenInfo has checked.
void FubenNormalComponent::showReward(UI_fuben_cell* cell, const std::string& reward) {
    std::vector<std::string> parts;
    splitStr(reward, ":", parts);
    if (parts.size() != 2) return;
    const int type = atoi(parts[0].c_str());
    const int id = atoi(parts[1].c_str());
    UI_fuben_cell_mc_reward* holder = cell->getMc_fuben()->getMc_info() != nullptr
                                          ? cell->getMc_fuben()->getMc_info()->getMc_reward()
                                          : nullptr;
    UI_fuben_cell_mc_item_0* icon = rewardIcon(cell);
    if (holder == nullptr || icon == nullptr) return;
    Table_Manager* tables = Table_Manager::getInstance();
    if (type == 1) {
        const Table_heroInfo* hero = tables->getTable_heroInfo(id);
        if (hero == nullptr) return;
        // The user data points straight at the table's record, so the cast only drops const and
        // nothing is owned here. The int beside it tells what the pointer is: 1 for a hero, 3 for
        // an item, also for reward type 2.
        holder->setUIData(const_cast<Table_heroInfo*>(hero));
        holder->setUIIntData(1);
        loadInto(icon->getLoader_icon(), "itemicon/" + std::to_string(hero->iconId));
        loadInto(icon->getLoader_iconbottom(),
                 "itemicon/img_item_" + std::to_string(hero->quality));
    } else if (type == 2 || type == 3) {
        const Table_item* item = tables->getTable_item(id);
        if (item == nullptr) return;
        holder->setUIData(const_cast<Table_item*>(item));
        holder->setUIIntData(3);
        loadInto(icon->getLoader_icon(), "itemicon/" + std::to_string(item->iconId));
        loadInto(icon->getLoader_iconbottom(),
                 "itemicon/img_item_" + std::to_string(item->quality));
    }
}

void FubenNormalComponent::setFubenInfo(UI_fuben_cell* cell, int badge) {
    if (cell == nullptr || cell->getMc_fuben() == nullptr) return;
    UI_fuben_cell_mc_fuben_info* badges = cell->getMc_fuben()->getMc_fuben_info();
    if (badges == nullptr) return;
    setShown(badges->getMc_fuben_old(), badge == kPassed);
    setShown(badges->getMc_fuben_new(), badge == kNew);
    setShown(badges->getMc_fuben_get(), badge == kGot);
    setShown(badges->getMc_fuben_sao(), badge == kSweep);
    setShown(badges->getMc_fuben_canget(), badge == kCanGet);
}

// Lights the slots whose index is below count: 2 lights slots 0 and 1 and leaves slot 2 empty. 0
// lights none, and a count above 3 acts like 3. The bar becomes visible as a side effect.
void FubenNormalComponent::showStar(UI_fuben_cell_mc_starbar* bar, int count) {
    if (bar == nullptr) return;
    bar->setVisible(true);
    auto light = [count](auto* group, int i) {
        if (group == nullptr) return;
        setShown(group->getMc_star(), i < count);
        setShown(group->getMc_nostar(), i >= count);
    };
    light(bar->getMc_stargroup_0(), 0);
    light(bar->getMc_stargroup_1(), 1);
    light(bar->getMc_stargroup_2(), 2);
}

void FubenNormalComponent::changeHeightFocus() {
    FubenManager* dungeons = FubenManager::getInstance();
    SectionInfo* section = dungeons->currentSection;
    nak2000::NAK_ScrollView* view = list_.getScrollView();
    if (section == nullptr || shownLevels_.empty() || view == nullptr || layout_ == nullptr ||
        layout_->getMc_touch() == nullptr)
        return;
    if (focusLevelId_ != 0) {
        const float viewHeight = layout_->getMc_touch()->getContentSize().height;
        const float contentHeight = view->getContentSize().height;
        // The cells below the focus level's; all of them when it is not listed.
        size_t below = shownLevels_.size();
        for (size_t i = 0; i < shownLevels_.size(); ++i) {
            if (shownLevels_[i]->levelId == focusLevelId_) {
                below = shownLevels_.size() - 1 - i;
                break;
            }
        }
        // d is the height of the cells under the focus level, which is also that level's y in the
        // content, as the last cell lies at 0.
        const float d = float(kCellHeight) * float(below);
        float y = 0;
        // Offset 0 shows the bottom of the content, view minus content its top. With a view of 400
        // and a content of 1000: d 200 is in view from the bottom, so y is 0; d 500 gives -500,
        // the focus cell at the lower edge; d 700 would run past the top, so y is held at -600. A
        // content of 300 gets y 100, which keeps a short list at the top.
        if (d < viewHeight)
            y = viewHeight > contentHeight ? viewHeight - contentHeight : 0;
        else
            y = viewHeight + d > contentHeight ? viewHeight - contentHeight : -d;
        view->setContentOffset(engine::Point(0, y));
    }
    // The button effect is for a section with status 0 whose predecessor has a status other than
    // 0. A preSectionId of 0, or a missing row, counts as having no predecessor to wait for.
    const int previous = section->row != nullptr ? section->row->preSectionId : 0;
    const bool opened = previous == 0 || dungeons->getSectionStatus(previous) != 0;
    if (dungeons->getSectionStatus(section->sectionId) == 0 && opened &&
        shownLevels_.front()->kind() != kDiscoveryKind)
        playFocusAnimation(cellAt(0));
}

void FubenNormalComponent::playFocusAnimation(UI_fuben_cell* cell) {
    if (buttonEffect_ != nullptr) buttonEffect_->removeFromParent();
    buttonEffect_ = nullptr;
    if (cell == nullptr || cell->getMc_gravityPoint() == nullptr) return;
    nak2000::NAK_Animation* effect =
        fubenentry::makeAnimation(kButtonEffectFile, kButtonEffect, kOwner);
    if (effect == nullptr) return;
    effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The animation is shifted so that its own gravity point falls on the cell's: with the cell's
    // at (100, 40) and the animation's at (30, 10) it is placed at (70, 30).
    const engine::Point at = cell->getMc_gravityPoint()->getPosition();
    const engine::Point point = effect->getPointByName(kGravityPoint);
    effect->setPosition(engine::Point(at.x - point.x, at.y - point.y));
    cell->addChild(effect, -1);
    effect->setLoop(0);
    effect->play();
    buttonEffect_ = effect;
}

void FubenNormalComponent::playEquipGetFubenFocus(UI_fuben_cell* cell) {
    fubenentry::showHand(cell, cell != nullptr ? cell->getMc_gravityPoint() : nullptr, handEffect_,
                         kOwner);
}

// Level i goes into cell i, so the levels must come in the order of the last build. Levels without
// a cell are skipped, and no cell is added or removed. The flag is up only during the loop; left
// set, it would stop the next build from placing its cells.
void FubenNormalComponent::updateCellData(const std::vector<FubenInfo*>& levels) {
    if (list_.getContainer() == nullptr) return;
    refreshingInPlace_ = true;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (UI_fuben_cell* cell = cellAt(int(i))) updateFubenInfo(cell, int(i), levels[i]);
    }
    refreshingInPlace_ = false;
}

void FubenNormalComponent::setFubenCellTimer(int levelId, bool timerVisible,
                                             const std::string& timerText) {
    if (!isVisible() || discoveryElement_ == nullptr) return;
    const FubenInfo* level = levelOf(discoveryElement_);
    if (level == nullptr || level->levelId != levelId) return;
    // discoveryElement_ is the mc_fuben part, so its parent is the cell that also holds the timer.
    auto* cell = dynamic_cast<UI_fuben_cell*>(discoveryElement_->getParent());
    if (cell == nullptr || cell->getMc_discovery() == nullptr) return;
    UI_fuben_cell_mc_timer* timer = cell->getMc_discovery()->getMc_timer();
    if (timer == nullptr) return;
    timer->setVisible(timerVisible);
    if (timerVisible) setText(timer->getTxt_timer(), timerText);
}

// ----- touches -----

void FubenNormalComponent::onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                 engine::Event*) {
    drag_.touchBegan(list_.getScrollView());
    if (widget != nullptr && widget->getUIName() == "mc_reward") setIconTips();
}

void FubenNormalComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (widget == nullptr) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") UIManager::sharedDirector()->hide(kScreenName);
    // Taken before the name tests but applied after the two tip cases: the tips have to go away
    // even when the finger scrolled the list.
    const bool drag = drag_.isDrag(list_.getScrollView());
    if (name == "mc_reward") {
        clearIconTips();
        return;
    }
    if (name == "itemtips") {
        if (auto* node = dynamic_cast<engine::Node*>(widget)) node->setVisible(false);
        return;
    }
    if (drag) return;
    auto* node = dynamic_cast<engine::Node*>(widget);
    if (node == nullptr) return;
    if (name == "mc_go") {
        auto* cell = dynamic_cast<UI_fuben_cell*>(node->getParent());
        if (cell != nullptr) enterFuben(cell->getMc_fuben());
    } else if (name == "mc_double") {
        // Two steps up, from the button over the discovery part to the cell, which carries the
        // section id.
        engine::Node* parent = node->getParent();
        nak2000::NAK_UISprite* cell =
            parent != nullptr ? nak2000::NAK_UISprite::widgetOf(parent->getParent()) : nullptr;
        if (cell == nullptr) return;
        if (MainCharacter::getInstance()->getPlayerBaseInfo().getGold() >
            kDoubleDiscoveryPrice - 1) {
            // Here the pending id is a section's, not a level's; onConfirmDoubleDiscovery reads it
            // as such.
            pendingId_ = uint32_t(cell->getUIIntData());
            ConfirmAsk(kModeDoubleDiscovery).uint32Value(pendingId_).show([] {
                // The callback captures nothing and looks the screen up again, since the screen
                // may be gone by the time OK is pressed.
                if (FubenNormalComponent* screen = shown()) screen->onConfirmDoubleDiscovery();
            });
        } else {
            UIDataManager::getInstance()->showNeedAlter(kNeedGold, kDoubleDiscoveryPrice);
        }
    }
}

FubenInfo* FubenNormalComponent::levelOf(nak2000::NAK_UIContainer* fuben) {
    return fubenentry::levelOf(fuben, kOwner);
}

void FubenNormalComponent::enterFuben(nak2000::NAK_UIContainer* fuben) {
    if (fuben == nullptr) return;
    FubenManager* dungeons = FubenManager::getInstance();
    // Cleared so that the time of an earlier race does not carry over into this entry; the race
    // dialog sets it again for a race. This happens before the checks, so a refused touch clears
    // it too.
    dungeons->raceTimeLeft = 0;
    FubenInfo* level = levelOf(fuben);
    if (level == nullptr || level->row == nullptr) return;
    SectionInfo* section = dungeons->getSectionInfo(level->sectionId);
    if (section == nullptr) return;
    // The configured price of more tries, reminder 52, a battle level waiting while the
    // treasure dig is open, the sweep through the sweep data; OK on the buy-tries and the
    // other-focus boxes buys and enters, the line-up box's only leaves for the hero screen.
    using Screen = FubenNormalComponent;
    static constexpr fubenentry::EntryRules kRules = {0, kReminderNoTries, false, true, false};
    static constexpr fubenentry::EntryHandlers kHandlers = {
        &fubenentry::okOn<Screen, &Screen::onConfirmBuyChallengeTime>,
        &fubenentry::okOn<Screen, &Screen::onConfirmFreshFubenItem>, nullptr};
    fubenentry::checkEntry(level, section, focusLevelId_, kRules, kHandlers, pendingId_);
}

void FubenNormalComponent::startDiscovery(nak2000::NAK_UIContainer*, FubenInfo* level) {
    fubenentry::collectDiscovery(level);
}

void FubenNormalComponent::getDiscoveryReward(SectionInfo* section, FubenInfo* level) {
    // Unlike startDiscovery this asks at once, without looking at the start or the clock, so the
    // caller must know that the time is over.
    if (section == nullptr || level == nullptr) return;
    FubenManager::getInstance()->getDiscoveryReward(unsigned(section->sectionId),
                                                    unsigned(level->levelId));
}

void FubenNormalComponent::onConfirmBuyChallengeTime() {
    fubenentry::buyTries(pendingId_);
}

void FubenNormalComponent::onConfirmFreshFubenItem() {
    fubenentry::enterLevel(pendingId_);
}

void FubenNormalComponent::onConfirmDoubleDiscovery() {
    // The id must still be the section's, as stored by the mc_double touch; the price sent is the
    // constant the gold was compared with.
    if (pendingId_ != 0)
        MsgSender::getInstance()->sendReqDiscoveryDouble(pendingId_, kDoubleDiscoveryPrice);
}

// ----- what the dungeon manager asks after an accepted entry -----

void FubenNormalComponent::starDig(FubenInfo* level, const EnterFubenReply* reply) {
    fubenentry::startDig(level, reply);
}

void FubenNormalComponent::showRaceFubenUI(int levelId, const std::string& raceText) {
    // The race dialog takes over from here: its OK starts the level, its close button makes the
    // player idle again.
    fubenentry::showRace(levelId, raceText);
}
