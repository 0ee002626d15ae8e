// The calls the game makes to the Android side of the app (static methods of the classes
// under "com/vandor/kesra/", through platform::AndroidBridge), the reports to the platform's
// account system, the installation identifier, and the game's way into the main scene, back
// to the login screen and out. A call whose method the Android side does not have is a
// no-op. Game thread, except getUUID (see there).
#pragma once

#include <string>

// The platform bridge interface.
class BridgeImpl {
public:
    virtual ~BridgeImpl() = default;
    virtual std::string get_unique_device_identifier() = 0;
    virtual std::string get_open_udid() = 0;
    virtual std::string get_locallize_string(const std::string& key) = 0;
    virtual bool switchToAnotherApp(const std::string& app) = 0;
    virtual int get_localize_language() = 0;
    virtual bool loadGameCenter() = 0;
    virtual void showShareFriendsUI(int kind) = 0;
    virtual void showStoreProductInApp() = 0;
    virtual void showSystemAlert(const std::string& text) = 0;
};

// The Android implementation; one per process.
class BridgeImplAndroid : public BridgeImpl {
public:
    // The class whose static methods answer the device identifier and localised texts.
    static constexpr const char* kUtilityClass = "com/vandor/kesra/MainActivity";

    std::string get_unique_device_identifier() override;
    std::string get_open_udid() override;
    std::string get_locallize_string(const std::string& key) override;
    bool switchToAnotherApp(const std::string& app) override;
    int get_localize_language() override;
    bool loadGameCenter() override;
    void showShareFriendsUI(int kind) override;
    void showStoreProductInApp() override;
    void showSystemAlert(const std::string& text) override;
    virtual void submitScoreToGameCenter(unsigned int score, const std::string& board);
    virtual void queryTopTenPlayers();
    virtual void showGameCenterScoreBoard();
    virtual std::string get_unique_username();
};

// The process's bridge, created on first use (safe against concurrent first calls).
BridgeImpl* getBridgeImpl();

namespace core {
std::string get_unique_device_identifier();
std::string get_open_udid();
std::string get_locallize_string(const std::string& key);
bool switchToAnotherApp(const std::string& app);
int get_localize_language();
bool loadGameCenter();
void showShareFriendsUI(int kind);
void showStoreProductInApp();
void showSystemAlert(const std::string& text);
}  // namespace core

// The activity class of the Android side.
constexpr const char* kMainActivityClass = "com/vandor/kesra/MainActivity";

// Asks the Android side to leave the app; false when it has no "exitGame".
bool exitKESRAGame();
// The reports to the platform's account system, from the player's values at the call.
void sendCreateRoleVandorInfoToPlantform();
void sendRoleLevelUpVandorToPlantform();
// Only once until clearAllData: the flag is set before the call is tried.
void sendLoginGameOKToPlantform();

// The installation identifier: the stored setting "ios_uuidKey", else the Android side's
// "Installation.id" stored there. The start-up reads it on the game thread before any other
// thread runs; other threads use the copy the start-up hands on.
std::string getUUID();

// After login: allows automatic re-login, hides every screen and shows the main scene's three
// screens.
void enterGameMainScene();
// Forgets the logged-in player: managers, flags, connection, timers, screens and battle.
void clearAllData();
// clearAllData, then the login screen unless it is already shown.
void resetKESRAGame();
