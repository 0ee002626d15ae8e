#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/c2dxsharesdk.h"
#include "platform/desktop/calllog.h"
#include "platform/mobclickcpp.h"
#include "platform/mobclickframedelegate.h"

namespace {

using platform::desktop::CallLog;
using platform::desktop::CallRecord;
using Arguments = std::vector<std::string>;

TEST(MobClickCpp, EveryCallIsRecordedWithItsArguments) {
    CallLog::analytics().clear();
    umeng::MobClickCpp::start("0123456789abcdef01234567", "debug-7");
    umeng::MobClickCpp::enterBackground();
    umeng::MobClickCpp::enterForeground();
    umeng::MobClickCpp::startLevel("1001");
    umeng::MobClickCpp::finishLevel("1001");
    umeng::MobClickCpp::failLevel(nullptr);
    umeng::MobClickCpp::pay(6, 1, 60);
    umeng::MobClickCpp::buy("购买风暴之怒", 1, 50);
    umeng::MobClickCpp::use("体力药水", 2, 0);
    umeng::MobClickCpp::setUserLevel(12);
    umeng::MobClickCpp::profileSignIn("7788");
    umeng::MobClickCpp::end();
    std::vector<CallRecord> calls = CallLog::analytics().records();
    const std::vector<std::pair<std::string, Arguments>> expected = {
        {"start", {"0123456789abcdef01234567", "debug-7"}},
        {"enterBackground", {}},
        {"enterForeground", {}},
        {"startLevel", {"1001"}},
        {"finishLevel", {"1001"}},
        {"failLevel", {""}},
        {"pay", {"6", "1", "60"}},
        {"buy", {"购买风暴之怒", "1", "50"}},
        {"use", {"体力药水", "2", "0"}},
        {"setUserLevel", {"12"}},
        {"profileSignIn", {"7788", ""}},
        {"end", {}},
    };
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].receiver, "umeng::MobClickCpp");
        EXPECT_EQ(calls[i].operation, expected[i].first);
        EXPECT_EQ(calls[i].arguments, expected[i].second) << expected[i].first;
    }
}

TEST(MobClickCpp, TheFrameStepIsCountedNotRecorded) {
    CallLog::analytics().clear();
    auto* delegate = new umeng::MobClickFrameDelegate();
    auto step = static_cast<engine::SelSchedule>(&umeng::MobClickFrameDelegate::update);
    for (int frame = 0; frame < 120; ++frame) (delegate->*step)(1.0f / 60);
    delegate->release();
    EXPECT_EQ(CallLog::analytics().ticks(), 120u);
    EXPECT_EQ(CallLog::analytics().total(), 0u);
}

void onShared(int, int, const cn::sharesdk::ShareContent&, const cn::sharesdk::ShareContent&) {}

TEST(C2DXShareSDK, OpenAndTheShareMenuAreRecorded) {
    CallLog::sharing().clear();
    cn::sharesdk::C2DXShareSDK::open("0123456789ab", false);
    cn::sharesdk::ShareContent content = {{"title", "kesra"}, {"type", "2"}, {"url", "http://x/"}};
    cn::sharesdk::C2DXShareSDK::showShareMenu(nullptr, content, 100, 100, 4, &onShared);
    std::vector<int> platforms = {1, 22};
    cn::sharesdk::C2DXShareSDK::showShareMenu(&platforms, {}, 0.5f, 2, 1, nullptr);
    std::vector<CallRecord> calls = CallLog::sharing().records();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].operation, "open");
    EXPECT_EQ(calls[0].arguments, (Arguments{"0123456789ab", "false"}));
    EXPECT_EQ(calls[1].operation, "showShareMenu");
    EXPECT_EQ(calls[1].arguments, (Arguments{"all", "100", "100", "4", "handler", "title=kesra",
                                             "type=2", "url=http://x/"}));
    EXPECT_EQ(calls[2].arguments, (Arguments{"1,22", "0.5", "2", "1", "no handler"}));
}

TEST(CallLog, KeepsTheNewestRecordsWhenFull) {
    CallLog log;
    for (std::size_t i = 0; i < CallLog::kCapacity + 5; ++i) {
        log.add({"r", std::to_string(i), "", {}, true});
    }
    std::vector<CallRecord> records = log.records();
    ASSERT_EQ(records.size(), CallLog::kCapacity);
    EXPECT_EQ(records.front().operation, "5");
    EXPECT_EQ(records.back().operation, std::to_string(CallLog::kCapacity + 4));
    EXPECT_EQ(log.total(), CallLog::kCapacity + 5);
}

}  // namespace
