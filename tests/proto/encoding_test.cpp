// The bytes on the wire: the bodies the servers expect, checked against protoc's schema-free
// decoder as well, and how unusual input parses (packed lists, undeclared fields and enum
// values, missing required fields, truncation).
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "proto/boss.pb.h"
#include "proto/corps.pb.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "proto/recharge.pb.h"
#include "proto/serialize.pb.h"
#include "wirebytes.h"

namespace {

using wirebytes::decodeRaw;
using wirebytes::fromHex;
using wirebytes::serialized;
using wirebytes::toHex;

// A request built from its fields in text form (set in any order; a field given as 0 is
// present), the bytes it must encode to, and how the schema-free decoder prints them.
struct Golden {
    const char* type;
    const char* fields;
    const char* hex;
    const char* decoded;
};

const Golden kGoldenBodies[] = {
    // kind 1 for the character 300: charid is field 1 although the sender names it second
    {"corps.ReqHouseSpeedup", "type: 1 charid: 300", "08 AC 02 10 01", "1: 300\n2: 1\n"},
    // the six slots of the line-up, zeros written too
    {"corps.ReqSetFightList", "fightlist: [7, 0, 9, 0, 0, 0]",
     "08 07 08 00 08 09 08 00 08 00 08 00", "1: 7\n1: 0\n1: 9\n1: 0\n1: 0\n1: 0\n"},
    // a lost robbery of guild 5
    {"corps.ReqSendFightResult", "result: 0 corpid: 5", "08 00 10 05", "1: 0\n2: 5\n"},
    {"corps.ReqCorpHero", "corpid: 1234567890123", "08 CB 89 EC 8F F7 23", "1: 1234567890123\n"},
    {"corps.ReqCreateCorps", "name: \"\\345\\206\\233\"", "0A 03 E5 86 9B",
     "1: \"\\345\\206\\233\"\n"},
    {"massive.ReqMobaiNiubility", "mobai: 1", "08 01", "1: 1\n"},
    {"massive.ReqEndLuckyChouJiang", "step: 2", "08 02", "1: 2\n"},
    {"massive.ReqGetConsumeReward", "step: 300", "08 AC 02", "1: 300\n"},
    {"massive.diamond_consume_save", "steplist: [1, 2]", "18 01 18 02", "3: 1\n3: 2\n"},
    // collect from every friend: userid 0, present
    {"massive.ReqGetFriendStr", "userid: 0", "08 00", "1: 0\n"},
    {"recharge.ReqChargeRetMsg", "channel: 2", "08 02", "1: 2\n"},
    {"recharge.ReqRetRewardMsg", "type: 0 index: 1 consume: 30 channel: 2",
     "08 02 10 1E 18 01 20 00", "1: 2\n2: 30\n3: 1\n4: 0\n"},
};

TEST(WireBytes, GoldenBodies) {
    for (const Golden& g : kGoldenBodies) {
        SCOPED_TRACE(g.type);
        const auto* type =
            google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(g.type);
        ASSERT_NE(type, nullptr);
        std::unique_ptr<google::protobuf::Message> message(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(g.fields, message.get()));
        const std::string bytes = serialized(*message);
        EXPECT_EQ(toHex(bytes), g.hex);
        EXPECT_EQ(decodeRaw(bytes), g.decoded);
    }
}

TEST(WireBytes, EmptyMessagesEncodeToNothingAndParseFromNothing) {
    std::vector<std::unique_ptr<google::protobuf::Message>> empty;
    empty.emplace_back(new msg::ReqAchievements);
    empty.emplace_back(new msg::ReqFestivalAwardExchange);
    empty.emplace_back(new boss::ReqWorldBossInfo);
    empty.emplace_back(new boss::ReqWorldBossBegin);
    empty.emplace_back(new corps::ReqHouseUpgrade);
    empty.emplace_back(new corps::ReqCorpsGoodList);
    empty.emplace_back(new corps::ReqBankInfo);
    empty.emplace_back(new corps::ReqBankDepositOp);
    empty.emplace_back(new corps::ReqBankDepositList);
    empty.emplace_back(new corps::ReqCorpHero);  // own guild: corpid absent
    empty.emplace_back(new massive::ReqChargeLuckyDialInfo);
    empty.emplace_back(new massive::ReqBuyFengBao);
    empty.emplace_back(new massive::ReqMobaiNiubility);  // the state request
    empty.emplace_back(new msg::reward_data);            // a reward with nothing in it
    for (auto& m : empty) {
        SCOPED_TRACE(m->GetTypeName());
        EXPECT_EQ(m->ByteSizeLong(), 0u);
        EXPECT_EQ(serialized(*m), "");
        EXPECT_TRUE(m->ParseFromArray("", 0));
    }
    // The printed form of no bytes at all.
    EXPECT_EQ(decodeRaw(""), "");
}

TEST(WireBytes, ZeroValuedFieldIsWrittenAndReadBackPresent) {
    msg::fubenInfo level;
    level.set_status(0);
    EXPECT_EQ(toHex(serialized(level)), "10 00");
    msg::fubenInfo back;
    ASSERT_TRUE(back.ParseFromString(serialized(level)));
    EXPECT_TRUE(back.has_status());
    EXPECT_FALSE(back.has_fubenid());
}

// A list sent packed (one length-delimited run) reads like the same list sent one tag per
// element, and is written back unpacked.
TEST(WireBytes, PackedRepeatedFieldParsesLikeUnpacked) {
    struct Case {
        const char* what;
        std::unique_ptr<google::protobuf::Message> unpacked, packed;
        std::string unpackedBytes, packedBytes;
    };
    std::vector<Case> cases;
    cases.push_back({"sectionInfo.discovery_hero_list (uint64)",
                     std::make_unique<msg::sectionInfo>(), std::make_unique<msg::sectionInfo>(),
                     fromHex("30 01 30 AC 02 30 80 80 80 80 10"),
                     fromHex("32 08 01 AC 02 80 80 80 80 10")});
    cases.push_back({"ReqSetFightList.fightlist (uint64)",
                     std::make_unique<corps::ReqSetFightList>(),
                     std::make_unique<corps::ReqSetFightList>(), fromHex("08 07 08 00 08 09"),
                     fromHex("0A 03 07 00 09")});
    cases.push_back({"diamond_consume_save.steplist (uint32)",
                     std::make_unique<massive::diamond_consume_save>(),
                     std::make_unique<massive::diamond_consume_save>(), fromHex("18 01 18 02"),
                     fromHex("1A 02 01 02")});
    cases.push_back({"facebook_save_friendids.userid (uint32)",
                     std::make_unique<massive::facebook_save_friendids>(),
                     std::make_unique<massive::facebook_save_friendids>(), fromHex("08 05 08 06"),
                     fromHex("0A 02 05 06")});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.unpacked->ParseFromString(c.unpackedBytes));
        ASSERT_TRUE(c.packed->ParseFromString(c.packedBytes));
        EXPECT_EQ(c.packed->DebugString(), c.unpacked->DebugString());
        EXPECT_NE(c.packed->DebugString(), "");
        EXPECT_EQ(serialized(*c.packed), c.unpackedBytes);
    }
    msg::sectionInfo section;
    ASSERT_TRUE(section.ParseFromString(fromHex("32 08 01 AC 02 80 80 80 80 10")));
    ASSERT_EQ(section.discovery_hero_list_size(), 3);
    EXPECT_EQ(section.discovery_hero_list(2), 1ull << 32);
}

// The server may send numbers this schema does not declare; they survive and are written
// after the declared fields, so a copy carries them on (the bag checksums depend on it).
TEST(WireBytes, UndeclaredFieldSurvivesAfterDeclaredOnes) {
    msg::Achi achievement;  // fields 1 and 3 declared, 2 not
    ASSERT_TRUE(achievement.ParseFromString(fromHex("08 01 10 02 18 03")));
    EXPECT_EQ(achievement.id(), 1u);
    EXPECT_EQ(achievement.num(), 3u);
    EXPECT_EQ(toHex(serialized(achievement)), "08 01 18 03 10 02");
    msg::Achi copy(achievement);
    EXPECT_EQ(toHex(serialized(copy)), "08 01 18 03 10 02");
}

TEST(WireBytes, UndeclaredEnumValueGoesToUnknownFields) {
    boss::UserInfo user;
    ASSERT_TRUE(user.ParseFromString(fromHex("10 0A 18 03")));  // enegy 10, status 3
    EXPECT_EQ(user.enegy(), 10u);
    EXPECT_FALSE(user.has_status());
    EXPECT_EQ(user.status(), boss::WORLD_BOSS_BEGIN);
    EXPECT_EQ(toHex(serialized(user)), "10 0A 18 03");

    recharge::chargeDayConfig day;
    ASSERT_TRUE(day.ParseFromString(fromHex("28 02")));
    EXPECT_EQ(day.status(), recharge::CHARGE_RET_GET);
    ASSERT_TRUE(day.ParseFromString(fromHex("28 05")));
    EXPECT_FALSE(day.has_status());
    EXPECT_EQ(day.status(), recharge::CHARGE_RET_NULL);

    corps::RetJoinCorps join;
    ASSERT_TRUE(join.ParseFromString(fromHex("10 07")));
    EXPECT_FALSE(join.has_join_status());
    EXPECT_EQ(join.join_status(), corps::Join_NONE);
}

TEST(WireBytes, RequiredFieldsDecideWhetherAParseSucceeds) {
    struct Case {
        const char* hex;
        bool parses;
    };
    for (const Case& c : std::vector<Case>{
             {"", false}, {"08 00", false}, {"08 05", false}, {"08 01", true}, {"08 04", true}}) {
        SCOPED_TRACE(c.hex);
        corps::ReturnSetFightList reply;
        EXPECT_EQ(reply.ParseFromString(fromHex(c.hex)), c.parses);
    }
    corps::ReturnSetFightList reply;
    EXPECT_EQ(reply.result(), corps::ReturnSetFightList::enNot_Master);  // first value

    Proto::Serialize save;
    EXPECT_FALSE(save.IsInitialized());
    save.mutable_maindata();
    EXPECT_TRUE(save.IsInitialized());
    EXPECT_EQ(toHex(serialized(save)), "32 00");
}

TEST(WireBytes, TruncatedBodyFailsAndKeepsWhatWasRead) {
    corps::RetHouseSpeedup reply;
    // result 1, charid 300, then the tag of type without its value.
    EXPECT_FALSE(reply.ParseFromString(fromHex("08 01 10 AC 02 18")));
    EXPECT_EQ(reply.result(), 1u);
    EXPECT_EQ(reply.charid(), 300u);
    msg::mail_info mail;
    EXPECT_FALSE(mail.ParseFromString(fromHex("1A 05 41 42")));  // a string cut short
    EXPECT_EQ(decodeRaw(fromHex("1A 05 41 42")).rfind("exit", 0), 0u);
}

TEST(WireBytes, AbsentMessageFieldReadsTheDefaultInstance) {
    msg::sectionInfo section;
    EXPECT_EQ(&section.discovery_reward(), &msg::reward_data::default_instance());
    EXPECT_FALSE(section.has_discovery_reward());
    section.mutable_discovery_reward();
    EXPECT_TRUE(section.has_discovery_reward());
    EXPECT_EQ(toHex(serialized(section)), "2A 00");
}

TEST(WireBytes, MergeAppendsListsAndCopyReplacesThem) {
    msg::comm_item_list list;
    list.add_itemlist()->set_itemid(7);
    msg::comm_item_list merged;
    merged.MergeFrom(list);
    merged.MergeFrom(list);
    EXPECT_EQ(merged.itemlist_size(), 2);
    merged.CopyFrom(list);
    EXPECT_EQ(merged.itemlist_size(), 1);
}

}  // namespace
