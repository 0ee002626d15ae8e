// The create-role screen: the random name from the world's player-name row, the creation
// request's bytes against create_role_requests.py (the name cut to 32 bytes on a character
// boundary), the flag and starting hero it sets, and one request per touch until the
// gateway's refusal arrives through the login handler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/globlesession.h"
#include "login/login_rig.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/python_table.h"
#include "nak2000/widgets/nak_textinput.h"
#include "net/recordingsender.h"
#include "screens/login/createusercomponent.h"
#include "support/world.h"

namespace {

constexpr const char* kCreateScreen = "ui_3to1";
constexpr const char* kOk = "ui_3to1/mc_whole/mc_ok";

std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string toHex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

class CreateRole : public screenstest::LoginRig {
protected:
    void SetUp() override {
        LoginRig::SetUp();
        world = std::make_unique<screenstest::World>();
        ASSERT_TRUE(world->ok());
        addSearchPathFirst(world->pack());
        ASSERT_TRUE(world->load());
        GatewaySender::install(&sender);
        GlobleSession::instance()->isRoleJustCreated = false;
        MainCharacter::getInstance()->roleCreationHero = 0;
    }
    void TearDown() override {
        GatewaySender::install(nullptr);
        LoginRig::TearDown();
        world.reset();
    }

    void showCreate() { showScreen(kCreateScreen, 0, nullptr, UIManager::kComponentLayer, true); }
    CreateUserComponent* screen() { return screenOf<CreateUserComponent>(kCreateScreen); }
    std::string name() { return screen()->getNameField()->getText(); }

    // The gateway's refusal of the name (10008, reason 1), as the connection hands it on.
    void refuse() {
        uint8_t cmd[10] = {0x18, 0x27, 0, 0, 0, 0, 1, 0, 0, 0};
        connection->cmd_msg_parse(cmd, sizeof cmd);
        runFrames(1);
    }

    // The one name the world's player-name row makes: its first part and its second part.
    static constexpr const char* kWorldName = "SwiftFalcon";

    std::unique_ptr<screenstest::World> world;
    testsupport::RecordingSender sender;
};

TEST_F(CreateRole, OpensWithANameDrawnFromThePlayerNameRowsAndDrawsAnotherOnRequest) {
    showCreate();
    EXPECT_EQ(name(), kWorldName);
    screen()->getNameField()->setText("typed");
    ASSERT_TRUE(tap("ui_3to1/mc_whole/btn_randomname"));
    EXPECT_EQ(name(), kWorldName);
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(CreateRole, TheRequestCarriesTheNameCutOnACharacterBoundary) {
    const auto cases = naktest::pythonTableIn("screens/login", "create_role_requests.py");
    ASSERT_EQ(cases.size(), 6u) << "create_role_requests.py did not run";
    for (const auto& c : cases) {
        const std::string typed = fromHex(c[0]);
        SCOPED_TRACE(typed);
        showCreate();
        screen()->getNameField()->setText(typed);
        sender.sent.clear();
        ASSERT_TRUE(tap(kOk));
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(toHex(sender.sent[0]), c[1]);
        EXPECT_EQ(sender.sent[0].size(), 38u);
        EXPECT_TRUE(GlobleSession::instance()->isRoleJustCreated);
        EXPECT_EQ(MainCharacter::getInstance()->roleCreationHero, 1001u);
        // Hidden, the screen is removed: the next showing makes it anew.
        UIManager::sharedDirector()->hide(kCreateScreen);
        runSeconds(1);
        EXPECT_EQ(UIManager::sharedDirector()->getUICompomentPtrByName(kCreateScreen), nullptr);
    }
}

TEST_F(CreateRole, OneTouchOneRequestUntilTheGatewayRefuses) {
    showCreate();
    ASSERT_TRUE(tap(kOk));
    ASSERT_TRUE(tap(kOk));
    ASSERT_TRUE(tap(kOk));
    EXPECT_EQ(sender.sent.size(), 1u);
    EXPECT_TRUE(screen()->isAwaitingReply());
    // The refusal (reminder 76) lets the player try another name.
    refuse();
    EXPECT_FALSE(screen()->isAwaitingReply());
    screen()->getNameField()->setText("Other");
    ASSERT_TRUE(tap(kOk));
    ASSERT_TRUE(tap(kOk));
    ASSERT_EQ(sender.sent.size(), 2u);
    EXPECT_EQ(std::string(sender.sent[1].begin() + 6, sender.sent[1].begin() + 11), "Other");
    EXPECT_TRUE(GlobleSession::instance()->isRoleJustCreated);
    EXPECT_EQ(MainCharacter::getInstance()->roleCreationHero, 1001u);
}

TEST_F(CreateRole, Screenshots) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useHeight(height);
        showCreate();
        screen()->getNameField()->setText("SwiftFalcon");
        screenshot("login_createrole_640x" + std::to_string(height) + ".png");
        UIManager::sharedDirector()->hide(kCreateScreen);
        runSeconds(1);
    }
}

}  // namespace
