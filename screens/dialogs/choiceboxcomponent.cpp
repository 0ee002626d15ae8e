/*
 * Asks the player one question, whose kind is a mode number taken from the parameter block. onShow
 * stores the mode, update finds its row in kModes and runs the row's fill method, and a touch on
 * OK hides the box, runs the row's ok method if there is one and then the opener's callback. Many
 * texts are numbered reminders, some of them filled with values from the block. Several ok methods
 * read the block after the box has been hidden, so it has to stay attached until they are done.
 */
#include "screens/dialogs/choiceboxcomponent.h"

#include <array>
#include <vector>

#include "app/bgmmanager.h"
#include "app/bridgeimpl.h"
#include "app/soundids.h"
#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/scene/notificationcenter.h"
#include "handler/msgsender.h"
#include "layouts/UI_choisebox.h"
#include "manager/cards/itemmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "proto/boss.pb.h"
#include "proto/corps.pb.h"
#include "proto/massive.pb.h"
#include "screens/common/cardselectcomponentpara.h"
#include "screens/common/screenhelpers.h"
#include "screens/dialogs/selectnotifydata.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr const char* kScreenName = "ui_choisebox";

using Operation = void (ChoiceBoxComponent::*)();

// What each mode shows and what the box itself does on OK (null: nothing beyond hiding).
struct ModeRow {
    // Equals the row's index plus one. rowOf does not read it, so the position of a row is what
    // counts.
    int mode;
    // Set in every row; update calls it without a null test.
    Operation fill;
    Operation ok;
};

using C = ChoiceBoxComponent;
// A row is found by its position, so the rows must stay in mode order without gaps: mode 24 is
// read from index 23. The array's length is kLastMode, so a new mode needs that constant raised as
// well. A row left out at the end would still compile, but hold null pointers, and update would
// then call a null fill.
const std::array<ModeRow, ChoiceBoxComponent::kLastMode> kModes = {{
    {1, &C::updateEnterFubenChoice, &C::okEnterHeroScreen},
    {2, &C::updateBuyChallengeTime, nullptr},
    {3, &C::set_choiseShopbuyString, nullptr},
    {4, &C::updateHeroLevelup, &C::OKHeroLevelup},
    {5, &C::updatePvpRefreshUser, nullptr},
    {6, &C::updateHeroCardLevelUp, &C::okHeroCardLevelUp},
    {7, &C::updateHeroItemLevelUp, &C::okHeroItemLevelUp},
    {8, &C::updateSunShineRefresh, nullptr},
    {9, &C::updateOpenVip, &C::okOpenVip},
    {10, &C::updatePVPAlliance, nullptr},
    {11, &C::updateSuperStone, &C::okCloseSuperStone},
    {12, &C::updateJoinAlliance, &C::okCloseAllianceBattle},
    {13, &C::updateAutoBattle, nullptr},
    {14, &C::updateFreshFubenItem, nullptr},
    {15, &C::updatePVPExchange, nullptr},
    {16, &C::updateConfimExitGameBox, &C::okExitGame},
    {17, &C::updateConfimResetGameBox, nullptr},
    {18, &C::updateHigherQualitySelected, &C::okSelectHigherQuality},
    {19, &C::updateSignVipLevelUp, &C::okOpenVipLvup},
    {20, &C::updateEatLunch, nullptr},
    {21, &C::updateFuWenTowerExchange, nullptr},
    {22, &C::updateAthleticExchange, nullptr},
    {23, &C::updateShineExchange, nullptr},
    {24, &C::updateSDKSwitch, &C::okExitGame},
    {25, &C::updateFoxActiveRefresh, nullptr},
    {26, &C::updateBuyHeroCards, nullptr},
    {27, &C::updateSelectHouse, &C::okSelectHouse},
    {28, &C::updateAngleActiveCall, &C::okAngleActiveCall},
    {29, &C::updateMagicBoxActive, nullptr},
    {30, &C::updateInfo, &C::okCallBack},
    {31, &C::updateArmyExchange, &C::okArmyExchange},
    {32, &C::updateArmyExit, nullptr},
    {33, &C::updateBuyEnergyForBoss, &C::okBuyEnergyForBoss},
    {34, &C::updateHouseSpeed, nullptr},
    {35, &C::updateTurnplateAlert, &C::okTurnplateAlert},
    {36, &C::updateChargeActive, &C::okChargeActive},
    {37, &C::updateBuySaoDangCD, nullptr},
    {38, &C::updateDoubleDiscovery, nullptr},
    {39, &C::updateFuChou, nullptr},
    {40, &C::updateNewTowerReset, &C::okNewTowerReset},
    {41, &C::updateAthleticTimes, nullptr},
    {42, &C::updateBuyFengbao, nullptr},
    {43, &C::updateTuijian, &C::okTuijian},
    {44, &C::updateNormalChoiceBox, nullptr},
}};

// Gives null outside 1 to 44. mode_ starts at 0, so a box that has never had a block has no row:
// update then sets only the captions, and OK only hides the box and runs the callback.
const ModeRow* rowOf(int mode) {
    if (mode < ChoiceBoxComponent::kFirstMode || mode > ChoiceBoxComponent::kLastMode)
        return nullptr;
    return &kModes[static_cast<size_t>(mode - ChoiceBoxComponent::kFirstMode)];
}

// Keeps the lower half of the block's 64-bit value, for the modes that store a 32-bit id or number
// there: 0x100000007 becomes 7.
uint32_t low32(uint64_t value) {
    return static_cast<uint32_t>(value);
}

}  // namespace

ChoiceBoxComponent::~ChoiceBoxComponent() {
    UI_choisebox::disposeUIAssets();
}

void ChoiceBoxComponent::onCreationComplete() {
    // A callback registered before this point is lost, so registering has to come after creation.
    callback_ = nullptr;
    layout_ = UI_choisebox::create();
    if (layout_) addChild(layout_);
}

void ChoiceBoxComponent::registerCallBackFunc(std::function<void()> callback) {
    callback_ = std::move(callback);
}

void ChoiceBoxComponent::onShow() {
    // The sound switch and the missing row are the player's own rules.
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kDialogOpen);
    // update, OK and cancel all work from this stored number, so it has to be set before update
    // picks the texts.
    if (UIComponentPara* para = block()) mode_ = para->getIntParam();
}

void ChoiceBoxComponent::update() {
    // The usual captions go in first because a fill method may replace them, as mode 1 does with
    // set three. Without this step a box used again after mode 1 would keep that mode's captions.
    changeButtonName(BUTTONNAME_TYPE_TWO);
    if (const ModeRow* row = rowOf(mode_)) (this->*row->fill)();
}

void ChoiceBoxComponent::onHide() {
    callback_ = nullptr;
}

void ChoiceBoxComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_cancel") {
        cancel();
    } else if (name == "mc_ok") {
        // This showing's callback runs after the box's own action, even after an action that
        // hides every screen at once (mode 1), the box among them, whose onHide empties the
        // stored one.
        const std::function<void()> callback = callback_;
        clickOkButton();
        if (callback) callback();
    }
}

// The opener's callback is not run on this path. Mode 1 treats cancel as a second answer and sends
// the enter request with the low half of the block's 64-bit value; mode 24 leaves the game on
// either button. The hide comes last, so the block is read while the box is still up.
void ChoiceBoxComponent::cancel() {
    UIComponentPara* para = block();
    if (mode_ == 1 && para) {
        MsgSender::getInstance()->reqEnterFuben(low32(para->getUInt64Param()), false, 0);
    } else if (mode_ == 24) {
        exitKESRAGame();
    }
    UIManager::sharedDirector()->hide(kScreenName);
}

void ChoiceBoxComponent::changeButtonName(BUTTONNAME_TYPE type) {
    // Only the OK caption's number is chosen here; cancel takes the one after it, so a new set
    // needs two neighbouring reminders.
    int ok = 0;
    switch (type) {
        case BUTTONNAME_TYPE_ONE:
            ok = 334;
            break;
        case BUTTONNAME_TYPE_TWO:
            ok = 336;
            break;
        case BUTTONNAME_TYPE_THREE:
            ok = 338;
            break;
        default:
            return;
    }
    // Each button and caption is tested by itself, so a layout that lacks one still gets the
    // other.
    if (!layout_) return;
    if (UI_choisebox_mc_ok* box = layout_->getMc_ok()) {
        if (nak2000::NAK_ImageLabel* caption = box->getTxt_ok()) caption->setString(reminder(ok));
    }
    if (UI_choisebox_mc_cancel* box = layout_->getMc_cancel()) {
        if (nak2000::NAK_ImageLabel* caption = box->getTxt_cancel())
            caption->setString(reminder(ok + 1));
    }
}

void ChoiceBoxComponent::clickOkButton() {
    // The box is hidden before the action, so screens the action opens, such as "ui_vip" in mode
    // 9, come up after it has gone. The hide must not destroy the box, since mode_ and the row's
    // method are used right after it; onHide empties only the callback and leaves the mode.
    UIManager::sharedDirector()->hide(kScreenName);
    if (const ModeRow* row = rowOf(mode_); row && row->ok) (this->*row->ok)();
}

// --- texts ---

std::string ChoiceBoxComponent::fitTextBuffer(std::string text) {
    // What the buffer holds besides its terminating zero, never half a character.
    return engine::utf8Prefix(text, kTextBufferSize - 1);
}

// The limit is 99 bytes, the buffer size less its terminator. Plain reminders and block strings
// shown as they stand do not pass through here and are not cut.
std::string ChoiceBoxComponent::formatted(int number, std::initializer_list<ReminderArg> args) {
    return fitTextBuffer(
        ScrollMessageManager::sharedDirector()->getReminderStringByIndex(number, args));
}

void ChoiceBoxComponent::setTitle(const std::string& text) {
    if (layout_ && layout_->getTxt_title()) layout_->getTxt_title()->setString(text);
}

void ChoiceBoxComponent::setDetail(const std::string& text) {
    if (layout_ && layout_->getTxt_detail()) layout_->getTxt_detail()->setString(text);
}

// For questions with fixed wording. It needs no block, unlike the two helpers below.
void ChoiceBoxComponent::setReminderTexts(int title, int detail) {
    setTitle(reminder(title));
    setDetail(reminder(detail));
}

void ChoiceBoxComponent::setTitleAndBlockString(int title) {
    UIComponentPara* para = block();
    // Returning before the title is set keeps title and detail a pair: without a block both stay
    // as they were.
    if (!para) return;
    setTitle(reminder(title));
    setDetail(para->getStringParam());
}

void ChoiceBoxComponent::setTitleAndUInt32Format(int title, int detail) {
    UIComponentPara* para = block();
    if (!para) return;
    setTitle(reminder(title));
    // The reminder must have one place for a number. Mode 33, for example, puts the block's value
    // into reminder 391 under title 390.
    setDetail(formatted(detail, {para->getUInt32Param()}));
}

void ChoiceBoxComponent::updateEnterFubenChoice() {
    setReminderTexts(340, 341);
    // Replaces the captions update has just set, so this question shows reminders 338 and 339 on
    // its buttons.
    changeButtonName(BUTTONNAME_TYPE_THREE);
}

void ChoiceBoxComponent::updateBuyChallengeTime() {
    setTitleAndUInt32Format(343, 342);
}

// Builds the purchase question from a shop row, whose id is the low half of the block's 64-bit
// value. The title needs nothing else, while the detail needs the block, the shop row and the item
// that row sells.
void ChoiceBoxComponent::set_choiseShopbuyString() {
    setTitle(reminder(346));
    UIComponentPara* para = block();
    if (!para) return;
    Table_Manager* tables = Table_Manager::sharedDirector();
    const Table_shopsell* goods =
        tables->getTable_shopsell(static_cast<int>(low32(para->getUInt64Param())));
    if (!goods) return;
    const Table_item* item = tables->getTable_item(goods->itemId);
    if (!item) return;

    OthersManager* others = OthersManager::getInstance();
    // Widened to 64 bits before the multiplication, so a high price times many pieces does not
    // overflow an int. A price of 300 for one and 5 pieces gives 1500, which then goes through
    // discountedPrice.
    const int64_t total =
        static_cast<int64_t>(others->getShopTotalPricce(goods->id, 1)) * goods->pieces;
    const int64_t price = others->discountedPrice(item->itemId, total);
    // The values go in as price, item name and pieces, so reminder 347 has to take them in that
    // order and with those types.
    setDetail(formatted(347, {static_cast<long long>(price), item->name, goods->pieces}));
}

void ChoiceBoxComponent::updateHeroLevelup() {
    setReminderTexts(348, 349);
}

void ChoiceBoxComponent::updatePvpRefreshUser() {
    setReminderTexts(350, 351);
}

void ChoiceBoxComponent::updateHeroCardLevelUp() {
    setReminderTexts(352, 354);
}

void ChoiceBoxComponent::updateHeroItemLevelUp() {
    setReminderTexts(352, 355);
}

void ChoiceBoxComponent::updateSunShineRefresh() {
    const uint32_t kind = block() ? block()->getUInt32Param() : 0;
    // Kind 2 shows 200 and kind 1 shows 20. Any other kind shows 0, as does a missing block, since
    // this question is filled in even without one.
    const int price = kind == 2 ? 200 : kind == 1 ? 20 : 0;
    setTitle(reminder(357));
    setDetail(formatted(356, {price}));
}

void ChoiceBoxComponent::updateOpenVip() {
    setReminderTexts(358, 359);
}

void ChoiceBoxComponent::updatePVPAlliance() {
    // Set before the block is looked at, so this title appears without a block too, which
    // setTitleAndBlockString would not do.
    setTitle(reminder(360));
    if (UIComponentPara* para = block()) setDetail(para->getStringParam());
}

void ChoiceBoxComponent::updateSuperStone() {
    setTitle(reminder(361));
    UIComponentPara* para = block();
    if (!para) return;
    // The item's name is appended to reminder 362, which is plain text here and not a format. An
    // unknown item id leaves the detail untouched.
    if (const Table_item* item = ItemManager::getInstance()->getbase(low32(para->getUInt64Param())))
        setDetail(reminder(362) + item->name);
}

void ChoiceBoxComponent::updateJoinAlliance() {
    setReminderTexts(363, 364);
}

void ChoiceBoxComponent::updateAutoBattle() {
    setTitle(reminder(365));
    // The price is read from the global settings at each update, so the question follows the
    // loaded configuration.
    setDetail(formatted(366, {config::globalset().bestBattleArrayPrice.asInt32()}));
}

void ChoiceBoxComponent::updateFreshFubenItem() {
    setReminderTexts(367, 368);
}

void ChoiceBoxComponent::updatePVPExchange() {
    setTitleAndBlockString(369);
}

void ChoiceBoxComponent::updateConfimExitGameBox() {
    setReminderTexts(370, 371);
}

void ChoiceBoxComponent::updateConfimResetGameBox() {
    setReminderTexts(372, 373);
}

void ChoiceBoxComponent::updateHigherQualitySelected() {
    setReminderTexts(352, 353);
}

void ChoiceBoxComponent::updateSignVipLevelUp() {
    setTitle(reminder(374));
    UIComponentPara* para = block();
    if (!para) return;
    // The low half of the 64-bit value is passed as a signed 32-bit number.
    setDetail(formatted(375, {static_cast<int32_t>(low32(para->getUInt64Param()))}));
}

void ChoiceBoxComponent::updateEatLunch() {
    setReminderTexts(376, 377);
}

void ChoiceBoxComponent::updateFuWenTowerExchange() {
    setTitleAndBlockString(369);
}

void ChoiceBoxComponent::updateAthleticExchange() {
    setTitleAndBlockString(369);
}

void ChoiceBoxComponent::updateShineExchange() {
    setTitleAndBlockString(369);
}

void ChoiceBoxComponent::updateSDKSwitch() {
    setReminderTexts(378, 379);
}

void ChoiceBoxComponent::updateFoxActiveRefresh() {
    setTitleAndBlockString(380);
}

void ChoiceBoxComponent::updateBuyHeroCards() {
    setTitleAndBlockString(381);
}

void ChoiceBoxComponent::updateSelectHouse() {
    setReminderTexts(382, 383);
}

void ChoiceBoxComponent::updateAngleActiveCall() {
    setTitleAndBlockString(384);
}

void ChoiceBoxComponent::updateMagicBoxActive() {
    setTitleAndBlockString(385);
}

// One block string carries both texts, parted by an underscore: "Notice_Bag is full" gives the
// title "Notice" and the detail "Bag is full". An underscore inside either text makes three parts,
// and then neither is set.
void ChoiceBoxComponent::updateInfo() {
    UIComponentPara* para = block();
    if (!para) return;
    std::vector<std::string> parts;
    splitStr(para->getStringParam(), "_", parts);
    if (parts.size() != 2) return;
    setTitle(parts[0]);
    setDetail(parts[1]);
}

void ChoiceBoxComponent::updateArmyExchange() {
    setTitleAndBlockString(386);
}

void ChoiceBoxComponent::updateArmyExit() {
    setTitleAndBlockString(389);
}

void ChoiceBoxComponent::updateBuyEnergyForBoss() {
    setTitleAndUInt32Format(390, 391);
}

void ChoiceBoxComponent::updateHouseSpeed() {
    UIComponentPara* para = block();
    if (!para) return;
    // The 32-bit value only chooses the title, 388 when it is not zero and 387 when it is; the
    // detail is the block's string in both cases.
    setTitleAndBlockString(para->getUInt32Param() != 0 ? 388 : 387);
}

void ChoiceBoxComponent::updateTurnplateAlert() {
    setReminderTexts(344, 345);
}

void ChoiceBoxComponent::updateChargeActive() {
    setTitleAndUInt32Format(386, 392);
}

void ChoiceBoxComponent::updateBuySaoDangCD() {
    setTitleAndUInt32Format(393, 394);
}

void ChoiceBoxComponent::updateDoubleDiscovery() {
    // The block is only a condition here: its values are not read, and the number shown is fixed
    // below.
    if (!block()) return;
    setTitle(reminder(395));
    setDetail(formatted(396, {200}));
}

void ChoiceBoxComponent::updateFuChou() {
    UIComponentPara* para = block();
    if (!para) return;
    setTitle(reminder(397));
    // The block's string is an argument of reminder 398 and not the whole detail, so the finished
    // sentence is cut to 99 bytes, and a long string can cost the sentence its end.
    setDetail(formatted(398, {para->getStringParam()}));
}

void ChoiceBoxComponent::updateNewTowerReset() {
    setReminderTexts(399, 400);
}

void ChoiceBoxComponent::updateAthleticTimes() {
    setTitleAndUInt32Format(401, 402);
}

void ChoiceBoxComponent::updateBuyFengbao() {
    setTitleAndUInt32Format(393, 403);
}

void ChoiceBoxComponent::updateTuijian() {
    UIComponentPara* para = block();
    if (!para) return;
    // These texts are literals and not reminders, so they do not follow changes to the reminder
    // table. The detail still goes through the same formatting and cut: with 500 it takes 21 bytes
    // in UTF-8, far below the limit.
    setTitle("确认领取");
    setDetail(fitTextBuffer(ReminderFormat::format(
        "确认领取%d钻石", {static_cast<int32_t>(low32(para->getUInt64Param()))})));
}

void ChoiceBoxComponent::updateNormalChoiceBox() {
    UIComponentPara* para = block();
    if (!para) return;
    setTitle("提示");
    setDetail(para->getStringParam());
}

// --- OK actions ---

void ChoiceBoxComponent::okEnterHeroScreen() {
    UIManager* screens = UIManager::sharedDirector();
    // The hiding has to come first: done after the calls below, it would take away the screens
    // they have just shown. It also hides this box, whose callback the touch handler has copied
    // beforehand.
    screens->hideAllExcept("ui_mainbutton");
    screens->show("ui_playerInfo", 0, nullptr, false);
    screens->show("ui_mainUI", -100, nullptr, false);
    screens->show("ui_hero", 0, nullptr, false);
}

void ChoiceBoxComponent::OKHeroLevelup() {
    if (UIComponentPara* para = block()) {
        // The choice is not acted on here. The block's 64-bit value goes out in the notification,
        // and whoever observes that name carries on; mode 18 does the same under another name.
        engine::NotificationCenter::getInstance()->postNotification(
            "onComfirmSelectCard", SelectNotifyData::create(para->getUInt64Param()));
    }
}

void ChoiceBoxComponent::okHeroCardLevelUp() {
    // The opener must pass a CardSelectComponentPara for this mode. The cast gives null for a
    // plain block as well as for none, and then the case is logged and no level-up is asked for.
    auto* para = dynamic_cast<CardSelectComponentPara*>(block());
    if (!para) {
        engine::log("[ChoiceBoxComponent::okHeroCardLevelUp]no card selection block");
        return;
    }
    MainCharacter::getInstance()->levelup_card(para->targetCardId, para->cardIds);
}

void ChoiceBoxComponent::okHeroItemLevelUp() {
    // The same kind of block is needed as in okHeroCardLevelUp, with the target in targetCardId
    // and the materials in cardIds.
    auto* para = dynamic_cast<CardSelectComponentPara*>(block());
    if (!para) {
        engine::log("[ChoiceBoxComponent::okHeroItemLevelUp]no card selection block");
        return;
    }
    // The call works on its own copy of the list, which stays whole even if the block changes
    // meanwhile.
    const std::vector<uint64_t> materials = para->cardIds;
    MainCharacter::getInstance()->send_item_levelup(para->targetCardId, materials);
}

void ChoiceBoxComponent::okOpenVip() {
    UIManager::sharedDirector()->show("ui_vip", 0, nullptr, false);
}

void ChoiceBoxComponent::okCloseSuperStone() {
    UIManager::sharedDirector()->hide("ui_superstone");
}

void ChoiceBoxComponent::okCloseAllianceBattle() {
    UIManager::sharedDirector()->hide("ui_pvpAllianceBattle");
}

void ChoiceBoxComponent::okExitGame() {
    exitKESRAGame();
}

void ChoiceBoxComponent::okSelectHigherQuality() {
    if (UIComponentPara* para = block()) {
        engine::NotificationCenter::getInstance()->postNotification(
            "onComfirmSelectFuWen", SelectNotifyData::create(para->getUInt64Param()));
    }
}

void ChoiceBoxComponent::okOpenVipLvup() {
    UIManager* screens = UIManager::sharedDirector();
    // The sign-in screen is closed before the charge screen opens, so the two are not left open
    // together.
    screens->hide("ui_dailysignin");
    screens->show("ui_charge", 0, nullptr, false);
}

void ChoiceBoxComponent::okSelectHouse() {
    UIComponentPara* para = block();
    if (!para) return;
    corps::ReqChooseHouse request;
    // This mode uses two values of the block at once, the 64-bit one as the corps id and the
    // 32-bit one as the position, so the opener has to fill both.
    request.set_corpsid(para->getUInt64Param());
    request.set_pos(para->getUInt32Param());
    MsgSender::sendMessage(request);
}

void ChoiceBoxComponent::okAngleActiveCall() {
    UIComponentPara* para = block();
    if (!para) return;
    // The server's property update stays the authority; locally the gold never wraps below 0.
    MainCharacter* player = MainCharacter::getInstance();
    const uint32_t gold = player->getBaseInfo().getGold();
    const uint32_t cost = para->getUInt32Param();
    if (cost > gold) {
        engine::log("[ChoiceBoxComponent::okAngleActiveCall]a cost of %u above the gold %u", cost,
                    gold);
    }
    // Both numbers are unsigned: 30 less 50 would wrap to 4294967276, so a cost above the gold
    // gives 0 instead. With 100 gold and a cost of 30 the result is 70.
    player->set_gold(cost > gold ? 0 : gold - cost);
    // Called after the gold is lowered, so a handler that reads the balance finds the new one.
    callOkHandler("okAngleActiveCall");
}

void ChoiceBoxComponent::okCallBack() {
    // Mode 30 leaves its whole action to the opener's handler, as mode 36 does; the two differ
    // only in the name written to the log.
    callOkHandler("okCallBack");
}

void ChoiceBoxComponent::okArmyExchange() {
    UIComponentPara* para = block();
    if (!para) return;
    corps::ReqGetCorpsGood request;
    request.set_id(low32(para->getUInt64Param()));
    MsgSender::sendMessage(request);
}

void ChoiceBoxComponent::okBuyEnergyForBoss() {
    // Only the presence of a block is required. The request has type 1 whatever the block holds.
    if (!block()) return;
    boss::ReqSpeedUpOrBuy request;
    request.set_type(1);
    MsgSender::sendMessage(request);
}

void ChoiceBoxComponent::okTurnplateAlert() {
    // Carries no data and needs no block; an observer of this name has to start the turn itself.
    engine::NotificationCenter::getInstance()->postNotification("onStartRollTurnplate");
}

void ChoiceBoxComponent::okChargeActive() {
    callOkHandler("okChargeActive");
}

void ChoiceBoxComponent::okNewTowerReset() {
    UIManager::sharedDirector()->show("ui_vip", 0, nullptr, false);
}

void ChoiceBoxComponent::okTuijian() {
    UIComponentPara* para = block();
    if (!para) return;
    massive::ReqGetTuiJianReward request;
    request.set_num(para->getUInt32Param());
    MsgSender::sendMessage(request);
}

// Runs the member function the opener stored in the block, on the listener stored with it. Both
// must be set, and the listener must still be alive when OK is touched. The operation is used only
// in the log line. This handler is separate from the callback given to registerCallBackFunc, which
// runs after it.
void ChoiceBoxComponent::callOkHandler(const char* operation) {
    UIComponentPara* para = block();
    if (!para) return;
    engine::Ref* listener = para->getListener();
    engine::SelCallFunc handler = para->getClickHandler();
    if (!listener || !handler) {
        engine::log("[ChoiceBoxComponent::%s]no OK handler", operation);
        return;
    }
    (listener->*handler)();
}
