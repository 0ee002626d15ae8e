package com.vandor.kesra;

/** The activity's static methods the game calls; each records its call for the test. */
public final class MainActivity {
    private MainActivity() {}

    public static void openURL(String url) { Calls.record("openURL", url); }
    public static void exitGame() { Calls.record("exitGame"); }
    public static void showSystemAlert(String text) { Calls.record("showSystemAlert", text); }
    public static void openPlatformLoginView(String a, String b) {
        Calls.record("openPlatformLoginView", a, b);
    }
    /** Whether the pay view reports its end at once (Platform.openPayViewOK). */
    public static volatile boolean answerPayView = true;

    public static void openPlatformPayView(int amount, String a, String b) {
        Calls.record("openPlatformPayView", amount, a, b);
        if (answerPayView) Platform.openPayViewOK();
    }
    public static void setSDKZoneID(String zone) { Calls.record("setSDKZoneID", zone); }
    public static void switchAccountVandor() { Calls.record("switchAccountVandor"); }
    public static void createRoleVandor(String id, String name, String level, String zone,
            String zoneName) {
        Calls.record("createRoleVandor", id, name, level, zone, zoneName);
    }
    public static void roleLevelUpVandor(String id, String name, String zone, String zoneName,
            int level) {
        Calls.record("roleLevelUpVandor", id, name, zone, zoneName, level);
    }
    public static void loginGameOK(String id, String name, String level, String zone,
            String zoneName) {
        Calls.record("loginGameOK", id, name, level, zone, zoneName);
    }
    public static void playVideo(String file, int playerId) {
        Calls.record("playVideo", file, playerId);
    }
    // The announcement's web view.
    public static void createAndroidWebView() { Calls.record("createAndroidWebView"); }
    public static void showAndroidWebView(int x, int y, int width, int height, String url) {
        Calls.record("showAndroidWebView", x, y, width, height, url);
    }
    public static void hideAndroidWebView() { Calls.record("hideAndroidWebView"); }
    public static void goBackAndroidWebView() { Calls.record("goBackAndroidWebView"); }
    public static void destoryAndroidWebView() { Calls.record("destoryAndroidWebView"); }
    /** A method that fails on the Android side: the game must carry on. */
    public static void failingCall() {
        Calls.record("failingCall");
        throw new IllegalStateException("failing on purpose");
    }
}
