/*
 * Turns game requests into calls of static Java methods and moves the process between its
 * logged-in and logged-out states. The core functions reach BridgeImplAndroid through
 * getBridgeImpl, while the role reports take a fresh snapshot with currentRole and send it to the
 * main activity. Flags in GlobleSession tie the later functions together: enterGameMainScene and
 * sendLoginGameOKToPlantform raise theirs, and clearAllData lowers them so that the next login
 * starts afresh.
 */
#include "app/bridgeimpl.h"

#include <vector>

#include "app/globlesession.h"
#include "config/orvconfig.h"
#include "engine/base/log.h"
#include "engine/io/userdefault.h"
#include "manager/cards/heromanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/features/rewardmanager.h"
#include "manager/features/taskmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "manager/social/athleticsmanager.h"
#include "manager/social/chatdatamanager.h"
#include "manager/social/mailmanager.h"
#include "manager/social/newfriendmanager.h"
#include "nak2000/timers/nak_timermanager.h"
#include "net/battlehooks.h"
#include "net/clientsocket.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"
#include "platform/androidbridge.h"
#include "ui/uimanager.h"

namespace {

const char kInstallationClass[] = "com/vandor/kesra/Installation";
const char kUuidKey[] = "ios_uuidKey";
// JNI descriptor for five strings in and nothing back. JNI finds a method by name and descriptor
// together, so a call that uses it must pass exactly five text values.
const char kFiveTexts[] =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

platform::AndroidBridge& android() {
    return platform::AndroidBridge::shared();
}

// Does not look at the outcome of callString: text starts empty, so a call that writes nothing
// gives the caller an empty string.
std::string callText(const char* classPath, const char* method, const char* signature,
                     const std::vector<platform::JniValue>& arguments = {}) {
    std::string text;
    android().callString(classPath, method, signature, arguments, text);
    return text;
}

// The values every platform report carries, taken now.
struct RoleReport {
    std::string roleId;
    std::string roleName;
    uint32_t level = 0;
    std::string zoneNumber;
    std::string zoneName;
};

// The zone index is read once, so number and name belong to the same zone. The number sent is what
// getdisc gives for that index, not the index itself.
RoleReport currentRole() {
    RoleReport report;
    PlayerBaseInfo& info = MainCharacter::getInstance()->getPlayerBaseInfo();
    report.roleId = std::to_string(info.getCharid());
    report.roleName = info.getName();
    report.level = info.getLevel();
    ORVConfig* config = ORVConfig::instance();
    int zone = config->getzone();
    report.zoneNumber = std::to_string(config->getdisc(zone));
    report.zoneName = config->getZoneNameByID(zone);
    return report;
}

}  // namespace

std::string BridgeImplAndroid::get_unique_device_identifier() {
    return callText(kUtilityClass, "getWifiMacString", "()Ljava/lang/String;");
}

// Makes the same Java call as get_unique_device_identifier, so the two must not be counted as
// separate identifiers.
std::string BridgeImplAndroid::get_open_udid() {
    return callText(kUtilityClass, "getWifiMacString", "()Ljava/lang/String;");
}

std::string BridgeImplAndroid::get_locallize_string(const std::string& key) {
    return callText(kUtilityClass, "getLocallizedString", "(Ljava/lang/String;)Ljava/lang/String;",
                    {platform::JniValue(key)});
}

bool BridgeImplAndroid::switchToAnotherApp(const std::string&) {
    return true;
}

int BridgeImplAndroid::get_localize_language() {
    return 0;
}

bool BridgeImplAndroid::loadGameCenter() {
    return false;
}

void BridgeImplAndroid::showShareFriendsUI(int) {}

void BridgeImplAndroid::showStoreProductInApp() {}

// The text goes to the log as an argument and not as the format, so a percent sign in it is
// printed as it stands.
void BridgeImplAndroid::showSystemAlert(const std::string& text) {
    engine::log("show content->>>>%s", text.c_str());
    android().callVoid(kMainActivityClass, "showSystemAlert", "(Ljava/lang/String;)V",
                       {platform::JniValue(text)});
}

void BridgeImplAndroid::submitScoreToGameCenter(unsigned int, const std::string&) {}

void BridgeImplAndroid::queryTopTenPlayers() {}

void BridgeImplAndroid::showGameCenterScoreBoard() {}

std::string BridgeImplAndroid::get_unique_username() {
    return std::string();
}

// The object belongs to this function and lasts as long as the process; callers must not delete
// the pointer.
BridgeImpl* getBridgeImpl() {
    static BridgeImplAndroid bridge;
    return &bridge;
}

namespace core {
std::string get_unique_device_identifier() {
    return getBridgeImpl()->get_unique_device_identifier();
}
std::string get_open_udid() {
    return getBridgeImpl()->get_open_udid();
}
std::string get_locallize_string(const std::string& key) {
    return getBridgeImpl()->get_locallize_string(key);
}
bool switchToAnotherApp(const std::string& app) {
    return getBridgeImpl()->switchToAnotherApp(app);
}
int get_localize_language() {
    return getBridgeImpl()->get_localize_language();
}
bool loadGameCenter() {
    return getBridgeImpl()->loadGameCenter();
}
void showShareFriendsUI(int kind) {
    getBridgeImpl()->showShareFriendsUI(kind);
}
void showStoreProductInApp() {
    getBridgeImpl()->showStoreProductInApp();
}
void showSystemAlert(const std::string& text) {
    getBridgeImpl()->showSystemAlert(text);
}
}  // namespace core

bool exitKESRAGame() {
    return android().callVoid(kMainActivityClass, "exitGame", "()V");
}

// The level travels as text in third place: level 30 is sent as "30".
void sendCreateRoleVandorInfoToPlantform() {
    RoleReport r = currentRole();
    android().callVoid(kMainActivityClass, "createRoleVandor", kFiveTexts,
                       {r.roleId, r.roleName, std::to_string(r.level), r.zoneNumber, r.zoneName});
}

// Here the level comes last and as a number: the descriptor ends in I, so level 30 goes as the
// integer 30 after the two zone values. Moving it in the list means changing the descriptor too.
void sendRoleLevelUpVandorToPlantform() {
    RoleReport r = currentRole();
    android().callVoid(kMainActivityClass, "roleLevelUpVandor",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                       "String;I)V",
                       {r.roleId, r.roleName, r.zoneNumber, r.zoneName,
                        platform::JniValue(static_cast<int>(r.level))});
}

void sendLoginGameOKToPlantform() {
    GlobleSession* session = GlobleSession::instance();
    if (session->isLoginGameOKSent) return;
    // Raised first, so a report that fails is not tried again before the next clearAllData.
    session->isLoginGameOKSent = true;
    RoleReport r = currentRole();
    android().callVoid(kMainActivityClass, "loginGameOK", kFiveTexts,
                       {r.roleId, r.roleName, std::to_string(r.level), r.zoneNumber, r.zoneName});
}

// An empty answer from the Android side is stored too, but it does not stick: the next call reads
// the setting as empty and asks again.
std::string getUUID() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    std::string id = settings->getString(kUuidKey);
    if (!id.empty()) return id;
    id = callText(kInstallationClass, "id", "()Ljava/lang/String;");
    settings->setString(kUuidKey, id);
    settings->flush();
    return id;
}

void enterGameMainScene() {
    GlobleSession::instance()->canAutoLogin = true;
    UIManager* ui = UIManager::sharedDirector();
    // Hiding comes before the three shows, or it would hide them as well.
    ui->hideAllComponent();
    ui->show("ui_mainUI", -100, nullptr, true);
    ui->show("ui_playerInfo", 0, nullptr, true);
    ui->show("ui_mainbutton", 99, nullptr, true);
}

void clearAllData() {
    engine::log("In clearAllData");
    MainCharacter::getInstance()->clearAllData();
    ChatDataManager::getInstance()->clear_data();
    MailManager::getInstance()->clear_data();
    TaskManager::getInstance()->clear_data();
    AthleticsManager::getInstance()->clear_data();
    FubenManager::getInstance()->clearMemData();
    ArmyManager::getInstance()->clear_data();
    RewardManager::getInstance()->clear_data();
    heromanager::getInstance()->clear();
    OthersManager::getInstance()->clear_data();
    NewFriendManager::getInstance()->clear_data();

    GlobleSession* session = GlobleSession::instance();
    // Lowered before disconnect, so code that reacts to the lost connection already finds
    // automatic login off.
    session->canAutoLogin = false;
    session->isTablesLoaded = false;

    CmdHandler::getInstance()->disconnect();
    GameState::getInstance()->setState(GameState::Idle);

    // These timers go before the screens, so none of them is left to fire for a screen that has
    // been removed.
    nak2000::NAK_TimerManager::removeAllTimer();
    UIManager::sharedDirector()->removeAll();
    BattleHooks::get().endBattle();

    session->isLoginGameOKSent = false;
    session->set_isHaveLogined(false);
    session->set_openPayViewLock(false);
}

void resetKESRAGame() {
    engine::log("In resetKESRAGame");
    // Has to run before the login screen is shown, since it removes the screens through removeAll.
    clearAllData();
    UIManager* ui = UIManager::sharedDirector();
    if (!ui->isShow("ui_login")) ui->show("ui_login", 100, nullptr, true);
}
