/*
 * Draws one dungeon section as a map of level nodes joined by road pictures, and turns a tap on a
 * node into an entry attempt. update() throws the old map away and rebuilds it: the open levels
 * are fetched into visible_, nodes are created and painted, then placed, then joined by roads, and
 * last come the arrow and the box effects. The size of visible_ is the border between open and
 * grey nodes, both when painting and when a tap is handled. Entry checks, the dig and the race are
 * left to the fubenentry helpers, with pendingId_ keeping the level for a later OK.
 */
#include "screens/dungeon/fubencomponent.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "ccbext/animateactionmanager.h"
#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "layouts/UI_fuben_new.h"
#include "layouts/UI_fuben_new_cell.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/screenhelpers.h"
#include "screens/dungeon/fubenentry.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

using fubenentry::kDiscoveryKind;
using fubenentry::kEliteKind;
using fubenentry::kEliteSection;
using fubenentry::kGoldKind;
using fubenentry::kNormalKind;
using fubenentry::kSpecialGoldKind;

// Shown for a tap on a node past the open ones, unless it is a gold or special gold node.
constexpr int kReminderLocked = 88;
constexpr int kReminderNoTries = 143;
// Shown for a special gold node past the open ones while its status is 0, together with its reward
// detail.
constexpr int kReminderNoStars = 144;
// The gold price of more tries on the map, whatever "addFubenTimePrice" says.
constexpr uint32_t kTriesPrice = 50;
// Means "completed"; it replaces the timer's text when fubenentry::discoveryOver() is true.
constexpr const char* kDiscoveryDone = "已完成";

constexpr const char* kOwner = "FubenComponent";

constexpr const char* kArrowFile = "comic_pop_arrow.xml";
constexpr const char* kArrow = "comic_pop_arrow";
constexpr const char* kPerfectFile = "ccb/manxingtongguang.ccbi";
constexpr const char* kPerfectType = "AnimateNode";
// The name of a point inside the arrow animation, which is a different point from the node's own
// getMc_gravityPoint().
constexpr const char* kGravityPoint = "mc_gravityPoint";

// The arrow's height over a node's gravity point, by what the node is.
constexpr float kArrowOverBoss = 125;
// For normal and elite levels that are not the section's boss quest.
constexpr float kArrowOverBattle = 100;
constexpr float kArrowOverSpecialGold = 80;
constexpr float kArrowOverGold = 75;

// A bar or icon shown in its grey or its coloured picture.
void showPainted(nak2000::NAK_UIContainer* part, bool grey) {
    // Null is accepted, so callers can pass layout parts without checking them. Otherwise the part
    // is made visible, which matters because updateFubenInfo() hides the parts first and shows the
    // fitting ones through this function.
    if (part == nullptr) return;
    part->setVisible(true);
    setShown(part->getChildContainerByName("mc_color"), !grey);
    setShown(part->getChildContainerByName("mc_grey"), grey);
}

void loadInto(nak2000::NAK_UILoader* loader, const std::string& picture) {
    if (loader != nullptr) loader->loadRGBAJPG(picture);
}

// The record a node carries, when the dungeon manager still holds it under its level id.
FubenInfo* levelOf(UI_fuben_new_cell* node) {
    return node != nullptr ? fubenentry::levelOf(node->getMc_fuben(), kOwner) : nullptr;
}

// The node's reward icon of a "type:id" reward text, with the round pictures of the map.
void showReward(UI_fuben_new_cell* node, const std::string& reward) {
    // The caller must have checked that the node has its mc_fuben, since it is used below without
    // a test. As an example, "2:1005" splits into type 2 and id 1005 and is looked up as an item.
    // A text that does not split into exactly two parts, an unknown type or an id without a table
    // row leaves the icon as it was.
    std::vector<std::string> parts;
    splitStr(reward, ":", parts);
    if (parts.size() != 2) return;
    UI_fuben_new_cell_mc_info* info = node->getMc_fuben()->getMc_info();
    UI_fuben_new_cell_mc_reward* holder = info != nullptr ? info->getMc_reward() : nullptr;
    UI_fuben_new_cell_mc_item_0* icon = holder != nullptr ? holder->getMc_item_0() : nullptr;
    if (icon == nullptr) return;
    const int type = atoi(parts[0].c_str());
    const int id = atoi(parts[1].c_str());
    Table_Manager* tables = Table_Manager::getInstance();
    int iconId = 0, quality = 0;
    if (type == 1) {
        const Table_heroInfo* hero = tables->getTable_heroInfo(id);
        if (hero == nullptr) return;
        // The holder gets a pointer to the table's own row, not a copy, so the row must not be
        // changed or freed through it. The number stored beside it tells the kinds of row apart: 1
        // for a hero, 3 for an item, whether the type was 2 or 3.
        holder->setUIData(const_cast<Table_heroInfo*>(hero));
        holder->setUIIntData(1);
        iconId = hero->iconId;
        quality = hero->quality;
    } else if (type == 2 || type == 3) {
        const Table_item* item = tables->getTable_item(id);
        if (item == nullptr) return;
        holder->setUIData(const_cast<Table_item*>(item));
        holder->setUIIntData(3);
        iconId = item->iconId;
        quality = item->quality;
    } else {
        return;
    }
    // The icon id picks the picture and the quality picks its base: icon 204 of quality 3 loads
    // "itemicon/round_204" over "itemicon/img_item_round_3".
    loadInto(icon->getLoader_icon(), "itemicon/round_" + std::to_string(iconId));
    loadInto(icon->getLoader_iconbottom(), "itemicon/img_item_round_" + std::to_string(quality));
}

}  // namespace

FubenComponent::~FubenComponent() {
    UI_fuben_new::disposeUIAssets();
    UI_fuben_new_cell::disposeUIAssets();
}

// ----- showing and building -----

void FubenComponent::onCreationComplete() {
    layout_ = UI_fuben_new::create();
    if (layout_ != nullptr) addChild(layout_);
}

void FubenComponent::onShow() {
    UIComponentPara* block = getComponentParam();
    // Without a block the focus goes back to 0, meaning none, so a level asked for by an earlier
    // showing is not pointed at again. The value is read when the nodes are painted, so it has to
    // be set before the rebuild that should show the hand.
    focusLevelId_ = block != nullptr ? block->getIntParam() : 0;
    setZOrder(kZOrder);
}

void FubenComponent::onHide() {
    // The members are nulled along with the removal, as a removed effect may be freed and a later
    // call must not touch it again.
    removeEffects();
    if (perfectEffect_ != nullptr) perfectEffect_->removeFromParent();
    perfectEffect_ = nullptr;
}

void FubenComponent::removeEffects() {
    if (arrowEffect_ != nullptr) arrowEffect_->removeFromParent();
    arrowEffect_ = nullptr;
    if (handEffect_ != nullptr) handEffect_->removeFromParent();
    handEffect_ = nullptr;
}

void FubenComponent::update() {
    // Must come before the nodes are removed: the arrow is a child of a node, and arrowEffect_
    // would otherwise point at an effect that went with its parent.
    removeEffects();
    // The perfect effects stand in the nodes, which go with them.
    perfectEffect_ = nullptr;
    // Nodes are found by tags from 0 up and roads by tags from kRoadTag up. The sizes of the two
    // lists drive these loops, so the lists may only be cleared afterwards.
    for (size_t i = 0; i < nodes_.size(); ++i) removeChildByTag(int(i));
    for (size_t i = 0; i < roads_.size(); ++i) removeChildByTag(kRoadTag + int(i));
    nodes_.clear();
    roads_.clear();
    points_.clear();
    visible_.clear();
    // Forgets a level that was waiting for an OK on the line-up box.
    pendingId_ = 0;
    updateSectionInfo();
    updateFubenList();
}

void FubenComponent::updateSectionInfo() {
    if (layout_ != nullptr) fubenentry::showSectionName(layout_->getTxt_name());
}

void FubenComponent::updateFubenList() {
    SectionInfo* section = fubenentry::sectionToList();
    // The old map is already gone here, so without a section the map stays empty.
    if (section == nullptr) return;
    FubenManager* dungeons = FubenManager::getInstance();
    // Needed before the loop, because updateFubenInfo() compares a node's index with the size of
    // this list. With 4 open levels out of 6, nodes 0 to 3 are coloured and nodes 4 and 5 grey.
    visible_ = dungeons->getCanShowFubenList(section);
    for (size_t i = 0; i < section->levels.size(); ++i) {
        FubenInfo* level = section->levels[i];
        UI_fuben_new_cell* node = UI_fuben_new_cell::create();
        if (node == nullptr) continue;
        node->setUIName(kCellPrefix + std::to_string(i));
        node->setUIData(level);
        // enterFuben() reads this index back to tell whether the tapped node is open.
        node->setUIIntData(int32_t(i));
        node->setTag(int(i));
        // Marks whether a battle level has all three stars. It is set before updateFubenInfo(),
        // which overwrites it with kGrey for a node past the open ones.
        if (level != nullptr && (level->kind() == kNormalKind || level->kind() == kEliteKind))
            node->setUIStringData(dungeons->getFubenStatus(level->levelId) == 3 ? "true" : "false");
        nodes_.push_back(node);
        updateFubenInfo(node, int(i), level);
    }
    // The places come first, since the roads are drawn between the points that setCellPosition()
    // collects.
    setCellPosition();
    setRoadPosition();
    // The nodes join the screen after the roads, so with equal z-orders they are drawn over the
    // road ends.
    for (UI_fuben_new_cell* node : nodes_) addChild(node);

    // A previous section id of 0 means there is none to finish first, so the section counts as
    // opened. Otherwise the previous section must have a non-zero status.
    const int previous = section->row != nullptr ? section->row->preSectionId : 0;
    const bool opened = previous == 0 || dungeons->getSectionStatus(previous) != 0;
    // The arrow goes to the last open level, and only while this section's own status is still 0.
    // With 4 open levels that is node 3. The two size checks keep the index inside nodes_, as an
    // empty list would make the subtraction wrap around.
    if (dungeons->getSectionStatus(section->sectionId) == 0 && opened && !visible_.empty() &&
        visible_.size() <= nodes_.size())
        playFocusAnimation(nodes_[visible_.size() - 1]);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        FubenInfo* level = section->levels[i];
        // A special gold box gets the effect while its status is 0; once the status is above 0 the
        // box is drawn open instead.
        if (level != nullptr && level->kind() == kSpecialGoldKind &&
            dungeons->getFubenStatus(level->levelId) == 0)
            perfectEffect(nodes_[i]);
    }
}

void FubenComponent::updateFubenInfo(UI_fuben_new_cell* node, int index, FubenInfo* level) {
    if (node == nullptr) return;
    UI_fuben_new_cell_mc_fuben* fuben = node->getMc_fuben();
    if (fuben == nullptr) return;
    UI_fuben_new_cell_mc_info* info = fuben->getMc_info();
    UI_fuben_new_cell_mc_reward* reward = info != nullptr ? info->getMc_reward() : nullptr;
    UI_fuben_new_cell_mc_item_0* icon = reward != nullptr ? reward->getMc_item_0() : nullptr;
    if (icon != nullptr) setShown(icon->getMc_img_itembottom3(), true);
    if (level == nullptr || level->row == nullptr) return;
    // The inner part carries the record and its id as well as the node, because levelOf() checks a
    // tapped node through this part. The placing and the arrow read the record from the node
    // itself.
    fuben->setUIData(level);
    fuben->setUIUInt32Data(uint32_t(level->levelId));
    UI_fuben_new_cell_mc_discovery* discovery = node->getMc_discovery();
    UI_fuben_new_cell_mc_timer* timer = discovery != nullptr ? discovery->getMc_timer() : nullptr;
    setShown(timer, false);
    // A level with id 0 is hidden but keeps its node, so it still gets a place and a point in the
    // chain of roads.
    if (level->levelId == 0) {
        fuben->setVisible(false);
        return;
    }
    fuben->setVisible(true);
    // showStar() makes the bar visible, so the hiding has to follow it. Only normal and elite
    // levels bring the bar back further down.
    showStar(fuben->getMc_starbar(), 0);
    setShown(fuben->getMc_starbar(), false);
    setShown(reward, false);
    UI_fuben_new_cell_mc_fubenbar* bar = fuben->getMc_fubenbar();
    // Bars and icons are all hidden before the switch shows those of the level's kind, so a kind
    // that the switch does not know shows none of them.
    if (bar != nullptr) {
        setShown(bar->getMc_bignormal(), false);
        setShown(bar->getMc_fubennormal(), false);
        setShown(bar->getMc_smallnormal(), false);
    }
    FubenManager* dungeons = FubenManager::getInstance();
    SectionInfo* section = dungeons->getSectionInfo(level->sectionId);
    if (section == nullptr) return;
    UI_fuben_new_cell_mc_fubenitem* icons = bar != nullptr ? bar->getMc_fubenitem() : nullptr;
    if (icons != nullptr) {
        setShown(icons->getMc_normalbattle(), false);
        setShown(icons->getMc_pkbattle(), false);
        setShown(icons->getMc_bossbattle(), false);
        setShown(icons->getMc_smallbox(), false);
        setShown(icons->getMc_bigbox(), false);
        setShown(icons->getMc_discoverybar(), false);
    }
    // Only the count of open levels matters here, not which records the list holds.
    if (index >= int(visible_.size())) node->setUIStringData(kGrey);
    const bool grey = node->getUIStringData() == kGrey;
    const int stars = dungeons->getFubenStatus(level->levelId);
    const int kind = level->kind();
    switch (kind) {
        case kNormalKind:
        case kEliteKind: {
            if (bar != nullptr) showPainted(bar->getMc_fubennormal(), grey);
            setShown(reward, true);
            setShown(info, true);
            // In an elite section the boss quest gets no boss mark; its mark then follows the
            // level's own kind.
            const bool boss = section->row != nullptr &&
                              level->levelId == section->row->bossQuestId &&
                              section->kind() != kEliteSection;
            if (icons != nullptr) {
                // The pk mark is the starting choice and stays for an elite level. A normal level
                // changes it to the battle mark, and the boss test comes first, so it wins over
                // both.
                nak2000::NAK_UIContainer* mark = icons->getMc_pkbattle();
                if (boss)
                    mark = icons->getMc_bossbattle();
                else if (kind == kNormalKind)
                    mark = icons->getMc_normalbattle();
                showPainted(mark, grey);
            }
            showStar(fuben->getMc_starbar(), stars);
            // The hand points at the level that the opener of the screen asked for; 0 stands for
            // no such level.
            if (focusLevelId_ != 0 && focusLevelId_ == level->levelId) playEquipGetFubenFocus(node);
            break;
        }
        case kGoldKind:
            if (bar != nullptr) showPainted(bar->getMc_bignormal(), grey);
            if (icons != nullptr && icons->getMc_smallbox() != nullptr) {
                UI_fuben_new_cell_mc_smallbox* box = icons->getMc_smallbox();
                showPainted(box, grey);
                // A gold box is drawn open when canEnter is 0, whereas a special gold box goes by
                // its status being above 0.
                const bool open = level->canEnter == 0;
                if (open)
                    setShown(box->getMc_smallbox_close(), false);
                else
                    showPainted(box->getMc_smallbox_close(), grey);
                setShown(box->getMc_smallbox_open(), open);
            }
            break;
        case kSpecialGoldKind:
            if (bar != nullptr) showPainted(bar->getMc_bignormal(), grey);
            if (icons != nullptr && icons->getMc_bigbox() != nullptr) {
                UI_fuben_new_cell_mc_bigbox* box = icons->getMc_bigbox();
                showPainted(box, grey);
                const bool open = stars > 0;
                if (open)
                    setShown(box->getMc_bigbox_close(), false);
                else
                    showPainted(box->getMc_bigbox_close(), grey);
                setShown(box->getMc_bigbox_open(), open);
            }
            break;
        case kDiscoveryKind:
            if (bar != nullptr) showPainted(bar->getMc_fubennormal(), grey);
            if (icons != nullptr) showPainted(icons->getMc_discoverybar(), grey);
            setShown(info, true);
            // A discoveryStart below 1 leaves the timer hidden. While the discovery is not over,
            // the timer is shown but its text is not set here.
            if (timer != nullptr && section->discoveryStart >= 1) {
                setShown(timer, true);
                if (fubenentry::discoveryOver(level, section))
                    setText(timer->getTxt_timer(), kDiscoveryDone);
            }
            break;
        default:
            break;
    }
    // The level's row and the node's mc_fuben were both checked above, as showReward() needs. For
    // the gold kinds the icon is filled too, but its holder stays hidden.
    if (kind != kDiscoveryKind) showReward(node, level->row->rewardPreview);
}

engine::Point FubenComponent::placeOf(const std::string& position) const {
    int x = 0, y = 0;
    // Both numbers must be read, or both become 0. With a raise of 20, "120_340" gives (120, 360),
    // while "120" alone gives (0, 20).
    if (std::sscanf(position.c_str(), "%d_%d", &x, &y) != 2) x = y = 0;
    const float raise = layout_ != nullptr && layout_->getMc_gravityPoint() != nullptr
                            ? layout_->getMc_gravityPoint()->getPositionY()
                            : 0;
    return engine::Point(float(x), float(y) + raise);
}

void FubenComponent::setCellPosition() {
    points_.clear();
    for (UI_fuben_new_cell* node : nodes_) {
        // The anchor is moved to the node's gravity point, so that setPosition() puts that point,
        // not the picture's middle, on the map position. A point at (50, 30) in a 100 by 120 node
        // gives the anchor (0.5, 0.25). A zero width or height gives 0 instead of a division by
        // zero.
        const engine::Size size = node->getContentSize();
        if (engine::Node* point = node->getMc_gravityPoint()) {
            node->setAnchorPoint(
                engine::Point(size.width > 0 ? point->getPositionX() / size.width : 0,
                              size.height > 0 ? point->getPositionY() / size.height : 0));
        }
        const FubenInfo* level = static_cast<FubenInfo*>(node->getUIData());
        const engine::Point at =
            placeOf(level != nullptr && level->row != nullptr ? level->row->cellPosition : "");
        // Every node adds a point, even one without a record, so points_ keeps the same order and
        // length as nodes_.
        points_.push_back(at);
        node->setPosition(at);
    }
}

void FubenComponent::setRoadPosition() {
    if (points_.size() < 2) return;
    // A road joins each point to the next, so 5 points make at most 4 roads, and a single point
    // makes none.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const engine::Point a = points_[i];
        const engine::Point b = points_[i + 1];
        engine::Sprite* road = engine::Sprite::create(kRoadPicture);
        if (road == nullptr) {
            engine::log("[FubenComponent] no road picture %s", kRoadPicture);
            continue;
        }
        // The picture is centred between the two points and stretched along its width only. From
        // (0, 0) to (300, 400) the middle is (150, 200) and the distance 500, so a picture 250
        // wide gets a scale of 2.
        road->setPosition((a + b) * 0.5f);
        const float width = road->getContentSize().width;
        if (width > 0) road->setScaleX(a.getDistance(b) / width);
        // The angle is turned from radians into degrees, and the minus makes a counter-clockwise
        // angle into a clockwise rotation.
        road->setRotation(-((a - b).getAngle() * kDegreesPerRadian));
        // The tag counts the roads made, not the points passed. If the first picture fails, the
        // second road still gets kRoadTag + 0, and the removal loop in update() finds it.
        road->setTag(kRoadTag + int(roads_.size()));
        addChild(road);
        roads_.push_back(road);
    }
}

void FubenComponent::showStar(UI_fuben_new_cell_mc_starbar* bar, int count) {
    if (bar == nullptr) return;
    bar->setVisible(true);
    // Group i is lit when i is below the count: with 2 stars, groups 0 and 1 show the star and
    // group 2 the empty one. A count of 0 leaves all three empty.
    auto light = [count](auto* group, int i) {
        if (group == nullptr) return;
        setShown(group->getMc_star(), i < count);
        setShown(group->getMc_nostar(), i >= count);
    };
    light(bar->getMc_stargroup_0(), 0);
    light(bar->getMc_stargroup_1(), 1);
    light(bar->getMc_stargroup_2(), 2);
}

void FubenComponent::playFocusAnimation(UI_fuben_new_cell* node) {
    // The old arrow goes before the checks, so there is at most one, and none after a call with an
    // unfit node.
    if (arrowEffect_ != nullptr) arrowEffect_->removeFromParent();
    arrowEffect_ = nullptr;
    FubenInfo* level = static_cast<FubenInfo*>(node != nullptr ? node->getUIData() : nullptr);
    if (node == nullptr || level == nullptr || node->getMc_gravityPoint() == nullptr) return;
    nak2000::NAK_Animation* arrow = fubenentry::makeAnimation(kArrowFile, kArrow, kOwner);
    if (arrow == nullptr) return;
    SectionInfo* section = FubenManager::getInstance()->getSectionInfo(level->sectionId);
    const bool boss = section != nullptr && section->row != nullptr &&
                      level->levelId == section->row->bossQuestId;
    const engine::Point at = node->getMc_gravityPoint()->getPosition();
    float y = 0;
    switch (level->kind()) {
        case kNormalKind:
        case kEliteKind:
            y = at.y + (boss ? kArrowOverBoss : kArrowOverBattle);
            break;
        case kSpecialGoldKind:
            y = at.y + kArrowOverSpecialGold;
            break;
        case kGoldKind:
            y = at.y + kArrowOverGold;
            break;
        default:
            break;
    }
    // The arrow's own point is subtracted so that this point, not the animation's origin, lands on
    // the target. For a boss node with its point at (50, 40) the target is (50, 165), and an arrow
    // point at (10, 5) gives the position (40, 160).
    const engine::Point offset = arrow->getPointByName(kGravityPoint);
    arrow->setPosition(engine::Point(at.x - offset.x, y - offset.y));
    node->addChild(arrow);
    arrow->setLoop(0);
    arrow->play();
    arrowEffect_ = arrow;
}

void FubenComponent::playEquipGetFubenFocus(UI_fuben_new_cell* node) {
    fubenentry::showHand(node, node != nullptr ? node->getMc_gravityPoint() : nullptr, handEffect_,
                         kOwner);
}

void FubenComponent::perfectEffect(UI_fuben_new_cell* node) {
    if (node == nullptr || node->getMc_gravityPoint() == nullptr) return;
    engine::Node* effect =
        AnimateActionManager::getInstance()->createAniNode(kPerfectFile, kPerfectType);
    if (effect == nullptr) {
        engine::log("[FubenComponent] no effect %s", kPerfectFile);
        return;
    }
    // The effect is a child of the node and placed in the node's coordinates, so it moves and goes
    // away with it.
    effect->setPosition(node->getMc_gravityPoint()->getPosition());
    node->addChild(effect);
    perfectEffect_ = effect;
}

// ----- touches -----

void FubenComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                         engine::Event*) {
    if (widget == nullptr) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_touch") {
        auto* node = dynamic_cast<engine::Node*>(widget);
        // The touched part is a child of the node, so its parent is tried as the node. If the
        // parent is something else the cast gives null, which levelOf() turns into no record, and
        // the tap does nothing.
        if (node != nullptr) enterFuben(dynamic_cast<UI_fuben_new_cell*>(node->getParent()));
    }
}

void FubenComponent::enterFuben(UI_fuben_new_cell* node) {
    // 1. A node and its record.
    FubenInfo* level = levelOf(node);
    // Past this check the node is known to be non-null, so its index can be read below.
    if (level == nullptr || level->row == nullptr) return;
    FubenManager* dungeons = FubenManager::getInstance();
    const uint32_t levelId = uint32_t(level->levelId);
    const int kind = level->kind();
    const int stars = dungeons->getFubenStatus(level->levelId);
    // 2. A level the player may not see yet.
    if (node->getUIIntData() >= int(visible_.size())) {
        // A closed special gold box still shows what it holds, a closed gold box stays silent, and
        // other kinds get the locked reminder.
        if (kind == kSpecialGoldKind) {
            fubenentry::showRewardDetail(levelId);
            if (stars == 0) ScrollMessageManager::sharedDirector()->showReminder(kReminderNoStars);
        } else if (kind != kGoldKind) {
            ScrollMessageManager::sharedDirector()->showReminder(kReminderLocked);
        }
        return;
    }
    // 3. The race time, and the section.
    dungeons->raceTimeLeft = 0;
    SectionInfo* section = dungeons->getSectionInfo(level->sectionId);
    if (section == nullptr) return;
    // 4. to 10. The level list's checks with the map's differences: more tries at a fixed
    // price, reminder 143 (a kind-6 level shows its reward detail instead), no wait for the
    // dig, the sweep panel at once; OK on the buy-tries and the other-focus boxes only closes
    // them, on the line-up box it leaves for the hero screen and enters the level.
    static constexpr fubenentry::EntryRules kRules = {kTriesPrice, kReminderNoTries, true, false,
                                                      true};
    static constexpr fubenentry::EntryHandlers kHandlers = {
        nullptr, nullptr,
        &fubenentry::okOn<FubenComponent, &FubenComponent::onConfirmFreshFubenItem>};
    // pendingId_ is handed over so that onConfirmFreshFubenItem() can later enter the level. A
    // rebuild of the map in between sets it to 0.
    fubenentry::checkEntry(level, section, focusLevelId_, kRules, kHandlers, pendingId_);
}

// Goes to the shared collecting step; the start of a dig goes through starDig().
void FubenComponent::startDiscovery(FubenInfo* level) {
    fubenentry::collectDiscovery(level);
}

// The OK of the line-up box. It takes the level from pendingId_ because the box passes no level
// along.
void FubenComponent::onConfirmFreshFubenItem() {
    fubenentry::enterLevel(pendingId_);
}

void FubenComponent::starDig(FubenInfo* level, const EnterFubenReply* reply) {
    fubenentry::startDig(level, reply);
}

void FubenComponent::showRaceFubenUI(int levelId, const std::string& raceText) {
    fubenentry::showRace(levelId, raceText);
}
