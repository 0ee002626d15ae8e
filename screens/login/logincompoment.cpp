/*
 * Draws the login screen from state kept elsewhere and takes the player from the platform's login
 * view to the connection. The login flag and the mark for an open view live in GlobleSession, the
 * chosen zone in ORVConfig, the account in the stored settings and the token in protected storage.
 * update() reads the zone, the account and the flag again, so code that changes one of them calls
 * it to bring the screen up to date. The timer, the account touch and a login without an account
 * all end in enterAndroidLoginView, which holds the one guard against opening the view twice.
 */
#include "screens/login/logincompoment.h"

#include <ctime>
#include <vector>

#include "app/bgmmanager.h"
#include "app/bridgeimpl.h"
#include "app/globlesession.h"
#include "app/statistics.h"
#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/orvconfig.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/io/userdefault.h"
#include "layouts/UI_login.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/features/guidemanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gameconfig.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "net/cmdhandler.h"
#include "platform/androidbridge.h"
#include "platform/protectedstorage.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr int kReminderChooseZone = 470;
constexpr int kReminderNoAccountName = 471;
constexpr int kReminderNoToken = 78;
constexpr int kLoginSceneMusic = 1;
constexpr int kStatLoginScreen = 10;
constexpr int kLoginModePlatform = 1;
constexpr int kZoneListZOrder = 10001;
constexpr int kMessageBoxZOrder = 1000;
constexpr const char* kEffectFile = "ccb/newdenglu_2.ccbi";
constexpr const char* kBaseDataFolder = "settings";
// The zone list reads the same key through its own constant, to find the recent zones; the two
// must change together.
constexpr const char* kSelectedZoneKey = "selectedzone";
constexpr const char* kAccountKey = "account";
constexpr const char* kAccidKey = "saccid";
constexpr const char* kTokenKey = "token";
constexpr const char* kMaintainFlag = "maintain";
constexpr const char* kOpenLoginViewMethod = "openPlatformLoginView";
// Two Java strings in, nothing back: the argument list in enterAndroidLoginView has to keep this
// number and these types.
constexpr const char* kOpenLoginViewSignature = "(Ljava/lang/String;Ljava/lang/String;)V";

std::string storedString(const char* key) {
    return engine::UserDefault::getInstance()->getString(key);
}

// The result of the read is ignored; login() takes an empty string as "no token".
std::string platformToken() {
    std::string token;
    platform::ProtectedStorage::shared().get(kTokenKey, token);
    return token;
}

// The message box's one text for a zone under maintenance: a notice that is already
// "title_detail" goes as it is; a bare notice gets the zone's name as its title, so that the
// box shows it rather than keeping the layout's texts.
std::string maintenanceMessage(const ZoneData& zone) {
    // A notice "Update_Back at noon" passes unchanged, while "Back at noon" for a zone named
    // "North" becomes "North_Back at noon".
    if (zone.statusDisc.find('_') != std::string::npos) return zone.statusDisc;
    return zone.name + "_" + zone.statusDisc;
}

}  // namespace

// The call goes to the layout class and not to layout_, so it also runs when the layout could not
// be created.
LoginCompoment::~LoginCompoment() {
    UI_login::disposeUIAssets();
}

// layout_ has to be set before addEffect, which uses it without a check. When creation fails the
// screen stays empty and layout_ stays null, which is why the refresh methods test it. The login
// button starts hidden; refreshView brings it back once the platform login is done.
void LoginCompoment::onCreationComplete() {
    layout_ = UI_login::create();
    if (!layout_) return;
    addChild(layout_);
    if (engine::Node* back = layout_->getMc_back()) back->setZOrder(-2);
    if (engine::Node* bar = layout_->getMc_loginbar()) bar->setVisible(false);
    addEffect();
    disableLoginBtn();
    BGMManager::getInstance()->playBackgroundMusicInScence(kLoginSceneMusic);
    if (engine::Node* qq = layout_->getMc_login_qq()) qq->setVisible(false);
    if (engine::Node* wechat = layout_->getMc_login_wechat()) wechat->setVisible(false);
}

// Without a gravity point in the layout the effect is still added, at its own default position.
void LoginCompoment::addEffect() {
    SoulLevelUp* effect =
        AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kEffectFile);
    if (!effect) return;
    if (engine::Node* place = layout_->getMc_gravityPoint())
        effect->setPosition(place->getPosition());
    layout_->addChild(effect);
    // The effect stands for as long as the screen; its timeline's end must not take it away.
    effect->setAutoRemove(false);
}

void LoginCompoment::onShow() {
    UIComponentPara* block = getComponentParam();
    // A missing parameter block counts as a yes: only a block whose flag is false keeps the login
    // view from opening by itself.
    if (block && !block->getBoolParam()) return;
    scheduleOnce(static_cast<engine::SelSchedule>(&LoginCompoment::loadTolvaThirdPlatform),
                 kOpenLoginViewDelay);
}

// The removed screen takes lastGuardedCall_ with it, while the mark for an open view stays in the
// session. A fresh screen can therefore meet a mark that an earlier one set.
void LoginCompoment::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

// Also called from outside: the zone list calls it after a choice, and the registration form after
// a success.
void LoginCompoment::update() {
    refreshView();
    setVersionInfo();
}

void LoginCompoment::setLayoutTouchable(bool touchable) {
    if (!layout_) return;
    layout_->setTouchable(touchable);
    layout_->setTouchableChildren(touchable);
}

// Touches go off for the whole layout, not just for the button; refreshView turns both back on
// together.
void LoginCompoment::disableLoginBtn() {
    if (!layout_) return;
    if (engine::Node* button = layout_->getMc_login()) button->setVisible(false);
    setLayoutTouchable(false);
}

void LoginCompoment::refreshView() {
    GlobleSession* session = GlobleSession::instance();
    if (session->get_isHaveLogined()) {
        // With a login present the view counts as closed, so a later touch of the account opens it
        // again without first passing the guard.
        session->isOpenPlatformLoginView = false;
        MainCharacter::getInstance()->endLoginPlatform();
        if (layout_) {
            if (engine::Node* button = layout_->getMc_login()) button->setVisible(true);
            setLayoutTouchable(true);
        }
        // The flag sits in the session and not on the screen, so a rebuilt screen does not send
        // the statistic a second time. It is set before the sending, whatever becomes of the
        // request.
        if (!session->sentStat10) {
            session->sentStat10 = true;
            sendStatisticsHttpPost(kStatLoginScreen, "");
        }
    } else {
        disableLoginBtn();
    }
    // Runs with or without a login, since the choice of zone does not depend on the account.
    refreshZoneView();
    refreshAccountView();
}

// Checks the chosen zone against those allowed for this channel and version. With 3 and 5 allowed,
// a chosen 5 is named on the label and becomes the login zone. A chosen 9 is replaced by 3 in the
// configuration, while the label asks for a zone and the login zone becomes 0; the next refresh
// finds 3 allowed and names it. With no zone allowed, the configuration keeps its number.
void LoginCompoment::refreshZoneView() {
    ORVConfig* config = ORVConfig::instance();
    const std::vector<int32_t> allowed =
        config->getServerIdList(config->getChannelId() + "_" + config->getSystemVersionlId());
    const int zone = config->getzone();
    nak2000::NAK_Label* label = nullptr;
    if (layout_ && layout_->getMc_zone()) label = layout_->getMc_zone()->getTxt_area();

    bool isAllowed = false;
    // Zone 0 means that none is chosen, so it does not match even if the list holds a 0.
    for (int32_t number : allowed) isAllowed = isAllowed || (zone != 0 && number == zone);
    if (isAllowed) {
        if (label) label->setString(config->getZoneNameByID(zone));
        MainCharacter::getInstance()->set_loginZone(zone);
        return;
    }
    // The first allowed zone becomes the chosen one at once, so a login uses it; the label
    // asks for a zone until the next refresh names it.
    if (!allowed.empty() && allowed.front() != 0) config->setzone(allowed.front());
    if (label)
        label->setString(
            ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kReminderChooseZone));
    MainCharacter::getInstance()->set_loginZone(0);
}

void LoginCompoment::refreshAccountView() {
    nak2000::NAK_Label* label = nullptr;
    if (layout_ && layout_->getMc_name()) label = layout_->getMc_name()->getTxt_id();
    if (!GlobleSession::instance()->get_isHaveLogined()) {
        if (label) label->setString("点击输入");
        return;
    }
    // More than drawing: a refresh with a login present also switches the connection to the
    // platform login. login() sets the same kind again before it connects.
    CmdHandler::getInstance()->setLoginKind(kLoginModePlatform);
    // Just this local copy is shortened; login() reads the full name from the settings. With the
    // limit of 15 bytes, "a" followed by five three-byte characters is 16 bytes long, so the label
    // shows "a" and four of them, 13 bytes.
    std::string account = storedString(kAccountKey);
    if (account.empty()) {
        account = ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
            kReminderNoAccountName);
    } else {
        // Cut on a character boundary: half a character would draw as a replacement mark.
        account = engine::utf8Prefix(account, kAccountLabelBytes);
    }
    if (label) label->setString(account);
}

void LoginCompoment::setVersionInfo() {
    if (!layout_) return;
    if (nak2000::NAK_Label* label = layout_->getTxt_copyright())
        label->setString("v: " + ORVConfig::instance()->getShowVersionlId());
}

// The calls from here down to enterAndroidLoginView pass straight through, so the timer and the
// touches share its guard.
void LoginCompoment::loadTolvaThirdPlatform(float) {
    engine::log("In LoginCompoment::loadTolvaThirdPlatform");
    unschedule(static_cast<engine::SelSchedule>(&LoginCompoment::loadTolvaThirdPlatform));
    onOpenLoginSDKView();
}

void LoginCompoment::onOpenLoginSDKView() {
    engine::log("In LoginCompoment::onOpenLoginSDKView");
    enterLoginView();
}

void LoginCompoment::enterLoginView() {
    engine::log("In LoginCompoment::enterLoginView");
    enterAndroidLoginView();
}

void LoginCompoment::enterAndroidLoginView() {
    engine::log("In LoginCompoment::enterAndroidLoginView");
    GlobleSession* session = GlobleSession::instance();
    if (session->isOpenPlatformLoginView) {
        // The view may have closed without an answer: a call in a later second than the
        // previous one takes the mark away, so that the next call opens the view again.
        const int64_t now = static_cast<int64_t>(std::time(nullptr));
        // Suppose the view is marked open. The first guarded call, in second 100, stores 100 and
        // returns, as does another in the same second. A call in second 103 clears the mark,
        // stores 103 and returns without opening anything; the call after that opens the view.
        if (lastGuardedCall_ == 0) lastGuardedCall_ = now;
        if (lastGuardedCall_ == now) return;
        session->isOpenPlatformLoginView = false;
        lastGuardedCall_ = now;
        return;
    }
    // Set before the call into Java, so that a second request finds the mark while the view is
    // still coming up.
    session->isOpenPlatformLoginView = true;
    ORVConfig* config = ORVConfig::instance();
    const int zone = config->getzone();
    // A missing method leaves the mark set; the guard above clears it in a later second.
    platform::AndroidBridge::shared().callVoid(
        kMainActivityClass, kOpenLoginViewMethod, kOpenLoginViewSignature,
        {std::to_string(config->getdisc(zone)), config->getZoneNameByID(zone)});
}

void LoginCompoment::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                         engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_zone") {
        UIManager::sharedDirector()->show("ui_login_server", kZoneListZOrder, nullptr, true);
    } else if (name == "mc_name") {
        enterLoginView();
    } else if (name == "mc_login") {
        login();
    }
}

// The checks come first and each one that fails returns at once, so a refused login loads no
// tables and leaves the player data and the connection as they were.
void LoginCompoment::login() {
    GlobleSession* session = GlobleSession::instance();
    if (!session->get_isHaveLogined()) {
        enterLoginView();
        return;
    }
    // The login flag alone is not enough: with no account stored, the player is sent back to the
    // platform's view.
    const std::string account = storedString(kAccountKey);
    if (account.empty()) {
        enterLoginView();
        return;
    }
    const std::string accid = storedString(kAccidKey);
    const std::string token = platformToken();
    engine::log("[LoginCompoment::login]account=%s accid=%s", account.c_str(), accid.c_str());
    if (token.empty()) {
        ScrollMessageManager::sharedDirector()->showReminder(kReminderNoToken);
        return;
    }

    ORVConfig* config = ORVConfig::instance();
    const int zone = config->getzone();
    // Only an entry that carries the maintenance flag stops the login; a zone number without an
    // entry goes on to the connection.
    if (const ZoneData* entry = config->getZoneListData().getZoneDataByID(zone);
        entry && entry->flag == kMaintainFlag) {
        auto* block = new UIComponentPara;
        block->setStringparam(maintenanceMessage(*entry));
        UIManager::sharedDirector()->show("ui_messagebox", kMessageBoxZOrder, block, false);
        return;
    }

    loadFirstLoginData();

    MainCharacter* player = MainCharacter::getInstance();
    // thirdPlatConnect takes no arguments, so the account, the token and the login kind have to be
    // in place before it is called.
    player->setAccount(account);
    player->setAccid(accid);
    player->setToken(token);
    CmdHandler* connection = CmdHandler::getInstance();
    connection->setLoginKind(kLoginModePlatform);
    connection->thirdPlatConnect();
    // Stored as soon as the connection is started, without waiting for its outcome.
    saveLoginZone(zone);
}

// With "3:5:8" stored, zone 5 gives "5:3:8" and zone 9 gives "9:3:5:8"; an empty text gives just
// the zone. Copies of the zone are dropped, and the other numbers keep their order.
std::string LoginCompoment::withZoneFirst(const std::string& stored, int zone) {
    if (stored.empty()) return std::to_string(zone);
    std::vector<int> numbers;
    splitStr(stored, ":", numbers);
    std::string joined = std::to_string(zone);
    for (int number : numbers) {
        if (number != zone) joined += ":" + std::to_string(number);
    }
    return joined;
}

// Two separate flags guard the two halves, so either can be done without the other. The tables are
// loaded before the managers, which read from them.
void LoginCompoment::loadFirstLoginData() {
    GlobleSession* session = GlobleSession::instance();
    if (!session->isTablesLoaded) {
        Table_Manager::sharedDirector()->loadTxt(kBaseDataFolder);
        FubenManager::getInstance()->loadData();
        GuideManager::getInstance()->loadTable();
        OthersManager::getInstance()->loadDailyTaskList();
        session->isTablesLoaded = true;
    }
    // The old object is deleted here, so a gameconfig pointer taken earlier is no longer valid and
    // has to be fetched again.
    if (!session->isGameConfigCreated) {
        // The configuration files may have changed with the downloads since start-up.
        delete gameconfig::getInstance();
        new gameconfig;
        session->isGameConfigCreated = true;
    }
}

void LoginCompoment::saveLoginZone(int zone) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setString(kSelectedZoneKey,
                        withZoneFirst(settings->getString(kSelectedZoneKey), zone));
    settings->flush();
}
