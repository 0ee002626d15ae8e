/*
 * Receives gateway replies for activities, sign-in, shops and rewards, stores what must outlast a
 * screen and updates the screens concerned. init() registers the handlers on two routes.
 * Fixed-layout commands arrive as a pointer and a size, are normally decoded into a Ret struct,
 * and answer false when they cannot be read; protobuf messages arrive already parsed and return
 * nothing. Lasting data goes to OthersManager or RewardManager, usually before the screen is
 * refreshed, so that the screen finds the new values. Some replies are handed only to an open
 * screen and are dropped when it is absent.
 */
#include "handler/othercmdhandler.h"

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "handler/activityscreenhooks.h"
#include "handler/screenrefresh.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/features/featurescreenhooks.h"
#include "manager/features/othersmanager.h"
#include "manager/features/rewardmanager.h"
#include "net/gametime.h"
#include "net/layouts.h"
#include "net/uihooks.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "proto/recharge.pb.h"

using namespace std::placeholders;

namespace {

// The names by which screens are looked up. They are matched as text, so a misspelt name does not
// fail the build; the screen would simply not be found.
constexpr const char* kCardActive = "ui_cardactive";
constexpr const char* kDailySignIn = "ui_dailysignin";
constexpr const char* kBunShop = "ui_active_fox";
constexpr const char* kNewUserReward = "ui_newuser_reward";
constexpr const char* kPlayerBar = "ui_playerInfo";

// The reminders of the item-card result: the code already used, another refusal, success.
constexpr int kItemCardUsedReminder = 93;
constexpr int kItemCardRefusedReminder = 94;
constexpr int kItemCardDoneReminder = 95;
constexpr int32_t kItemCardUsedCode = -6;

// The order key under which the sunshine start waits in the end-of-level queue.
constexpr int kSunshineBeginKey = FubenEndUIManager::kKeySunshineBegin;

// This and the two helpers after it fetch the object anew at each call instead of keeping a
// pointer. The managers' getInstance() result is used without a null test, so both managers must
// exist before a handler runs.
OthersManager& others() {
    return *OthersManager::getInstance();
}
RewardManager& rewards() {
    return *RewardManager::getInstance();
}
ActivityScreenHooks& screens() {
    return ActivityScreenHooks::get();
}
// Asked before a direct call into a screen. It is a weaker test than isShow(), which the hot-buy
// and new-box handlers use where the screen must also be showing.
bool exists(const char* name) {
    return UiHooks::get().exists(name);
}
// The gateway's clock in whole seconds as an unsigned 32-bit value, the same width as the sums it
// is compared with.
uint32_t serverNow() {
    return GameTime::getInstance()->getTimestamp();
}

}  // namespace

// Construction registers nothing; no command reaches this object until init() has run.
OtherCmdHandler::OtherCmdHandler() = default;

// Each registration binds a raw `this`, so the handler object must live as long as the dispatcher
// can still call it. A new fixed-layout command needs a line here as well as its method.
void OtherCmdHandler::init() {
    auto* commands = cmd_dispatcher();
    commands->func_reg<Cmd::stCardDrawingStart>(
        std::bind(&OtherCmdHandler::on_stCardDrawingStart, this, _1, _2));
    commands->func_reg<Cmd::stClickCardDrawing>(
        std::bind(&OtherCmdHandler::on_stClickCardDrawing, this, _1, _2));
    commands->func_reg<Cmd::stClickQuestionMark>(
        std::bind(&OtherCmdHandler::on_stClickQuestionMark, this, _1, _2));
    commands->func_reg<Cmd::stFreeCardDrawing>(
        std::bind(&OtherCmdHandler::on_stFreeCardDrawing, this, _1, _2));
    commands->func_reg<Cmd::stRetItemCardUserCmd>(
        std::bind(&OtherCmdHandler::on_stRetItemCardUserCmd, this, _1, _2));
    commands->func_reg<Cmd::stNotifySignAward>(
        std::bind(&OtherCmdHandler::on_stNotifySignAward, this, _1, _2));
    commands->func_reg<Cmd::stClickSignAwardButton>(
        std::bind(&OtherCmdHandler::on_stClickSignAwardButton, this, _1, _2));
    commands->func_reg<Cmd::stGainSignAward>(
        std::bind(&OtherCmdHandler::on_stGainSignAward, this, _1, _2));
    commands->func_reg<Cmd::stNotifyAwardCanGain>(
        std::bind(&OtherCmdHandler::on_stNotifyAwardCanGain, this, _1, _2));
    commands->func_reg<Cmd::stClickActivityButton>(
        std::bind(&OtherCmdHandler::on_stClickActivityButton, this, _1, _2));
    commands->func_reg<Cmd::stGainActivityAward>(
        std::bind(&OtherCmdHandler::on_stGainActivityAward, this, _1, _2));
    commands->func_reg<Cmd::stGeneralActivityOnOff>(
        std::bind(&OtherCmdHandler::on_stGeneralActivityOnOff, this, _1, _2));
    commands->func_reg<Cmd::stNotifyServerOpen>(
        std::bind(&OtherCmdHandler::on_stNotifyServerOpen, this, _1, _2));
    commands->func_reg<Cmd::stClickServerOpen>(
        std::bind(&OtherCmdHandler::on_stClickServerOpen, this, _1, _2));
    commands->func_reg<Cmd::stReqBaoZiPuOpen>(
        std::bind(&OtherCmdHandler::on_stReqBaoZiPuOpen, this, _1, _2));
    commands->func_reg<Cmd::stRetBaoZiPuData>(
        std::bind(&OtherCmdHandler::on_stRetBaoZiPuData, this, _1, _2));
    commands->func_reg<Cmd::stReqBaoZiPuExchange>(
        std::bind(&OtherCmdHandler::on_stReqBaoZiPuExchange, this, _1, _2));
    commands->func_reg<Cmd::stCheckAnnounceShowCmd>(
        std::bind(&OtherCmdHandler::on_stCheckAnnounceShowCmd, this, _1, _2));
    commands->func_reg<Cmd::stNotifyNewRoleRewardInfo>(
        std::bind(&OtherCmdHandler::on_stNotifyNewRoleRewardInfo, this, _1, _2));
    commands->func_reg<Cmd::stNotifyNewGainResult>(
        std::bind(&OtherCmdHandler::on_stNotifyNewGainResult, this, _1, _2));
    commands->func_reg<Cmd::stNotifyNewRoleReward>(
        std::bind(&OtherCmdHandler::on_stNotifyNewRoleReward, this, _1, _2));
    commands->func_reg<Cmd::stNotifyHotBuyInfo>(
        std::bind(&OtherCmdHandler::on_stNotifyHotBuyInfo, this, _1, _2));
    // Registers the protobuf route too, so that one call to init() sets up both.
    registerMessages();
}

// These handlers take a single argument, the parsed message, hence one placeholder instead of two.
// There is no size to check and no result to return.
void OtherCmdHandler::registerMessages() {
    auto* messages = msg_dispatcher();
    messages->func_reg<massive::RetAngelDiamondInfo>(
        std::bind(&OtherCmdHandler::on_RetAngelDiamondInfo, this, _1));
    messages->func_reg<massive::ReqSummonAngel>(
        std::bind(&OtherCmdHandler::on_ReqSummonAngel, this, _1));
    messages->func_reg<massive::RetChargeLuckyDialInfo>(
        std::bind(&OtherCmdHandler::on_RetChargeLuckyDialInfo, this, _1));
    messages->func_reg<massive::RetDiamondConsumeInfo>(
        std::bind(&OtherCmdHandler::on_RetDiamondConsumeInfo, this, _1));
    messages->func_reg<massive::RetMagicBoxInfo>(
        std::bind(&OtherCmdHandler::on_RetMagicBoxInfo, this, _1));
    messages->func_reg<massive::RetNiubilityInfo>(
        std::bind(&OtherCmdHandler::on_RetNiubilityInfo, this, _1));
    messages->func_reg<msg::RetSuShineHighTime>(
        std::bind(&OtherCmdHandler::on_RetSuShineHighTime, this, _1));
    messages->func_reg<recharge::RetChargeRetMsg>(
        std::bind(&OtherCmdHandler::on_RetChargeRetMsg, this, _1));
    messages->func_reg<recharge::RetJDcardInfo>(
        std::bind(&OtherCmdHandler::on_RetJDcardInfo, this, _1));
    messages->func_reg<massive::RetDiscountInfo>(
        std::bind(&OtherCmdHandler::on_RetDiscountInfo, this, _1));
    messages->func_reg<massive::RetBuyFengBaoState>(
        std::bind(&OtherCmdHandler::on_RetBuyFengBaoState, this, _1));
    messages->func_reg<msg::RetFestivalAwardExchange>(
        std::bind(&OtherCmdHandler::on_RetFestivalAwardExchange, this, _1));
    messages->func_reg<massive::RetNewBoxInfo>(
        std::bind(&OtherCmdHandler::on_RetNewBoxInfo, this, _1));
}

// ---- card drawing

bool OtherCmdHandler::on_stCardDrawingStart(const Cmd::stCardDrawingStart* cmd, unsigned size) {
    Ret::stCardDrawingStart reply;
    // The pattern of most command handlers here: if the bytes cannot be read, it returns false
    // before any stored state is touched.
    if (!reply.read(cmd, size)) return false;
    others().setActivityOpen(reply.activity, reply.open);
    return true;
}

bool OtherCmdHandler::on_stClickCardDrawing(const Cmd::stClickCardDrawing* cmd, unsigned size) {
    Ret::stClickCardDrawing reply;
    if (!reply.read(cmd, size)) return false;
    // Without the screen the reply is ignored, yet the answer is true: false is kept for commands
    // that could not be read. The two flags below then keep their earlier values.
    if (!exists(kCardActive)) return true;
    const msg::retCardDrawing& data = reply.data;
    screens().setActivityData(data);
    // Whole seconds compared exactly, as the event's start and free-draw times are given.
    const uint32_t now = serverNow();
    others().cardDrawFree = data.freestartime() == now;
    others().cardDrawRunning = data.startime() + data.timelast() != now;
    return true;
}

bool OtherCmdHandler::on_stClickQuestionMark(const Cmd::stClickQuestionMark* cmd, unsigned size) {
    Ret::stClickQuestionMark reply;
    if (!reply.read(cmd, size)) return false;
    // The text is not stored, so a reply that comes after the screen has closed is lost.
    if (exists(kCardActive)) screens().updateTipsContent(reply.data);
    return true;
}

bool OtherCmdHandler::on_stFreeCardDrawing(const Cmd::stFreeCardDrawing* cmd, unsigned size) {
    Ret::stFreeCardDrawing reply;
    if (!reply.read(cmd, size)) return false;
    // Only the screen receives the new time; the cardDrawFree flag of the manager is not touched
    // here.
    if (exists(kCardActive)) screens().setFreeStartTime(reply.freetime);
    return true;
}

// ---- item card

bool OtherCmdHandler::on_stRetItemCardUserCmd(const Cmd::stRetItemCardUserCmd* cmd, unsigned size) {
    Ret::stRetItemCardUserCmd reply;
    if (!reply.read(cmd, size)) return false;
    const int32_t result = reply.result;
    // The used code must be tested before the general negative case, because -6 is also below 0.
    // So -6 shows reminder 93, -1 shows 94, a positive result shows 95, and 0 shows nothing.
    if (result == kItemCardUsedCode) {
        UiHooks::get().showReminder(kItemCardUsedReminder);
    } else if (result < 0) {
        UiHooks::get().showReminder(kItemCardRefusedReminder);
    } else if (result > 0) {
        UiHooks::get().showReminder(kItemCardDoneReminder);
    }
    return true;
}

// ---- daily sign-in

bool OtherCmdHandler::on_stNotifySignAward(const Cmd::stNotifySignAward* cmd, unsigned size) {
    Ret::stNotifySignAward reply;
    if (!reply.read(cmd, size)) return false;
    // The flag goes up with this notice and comes down in the next two handlers: when the two
    // counts of the button reply are equal, or when an award has been gained.
    others().setDailySignGet(true);
    others().dailySigned = reply.notice;
    return true;
}

bool OtherCmdHandler::on_stClickSignAwardButton(const Cmd::stClickSignAwardButton* cmd,
                                                unsigned size) {
    Ret::stClickSignAwardButton reply;
    if (!reply.read(cmd, size)) return false;
    // This runs before the screen test, so the flag is right even when the sign-in screen is
    // closed. Unequal values leave it as it was: 3 and 3 clear it, 3 and 2 do not.
    if (reply.first == reply.second) others().setDailySignGet(false);
    if (exists(kDailySignIn))
        screens().updateDailySignStateData(reply.first, reply.second, reply.list);
    return true;
}

bool OtherCmdHandler::on_stGainSignAward(const Cmd::stGainSignAward* cmd, unsigned size) {
    Ret::stGainSignAward reply;
    if (!reply.read(cmd, size)) return false;
    // The screen is updated only if present, but the flag below is cleared after any readable
    // reply.
    if (exists(kDailySignIn)) screens().updateSignState(reply.day, reply.first, reply.second);
    others().setDailySignGet(false);
    return true;
}

// ---- general activities

bool OtherCmdHandler::on_stNotifyAwardCanGain(const Cmd::stNotifyAwardCanGain*, unsigned) {
    // The arrival of the command is the whole message, so its bytes are not read. The flag is set
    // before the refresh, for the screen to find it.
    rewards().canGet = true;
    refreshScreen("ui_otherlist2");
    return true;
}

bool OtherCmdHandler::on_stClickActivityButton(const Cmd::stClickActivityButton* cmd,
                                               unsigned size) {
    // The manager decodes and keeps the raw command itself. If it refuses the data, the screen is
    // not refreshed and the dispatcher gets false.
    if (!rewards().setActivityButtonData(cmd, size)) return false;
    refreshScreen("ui_commonactive");
    return true;
}

bool OtherCmdHandler::on_stGainActivityAward(const Cmd::stGainActivityAward* cmd, unsigned size) {
    Ret::stGainActivityAward reply;
    if (!reply.read(cmd, size)) return false;
    // Only the award byte is kept: the activity screen showed the gift taken when it sent the
    // claim, and the next activity-button reply brings the gateway's list.
    rewards().gainResult = reply.award;
    return true;
}

bool OtherCmdHandler::on_stGeneralActivityOnOff(const Cmd::stGeneralActivityOnOff* cmd,
                                                unsigned size) {
    // Decoding, storing and the verdict are all left to the manager; no screen is refreshed from
    // here.
    return others().setGeneralActivityOnOff(cmd, size);
}

bool OtherCmdHandler::on_stNotifyServerOpen(const Cmd::stNotifyServerOpen* cmd, unsigned size) {
    Ret::stNotifyServerOpen reply;
    if (!reply.read(cmd, size)) return false;
    // The command carries only the open state, so the activity number is a constant. It ends in
    // the same setActivityOpen() as the card-drawing start, which reads its number from the
    // command.
    others().setActivityOpen(kServerOpenActivity, reply.open);
    return true;
}

bool OtherCmdHandler::on_stClickServerOpen(const Cmd::stClickServerOpen* cmd, unsigned size) {
    Ret::stClickServerOpen reply;
    if (!reply.read(cmd, size)) return false;
    // Swap exchanges the contents instead of copying them. The old record moves into `reply` and
    // is destroyed with it on return, so reply.charge must not be read after this line.
    others().getServerOpenCharge().Swap(&reply.charge);
    others().serverOpenValues = reply.values;
    refreshScreen("ui_serveropen");
    return true;
}

// ---- bun shop

bool OtherCmdHandler::on_stReqBaoZiPuOpen(const Cmd::stReqBaoZiPuOpen* cmd, unsigned size) {
    Ret::stReqBaoZiPuOpen reply;
    if (!reply.read(cmd, size)) return false;
    // Both values are replaced together. The screen is not told here; the refresh comes with the
    // shop data in the next handler.
    others().baoZiPuOpen = {reply.first, reply.second};
    return true;
}

bool OtherCmdHandler::on_stRetBaoZiPuData(const Cmd::stRetBaoZiPuData* cmd, unsigned size) {
    Ret::stRetBaoZiPuData reply;
    if (!reply.read(cmd, size)) return false;
    // The values and the data belong to one reply, so both are stored before the refresh;
    // otherwise the screen could draw new values beside old goods.
    others().baoZiPuValues = reply.values;
    others().getBaoZiPuData().Swap(&reply.data);
    refreshScreen(kBunShop);
    return true;
}

bool OtherCmdHandler::on_stReqBaoZiPuExchange(const Cmd::stReqBaoZiPuExchange*, unsigned) {
    // The reply's content is not read: its arrival makes the open shop screen update its cells.
    // Nothing is stored, so a closed shop misses it.
    if (exists(kBunShop)) screens().setCellState();
    return true;
}

// ---- announcement

bool OtherCmdHandler::on_stCheckAnnounceShowCmd(const Cmd::stCheckAnnounceShowCmd*, unsigned) {
    // The command serves purely as a signal, and the manager does the showing.
    others().showAnnounceComponent();
    return true;
}

// ---- new-player rewards

bool OtherCmdHandler::on_stNotifyNewRoleRewardInfo(const Cmd::stNotifyNewRoleRewardInfo* cmd,
                                                   unsigned size) {
    Ret::stNotifyNewRoleRewardInfo reply;
    if (!reply.read(cmd, size)) return false;
    // The list goes only to an open screen; the manager keeps no copy.
    if (exists(kNewUserReward)) screens().updateNewUserSignStateData(reply.value, reply.list);
    return true;
}

bool OtherCmdHandler::on_stNotifyNewGainResult(const Cmd::stNotifyNewGainResult* cmd,
                                               unsigned size) {
    Ret::stNotifyNewGainResult reply;
    if (!reply.read(cmd, size)) return false;
    // `position` tells the screen which reward the result belongs to. The result is passed on
    // whether it reports success or not.
    if (exists(kNewUserReward)) screens().NotifyGainResult(reply.success, reply.position);
    return true;
}

bool OtherCmdHandler::on_stNotifyNewRoleReward(const Cmd::stNotifyNewRoleReward*, unsigned) {
    // The flag is stored first and stays set when the player bar does not exist, in which case
    // only the number update is skipped.
    others().newUserRewardFlag = true;
    if (exists(kPlayerBar)) FeatureScreenHooks::get().updateOthersNum1(1);
    return true;
}

// ---- hot buy

bool OtherCmdHandler::on_stNotifyHotBuyInfo(const Cmd::stNotifyHotBuyInfo* cmd, unsigned size) {
    // The manager keeps the whole command for the hot-buy screen.
    static_assert(Ret::stNotifyHotBuyInfo::kFixedSize == OthersManager::kHotBuySize);
    Ret::stNotifyHotBuyInfo reply;
    // The order matters: setHotBuyInfo() is reached only if the command could be read. If either
    // step fails, hotBuyState and the screens stay as they were.
    if (!reply.read(cmd, size) || !others().setHotBuyInfo(cmd, size)) return false;
    const uint8_t state = reply.state;
    others().hotBuyState = state;
    // The bar is updated only while it is showing. The state stored just above remains available
    // to code that asks for it later.
    if (UiHooks::get().isShow(kPlayerBar)) screens().updateHotBuy(state);
    refreshScreenIfShown("ui_hot_buy");
    return true;
}

// ---- protobuf messages: each replaces its record whole, then refreshes its screens

void OtherCmdHandler::on_RetAngelDiamondInfo(const massive::RetAngelDiamondInfo& message) {
    // Starting from a new record means nothing of the previous message survives: an empty user
    // list in the message leaves an empty list. The message is const, so its list is copied, and
    // the finished record is then moved into the manager.
    AngelDiamondRecord record;
    record.starttime = message.starttime();
    record.timelast = message.timelast();
    record.curstep = message.curstep();
    record.leftnum = message.leftnum();
    record.userlist.assign(message.userlist().begin(), message.userlist().end());
    record.getgold = message.getgold();
    others().getAngleDiamondData() = std::move(record);
    refreshScreen("ui_active_angel");
}

void OtherCmdHandler::on_ReqSummonAngel(const massive::ReqSummonAngel& message) {
    // Only the needed gold is kept, apart from the angel record, so a later RetAngelDiamondInfo
    // does not overwrite it. No screen is refreshed.
    others().angelNeedGold = message.needgold();
}

void OtherCmdHandler::on_RetChargeLuckyDialInfo(const massive::RetChargeLuckyDialInfo& message) {
    // The manager keeps a full copy of the protobuf message here instead of a record of its own,
    // so a new field in the message needs no change in this handler.
    others().getLuckyDialInfo() = message;
    if (exists("ui_trun_plate")) screens().updateTrunplateData();
}

void OtherCmdHandler::on_RetDiamondConsumeInfo(const massive::RetDiamondConsumeInfo& message) {
    // Built completely before it is stored, in the same way as the angel record; the refresh must
    // stay after the move.
    DiamondConsumeRecord record;
    record.starttime = message.starttime();
    record.timelast = message.timelast();
    record.consumenum = message.consumenum();
    record.rewardlist.assign(message.rewardlist().begin(), message.rewardlist().end());
    others().getExpendDiamondData() = std::move(record);
    refreshScreen("ui_active_expend");
}

void OtherCmdHandler::on_RetMagicBoxInfo(const massive::RetMagicBoxInfo& message) {
    MagicBoxRecord record;
    record.starttime = message.starttime();
    record.timelast = message.timelast();
    record.boxlist.assign(message.boxlist().begin(), message.boxlist().end());
    // The box list is replaced as a whole, not merged, so boxes missing from the message are gone
    // afterwards. `record` must not be read after it has been moved.
    others().getMagicBoxData() = std::move(record);
    refreshScreen("ui_active_magicbox");
}

void OtherCmdHandler::on_RetNiubilityInfo(const massive::RetNiubilityInfo& message) {
    // A field added to NiubilityRecord must also be copied here, or it falls back to its initial
    // value with each message.
    NiubilityRecord record;
    record.starttime = message.starttime();
    record.timelast = message.timelast();
    record.name = message.name();
    record.totaldays = message.totaldays();
    record.daymobai = message.daymobai();
    record.stepinfo.assign(message.stepinfo().begin(), message.stepinfo().end());
    others().getNiubilityData() = std::move(record);
    refreshScreen("ui_active_god");
}

void OtherCmdHandler::on_RetSuShineHighTime(const msg::RetSuShineHighTime& message) {
    // The end time is stored before the test, so a message with isshow 0 still updates it.
    others().sunshineEndTime = message.endtime();
    if (message.isshow() == 0) return;
    ComponentInfo info;
    info.name = "ui_sunshine_begin";
    // The start screen is not opened directly but queued under its key, so that it waits for the
    // end-of-level sequence. Only the name is filled in; the other members of ComponentInfo keep
    // their defaults.
    FubenEndUIManager::getInstance()->addComponentInfo(kSunshineBeginKey, info);
}

void OtherCmdHandler::on_RetChargeRetMsg(const recharge::RetChargeRetMsg& message) {
    ChargeRewardRecord record;
    record.infolist.assign(message.infolist().begin(), message.infolist().end());
    record.starttime = message.starttime();
    record.timelast = message.timelast();
    // One record serves all three screens refreshed below, so it has to be in place before the
    // first of them.
    others().getChargeRewardData() = std::move(record);
    refreshScreen("ui_active_huafei");
    refreshScreen("ui_huafei_second");
    refreshScreen("ui_huafei_phone");
}

void OtherCmdHandler::on_RetJDcardInfo(const recharge::RetJDcardInfo& message) {
    // Number and password are stored first, so that both are in place when the two screens are
    // called.
    others().jdCardNumber = message.card();
    others().jdCardPassword = message.passwd();
    // A direct call into the screen, made only if it exists. The second screen then goes through
    // refreshScreen() as in the other handlers.
    if (exists("ui_huafei_second")) screens().showUI();
    refreshScreen("ui_huafei_jingdong");
}

void OtherCmdHandler::on_RetDiscountInfo(const massive::RetDiscountInfo& message) {
    // The end of the discount as the gateway adds it: an unsigned 32-bit sum.
    const uint32_t end = message.starttime() + message.timelast();
    // The comparison is strict: with a start of 1000 and a length of 600 the end is 1600, so the
    // flag is set at 1599 but not at 1600. This handler only ever sets the flag; it does not clear
    // it.
    if (end > serverNow()) others().discountOpen = true;
    DiscountRecord record;
    record.starttime = message.starttime();
    record.timelast = message.timelast();
    // Goods are filed by their id, so if an id occurs twice in the message the later entry
    // replaces the earlier one.
    for (const massive::disc_goods_data& goods : message.goodslist())
        record.goods[goods.id()] = goods;
    others().getDiscountInfo() = std::move(record);
    // The shop gets a delayed update instead of the refresh used by most handlers here, and only
    // if it exists.
    if (exists("ui_shopbuy")) updateScreenDelayed("ui_shopbuy");
}

void OtherCmdHandler::on_RetBuyFengBaoState(const massive::RetBuyFengBaoState& message) {
    // A reference to the manager's own state, written field by field. Unlike the records above it
    // is not replaced whole, so members not assigned here would keep their values.
    FengBaoState& state = others().getFengBaoState();
    state.state = message.state();
    state.id = message.id();
    state.price = message.price();
    refreshScreen("ui_hero_storm");
    refreshScreen("ui_hero");
}

void OtherCmdHandler::on_RetFestivalAwardExchange(const msg::RetFestivalAwardExchange& message) {
    HolidayRewardRecord record;
    // The record keeps the low 32 bits of the two 64-bit times.
    record.starttime = static_cast<uint32_t>(message.starttime());
    record.timelast = static_cast<uint32_t>(message.timelast());
    record.data.assign(message.data().begin(), message.data().end());
    others().getHolidayRewardData() = std::move(record);
    refreshScreen("ui_active_holliday");
}

void OtherCmdHandler::on_RetNewBoxInfo(const massive::RetNewBoxInfo& message) {
    NewMagicBoxData data;
    data.starttime = message.starttime();
    data.timelast = message.timelast();
    data.boxlist.assign(message.boxlist().begin(), message.boxlist().end());
    // Stored through a setter that is given the local object, while the other records are assigned
    // through a reference.
    others().set_newMagicBoxData(data);
    // Tests for a showing screen, not just an existing one. The data has been stored by then, so
    // skipping the update loses nothing from the message.
    if (UiHooks::get().isShow("ui_god_weapon_active")) updateScreenDelayed("ui_god_weapon_active");
}
