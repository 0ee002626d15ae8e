// The native functions the app's Android classes call. They run on the Android side's
// threads: five store a platform value in GlobleSession (whose fields are atomic or locked
// for this), six queue a command that runs on the game thread at the next frame. None
// reports back to the Android side.
#ifdef KESRA_HAVE_JNI

#include <jni.h>

#include <array>
#include <string>

#include "app/androidcmds.h"
#include "app/globlesession.h"
#include "net/mainthreadcmdmanager.h"
#include "platform/jni/jnistring.h"

namespace {

void queue(MainThreadCmd* command) {
    MainThreadCmdManager::sharedDirector()->addCmd(command);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_vandor_kesra_Platform_loginPlatformOK(
    JNIEnv* env, jobject, jstring text1, jstring text2, jstring text3, jstring text4, jstring text5,
    jstring text6, jstring text7, jstring text8) {
    // A null text is taken as empty (text 5 then reads as 0).
    const jstring values[AndroidLoginPlatformOKCmd::kTextCount] = {text1, text2, text3, text4,
                                                                   text5, text6, text7, text8};
    std::array<std::string, AndroidLoginPlatformOKCmd::kTextCount> texts;
    for (int i = 0; i < AndroidLoginPlatformOKCmd::kTextCount; ++i) {
        platform::jni::fromJavaString(env, values[i], texts[i]);
    }
    queue(new AndroidLoginPlatformOKCmd(texts));
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_Platform_loginPlatformFail(JNIEnv*, jobject) {
    GlobleSession::instance()->isOpenPlatformLoginView = false;
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_Platform_nativeSendCanAutoLoginParam(JNIEnv*, jobject,
                                                                                  jint value) {
    GlobleSession::instance()->canAutoLogin = value == 1;
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_Platform_setSystemInfo(JNIEnv* env, jobject, jstring,
                                                                    jstring firmwareVersion,
                                                                    jstring systemModel,
                                                                    jstring systemVersion) {
    // A null text keeps the value stored before; the texts given are stored in one step, so
    // that another thread's call in between is not undone.
    std::string firmware, model, version;
    bool hasFirmware = platform::jni::fromJavaString(env, firmwareVersion, firmware);
    bool hasModel = platform::jni::fromJavaString(env, systemModel, model);
    bool hasVersion = platform::jni::fromJavaString(env, systemVersion, version);
    GlobleSession::instance()->setSystemInfo(hasFirmware ? &firmware : nullptr,
                                             hasModel ? &model : nullptr,
                                             hasVersion ? &version : nullptr);
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_Platform_setPlatformParam(JNIEnv*, jobject,
                                                                       jint platformId,
                                                                       jboolean hasSwitchAccount,
                                                                       jboolean hasCenterGame,
                                                                       jboolean hasQuitDialog) {
    GlobleSession* session = GlobleSession::instance();
    session->platformID = platformId;
    session->hasSwitchAccountVandor = hasSwitchAccount == JNI_TRUE;
    session->hasCenterGame = hasCenterGame == JNI_TRUE;
    session->isHasQuitDialog = hasQuitDialog == JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_Platform_openPayViewOK(JNIEnv*, jobject) {
    GlobleSession::instance()->set_openPayViewLock(false);
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_Platform_openExitGameUI(JNIEnv*, jobject) {
    queue(new AndroidOpenExitGameUICmd());
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_Platform_exitGame(JNIEnv*, jobject) {
    queue(new AndroidExitGameCmd());
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_Platform_logoutGame(JNIEnv*, jobject) {
    queue(new AndroidLogoutGameCmd());
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_Platform_switchPlayer(JNIEnv*, jobject) {
    queue(new AndroidSwitchPlayerCmd());
}

JNIEXPORT void JNICALL Java_com_vandor_kesra_VideoView_onPlayVideoEnd(JNIEnv*, jobject,
                                                                      jint playerId) {
    queue(new AndroidPlayVideoCmd(playerId));
}

}  // extern "C"

#endif
