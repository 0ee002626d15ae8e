// What exists before the application object is called, checked as a whole in a process of
// its own (ctest runs each test alone, so nothing has run before it but static
// initialisation): no feature handler enlisted yet (the start-up enlists their table), the
// global session
// with its defaults, the Base64 alphabet, an empty client configuration and empty
// configuration records, the type names of the 20 effect node classes and the six protobuf
// schema files registered.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "app/base64.h"
#include "app/globlesession.h"
#include "app/singletonprobe.h"
#include "ccbext/effectnodes.h"
#include "config/configrecords.h"
#include "config/orvconfig.h"
#include "handler/cmdhandlermgr.h"
#include "net/cmdhandler.h"
#include "net/featurehandlerhooks.h"

namespace {

template <class Node>
std::string typeNameOf() {
    Node* node = new Node();
    std::string name = node->getTypeName();
    node->release();
    return name;
}

TEST(StaticInitialisation, EverythingTheLaunchReliesOnIsThereBeforeIt) {
    // Nothing but static initialisation has run: no connection exists yet.
    ASSERT_EQ(SingletonProbe<CmdHandler>::peek(), nullptr)
        << "run alone (ctest gives each test a process of its own)";

    // No static constructor enlists a handler or installs the list.
    EXPECT_TRUE(CmdHandlerMgr::getInstance()->handlers().empty());
    EXPECT_FALSE(FeatureHandlerHooks::isInstalled());

    GlobleSession* session = GlobleSession::instance();
    EXPECT_EQ(session->resolutionType, 1);
    EXPECT_EQ(session->battleSpeedLevel, 1);
    EXPECT_EQ(session->bigMapScaleX, 1.0f);
    EXPECT_EQ(session->bigMapScaleY, 1.0f);
    EXPECT_FALSE(session->canAutoLogin);
    EXPECT_FALSE(session->isForceUpdate);
    EXPECT_EQ(session->platformID, 0);
    EXPECT_EQ(session->getFirmwareVersion(), "");

    // Each 6-bit value 0 to 63 in turn: three bytes carry four of them.
    std::string bytes;
    for (int v = 0; v < 64; v += 4) {
        int bits = v << 18 | (v + 1) << 12 | (v + 2) << 6 | (v + 3);
        bytes += static_cast<char>(bits >> 16);
        bytes += static_cast<char>((bits >> 8) & 0xFF);
        bytes += static_cast<char>(bits & 0xFF);
    }
    EXPECT_EQ(base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

    ORVConfig* config = ORVConfig::instance();
    EXPECT_FALSE(config->isLoadQarOK());
    EXPECT_TRUE(config->getQarConfigData().servers.empty());
    EXPECT_TRUE(config->getZoneListData().zones.empty());
    EXPECT_TRUE(config::remindstring().string.empty());
    EXPECT_TRUE(config::signactivity().monthaward.empty());

    const std::vector<std::string> types = {
        typeNameOf<BOSSBaoZha>(),
        typeNameOf<BOSSBeiJiBai>(),
        typeNameOf<BattleBeginGuideFrontNode>(),
        typeNameOf<BattleMoveStepChuFaNode>(),
        typeNameOf<BattleMoveStepJianYiNode>(),
        typeNameOf<BattleMoveStepXunHuanNode>(),
        typeNameOf<BattleNotMoveStepNode>(),
        typeNameOf<BattleTouchBeginNode>(),
        typeNameOf<BoxDropDownNode>(),
        typeNameOf<BoxDropOpenNode>(),
        typeNameOf<BuyFrontNode>(),
        typeNameOf<ClickPickUp>(),
        typeNameOf<DituTishiNode>(),
        typeNameOf<FightCountDownNode>(),
        typeNameOf<GoldDropNode>(),
        typeNameOf<JinhuaEffectNode>(),
        typeNameOf<JinhuaEffectTwoNode>(),
        typeNameOf<ModifyBattleMapNode>(),
        typeNameOf<SoulLevelUp>(),
        typeNameOf<UpgradeFrontNode>(),
    };
    EXPECT_EQ(types, (std::vector<std::string>{"BOSSBaoZha",
                                               "BOSSBeiJiBai",
                                               "BattleBeginGuideFrontNode",
                                               "BattleMoveStepChuFaNode",
                                               "BattleMoveStepJianYiNode",
                                               "BattleMoveStepXunHuanNode",
                                               "BattleNotMoveStepNode",
                                               "BattleTouchBeginNode",
                                               "BoxDropDownNode",
                                               "BoxDropOpenNode",
                                               "BuyFrontNode",
                                               "ClickPickUp",
                                               "DituTishiNode",
                                               "FightCountDownNode",
                                               "GoldDropNode",
                                               "JinhuaEffectNode",
                                               "JinhuaEffectTwoNode",
                                               "ModifyBattleMapNode",
                                               "SoulLevelUp",
                                               "UpgradeFrontNode"}));

    const google::protobuf::DescriptorPool* pool =
        google::protobuf::DescriptorPool::generated_pool();
    for (const char* file : {"boss.proto", "corps.proto", "massive.proto", "message.proto",
                             "recharge.proto", "serialize.proto"}) {
        EXPECT_NE(pool->FindFileByName(file), nullptr) << file;
    }
}

}  // namespace
