// The gateway's replies about activities and events: card drawing, the general activity
// switches and their reward lists, daily sign-in, the server-opening activity, the bun shop,
// the new-player rewards, the timed hot-buy offer, the item-card result and the net
// announcement (fixed-layout commands); and the timed activities, recharge rewards and lucky
// dial (protobuf messages). Each reply is read whole through the checked reader and written
// into OthersManager and RewardManager before the screen that shows it is refreshed; a reply
// too short for its layout, or whose embedded record runs past the received bytes or does not
// parse, is logged and changes nothing. Game thread only.
#pragma once

#include "handler/subcmdhandler.h"
#include "net/cmdtypes.h"

namespace massive {
class RetAngelDiamondInfo;
class ReqSummonAngel;
class RetChargeLuckyDialInfo;
class RetDiamondConsumeInfo;
class RetMagicBoxInfo;
class RetNiubilityInfo;
class RetDiscountInfo;
class RetBuyFengBaoState;
class RetNewBoxInfo;
}  // namespace massive
namespace msg {
class RetSuShineHighTime;
class RetFestivalAwardExchange;
}  // namespace msg
namespace recharge {
class RetChargeRetMsg;
class RetJDcardInfo;
}  // namespace recharge

class OtherCmdHandler : public SubCmdHandler {
public:
    // The activity numbers the switches name.
    static constexpr int kServerOpenActivity = 11;

    OtherCmdHandler();
    void init() override;

    bool on_stCardDrawingStart(const Cmd::stCardDrawingStart* cmd, unsigned size);
    bool on_stClickCardDrawing(const Cmd::stClickCardDrawing* cmd, unsigned size);
    bool on_stClickQuestionMark(const Cmd::stClickQuestionMark* cmd, unsigned size);
    bool on_stFreeCardDrawing(const Cmd::stFreeCardDrawing* cmd, unsigned size);
    bool on_stRetItemCardUserCmd(const Cmd::stRetItemCardUserCmd* cmd, unsigned size);
    bool on_stNotifySignAward(const Cmd::stNotifySignAward* cmd, unsigned size);
    bool on_stClickSignAwardButton(const Cmd::stClickSignAwardButton* cmd, unsigned size);
    bool on_stGainSignAward(const Cmd::stGainSignAward* cmd, unsigned size);
    bool on_stNotifyAwardCanGain(const Cmd::stNotifyAwardCanGain* cmd, unsigned size);
    bool on_stClickActivityButton(const Cmd::stClickActivityButton* cmd, unsigned size);
    bool on_stGainActivityAward(const Cmd::stGainActivityAward* cmd, unsigned size);
    bool on_stGeneralActivityOnOff(const Cmd::stGeneralActivityOnOff* cmd, unsigned size);
    bool on_stNotifyServerOpen(const Cmd::stNotifyServerOpen* cmd, unsigned size);
    bool on_stClickServerOpen(const Cmd::stClickServerOpen* cmd, unsigned size);
    bool on_stReqBaoZiPuOpen(const Cmd::stReqBaoZiPuOpen* cmd, unsigned size);
    bool on_stRetBaoZiPuData(const Cmd::stRetBaoZiPuData* cmd, unsigned size);
    bool on_stReqBaoZiPuExchange(const Cmd::stReqBaoZiPuExchange* cmd, unsigned size);
    bool on_stCheckAnnounceShowCmd(const Cmd::stCheckAnnounceShowCmd* cmd, unsigned size);
    bool on_stNotifyNewRoleRewardInfo(const Cmd::stNotifyNewRoleRewardInfo* cmd, unsigned size);
    bool on_stNotifyNewGainResult(const Cmd::stNotifyNewGainResult* cmd, unsigned size);
    bool on_stNotifyNewRoleReward(const Cmd::stNotifyNewRoleReward* cmd, unsigned size);
    bool on_stNotifyHotBuyInfo(const Cmd::stNotifyHotBuyInfo* cmd, unsigned size);

    void on_RetAngelDiamondInfo(const massive::RetAngelDiamondInfo& message);
    void on_ReqSummonAngel(const massive::ReqSummonAngel& message);
    void on_RetChargeLuckyDialInfo(const massive::RetChargeLuckyDialInfo& message);
    void on_RetDiamondConsumeInfo(const massive::RetDiamondConsumeInfo& message);
    void on_RetMagicBoxInfo(const massive::RetMagicBoxInfo& message);
    void on_RetNiubilityInfo(const massive::RetNiubilityInfo& message);
    void on_RetSuShineHighTime(const msg::RetSuShineHighTime& message);
    void on_RetChargeRetMsg(const recharge::RetChargeRetMsg& message);
    // The gift card's number and password are kept in memory only: never logged or stored.
    void on_RetJDcardInfo(const recharge::RetJDcardInfo& message);
    void on_RetDiscountInfo(const massive::RetDiscountInfo& message);
    void on_RetBuyFengBaoState(const massive::RetBuyFengBaoState& message);
    void on_RetFestivalAwardExchange(const msg::RetFestivalAwardExchange& message);
    void on_RetNewBoxInfo(const massive::RetNewBoxInfo& message);

private:
    void registerMessages();
};
