// Test-only natives of com.vandor.kesra.test.Probe: a library linked against libkesra.so that
// lets the Java test drive the game thread's command queue and read back what the game
// stored, in the same process and the same library instance as the exports.
#include <jni.h>

#include <string>
#include <thread>

#include "app/appdelegate.h"
#include "app/appstartup.h"
#include "app/globlesession.h"
#include "config/orvconfig.h"
#include "config/table_manager.h"
#include "engine/scene/director.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "net/mainthreadcmdmanager.h"
#include "platform/androidbridge.h"
#include "platform/desktop/desktopandroidbridge.h"
#include "platform/jni/jnibridge.h"
#include "platform/jni/jnistring.h"
#include "screens/main/noticecomponentandroid.h"
#include "screens/main/settingcomponent.h"

namespace {

// Starts from an empty string and hands it to the bridge's converter to fill. The result is an
// ordinary C++ copy, so it stays usable where the Java reference is not, such as on another
// thread.
std::string text(JNIEnv* env, jstring value) {
    std::string out;
    platform::jni::fromJavaString(env, value, out);
    return out;
}

// Builds the bridge's argument list from at most one string. A null Java reference gives an empty
// list, which fits a signature like "()V"; an empty but non-null string is still one argument and
// needs "(Ljava/lang/String;)V".
std::vector<platform::JniValue> arguments(JNIEnv* env, jstring argument) {
    std::vector<platform::JniValue> list;
    if (argument) list.emplace_back(text(env, argument));
    return list;
}

// The delegate is built on the first call and that one object is returned from then on, so
// start-up and the background switches act on the same state.
AppDelegate& application() {
    static AppDelegate app;
    return app;
}

}  // namespace

extern "C" {

// The start-up wiring of the lower layers' calls into the shell, as at launch.
JNIEXPORT void JNICALL Java_com_vandor_kesra_test_Probe_startUp(JNIEnv*, jclass) {
    installApplicationHooks();
    // Called only for its effect: the first use constructs the delegate, here after the hooks are
    // installed. A repeated start-up installs the hooks again but does not build a second
    // delegate.
    application();
}

// The app going to the background (true) or coming back (false).
JNIEXPORT void JNICALL Java_com_vandor_kesra_test_Probe_background(JNIEnv*, jclass,
                                                                   jboolean entering) {
    if (entering == JNI_TRUE) {
        application().applicationDidEnterBackground();
    } else {
        application().applicationWillEnterForeground();
    }
}

// "paused animating" of the director, each "true" or "false".
JNIEXPORT jstring JNICALL Java_com_vandor_kesra_test_Probe_director(JNIEnv* env, jclass) {
    engine::Director* director = engine::Director::getInstance();
    // The first piece is made a std::string because two character pointers cannot be joined with
    // +. A director that is paused and not animating reads "true false".
    std::string state = std::string(director->isGamePaused() ? "true" : "false") + " " +
                        (director->isAnimating() ? "true" : "false");
    return platform::jni::toJavaString(env, state);
}

// Runs the command manager once, on the calling thread, with a fixed step of 0.016 (about one
// frame at 60 per second), so the step does not depend on the test's real timing.
JNIEXPORT void JNICALL Java_com_vandor_kesra_test_Probe_runFrame(JNIEnv*, jclass) {
    MainThreadCmdManager::sharedDirector()->onRunCmd(0.016f);
}

JNIEXPORT jboolean JNICALL Java_com_vandor_kesra_test_Probe_usesJavaBridge(JNIEnv*, jclass) {
    // Both conditions must hold: a Java machine is registered, and the shared bridge is a
    // different object from the desktop one, compared by address. Without a machine the second
    // half is not evaluated.
    return platform::jni::hasJavaVM() && &platform::AndroidBridge::shared() !=
                                             &platform::desktop::DesktopAndroidBridge::shared()
               ? JNI_TRUE
               : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_com_vandor_kesra_test_Probe_platformLogin(JNIEnv* env, jclass,
                                                                         jstring field) {
    // The record is taken by value, so the lookups below read one local copy.
    PlatformLoginRecord record = MainCharacter::getInstance()->platformRecord();
    std::string name = text(env, field);
    std::string value;
    // The name is matched against each field in turn. An unknown name leaves the value empty,
    // which looks the same to the test as an empty field.
    if (name == "account") value = record.account;
    if (name == "accid") value = record.accid;
    if (name == "text5") value = record.text5;
    if (name == "text6") value = record.text6;
    if (name == "value7") value = std::to_string(record.value7);
    if (name == "token") value = record.token;
    if (name == "text9") value = record.text9;
    if (name == "text10") value = record.text10;
    if (name == "text11") value = record.text11;
    return platform::jni::toJavaString(env, value);
}

// A field of GlobleSession as text ("true"/"false" for flags).
JNIEXPORT jstring JNICALL Java_com_vandor_kesra_test_Probe_session(JNIEnv* env, jclass,
                                                                   jstring field) {
    GlobleSession* session = GlobleSession::instance();
    std::string name = text(env, field);
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    std::string value;
    if (name == "firmwareVersion") value = session->getFirmwareVersion();
    if (name == "systemModel") value = session->getSystemModel();
    if (name == "systemVersion") value = session->getSystemVersion();
    // The ID is read with load() and turned into decimal text, so 5 comes back as "5".
    if (name == "platformID") value = std::to_string(session->platformID.load());
    if (name == "hasSwitchAccountVandor") value = flag(session->hasSwitchAccountVandor);
    if (name == "hasCenterGame") value = flag(session->hasCenterGame);
    if (name == "isHasQuitDialog") value = flag(session->isHasQuitDialog);
    if (name == "canAutoLogin") value = flag(session->canAutoLogin);
    if (name == "isOpenPlatformLoginView") value = flag(session->isOpenPlatformLoginView);
    if (name == "openPayViewLock") value = flag(session->get_openPayViewLock());
    if (name == "isHaveLogined") value = flag(session->get_isHaveLogined());
    return platform::jni::toJavaString(env, value);
}

// Sets a flag of GlobleSession, as the game would before the Android side answers.
JNIEXPORT void JNICALL Java_com_vandor_kesra_test_Probe_setSessionFlag(JNIEnv* env, jclass,
                                                                       jstring field,
                                                                       jboolean value) {
    GlobleSession* session = GlobleSession::instance();
    // Just the two names below are accepted; with another name the call changes nothing.
    std::string name = text(env, field);
    if (name == "isOpenPlatformLoginView") session->isOpenPlatformLoginView = value == JNI_TRUE;
    if (name == "openPayViewLock") session->set_openPayViewLock(value == JNI_TRUE);
}

// Runs the call on the Java thread that entered here and passes back the bridge's own result. The
// signature must agree with the argument: null for no parameters, otherwise one string.
JNIEXPORT jboolean JNICALL Java_com_vandor_kesra_test_Probe_bridgeVoid(
    JNIEnv* env, jclass, jstring classPath, jstring method, jstring signature, jstring argument) {
    return platform::AndroidBridge::shared().callVoid(text(env, classPath), text(env, method),
                                                      text(env, signature),
                                                      arguments(env, argument))
               ? JNI_TRUE
               : JNI_FALSE;
}

// The same call from a thread of the game's own, which the bridge attaches to the machine.
JNIEXPORT jboolean JNICALL Java_com_vandor_kesra_test_Probe_bridgeVoidFromThread(
    JNIEnv* env, jclass, jstring classPath, jstring method, jstring signature, jstring argument) {
    // Everything is converted before the thread starts, because a JNIEnv and local references such
    // as these strings are valid only in the thread that received them. The worker touches nothing
    // but C++ copies.
    std::string path = text(env, classPath), name = text(env, method), sig = text(env, signature);
    std::vector<platform::JniValue> list = arguments(env, argument);
    bool found = false;
    std::thread worker(
        [&] { found = platform::AndroidBridge::shared().callVoid(path, name, sig, list); });
    // The worker captures these locals by reference, so it must finish before the function
    // returns. The join also makes its write to the result visible to the read below.
    worker.join();
    return found ? JNI_TRUE : JNI_FALSE;
}

// An alert whose text holds a byte that is not UTF-8, as a damaged server text would.
JNIEXPORT jboolean JNICALL Java_com_vandor_kesra_test_Probe_alertWithMalformedText(JNIEnv*,
                                                                                   jclass) {
    // The text is built here in C++ because byte 0xFF never occurs in valid UTF-8. The hex escape
    // ends at "!", which is no hex digit, so the string is four bytes long.
    return platform::AndroidBridge::shared().callVoid("com/vandor/kesra/MainActivity",
                                                      "showSystemAlert", "(Ljava/lang/String;)V",
                                                      {std::string("ok\xff!")})
               ? JNI_TRUE
               : JNI_FALSE;
}

// The method's answer, or null when the method was not found.
JNIEXPORT jstring JNICALL Java_com_vandor_kesra_test_Probe_bridgeString(JNIEnv* env, jclass,
                                                                        jstring classPath,
                                                                        jstring method,
                                                                        jstring signature) {
    std::string answer;
    // No arguments are passed, so the signature must take none, as in "()Ljava/lang/String;".
    // Returning null on failure keeps it apart from a method that answered with an empty string.
    if (!platform::AndroidBridge::shared().callString(text(env, classPath), text(env, method),
                                                      text(env, signature), {}, answer)) {
        return nullptr;
    }
    return platform::jni::toJavaString(env, answer);
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_test_Probe_addChargeRows(JNIEnv* env, jclass,
                                                                      jstring rows) {
    // Three filler lines go in front, so the caller's rows begin on the fourth line of the parsed
    // text.
    Table_Manager::getInstance()->parseTXTData("charge.txt", "h\nh\nh\n" + text(env, rows));
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_test_Probe_setPlayer(JNIEnv*, jclass, jlong charId,
                                                                  jint zone) {
    // Java has no unsigned long, so the 64 bits are reinterpreted: -1 arrives as
    // 18446744073709551615, and IDs above the signed range can be passed as negative numbers.
    MainCharacter::getInstance()->getPlayerBaseInfo().charid = static_cast<uint64_t>(charId);
    ORVConfig::instance()->setzone(zone);
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_test_Probe_charge(JNIEnv*, jclass, jint chargeId,
                                                               jint amount) {
    // Goes straight to the manager on the calling thread. Nothing is returned, so a test has to
    // observe the effect elsewhere.
    OthersManager::getInstance()->do_user_charge(chargeId, amount);
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_test_Probe_webAnnouncement(JNIEnv* env, jclass,
                                                                        jstring link) {
    // This is a reference to the configuration's own list, so the edits are seen by the component
    // created below. Entries present before the call are dropped and not restored.
    std::vector<QarURLData>& links = ORVConfig::instance()->getQarConfigData().urls;
    links.clear();
    // A null link leaves the list empty, which exercises the notice without an address. Otherwise
    // the key is the channel ID plus a suffix: channel "7" gives "7_AnnounceURL".
    if (link)
        links.push_back({ORVConfig::instance()->getChannelId() + "_AnnounceURL", text(env, link)});
    // The link must already be in the list before the component is created and shown. The
    // reference from new is given up with release() below, not with delete.
    auto* notice = new NoticeComponentAndroid;
    notice->onCreationComplete();
    notice->onShow();
    // The back button's step, as its touch runs it.
    nak2000::NAK_UISprite back;
    // The name marks this sprite as the back button for the touch handler. The sprite lives on the
    // stack, so its pointer is good only until this function returns.
    back.setUIName("btn_back");
    notice->onTouchEndCompoment(&back, nullptr, nullptr);
    notice->onHide();
    notice->release();
    links.clear();
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_test_Probe_switchAccount(JNIEnv*, jclass) {
    auto* settings = new SettingComponent;
    // Calls the delayed step directly with zero elapsed time, so the test waits for no timer.
    // Unlike the notice above, the component is neither completed nor shown first.
    settings->onDelayResetGame(0);
    settings->release();
}

}  // extern "C"
