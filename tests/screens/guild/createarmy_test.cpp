// The guild creation dialog "ui_gang_create": the input box's first text (reminder 288) and
// its emptying on the first touch; the name's length in GBK bytes (an ASCII letter 1, a
// Chinese character 2, at most 12; a character GBK lacks counts as an empty name) and the
// money check as one table of the cases the screen is written from; the request with the
// name as typed (corps.ReqCreateCorps, name field 1); close; and the world's gateway
// answering a creation with status 3, which shows reminder 112.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guild_rig.h"
#include "layouts/UI_gang_create.h"
#include "nak2000/widgets/nak_textinput.h"
#include "screens/guild/createarmycomponent.h"

namespace createarmytest {
namespace {

constexpr const char* kCreate = "ui_gang_create";

class CreateArmyTest : public guildtest::GuildRig {
protected:
    void SetUp() override {
        GuildRig::SetUp();
        journalRow("ui_needalter", "need");
    }
    void TearDown() override {
        UIManager::sharedDirector()->remove(kCreate);
        GuildRig::TearDown();
    }
    CreateArmyComponent* dialog() { return screenOf<CreateArmyComponent>(kCreate); }
    void type(const std::string& name) { dialog()->getLayout()->getTxt_input()->setText(name); }
    // The names of the creation requests sent since the last call, read from the carrier's
    // body (bytes 43 on) as a corps.ReqCreateCorps.
    std::vector<std::string> takeCreations() {
        std::vector<std::string> names;
        for (const std::vector<uint8_t>& cmd : sender.sent) {
            corps::ReqCreateCorps request;
            EXPECT_GT(cmd.size(), 43u);
            if (cmd.size() <= 43) continue;
            EXPECT_EQ(choiceboxtest::carried(cmd).rfind("corps.ReqCreateCorps 1: ", 0), 0u);
            EXPECT_TRUE(request.ParseFromArray(cmd.data() + 43, int(cmd.size() - 43)));
            names.push_back(request.name());
        }
        sender.sent.clear();
        return names;
    }
};

TEST_F(CreateArmyTest, TheNameIsCountedInGbkBytesAndTheMoneyChecked) {
    struct Case {
        const char* what;
        std::string name;
        uint32_t money;
        const char* outcome;  // "sent", a toast's text, or "need" for the lack-of-money prompt
    } cases[] = {
        {"6 Chinese characters, 12 GBK bytes", "猎鹰军团之家", 1000000, "sent"},
        {"7 Chinese characters, 14 GBK bytes", "猎鹰军团之家园", 1000000, "R33:"},
        {"12 ASCII letters", "Falconsnests", 1000000, "sent"},
        {"13 ASCII letters", "Falconsnestss", 1000000, "R33:"},
        {"letters and Chinese, 4 + 8 bytes", "Hawk猎鹰军团", 1000000, "sent"},
        {"a character GBK lacks", "Falcons\xF0\x9F\xA6\x85", 1000000, "R34:"},
        {"an empty name", "", 1000000, "R34:"},
        {"money 999999", "Falcons", 999999, "need"},
        {"money 1000000", "Falcons", 1000000, "sent"},
        {"too long is told before the money", "Falconsnestss", 10, "R33:"},
    };
    UIManager* screens = UIManager::sharedDirector();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screens->remove(kCreate);
        screens->remove("ui_needalter");
        runFrames(10);
        journal.clear();
        toasts();
        setMoney(c.money);
        showScreen(kCreate, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(dialog(), nullptr);
        type(c.name);
        ASSERT_TRUE(tap(std::string(kCreate) + "/btn_create"));
        runSeconds(1);
        const std::string outcome = c.outcome;
        if (outcome == "sent") {
            EXPECT_EQ(takeCreations(), std::vector<std::string>{c.name});
            EXPECT_FALSE(screens->isShow(kCreate));
            EXPECT_EQ(screens->getUICompomentPtrByName(kCreate), nullptr) << "hiding removes it";
        } else {
            EXPECT_TRUE(takeCreations().empty());
            EXPECT_TRUE(screens->isShow(kCreate));
        }
        if (outcome == "need") {
            ASSERT_TRUE(screens->isShow("ui_needalter"));
            UIComponentPara* block =
                screens->getUICompomentPtrByName("ui_needalter")->getComponentParam();
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->getIntParam(), 2);
            EXPECT_EQ(block->getUInt32Param(), 1000000u);
            EXPECT_TRUE(toasts().empty());
        } else {
            EXPECT_FALSE(screens->isShow("ui_needalter"));
            const std::vector<std::string> expected =
                outcome == "sent" ? std::vector<std::string>{} : std::vector<std::string>{outcome};
            EXPECT_EQ(toasts(), expected);
        }
    }
}

TEST_F(CreateArmyTest, TheLengthsAndTheConverterAsTheScreenCountsThem) {
    EXPECT_EQ(CreateArmyComponent::gbkLength("猎鹰军团之家"), 12u);
    EXPECT_EQ(CreateArmyComponent::gbkLength("猎鹰军团之家园"), 14u);
    EXPECT_EQ(CreateArmyComponent::gbkLength("Falconsnests"), 12u);
    EXPECT_EQ(CreateArmyComponent::gbkLength("Falcons\xF0\x9F\xA6\x85"), 0u);
    EXPECT_EQ(CreateArmyComponent::gbkLength("\xE7\x8C"), 0u) << "a cut UTF-8 character";
    // GBK bytes of 猎 (C1 D4) and 鹰 (D3 A5), as Python's gbk codec writes them.
    EXPECT_EQ(CreateArmyComponent::stringConv("猎鹰", "UTF-8", "GBK"), "\xC1\xD4\xD3\xA5");
    // The buffer holds one byte less than its size; a cut output is a failed conversion.
    EXPECT_EQ(CreateArmyComponent::stringConv("abc", "UTF-8", "GBK", 4), "abc");
    EXPECT_EQ(CreateArmyComponent::stringConv("abcd", "UTF-8", "GBK", 4), "");
    EXPECT_EQ(CreateArmyComponent::stringConv("abc", "UTF-8", "NO-SUCH-SET"), "");
}

TEST_F(CreateArmyTest, TheBoxStartsWithItsHintWhichTheFirstTouchClearsAndCloseHides) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        UIManager::sharedDirector()->remove(kCreate);
        runFrames(10);
        useHeight(height);
        showScreen(kCreate, 0, nullptr, UIManager::kComponentLayer, true);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getLayout()->getTxt_input()->getText(), "R288:");
        screenshot("guild_create_640x" + std::to_string(height) + ".png");
        ASSERT_TRUE(tap(std::string(kCreate) + "/txt_input"));
        EXPECT_EQ(dialog()->getLayout()->getTxt_input()->getText(), "");
    }
    ASSERT_TRUE(tap(std::string(kCreate) + "/btn_close"));
    runSeconds(1);
    EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kCreate), nullptr);
    EXPECT_TRUE(takeCreations().empty());
}

// The world's gateway answers every creation with status 3 (the name is taken).
TEST_F(CreateArmyTest, ATakenNameIsToldByTheGatewaysAnswer) {
    GatewaySender::install(nullptr);
    logInToWorld();
    hideMainMenu();
    setMoney(1000000);
    showScreen(kCreate, 0, nullptr, UIManager::kComponentLayer, true);
    type("Falcons");
    toasts();
    ASSERT_TRUE(tap(std::string(kCreate) + "/btn_create"));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 600 && shown.empty(); ++frame) {
        runFrames(1);
        shown = toasts();
    }
    EXPECT_EQ(shown, std::vector<std::string>{"R112:"}) << world->peers().recordText();
    EXPECT_EQ(ArmyManager::getInstance()->get_armyID(), 0u);
}

}  // namespace
}  // namespace createarmytest
