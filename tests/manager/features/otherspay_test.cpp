// Opening the platform's pay view against the desktop Android side (which records every
// call), the clearing of a reported payment's result, and the share menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/orvconfig.h"
#include "featurefakes.h"
#include "featuretables.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "platform/desktop/calllog.h"
#include "platform/desktop/desktopandroidbridge.h"

using platform::desktop::CallLog;
using platform::desktop::CallRecord;
using platform::desktop::DesktopAndroidBridge;

namespace {

// The Android bridge, its call logs and the player are shared by the whole process, so SetUp has
// to bring them to a known state; only the fakes and the manager are new for each test.
class OthersPayTest : public ::testing::Test {
protected:
    void SetUp() override {
        managertest::loadFeatureTables();
        DesktopAndroidBridge::shared().restoreDefaultMethods();
        MainCharacter::getInstance()->getPlayerBaseInfo().charid = 123;
        // The zone is read from the configuration, so the expected order texts hold whatever zone
        // is configured.
        zone = std::to_string(ORVConfig::instance()->getzone());
        CallLog::bridge().clear();
        CallLog::sharing().clear();
    }
    // Restoring here as well as in SetUp keeps a removed pay method from reaching tests outside
    // this fixture.
    void TearDown() override { DesktopAndroidBridge::shared().restoreDefaultMethods(); }

    // Picks the pay calls out of everything the bridge recorded. The records are copied, so the
    // result stays valid after the log is cleared.
    std::vector<CallRecord> payCalls() {
        std::vector<CallRecord> calls;
        for (const CallRecord& call : CallLog::bridge().records())
            if (call.operation == OthersManager::kPayMethod) calls.push_back(call);
        return calls;
    }

    managertest::FeatureFakes fakes;
    OthersManager manager;
    std::string zone;
};

}  // namespace

TEST_F(OthersPayTest, ATypedAmountOpensThePayViewInFenWithAnEmptyProductId) {
    // A charge id of 0 selects the typed amount: 6 yuan become 600 fen and 60 diamonds, ten to the
    // yuan.
    manager.do_user_charge(0, 6);
    const auto calls = payCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].receiver, "com/vandor/kesra/MainActivity");
    // The JNI signature stands for an int and two strings with no return value, matching the three
    // arguments below.
    EXPECT_EQ(calls[0].signature, "(ILjava/lang/String;Ljava/lang/String;)V");
    EXPECT_TRUE(calls[0].found);
    EXPECT_EQ(calls[0].arguments,
              (std::vector<std::string>{"600", "60钻", "productId=,charid=123,zone_id=" + zone}));
    // After a successful opening the lock stays set; it is the closing of the pay view that
    // releases it.
    EXPECT_TRUE(fakes.pay.locked);
}

TEST_F(OthersPayTest, ChargeRowsNameTheirDiamondsOrTheMonthlyCard) {
    struct Case {
        int id;
        std::vector<std::string> arguments;
    };
    // Row 821 costs 3000 fen and is labelled with its 300 diamonds. Row 822 is labelled as the
    // monthly card, and no diamond count is worked out from its 2500 fen.
    for (const Case& c :
         {Case{821, {"3000", "300钻", "productId=p300,charid=123,zone_id=" + zone}},
          Case{822, {"2500", "钻石包月", "productId=month25,charid=123,zone_id=" + zone}}}) {
        CallLog::bridge().clear();
        // The case before left the lock set, and with it still set this charge would open nothing.
        fakes.pay.locked = false;
        manager.do_user_charge(c.id, 0);
        const auto calls = payCalls();
        ASSERT_EQ(calls.size(), 1u) << c.id;
        EXPECT_EQ(calls[0].arguments, c.arguments);
    }
}

// The product id stands between "productId=" and ",charid=" in the order text: one of letters,
// digits, '.', '_' and '-' only goes to the pay view; any other is refused before the lock.
TEST_F(OthersPayTest, AProductIdOutsideLettersDigitsDotUnderscoreAndDashIsRefused) {
    struct Case {
        int id;
        bool opened;
    };
    for (const Case& c : {Case{823, true}, Case{824, false}, Case{825, false}, Case{826, false},
                          Case{827, false}, Case{828, false}}) {
        CallLog::bridge().clear();
        fakes.pay.locked = false;
        manager.do_user_charge(c.id, 0);
        EXPECT_EQ(payCalls().size(), c.opened ? 1u : 0u) << c.id;
        // The lock must follow the outcome: if a refused product id left it set, the next valid
        // purchase would be blocked.
        EXPECT_EQ(fakes.pay.locked, c.opened) << c.id;
    }
    CallLog::bridge().clear();
    fakes.pay.locked = false;
    // The last case in the loop was a refusal, so 823 is charged once more to look at its order
    // text, which must carry the dots, underscore and dash unchanged.
    manager.do_user_charge(823, 0);
    ASSERT_EQ(payCalls().size(), 1u);
    EXPECT_EQ(payCalls()[0].arguments[2], "productId=Kesra.gold_60-b,charid=123,zone_id=" + zone);
}

TEST_F(OthersPayTest, TwoCallsWithoutAnAnswerOpenOnePayView) {
    manager.do_user_charge(821, 0);
    // The second charge is dropped, not queued: once the lock is released, only the third charge
    // adds a call, which makes 2 and not 3.
    manager.do_user_charge(0, 6);
    EXPECT_EQ(payCalls().size(), 1u);
    fakes.pay.locked = false;  // the Android side's pay view closed
    manager.do_user_charge(0, 6);
    EXPECT_EQ(payCalls().size(), 2u);
}

TEST_F(OthersPayTest, AChargeIdWithoutARowOpensNothingAndTakesNoLock) {
    // No row has the id 829. The typed amount of 0 isn't used as a substitute.
    manager.do_user_charge(829, 0);
    EXPECT_TRUE(payCalls().empty());
    EXPECT_FALSE(fakes.pay.locked);
}

// The fault this pins: without a pay view on the Android side the lock must not stay set,
// or no purchase could be made until logout.
TEST_F(OthersPayTest, ThePayViewLockIsReleasedWhenTheAndroidSideHasNoPayView) {
    DesktopAndroidBridge::shared().removeMethod("com/vandor/kesra/MainActivity",
                                                "openPlatformPayView");
    manager.do_user_charge(0, 6);
    const auto calls = payCalls();
    // The attempt is still recorded, with found false, which shows that the lock was released
    // after a failed call and not because no call was made.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].found);
    EXPECT_FALSE(fakes.pay.locked);
}

TEST_F(OthersPayTest, ATypedAmountWhoseFenDoNotFitIsRefused) {
    struct Case {
        int amount;
        bool opened;
    };
    // 2147483647 / 100 = 21474836 yuan is the largest that fits.
    for (const Case& c : {Case{21474836, true}, Case{21474837, false}, Case{0, false},
                          Case{-5, false}, Case{1, true}}) {
        CallLog::bridge().clear();
        fakes.pay.locked = false;
        manager.do_user_charge(0, c.amount);
        EXPECT_EQ(payCalls().size(), c.opened ? 1u : 0u) << c.amount;
        EXPECT_EQ(fakes.pay.locked, c.opened) << c.amount;
    }
    CallLog::bridge().clear();
    fakes.pay.locked = false;
    manager.do_user_charge(0, 21474836);
    ASSERT_EQ(payCalls().size(), 1u);
    // The largest amount must arrive unharmed in both forms: the fen and the diamonds, 21474836 x
    // 10.
    EXPECT_EQ(payCalls()[0].arguments[0], "2147483600");
    EXPECT_EQ(payCalls()[0].arguments[1], "214748360钻");
}

TEST_F(OthersPayTest, AReportedPaymentStaysSetForEightTicks) {
    MainCharacter* player = MainCharacter::getInstance();
    // Reporting a result also raises the finish flag, which makes checkPayCount start counting.
    player->onPayReturn(1);
    ASSERT_EQ(player->getPayFinishFlag(), 1);
    ASSERT_EQ(player->getPayResult(), 1);
    for (int tick = 1; tick <= 7; ++tick) {
        manager.checkPayCount();
        EXPECT_EQ(player->getPayResult(), 1) << tick;
    }
    // The eighth tick clears the result and the flag and sets the counter back to 0, so the next
    // payment gets its full eight ticks.
    manager.checkPayCount();
    EXPECT_EQ(player->getPayResult(), 0);
    EXPECT_EQ(player->getPayFinishFlag(), 0);
    EXPECT_EQ(manager.payResultTicks, 0);
    manager.checkPayCount();  // nothing pending: nothing counts
    EXPECT_EQ(manager.payResultTicks, 0);
}

TEST_F(OthersPayTest, ASecondResultIsClearedTogetherWithThePendingOne) {
    MainCharacter* player = MainCharacter::getInstance();
    player->onPayReturn(1);
    for (int tick = 0; tick < 3; ++tick) manager.checkPayCount();
    // The new result replaces the value but doesn't restart the count: 3 + 4 = 7 ticks leave it
    // readable, and the next one clears it. A late second result is therefore visible for a
    // shorter time.
    player->onPayReturn(2);
    for (int tick = 0; tick < 4; ++tick) manager.checkPayCount();
    EXPECT_EQ(player->getPayResult(), 2);
    manager.checkPayCount();  // the eighth tick since the first result
    EXPECT_EQ(player->getPayResult(), 0);
}

TEST_F(OthersPayTest, TheShareMenuCarriesTheShareDictionaryAtItsAnchor) {
    // The picture address and the site name come from these settings, while the three link fields
    // take the configured share URL.
    manager.setShareSettings("http://share.example:10000/share/ticon.png", "kesra");
    manager.showShareSDK("Title", "Body");
    const auto calls = CallLog::sharing().records();
    ASSERT_EQ(calls.size(), 1u);
    const std::string url = ORVConfig::instance()->getShareUrl();
    EXPECT_EQ(calls[0].operation, "showShareMenu");
    // The five plain arguments come first, then the dictionary as key=value texts in alphabetical
    // order of the keys.
    EXPECT_EQ(calls[0].arguments,
              (std::vector<std::string>{
                  "all", "100", "100", "4", "handler", "content=Body", "description=Title",
                  "extInfo=" + url, "image=http://share.example:10000/share/ticon.png",
                  "site=kesra", "siteUrl=" + url, "title=Title", "type=2", "url=" + url}));
    // The outcome is only logged.
    for (int state : {1, 2, 3}) OthersManager::shareResultHandler(state, 0, {}, {});
}
