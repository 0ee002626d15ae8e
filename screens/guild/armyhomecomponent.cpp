/*
 * Shows the guild's map with its house places and the header above it, and turns touches on places
 * and buildings into requests or other screens. Showing the screen asks the server for the guild
 * and its member list, and a one-second timer then redraws header and places from whatever
 * ArmyManager holds. Each redraw writes a place's owner, position and tribute flag into the house
 * widget, and a later touch reads them back from there. Places need the layout and the map, so the
 * drawing methods return quietly when one is absent.
 */
#include "screens/guild/armyhomecomponent.h"

#include <algorithm>
#include <string>

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_gang_home.h"
#include "layouts/UI_gang_home_cell.h"
#include "manager/features/conditionmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "screens/guild/golddrop.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

// Folder, file and animation name together pick one set of assets from the animation cache; both
// place animations come from this folder.
constexpr const char* kEffectFolder = "sceneObject";
constexpr const char* kGainFile = "comic_pop_gang.xml";
constexpr const char* kGainAnimation = "comic_pop_gang";
constexpr const char* kMineFile = "comic_pop_mine.xml";
constexpr const char* kMineAnimation = "comic_pop_mine";
// A named point inside the animation, which playPlaceAnimation lays exactly over the house's own
// gravity point.
constexpr const char* kGravityPoint = "mc_gravityPoint";
// The chat opens at this order while the other screens opened from here use 0.
constexpr int kChatZOrder = 100;
// The row of the notice table whose text the tips button shows.
constexpr int kNoticeRow = 1;

ArmyManager& army() {
    return *ArmyManager::getInstance();
}
uint64_t playerCharId() {
    return MainCharacter::getInstance()->getPlayerBaseInfo().getCharid();
}
// Looks the child up first, so a null node or an absent tag does nothing. Passing true also stops
// the child's running actions and timers.
void removeTagged(engine::Node* node, int tag) {
    if (node && node->getChildByTag(tag)) node->removeChildByTag(tag, true);
}

}  // namespace

ArmyHomeComponent::~ArmyHomeComponent() {
    UI_gang_home::disposeUIAssets();
}

void ArmyHomeComponent::onCreationComplete() {
    layout_ = UI_gang_home::create();
    if (!layout_) return;
    addChild(layout_);
    mapContainer_ = nak2000::NAK_UIContainer::create();
    map_ = UI_gang_home_cell::create();
    engine::Node* area = layout_->getMc_touch();
    if (mapContainer_ && map_ && area) {
        mapContainer_->setAnchorPoint(engine::Point(0, 0));
        mapContainer_->addChild(map_);
        scrollView_ = nak2000::NAK_ScrollView::create(area->getContentSize());
    }
    // The content is as wide as the map but only as tall as the touch area, so there is nothing to
    // scroll vertically.
    if (scrollView_) {
        scrollView_->setDirection(engine::ScrollView::Direction::Horizontal);
        scrollView_->setContainer(mapContainer_);
        scrollView_->setTouchEnabled(true);
        scrollView_->setContentSize(
            engine::Size(map_->getContentSize().width, area->getContentSize().height));
        area->addChild(scrollView_);
    }
    // Each place carries its own position from the start, so a touch on a place that no
    // member entry has filled names that place, never the layout's default of 0.
    for (int i = 0; i < kHouseCount; ++i)
        if (UI_gang_home_cell_mc_home1* house = houseAt(i)) house->setUIIntData(i);
    // The notice for a player without a house lies above the map, and that player has to touch a
    // place beneath it. It therefore takes no touches, neither itself nor through its children.
    if (UI_gang_home_mc_alert* alert = layout_->getMc_alert()) {
        alert->setTouchable(false);
        alert->setAllChildrenTouchable(false);
        alert->setZOrder(kAlertZOrder);
    }
}

void ArmyHomeComponent::onShow() {
    MsgSender* sender = MsgSender::getInstance();
    sender->sendReqCorpsInfo(0, 0);
    sender->sendReqCorpsMembers(army().get_armyID());
    // The timer is identified by this selector, so onHide has to name the same one. Unscheduling
    // first keeps a single timer running when the screen is shown twice without being hidden
    // between.
    const auto tick = static_cast<engine::SelSchedule>(&ArmyHomeComponent::refresh);
    unschedule(tick);
    schedule(tick, kRefreshSeconds);
}

void ArmyHomeComponent::onHide() {
    unschedule(static_cast<engine::SelSchedule>(&ArmyHomeComponent::refresh));
}

void ArmyHomeComponent::update() {
    setUIData();
    setMapData();
}

// Redraws the header from the guild's record and the table row of its level. A level without a row
// returns before any label is touched, so the header, the notice and the post keep what they
// showed.
void ArmyHomeComponent::setUIData() {
    if (!layout_) return;
    const corps::CorpsInfo& guild = army().getArmyInfo();
    const Table_gang* row = Table_Manager::getInstance()->getTable_gang(int(guild.level()));
    if (!row) return;
    if (UI_gang_home_mc_information* info = layout_->getMc_information()) {
        setText(info->getTxt_name(), guild.name());
        setText(info->getTxt_member(),
                reminder(kMembers, {static_cast<int>(guild.joined_num()), row->maxMembers}));
        setText(info->getTxt_level(),
                ReminderFormat::format("Lv:%d", {static_cast<int>(guild.level())}));
    }
    if (UI_gang_home_mc_moneybar* bar = layout_->getMc_moneybar()) {
        // Both numbers are shown as they are, even when the experience exceeds the need; just the
        // bar is capped. With 300 of 1200 the bar scales to 0.25, with 1500 of 1200 to 1.
        const uint32_t exp = guild.total_exp();
        const int need = row->upgradeExp;
        setText(bar->getTxt_bar(), ReminderFormat::format("%d/%d", {static_cast<int>(exp), need}));
        // A level without a need shows a full bar; more than the need never overfills it.
        const float share = need <= 0 ? 1.0f : std::min(1.0f, float(exp) / float(need));
        if (bar->getMc_bar()) bar->getMc_bar()->setScaleX(share);
    }
    if (UI_gang_home_mc_alert* alert = layout_->getMc_alert()) {
        // An index of -1 means the player has no house, the same test onClickHandel uses to let
        // the player pick a place.
        const bool noHouse = army().getHouseIndex() == -1;
        alert->setVisible(noHouse);
        if (noHouse) setText(alert->getMessage(), reminder(kNoHouse, {}));
    }
    setText(layout_->getPost(), army().getMyArmyPosition());
}

// Positions count from 0 and the layout's names from 1: position 0 is "mc_home1" and 24 is
// "mc_home25". A position out of range, a missing child or one of another type gives null, so
// callers must check.
UI_gang_home_cell_mc_home1* ArmyHomeComponent::houseAt(int position) const {
    if (!map_ || position < 0 || position >= kHouseCount) return nullptr;
    return dynamic_cast<UI_gang_home_cell_mc_home1*>(
        map_->getChildContainerByName("mc_home" + std::to_string(position + 1)));
}

// A member's index in the list is also the position of the house, so the list's order decides who
// appears where. The time is read once, so all places of one redraw are judged against the same
// second.
void ArmyHomeComponent::setMapData() {
    const corps::RetCorpsMembers& members = army().getMemberHouseList();
    const int64_t now = int64_t(GameTime::getInstance()->getTimestamp());
    const int shown = std::min(members.list_size(), kHouseCount);
    for (int i = 0; i < shown; ++i) fillHouse(i, members.list(i), now);
}

// Runs every second for each listed place, so each step has to be repeatable: texts and data are
// overwritten, and animations start or go away only when the place's state calls for it.
void ArmyHomeComponent::fillHouse(int position, const corps::CorpsMember& member, int64_t now) {
    UI_gang_home_cell_mc_home1* house = houseAt(position);
    if (!house) return;
    const uint32_t owner = member.charid();
    setText(house->getTxt_owner(), owner != 0 ? member.playername() : reminder(kFreePlace, {}));
    // These values are what a touch on the place hands to onClickHandel: the owner's id, with 0
    // for a free place, and the position. The tribute flag below is the third.
    house->setUIUInt64Data(owner);
    house->setUIIntData(position);
    // The count-down marker is hidden on each pass and shown again further down only for the
    // player's own house with time left. That way it disappears by itself when the time runs out
    // or the owner changes.
    if (UI_gang_home_cell_mc_discovery_25* marker = house->getMc_discovery()) {
        marker->setVisible(false);
        marker->setTouchable(false);
        marker->setAllChildrenTouchable(false);
    }
    // A gain time of 0 means no tribute is coming. Otherwise it is due from that very second on:
    // with a gain time of 1000, 999 still counts down and 1000 is ready.
    const uint32_t gainTime = member.now_gain_time();
    if (gainTime != 0 && now >= int64_t(gainTime)) {
        house->setUIUInt32Data(1);
        playPlaceAnimation(house, kGainTag, kGainFile, kGainAnimation);
    } else if (house->getUIUInt32Data() == 1 || house->getChildByTag(kGainTag)) {
        removeTagged(house, kGainTag);
        house->setUIUInt32Data(0);
    }
    if (owner != 0 && ArmyManager::isPlayer(owner)) {
        playPlaceAnimation(house, kMineTag, kMineFile, kMineAnimation);
        // The gain time is widened to a signed 64-bit value before the subtraction. A time already
        // past, or 0, therefore gives a negative number, which the count-down ignores, instead of
        // wrapping to a huge one.
        setContributeBarForHome(house, int64_t(gainTime) - now);
    } else {
        removeTagged(house, kMineTag);
    }
}

// Both limits are exclusive and the division drops the rest: 7300 seconds read as 2 hours, 3600 as
// 60 minutes, 119 as 1 minute and 60 as 60 seconds.
std::string ArmyHomeComponent::countDownText(int64_t seconds) {
    if (seconds > 3600) return reminder(kHoursLeft, {static_cast<long long>(seconds / 3600)});
    if (seconds > 60) return reminder(kMinutesLeft, {static_cast<long long>(seconds / 60)});
    return reminder(kSecondsLeft, {static_cast<long long>(seconds)});
}

void ArmyHomeComponent::setContributeBarForHome(UI_gang_home_cell_mc_home1* house,
                                                int64_t seconds) {
    if (!house || seconds <= 0) return;
    UI_gang_home_cell_mc_discovery_25* marker = house->getMc_discovery();
    if (!marker) return;
    marker->setVisible(true);
    if (UI_gang_home_cell_mc_discoverytimer_25* timer = marker->getMc_discoverytimer())
        setText(timer->getTxt_timer(), countDownText(seconds));
}

// The tag marks the animation as already present, so the refresh every second neither stacks
// copies nor restarts a running one. When creation fails no child is added, and the next refresh
// that wants it tries again.
void ArmyHomeComponent::playPlaceAnimation(UI_gang_home_cell_mc_home1* house, int tag,
                                           const char* file, const char* name) {
    if (!house || house->getChildByTag(tag)) return;
    engine::Node* place = house->getMc_gravityPoint();
    if (!place) return;
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(kEffectFolder, file,
                                                                                name);
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
    if (!animation) {
        engine::log("[ArmyHomeComponent] no animation %s in %s/%s", name, kEffectFolder, file);
        return;
    }
    // Shifts the animation so that its gravity point meets the house's: a place at (50, 40) and an
    // inner point at (10, 5) put it at (40, 35).
    const engine::Point point = animation->getPointByName(kGravityPoint);
    const engine::Point at = place->getPosition();
    animation->setPosition(engine::Point(at.x - point.x, at.y - point.y));
    house->addChild(animation, 0, tag);
    animation->setVisible(true);
    animation->setLoop(1);
    animation->play();
}

// Decides by whether the player has a house and whether the place has an owner. The order matters:
// a due tribute in the own house is collected first, and only without one does the own house open
// its detail like any other.
void ArmyHomeComponent::onClickHandel(uint64_t owner, int position, bool tributeReady) {
    ArmyManager& guild = army();
    // Stored before any branch returns, because the detail screen compares it with the player's
    // own index to tell the own house from another member's.
    guild.viewedHouseIndex = position;
    const int mine = guild.getHouseIndex();
    ScrollMessageManager* messages = ScrollMessageManager::sharedDirector();
    if (mine != -1 && position == mine && tributeReady) {
        MsgSender::getInstance()->sendReqGetTribute(owner);
        return;
    }
    // A player without a house can only choose: a taken place gives a reminder, a free one opens
    // the confirm box.
    if (mine == -1) {
        if (owner != 0) {
            messages->showReminder(kPlaceTaken);
            return;
        }
        // The box's own OK sends corps.ReqChooseHouse with the place and the guild.
        ConfirmAsk(kSelectHouseMode)
            .uint32Value(static_cast<uint32_t>(position))
            .uint64Value(guild.get_armyID())
            .show();
        return;
    }
    if (owner == 0) {
        messages->showReminder(kPlaceFree);
        return;
    }
    MsgSender* sender = MsgSender::getInstance();
    // The second request fetches the player's own record, from which the detail screen takes the
    // remaining collections and helps even while it shows someone else's house.
    sender->sendReqCorpsMemberDetail(guild.get_armyID(), owner);
    sender->sendReqCorpsMemberDetail(guild.get_armyID(), playerCharId());
    guild.houseDetailRequested = true;
}

void ArmyHomeComponent::playGainAnimation() {
    golddrop::play(layout_, "ArmyHomeComponent::playGainAnimation");
}

// Records the scroll view's state at the start of the touch, which the matching end needs to tell
// a tap from a drag of the map.
void ArmyHomeComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                              engine::Event*) {
    drag_.touchBegan(scrollView_);
}

void ArmyHomeComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    // Dragging the map also ends on some widget; without this check, letting go over a house would
    // count as a click on it.
    if (!widget || drag_.isDrag(scrollView_)) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    MsgSender* sender = MsgSender::getInstance();
    if (name == "mc_close") {
        screens->remove(kScreenName);
    } else if (name == "btn_home") {
        // The button itself carries no data; the owner, position and tribute flag sit on the house
        // that fillHouse wrote them to.
        nak2000::NAK_UISprite* house = rowkey::rowOf(widget);
        if (house)
            onClickHandel(house->getUIUInt64Data(), house->getUIIntData(),
                          house->getUIUInt32Data() == 1);
    } else if (name == "btn_communicationopen") {
        screens->show("ui_chat", kChatZOrder, nullptr, false);
    } else if (name == "btn_hall") {
        // The hall and the exchange share this condition, and nothing is requested or opened while
        // it fails.
        if (ConditionManager::isCanUseArmyShop(true))
            sender->sendReqOpMemberList(army().get_armyID());
    } else if (name == "mc_shop") {
        if (ConditionManager::isCanUseArmyShop(true)) {
            sender->sendReqCorpsMemberDetail(army().get_armyID(), playerCharId());
            screens->show("ui_gang_exchange ", 0, nullptr, true);
        }
    } else if (name == "btn_armylist") {
        auto* block = new UIComponentPara;
        block->setIntParam(1);
        screens->show("ui_gang_join", 0, block, true);
    } else if (name == "mc_bank") {
        screens->show("ui_armybank", 0, nullptr, true);
    } else if (name == "btn_tips") {
        // The tips screen opens even when the notice row is absent; the block then just gets no
        // text here.
        auto* block = new UIComponentPara;
        if (const Table_armynotice* notice =
                Table_Manager::getInstance()->getTable_armynotice(kNoticeRow))
            block->setStringparam(notice->text);
        screens->show("ui_tips", 0, block, true);
    } else if (name == "mc_camp") {
        screens->show("ui_army_barracks", 0, nullptr, true);
    }
}
