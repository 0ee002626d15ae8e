// The gateway's guild replies (protobuf messages of package corps): the guild list and
// joining, creating a guild, members and their houses (tribute, upgrade, speed-up, raid), the
// exchange shop, member management and join applications, the bank with its deposits and
// tasks, the barracks and substitute heroes, and the robbery. Each reply is stored in
// ArmyManager (the robbery reward in RewardManager) before guild screens are refreshed or
// opened, a follow-up request goes out or a toast is shown. Reminder texts are filled through
// ReminderFormat and cut to the length of the toast they go into. Game thread only.
#pragma once

#include <cstddef>
#include <string>

#include "handler/subcmdhandler.h"

namespace corps {
class RetCorpsList;
class RetJoinCorps;
class RetCreateCorps;
class RetCorpsMembers;
class RetCorpsMemberDetail;
class RetChooseHouse;
class RetHouseUpgrade;
class RetHouseSpeedup;
class RetHouseHarry;
class RetGetTribute;
class RetCorpsGoodList;
class RetGetCorpsGood;
class RetOpMemberList;
class RetJoinCheckList;
class RetOpJoiningUser;
class RetOpMember;
class RetBankInfo;
class RetBankDeposit;
class RetBankDepositList;
class RetBankDraw;
class RetBankTask;
class RetSetDefenceHeroResult;
class RetFightHero;
class RetCorpHero;
class ReturnSetFightList;
class RetCorpFightMoney;
class RetFightCorpResult;
}  // namespace corps

class SocialCmdHandler : public SubCmdHandler {
public:
    // The room of the formatted house toasts: 59 and 99 bytes of text.
    static constexpr size_t kShortToastBuffer = 60;
    static constexpr size_t kLongToastBuffer = 100;

    SocialCmdHandler();
    void init() override;

    void on_RetCorpsList(const corps::RetCorpsList& message);
    void on_RetJoinCorps(const corps::RetJoinCorps& message);
    void on_RetCreateCorps(const corps::RetCreateCorps& message);
    void on_RetCorpsMembers(const corps::RetCorpsMembers& message);
    void on_RetCorpsMemberDetail(const corps::RetCorpsMemberDetail& message);
    void on_RetChooseHouse(const corps::RetChooseHouse& message);
    void on_RetHouseUpgrade(const corps::RetHouseUpgrade& message);
    void on_RetHouseSpeedup(const corps::RetHouseSpeedup& message);
    void on_RetHouseHarry(const corps::RetHouseHarry& message);
    void on_RetGetTribute(const corps::RetGetTribute& message);
    void on_RetCorpsGoodList(const corps::RetCorpsGoodList& message);
    void on_RetGetCorpsGood(const corps::RetGetCorpsGood& message);
    void on_RetOpMemberList(const corps::RetOpMemberList& message);
    void on_RetJoinCheckList(const corps::RetJoinCheckList& message);
    void on_RetOpJoiningUser(const corps::RetOpJoiningUser& message);
    void on_RetOpMember(const corps::RetOpMember& message);
    void on_RetBankInfo(const corps::RetBankInfo& message);
    void on_RetBankDeposit(const corps::RetBankDeposit& message);
    void on_RetBankDepositList(const corps::RetBankDepositList& message);
    void on_RetBankDraw(const corps::RetBankDraw& message);
    void on_RetBankTask(const corps::RetBankTask& message);
    void on_RetSetDefenceHeroResult(const corps::RetSetDefenceHeroResult& message);
    void on_RetFightHero(const corps::RetFightHero& message);
    void on_RetCorpHero(const corps::RetCorpHero& message);
    void on_ReturnSetFightList(const corps::ReturnSetFightList& message);
    void on_RetCorpFightMoney(const corps::RetCorpFightMoney& message);
    void on_RetFightCorpResult(const corps::RetFightCorpResult& message);

    // The text cut to what a buffer of `bufferSize` bytes holds with its terminator, never
    // inside a UTF-8 character.
    static std::string fitBuffer(std::string text, size_t bufferSize);
};
