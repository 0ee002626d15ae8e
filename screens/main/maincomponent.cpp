/*
 * Builds the scrolling world map and keeps its points in step with the quest sections. initUI puts
 * the map layout into the tile container and that into the scroll view. Each onShow walks the
 * section table, shows, greys or hides the points and ties each refreshed point to its
 * SectionInfo. A tap reads that SectionInfo back and leads to a reminder, a feature screen, a
 * server request or the reward of a finished discovery. The discovery and task animations stand on
 * the same points and are tracked in discoveries_ and taskAnimation_.
 */
#include "screens/main/maincomponent.h"

#include <vector>

#include "app/bgmmanager.h"
#include "app/bridgeimpl.h"
#include "app/globlesession.h"
#include "app/soundids.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/touch.h"
#include "handler/msgsender.h"
#include "layouts/UI_bigmap.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/taskmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "net/gametime.h"
#include "proto/massive.pb.h"
#include "screens/common/screenhelpers.h"
#include "screens/main/bigmapbgcontainer.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

using MapPoint = layouts::bigmap::Point<layouts::bigmap::kPointHandle>;

namespace {

constexpr int kMainSceneMusic = 2;
constexpr int kSmallLayoutKind = 1;
constexpr float kSmallLayoutExtraOffset = 140.0f;
constexpr int kReminderPrerequisite = 88;
constexpr int kReminderLevel = 89;
constexpr int kReminderLevelLimit = 513;
constexpr int kOwnShader = 0;
constexpr int kGreyShader = 4;
constexpr const char* kAnimationFolder = "sceneObject";
constexpr const char* kGravityPoint = "mc_gravityPoint";
constexpr const char* kFocusEffect = "ccb/dituqizi_a.ccbi";
constexpr const char* kDiscoveryFlagEffect = "ccb/dituqizi_b.ccbi";
constexpr const char* kSnowEffect = "ccb/dituxiaxue.ccbi";
constexpr const char* kStarGiftButton = "ui_stargift_button";

const std::vector<std::string>& tileImages() {
    // The order is the map's order from left to right, because a tile's index decides its place.
    // The list is built on the first call and lives on, so the returned reference stays valid.
    static const std::vector<std::string> names = {
        "bigmap/img_map_close_1.pvr.ccz", "bigmap/img_map_close_2.pvr.ccz",
        "bigmap/img_map_close_3.pvr.ccz", "bigmap/img_map_close_4.pvr.ccz",
        "bigmap/img_map_close_5.pvr.ccz", "bigmap/img_map_close_6.pvr.ccz",
        "bigmap/img_map_close_7.pvr.ccz", "bigmap/img_map_close_8.pvr.ccz",
    };
    return names;
}

void showRecorded(const char* name) {
    UIManager::sharedDirector()->show(name, 0, nullptr, true);
}

// Any status other than 0 counts as passed.
bool passed(int sectionId) {
    return FubenManager::getInstance()->getSectionStatus(sectionId) != 0;
}

}  // namespace

MainComponent::~MainComponent() {
    UI_bigmap::disposeUIAssets();
    // Only the records go here; the animations are children of their markers and go with the node
    // tree.
    discoveries_.clear();
}

void MainComponent::onCreationComplete() {
    BGMManager::getInstance()->playBackgroundMusicInScence(kMainSceneMusic);
    scheduleOnce(static_cast<engine::SelSchedule>(&MainComponent::requestIsCanGetMigrateGift),
                 kMigrationCheckDelay);
}

void MainComponent::initUI() {
    GlobleSession* session = GlobleSession::instance();
    mapWidth_ = kMapWidth;
    viewHeight_ = kViewHeight;
    float extraOffset = 0;
    // The scales must be in the session before the tile container is made, because the tile width
    // and the tile sprites read them from there. Set later, the first tiles would be laid out at
    // the old scale. For other layout kinds the session's scales are used as they are.
    if (session->resolutionType.load() == kSmallLayoutKind) {
        session->bigMapScaleX = kSmallLayoutScale;
        session->bigMapScaleY = kSmallLayoutScale;
        mapWidth_ = static_cast<int>(static_cast<float>(kMapWidth) * kSmallLayoutScale);
        extraOffset = kSmallLayoutExtraOffset;
    }
    const float scaleX = session->bigMapScaleX.load();
    const float scaleY = session->bigMapScaleY.load();
    const engine::Size window = engine::Director::getInstance()->getWinSize();

    background_ = BigMapBGContainer::create(tileImages());
    if (background_ == nullptr) return;
    background_->setAnchorPoint(engine::Point(0, 0));
    sectionUI_ = UI_bigmap::create();
    if (sectionUI_ != nullptr) background_->addChild(sectionUI_);
    background_->setPositionX(0);

    scrollView_ = nak2000::NAK_ScrollView::create(engine::Size(window.width, viewHeight_));
    if (scrollView_ == nullptr) return;
    scrollView_->setDirection(engine::ScrollView::Direction::Horizontal);
    // The tiles are laid out for the offsets the view sets, so none may lie past the map.
    scrollView_->setOverScrollEnabled(false);
    addChild(scrollView_);

    if (sectionUI_ != nullptr) {
        // Lowers the layout by the height the view leaves free in the window, scaled like the
        // layout itself. For a window 700 high, a view of 640 and a y scale of 1 that is 60
        // points.
        sectionUI_->setPositionY(sectionUI_->getPositionY() -
                                 (window.height - viewHeight_) * scaleY);
        sectionUI_->setScaleX(scaleX);
        sectionUI_->setScaleY(scaleY);
    }
    scrollView_->setContainer(background_);
    // Scrolling stays off until onShow turns it on, and onHide turns it off again, so the map does
    // not follow drags while another state owns the screen.
    scrollView_->setTouchEnabled(false);
    scrollView_->setPositionY(window.height - viewHeight_ + extraOffset);

    addSnowEffect();
    // One window width is the starting size; updateQuestSectionList widens it once the current
    // section is known.
    setScrollViewSize(1);
    MsgSender::sendMessage(massive::ReqFacebookFriendsInfo());
}

void MainComponent::addSnowEffect() {
    if (sectionUI_ == nullptr || sectionUI_->getMc_gravityPoint_snow() == nullptr) return;
    SoulLevelUp* snow =
        AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kSnowEffect);
    if (snow == nullptr) return;
    snow->setAnchorPoint(engine::Point(0, 0));
    // Keeps the snow falling on the map after its timeline has ended once.
    snow->setAutoRemove(false);
    sectionUI_->getMc_gravityPoint_snow()->addChild(snow);
}

void MainComponent::onShow() {
    sendLoginGameOKToPlantform();
    if (scrollView_ != nullptr) scrollView_->setTouchEnabled(true);
    // The points are worked out again on every showing, so progress made while the map was hidden
    // appears now.
    updateQuestSectionList();
    UIManager::sharedDirector()->show(kStarGiftButton, 0, nullptr, false);
    MsgSender::sendMessage(massive::ReqBuyFengBaoState());
}

void MainComponent::onHide() {
    if (scrollView_ != nullptr) scrollView_->setTouchEnabled(false);
    UIManager::sharedDirector()->hide(kStarGiftButton);
}

// ----- the scrollable width -----

void MainComponent::setScrollViewSize(int screenWidths) {
    if (scrollView_ == nullptr) return;
    const float window = engine::Director::getInstance()->getWinSize().width;
    int width = static_cast<int>(window);
    // A single screen, or a count of 0 or less, gives exactly the window width without the map
    // scale. Larger counts are scaled and capped at the map's width: 3 screens of 960 at scale 1
    // give 2880, or mapWidth_ if that is smaller.
    if (screenWidths > 1) {
        const float scaleX = GlobleSession::instance()->bigMapScaleX.load();
        width = static_cast<int>(static_cast<float>(screenWidths) * window * scaleX);
        if (width > mapWidth_) width = mapWidth_;
    }
    scrollView_->setContentSize(engine::Size(static_cast<float>(width), viewHeight_));
}

void MainComponent::setSectionContentSize() {
    FubenManager* fuben = FubenManager::getInstance();
    // Without a current section the width set last stays.
    if (fuben->getSectionInfo(fuben->getCurrentSectionId()) == nullptr) return;
    setScrollViewSize(fuben->getMapExtent());
}

// ----- the map points -----

MapPoint* MainComponent::pointByName(const std::string& name) const {
    if (sectionUI_ == nullptr || name.empty()) return nullptr;
    // A child of another type gives null like a missing one, so callers need a single test for a
    // table name that fits no map point.
    return dynamic_cast<MapPoint*>(sectionUI_->getUIChildByName(name));
}

bool MainComponent::prerequisitePassed(const Table_questSectionConfig* row) {
    // A prerequisite of 0 means the section has none.
    return row->preSectionId == 0 || passed(row->preSectionId);
}

bool MainComponent::isUnlocked(const Table_questSectionConfig* row, int64_t playerLevel) {
    return prerequisitePassed(row) && playerLevel >= int64_t(row->requiredLevel);
}

void MainComponent::updateQuestSectionList() {
    if (sectionUI_ == nullptr) return;
    FubenManager* fuben = FubenManager::getInstance();
    const int currentId = fuben->getCurrentSectionId();
    const int64_t playerLevel = MainCharacter::getInstance()->getlevel();
    for (const Table_questSectionConfig* row :
         Table_Manager::getInstance()->getTable_questSectionConfigList()) {
        if (row == nullptr) continue;
        SectionInfo* section = fuben->getSectionInfo(row->sectionId);
        // A section without data is skipped and its point stays as it was.
        if (section == nullptr || section->sectionId == 0) continue;
        refreshPoint(row, section, currentId, playerLevel);
    }
    setSectionContentSize();
    fuben->SectionListTimeCounter();
}

// Resets the parts of the point first and then picks one of three outcomes: an unlocked section is
// shown with its road, the next one is shown grey, any other is hidden with its road. The reset
// matters because the same point passes from one state to another between calls, and a grey
// picture or a level text would otherwise linger.
void MainComponent::refreshPoint(const Table_questSectionConfig* row, SectionInfo* section,
                                 int currentId, int64_t playerLevel) {
    MapPoint* point = pointByName(row->mapPointName);
    if (point == nullptr) return;
    engine::Node* road = sectionUI_->getUIChildByName(row->text9);
    nak2000::NAK_UIContainer* discovery = point->getMc_discovery();
    nak2000::NAK_UIContainer* marker = point->getMc_point_ing();
    nak2000::NAK_ImageLabel* name = point->getTxt_sectionname();
    nak2000::NAK_ImageLabel* levelLimit = point->getTxt_levellimit();

    setShown(point->getChildContainerByName("mc_img_friend"), false);
    // The point itself takes no touch. Its marker children do, and onTouchEndCompoment climbs from
    // them to the point.
    point->setTouchable(false);
    // The touch handlers cast this pointer back to SectionInfo without a check, so nothing else
    // may be stored here, and the section must live as long as the point can be tapped.
    point->setUIData(section);
    if (name != nullptr) name->setString(row->name);
    if (row->kind == kQuestBoardKind) {
        if (discovery != nullptr) setShown(point->getMc_discovery()->getMc_discoverytimer(), false);
    }
    if (discovery != nullptr && point->getMc_discovery()->getMc_discoverytimer() != nullptr)
        setShown(point->getMc_discovery()->getMc_discoverytimer()->getMc_bar(), false);
    // Takes back the grey that an earlier refresh gave the point while its section was still the
    // next one.
    setCompontet(row->mapPointName, kOwnShader);
    // The quest board keeps its discovery part as it is, since the finished-task animation stands
    // on it.
    if (row->kind != kQuestBoardKind) setShown(discovery, false);
    setShown(levelLimit, false);

    if (isUnlocked(row, playerLevel)) {
        setShown(point, true);
        setShown(road, true);
        if (row->sectionId == currentId) {
            setShown(point->getMc_point_ed(), true);
            // The current section keeps its pulsing marker only until it is passed. Dropping the
            // focus effect with it lets playFocusAnimation add a new one later, as that method
            // stops at an existing tag.
            if (section->status != 0) {
                setShown(marker, false);
                if (marker != nullptr) marker->removeChildByTag(kFocusTag);
            } else {
                setShown(marker, true);
                playFocusAnimation(point);
            }
        } else {
            setShown(marker, false);
            setShown(point->getMc_point_ed(), true);
        }
        return;
    }

    setShown(point, false);
    setShown(road, false);
    // The next section: its prerequisite is itself open and is the current section.
    const Table_questSectionConfig* before = nullptr;
    // Take sections 1, 2 and 3 in a chain, with 1 passed and 2 current but not passed. Section 3
    // is shown grey, because its prerequisite 2 is current and 2's own prerequisite is passed.
    // Section 4 after it stays hidden, as 3 is not the current section.
    if (SectionInfo* previous = FubenManager::getInstance()->getSectionInfo(row->preSectionId))
        before = previous->row;
    if (before == nullptr || !prerequisitePassed(before) || row->preSectionId != currentId) return;
    setShown(point, true);
    setCompontet(row->mapPointName, kGreyShader);
    setShown(road, true);
    setShown(marker, false);
    // Only a level that is too low swaps the name for the level text. When just the prerequisite
    // is missing, the grey point keeps the name set above.
    if (playerLevel < int64_t(row->requiredLevel)) {
        if (name != nullptr) name->setString("");
        if (levelLimit != nullptr) {
            levelLimit->setVisible(true);
            levelLimit->setString(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                kReminderLevelLimit, {int(row->requiredLevel)}));
        }
    }
}

void MainComponent::playFocusAnimation(MapPoint* point) {
    if (point == nullptr || point->getMc_point_ing() == nullptr) return;
    nak2000::NAK_UIContainer* marker = point->getMc_point_ing();
    // The map refreshes on every showing, so the tag test keeps one effect per marker.
    if (marker->getChildByTag(kFocusTag) != nullptr) return;
    SoulLevelUp* focus =
        AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kFocusEffect);
    if (focus == nullptr) return;
    const engine::Size size = marker->getContentSize();
    focus->setPosition(size.width / 2, size.height / 2);
    focus->setAutoRemove(false);
    // The order -1 puts the effect behind the marker's other children at 0 or above.
    marker->addChild(focus, -1, kFocusTag);
}

void MainComponent::setCompontet(const std::string& pointName, int effect) {
    MapPoint* point = pointByName(pointName);
    if (point == nullptr || point->getMc_point_ed() == nullptr) return;
    setNodeEffect(point->getMc_point_ed()->getMc_point_ed_defaultName_0(), effect);
}

void MainComponent::setNodeEffect(engine::Node* node, int effect) {
    if (node == nullptr) return;
    if (dynamic_cast<engine::Sprite*>(node) != nullptr) node->setShaderEffect(effect);
    // The walk goes down through sprites only: a child of another type keeps its shader, and so
    // does everything below it.
    for (engine::Node* child : node->getChildren())
        if (dynamic_cast<engine::Sprite*>(child) != nullptr) setNodeEffect(child, effect);
}

// ----- touches -----

void MainComponent::onTouchBeginCompoment(engine::Touch*, engine::Event*) {
    dragGuard_.touchBegan(scrollView_);
    // The flag holds for one touch. Left set, it would swallow the taps that follow a collected
    // reward.
    readyAnimationTouched_ = false;
}

void MainComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                        engine::Event*) {
    if (widget == nullptr || dragGuard_.isDrag(scrollView_)) return;
    // The same touch already collected through the ready animation above the marker.
    if (readyAnimationTouched_) return;
    const std::string& name = widget->getUIName();
    // Of all the widgets on the map only a point's three marker parts open a section.
    if (name != "mc_point_ing" && name != "mc_point_ed" && name != "mc_discovery") return;
    engine::Node* node = dynamic_cast<engine::Node*>(widget);
    // The touched widget is the marker, while the section hangs on the point, its parent.
    nak2000::NAK_UISprite* point =
        node != nullptr ? nak2000::NAK_UISprite::widgetOf(node->getParent()) : nullptr;
    if (point == nullptr) return;
    onTouchPoint(static_cast<SectionInfo*>(point->getUIData()));
}

void MainComponent::onTouchPoint(SectionInfo* section) {
    if (section == nullptr || section->row == nullptr) return;
    const Table_questSectionConfig* row = section->row;
    ScrollMessageManager* messages = ScrollMessageManager::sharedDirector();
    // The prerequisite is tested before the level, so a player who lacks both is told about the
    // prerequisite.
    if (!prerequisitePassed(row)) {
        messages->showReminder(kReminderPrerequisite);
        return;
    }
    if (MainCharacter::getInstance()->getlevel() < int64_t(row->requiredLevel)) {
        messages->showReminder(kReminderLevel);
        return;
    }
    // Set only after both tests pass, so a refused tap leaves the former section in place, and
    // before any screen below is shown.
    FubenManager::getInstance()->currentSection = section;
    switch (row->kind) {
        case kTowerKind:
            showRecorded("ui_tower");
            break;
        case kSunshineKind:
            showRecorded("ui_sunshine");
            break;
        case kNewTowerKind:
            MsgSender::getInstance()->sendReqNewFubenInfo(0);
            showRecorded("ui_newTower");
            break;
        case kQuestBoardKind:
            showRecorded("ui_task");
            MsgSender::getInstance()->sendReqTaskInfo();
            break;
        // Only the request goes out here; no screen is opened by this tap.
        case kWorldBossKind:
            MsgSender::getInstance()->sendReqWorldBossInfo();
            break;
        default:
            onTouchQuestSection(section);
            break;
    }
}

// Handles the touch without a widget: it looks for a visible ready animation under the finger and
// treats a hit as a tap on that section.
void MainComponent::onTouchEndCompoment(engine::Touch* touch, engine::Event*) {
    if (touch == nullptr || dragGuard_.isDrag(scrollView_)) return;
    for (const auto& [id, entry] : discoveries_) {
        nak2000::NAK_Animation* ready = entry.ready;
        if (ready == nullptr || !ready->isVisible() || ready->getParent() == nullptr) continue;
        engine::Node* marker = ready->getParent();
        // The bounding box is measured in the space of the animation's parent, so the touch has to
        // be brought into the marker's space before the two are compared.
        const engine::Point at = marker->convertToNodeSpace(touch->getLocation());
        if (!ready->getBoundingBox().containsPoint(at)) continue;
        nak2000::NAK_UISprite* point = nak2000::NAK_UISprite::widgetOf(marker->getParent());
        if (point != nullptr && point->getUIData() != nullptr) {
            // Tells the widget overload that this touch is used up. Without it one tap could
            // collect the reward and then act on the marker below as well.
            readyAnimationTouched_ = true;
            onTouchQuestSection(static_cast<SectionInfo*>(point->getUIData()));
        }
        return;
    }
}

void MainComponent::onTouchQuestSection(SectionInfo* section) {
    if (section == nullptr || section->row == nullptr || section->kind() == kQuestBoardKind) return;
    FubenManager* fuben = FubenManager::getInstance();
    fuben->setCurEquipID(0);
    fuben->returnToHero = false;
    FubenInfo* discovery = fuben->getDiscoveryFuben(section);
    // With a start of 1000 and a limit of 600 the discovery ends at 1600. A tap at 1599 opens the
    // dungeon screen, while a tap at 1600 asks for the reward and opens nothing. The sum is taken
    // in 64 bits, so a large start time cannot overflow it.
    if (section->discoveryStart != 0 && discovery != nullptr) {
        const int64_t end =
            int64_t(section->discoveryStart) + fuben->getDiscoverLimitTime(discovery, section);
        if (int64_t(GameTime::getInstance()->getTimestamp()) >= end) {
            fuben->getDiscoveryReward(unsigned(section->sectionId), unsigned(discovery->levelId));
            BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kReward);
            return;
        }
    }
    showRecorded("ui_fuben_normal");
}

// ----- discovery animations -----

nak2000::NAK_Animation* MainComponent::placeOnMarker(const char* name,
                                                     nak2000::NAK_UIContainer* discovery) {
    if (discovery == nullptr) return nullptr;
    engine::Node* place = discovery->getChildContainerByName(kGravityPoint);
    if (place == nullptr) return nullptr;
    const std::string file = std::string(name) + ".xml";
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(kAnimationFolder,
                                                                                file, name);
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
    if (animation == nullptr) return nullptr;
    animation->setAnchorPoint(engine::Point(0, 0));
    const engine::Point point = animation->getPointByName(kGravityPoint);
    const engine::Point at = place->getPosition();
    // Shifts the animation so that its own gravity point falls on the marker's. With the marker's
    // point at (50, 40) and the animation's at (20, 10) it is placed at (30, 30).
    animation->setPosition(engine::Point(at.x - point.x, at.y - point.y));
    discovery->addChild(animation);
    return animation;
}

void MainComponent::playDiscoveryAnimation(SectionInfo* section,
                                           nak2000::NAK_UIContainer* discovery, int mode) {
    if (section == nullptr) return;
    auto found = discoveries_.find(section->sectionId);
    // The old mode's animation is stopped before the new one starts, so the two never play over
    // each other on one marker. The entry itself stays in the map, which keeps the iterator valid
    // below.
    if (found != discoveries_.end() && found->second.mode != mode)
        stopDiscoveryAnimation(section, discovery, mode);
    nak2000::NAK_Animation* animation = nullptr;
    if (found != discoveries_.end()) {
        animation = mode == kReady ? found->second.ready : found->second.running;
        found->second.mode = mode;
    }
    // Reached on the section's first animation and after a change of mode, when the slot for the
    // new mode is empty.
    if (animation == nullptr) {
        animation =
            placeOnMarker(mode == kReady ? "comic_pop_gold" : "comic_pop_discovery", discovery);
        if (animation == nullptr) return;
        stDiscoveryInfo& entry = discoveries_[section->sectionId];
        // The other mode's animation, stopped and hidden, is not kept: it goes with its slot.
        nak2000::NAK_Animation*& other = mode == kReady ? entry.running : entry.ready;
        // Has to happen before the entry is cleared, because the entry holds the pointer and the
        // node would otherwise stay on the marker with nothing left to remove it.
        if (other != nullptr) other->removeFromParent();
        entry = stDiscoveryInfo();
        (mode == kReady ? entry.ready : entry.running) = animation;
        entry.mode = mode;
    }
    // An animation that is still playing goes on undisturbed, so repeated calls with the same mode
    // do not restart it.
    if (!animation->isPlaying()) {
        animation->setVisible(true);
        animation->setLoop(1);
        animation->play();
    }
}

void MainComponent::stopDiscoveryAnimation(SectionInfo* section, nak2000::NAK_UIContainer*,
                                           int mode) {
    if (section == nullptr) return;
    auto found = discoveries_.find(section->sectionId);
    if (found == discoveries_.end()) return;
    // The mode passed in is the one about to show, so the animation stopped is the opposite one:
    // kReady stops the running animation, any other mode the ready one.
    nak2000::NAK_Animation* other = mode == kReady ? found->second.running : found->second.ready;
    if (other != nullptr && other->isPlaying()) {
        other->stop();
        other->setVisible(false);
    }
}

void MainComponent::addDiscoverAnimate() {
    FubenManager* fuben = FubenManager::getInstance();
    SectionInfo* section = fuben->getSectionInfo(fuben->getLastDiscoverSectionID());
    if (section == nullptr || section->row == nullptr) return;
    MapPoint* point = pointByName(section->row->mapPointName);
    if (point == nullptr) return;
    SoulLevelUp* flag =
        AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kDiscoveryFlagEffect);
    if (flag == nullptr) return;
    const engine::Size size = point->getContentSize();
    // The middle of the point's top edge, so the flag stands on the point rather than over its
    // centre.
    flag->setPosition(size.width / 2, size.height);
    point->addChild(flag);
}

// ----- the finished-task animation -----

void MainComponent::delayPlayCommTaskAnimation() {
    scheduleOnce(static_cast<engine::SelSchedule>(&MainComponent::playCommTaskFinishedAnimation),
                 kTaskAnimationDelay);
}

void MainComponent::playCommTaskFinishedAnimation(float) {
    // The tasks are checked when the delay has run out, not when it was started, so a change in
    // between decides which way this goes.
    if (TaskManager::getInstance()->hasFinishedCommTask())
        playTaskFinishedAnimation();
    else
        stopTaskFinishedAnimation();
}

void MainComponent::playTaskFinishedAnimation() {
    for (const Table_questSectionConfig* row :
         Table_Manager::getInstance()->getTable_questSectionConfigList()) {
        // The first quest board row whose prerequisite is passed is the one used; the loop ends
        // with it whether or not an animation can be placed.
        if (row == nullptr || row->kind != kQuestBoardKind || !passed(row->preSectionId)) continue;
        MapPoint* point = pointByName(row->mapPointName);
        if (point == nullptr || point->getMc_discovery() == nullptr) return;
        auto* discovery = point->getMc_discovery();
        // The part may still be hidden, and an animation added to a hidden parent would not be
        // seen.
        discovery->setVisible(true);
        setShown(discovery->getMc_discoverytimer(), false);
        // Leaves a running animation alone, so another call neither restarts nor doubles it.
        if (taskAnimation_ != nullptr && taskAnimation_->isPlaying()) return;
        // A finished animation stays on its last frame: the new one takes its place.
        if (taskAnimation_ != nullptr) taskAnimation_->removeFromParent();
        taskAnimation_ = placeOnMarker("comic_pop_task", discovery);
        if (taskAnimation_ == nullptr) return;
        taskAnimation_->setVisible(true);
        taskAnimation_->setLoop(1);
        taskAnimation_->play();
        return;
    }
}

void MainComponent::stopTaskFinishedAnimation() {
    // An animation that has ended by itself is left on its last frame. One stopped here is hidden
    // but stays in taskAnimation_, and the next playTaskFinishedAnimation removes its node before
    // placing a new one.
    if (taskAnimation_ == nullptr || !taskAnimation_->isPlaying()) return;
    taskAnimation_->stop();
    taskAnimation_->setVisible(false);
}
