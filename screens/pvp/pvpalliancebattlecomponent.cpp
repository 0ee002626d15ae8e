/*
 * Draws the camp war for the phase in the screen's block and turns touches into requests to the
 * gateway. Every update goes through setUIData, which takes one of two drawing paths by the
 * player's camp, and camp 0 means none chosen yet. Both paths read the phase from the block; the
 * path with a camp also takes scores, chances and member lists from PVPUserManager. A touch on an
 * attack point opens a confirm box, and only its OK sends the request. The layout, or parts of it,
 * may be null, so the drawing code tests before use.
 */
#include "screens/pvp/pvpalliancebattlecomponent.h"

#include <cstdlib>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_pvpalliancebattle.h"
#include "manager/player/maincharacter.h"
#include "manager/social/pvpusermanager.h"
#include "nak2000/animation/nak_animation.h"
#include "nak2000/animation/nak_animationassetscache.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "net/gametime.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kAnimationFolder = "sceneObject";
constexpr const char* kHandFile = "comic_warhand.xml";
constexpr const char* kHandName = "comic_warhand";
constexpr const char* kSwordFile = "comic_warsword.xml";
constexpr const char* kSwordName = "comic_warsword";
constexpr const char* kUnknownScore = "???";
constexpr const char* kUnknownMember = "?????";
constexpr const char* kChooseFirst = "选择阵营后才可查看噢~";
constexpr const char* kCheckScreen = "ui_pvpAllianceCheck";
constexpr const char* kHubScreen = "ui_pvpWhole";
constexpr const char* kRulesScreen = "ui_description";
constexpr const char* kRulesText = "function_3_1";
// The bytes each formatted text may take (its fixed buffer, less the final zero).
constexpr size_t kPhaseTextBytes = 99;
// A limit in bytes, not characters: a Chinese character takes three bytes in UTF-8, so 49 bytes
// hold at most 16 of them.
constexpr size_t kMemberTextBytes = 49;

std::string formatted(int number, std::initializer_list<ReminderArg> args, size_t bytes) {
    return engine::utf8Prefix(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number, args), bytes);
}

// Accepts null, so callers may pass an attack point the layout did not give.
void empty(engine::Node* holder) {
    if (holder) holder->removeAllChildren();
}

uint32_t playerCamp() {
    return MainCharacter::getInstance()->getPlayerBaseInfo().getCampID();
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t year, unsigned month, unsigned day) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. 1970-01-01 thus becomes year 1969.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 first to round down:
    // year -1 gives era -1, not 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = unsigned(year - era * 400);
    // March becomes month 0 and February month 11; the -3 wraps in unsigned arithmetic and still
    // gives the right sum. The fraction yields the days before the month: April, month 1, gives
    // 155 / 5 = 31.
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    // The 400-year leap rule needs no term here because yoe stays within 0 to 399.
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 moves day 0 to 1970-01-01. For that date:
    // era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + int64_t(doe) - 719468;
}

}  // namespace

PVPAllianceBattleComponent::~PVPAllianceBattleComponent() {
    UI_pvpalliancebattle::disposeUIAssets();
}

void PVPAllianceBattleComponent::onCreationComplete() {
    layout_ = UI_pvpalliancebattle::create();
    if (!layout_) return;
    addChild(layout_);
    // The touch handler reads this number back to know whose members to request, so both buttons
    // can share one branch there.
    if (layout_->getBtn_check1()) layout_->getBtn_check1()->setUIIntData(kOrin);
    if (layout_->getBtn_check2()) layout_->getBtn_check2()->setUIIntData(kTelmu);
}

void PVPAllianceBattleComponent::update() {
    setUIData();
}

void PVPAllianceBattleComponent::setUIData() {
    // Read anew on each update, so the first update after the player's camp is set moves to the
    // other path.
    if (playerCamp() == 0)
        setUIDataWithOutCamp();
    else
        setUIDataWithCamp();
}

int PVPAllianceBattleComponent::weekday() {
    // The breakdown counts years from 1900 and months from 0, as the C calendar does.
    const stGameDateTime date = GameTime::getInstance()->getFormatTime();
    // The remainder is negative for days before 1970, so 7 is added before the last modulo. Day -1
    // gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    const int64_t days = daysFromCivil(int64_t(date.year) + 1900, date.month + 1, date.day);
    // 1970-01-01 was a Thursday (4).
    return int(((days % 7) + 7 + 4) % 7);
}

void PVPAllianceBattleComponent::setUIDataWithOutCamp() {
    UIComponentPara* block = getComponentParam();
    if (!layout_ || !block) return;
    const int phase = block->getIntParam();
    // The tips label changes only for the two known phases; with any other value it stays as it
    // was.
    if (phase == kFighting) setShown(layout_->getTxt_tips(), false);
    if (phase == kResult) setShown(layout_->getTxt_tips(), true);
    setShown(layout_->getTxt_me(), false);
    setShown(layout_->getMc_ping(), false);
    UI_pvpalliancebattle_mc_alliance_0* orin = layout_->getMc_alliance_0();
    UI_pvpalliancebattle_mc_alliance_1* telmu = layout_->getMc_alliance_1();
    if (orin) {
        setShown(orin->getMc_win(), false);
        setShown(orin->getMc_me(), false);
        setText(orin->getTxt_score_0(), kUnknownScore);
    }
    if (telmu) {
        setShown(telmu->getMc_win(), false);
        setShown(telmu->getMc_me(), false);
        setText(telmu->getTxt_score_1(), kUnknownScore);
    }
    // Half a bar favours neither camp while the scores read as unknown.
    if (layout_->getMc_scorebar1()) layout_->getMc_scorebar1()->setScaleX(0.5f);
    setShown(layout_->getMc_addinfo(), true);
    setShown(layout_->getMc_herolist_0(), false);
    setShown(layout_->getMc_herolist_1(), false);
    engine::Node* points[2] = {
        layout_->getMc_go_0() ? layout_->getMc_go_0()->getMc_gravityPoint() : nullptr,
        layout_->getMc_go_1() ? layout_->getMc_go_1()->getMc_gravityPoint() : nullptr};
    for (engine::Node* point : points) {
        // Emptying first also removes a sword left on the point, and it lets addAnimation start a
        // new hand, since that skips a holder which already has the tag.
        empty(point);
        addAnimation(kHandFile, kHandName, point, kHandTag);
    }
}

void PVPAllianceBattleComponent::setUIDataWithCamp() {
    UIComponentPara* block = getComponentParam();
    PVPUserManager* war = PVPUserManager::getInstance();
    const std::vector<uint64_t>& scores = war->getAllianceScore();
    // Both scores are indexed below, so fewer than two entries end the call here and leave the
    // screen as last drawn.
    if (!layout_ || !block || scores.size() < 2) return;
    const uint64_t first = block->getUInt64Param();
    // The second number travels as decimal text; atoll gives 0 when the text does not start with a
    // number.
    const long long second = std::atoll(block->getStringParam().c_str());
    const uint32_t chances = war->warCampCount;
    const int day = weekday();
    const uint32_t camp = playerCamp();
    const int phase = block->getIntParam();
    UI_pvpalliancebattle_mc_alliance_0* orin = layout_->getMc_alliance_0();
    UI_pvpalliancebattle_mc_alliance_1* telmu = layout_->getMc_alliance_1();
    engine::Node* orinWin = orin ? orin->getMc_win() : nullptr;
    engine::Node* telmuWin = telmu ? telmu->getMc_win() : nullptr;
    engine::Node* orinPoint =
        layout_->getMc_go_0() ? layout_->getMc_go_0()->getMc_gravityPoint() : nullptr;
    engine::Node* telmuPoint =
        layout_->getMc_go_1() ? layout_->getMc_go_1()->getMc_gravityPoint() : nullptr;
    if (phase == kFighting) {
        setShown(layout_->getTxt_tips(), false);
        setShown(layout_->getTxt_me(), true);
        setShown(orinWin, false);
        setShown(telmuWin, false);
        setShown(layout_->getMc_ping(), false);
        // On Sunday, day 0, neither branch applies, so the label is set to an empty text.
        std::string text;
        if (day >= 1 && day <= 5)
            text = formatted(kWeekdayText, {first, second, chances}, kPhaseTextBytes);
        else if (day == 6)
            text = formatted(kSaturdayText, {first, second}, kPhaseTextBytes);
        setText(layout_->getTxt_me(), text);
        // Clears the hand hints shown before a camp was chosen, as well as the sword of an earlier
        // update.
        empty(orinPoint);
        empty(telmuPoint);
        // The sword marks the enemy: camp 1 sees it on Telmu's point, any other camp on Orin's.
        addAnimation(kSwordFile, kSwordName, camp == uint32_t(kOrin) ? telmuPoint : orinPoint,
                     kSwordTag);
    } else if (phase == kResult) {
        // Equal scores, 0 to 0 included, show neither win mark, only the tie sign.
        const bool tie = scores[0] == scores[1];
        setShown(orinWin, scores[0] > scores[1]);
        setShown(telmuWin, scores[1] > scores[0]);
        setShown(layout_->getMc_ping(), tie);
        setShown(layout_->getTxt_tips(), true);
        setText(layout_->getTxt_me(),
                day == 0 ? formatted(kSundayText, {second}, kPhaseTextBytes) : std::string());
        setShown(layout_->getTxt_me(), true);
        // No attack is possible in the result phase, so both points lose their markers.
        empty(orinPoint);
        empty(telmuPoint);
    }
    // From here on the drawing does not depend on the phase: scores, own-camp marks, bar and
    // member lists are refreshed for any value.
    if (orin) {
        setText(orin->getTxt_score_0(), std::to_string(scores[0]));
        setShown(orin->getMc_me(), camp == uint32_t(kOrin));
    }
    if (telmu) {
        setText(telmu->getTxt_score_1(), std::to_string(scores[1]));
        // Tests for not being Orin, so exactly one of the two marks is shown when both halves
        // exist.
        setShown(telmu->getMc_me(), camp != uint32_t(kOrin));
    }
    setShown(layout_->getMc_addinfo(), false);
    setScoreBar(scores[0], scores[1]);
    if (UI_pvpalliancebattle_mc_herolist_0* list = layout_->getMc_herolist_0()) {
        list->setVisible(true);
        nak2000::NAK_Label* const labels[kMemberLabels] = {
            list->getTxt_hero_0(), list->getTxt_hero_1(), list->getTxt_hero_2(),
            list->getTxt_hero_3(), list->getTxt_hero_4()};
        setHerosInfo(labels, war->getOrinInfoList());
    }
    if (UI_pvpalliancebattle_mc_herolist_1* list = layout_->getMc_herolist_1()) {
        list->setVisible(true);
        nak2000::NAK_Label* const labels[kMemberLabels] = {
            list->getTxt_hero_0(), list->getTxt_hero_1(), list->getTxt_hero_2(),
            list->getTxt_hero_3(), list->getTxt_hero_4()};
        setHerosInfo(labels, war->getTelmuInfoList());
    }
}

float PVPAllianceBattleComponent::scoreShare(uint64_t s1, uint64_t s2) {
    // Summed in 64 bits, so two 32-bit scores cannot wrap to a small or zero total.
    if (s2 != 0) return float(double(s1) / double(s1 + s2));
    // With s2 at 0 the quotient would be 1 for any s1 above 0, and 0 / 0 for two empty scores,
    // hence the fixed values. Above, 300 against 100 gives 0.75.
    return s1 != 0 ? 1.0f : 0.5f;
}

void PVPAllianceBattleComponent::setScoreBar(uint64_t s1, uint64_t s2) {
    if (layout_ && layout_->getMc_scorebar1())
        layout_->getMc_scorebar1()->setScaleX(scoreShare(s1, s2));
}

// With three members, labels 0 to 2 get a name and value and labels 3 and 4 the placeholder;
// members past the fifth are not shown.
void PVPAllianceBattleComponent::setHerosInfo(nak2000::NAK_Label* const (&labels)[kMemberLabels],
                                              const msg::camp_info_user_list& members) {
    for (int i = 0; i < kMemberLabels; ++i) {
        if (!labels[i]) continue;
        if (i < members.user_list_size()) {
            const msg::camp_info_user& member = members.user_list(i);
            labels[i]->setString(
                formatted(kMemberText, {member.playername(), member.value()}, kMemberTextBytes));
            labels[i]->setVisible(true);
        } else {
            labels[i]->setString(kUnknownMember);
        }
    }
}

void PVPAllianceBattleComponent::addAnimation(const std::string& file, const std::string& name,
                                              engine::Node* holder, int tag) {
    // A second call with the same tag leaves the running animation alone. A caller that wants it
    // restarted empties the holder first, as both drawing paths do.
    if (!holder || holder->getChildByTag(tag)) return;
    nak2000::NAK_AnimationAssets* assets =
        nak2000::NAK_AnimationAssetsCache::sharedDirector()->getAnimationAssets(kAnimationFolder,
                                                                                file, name);
    nak2000::NAK_Animation* animation = nak2000::NAK_Animation::createWithAssets(assets);
    if (!animation) {
        engine::log("[PVPAllianceBattleComponent] no animation %s in %s/%s", name.c_str(),
                    kAnimationFolder, file.c_str());
        return;
    }
    // Without the tag the check at the top would not find this animation, and repeated calls would
    // stack copies.
    animation->setTag(tag);
    holder->addChild(animation);
    animation->setLoop(0);
    animation->setPlayEndRemove(true);
    animation->play();
}

void PVPAllianceBattleComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                     engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "mc_back") {
        screens->show(kHubScreen, 0, nullptr, true);
        screens->hide(kScreenName);
    } else if (name == "mc_go_0" || name == "mc_go_1") {
        onClickMcGo(name);
    } else if (name == "btn_check1" || name == "btn_check2") {
        // The member lists are closed to a player without a camp; nothing is requested.
        if (playerCamp() == 0) {
            ScrollMessageManager::sharedDirector()->show(kChooseFirst);
            return;
        }
        const int camp = widget->getUIIntData();
        // The request goes out as the list screen opens. The block's camp number lets that screen
        // choose its count text.
        MsgSender::getInstance()->sendReqWarCampUser(uint32_t(camp));
        auto* block = new UIComponentPara;
        block->setIntParam(camp);
        screens->show(kCheckScreen, 1000, block, true);
    } else if (name == "btn_reward") {
        auto* block = new UIComponentPara;
        block->setStringparam(kRulesText);
        screens->show(kRulesScreen, 1000, block, true);
    }
}

void PVPAllianceBattleComponent::onClickMcGo(const std::string& widgetName) {
    const uint32_t camp = playerCamp();
    if (camp == 0) {
        const bool orin = widgetName == "mc_go_0";
        // Kept in a member because the confirm callback takes no arguments;
        // onConfirmChooseAlliance sends whatever was stored last.
        chosenCamp_ = orin ? kOrin : kTelmu;
        ConfirmAsk(kChooseMode)
            .uint64Value(uint64_t(chosenCamp_))
            .text(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                orin ? kOrinQuestion : kTelmuQuestion))
            .show([this] { onConfirmChooseAlliance(); });
        return;
    }
    UIComponentPara* block = getComponentParam();
    // With a camp chosen, touches count only in the fighting phase; otherwise they do nothing.
    if (!block || block->getIntParam() != kFighting) return;
    // The order of the checks decides what the player sees: chances first, then energy, and only
    // then whose point it is. So a touch on the own point can still bring up the reminder about
    // chances.
    if (PVPUserManager::getInstance()->warCampCount == 0) {
        ScrollMessageManager::sharedDirector()->showReminder(kNoChances);
        return;
    }
    // Exactly 10 energy is enough; 9 opens the energy prompt.
    if (MainCharacter::getInstance()->getPlayerBaseInfo().getEnergy() < kMinEnergy) {
        UIDataManager::getInstance()->showNeedAlter(kEnergyKind, 0);
        return;
    }
    const bool ownPoint = (widgetName == "mc_go_0" && camp == uint32_t(kOrin)) ||
                          (widgetName == "mc_go_1" && camp == uint32_t(kTelmu));
    if (ownPoint) return;
    ConfirmAsk(kAttackMode).show([this] { onConfirmJoinAlliance(); });
}

void PVPAllianceBattleComponent::onConfirmChooseAlliance() {
    MsgSender::getInstance()->sendReqWarChooseCamp(uint32_t(chosenCamp_));
}

// Names no opponent and no camp: the request carries no arguments.
void PVPAllianceBattleComponent::onConfirmJoinAlliance() {
    MsgSender::getInstance()->sendReqWarMatchUser();
}
