package com.vandor.kesra;

/** The platform events the Android side reports to the game's library. */
public final class Platform {
    private Platform() {}

    public static native void loginPlatformOK(String text1, String text2, String text3,
            String text4, String text5, String text6, String text7, String text8);
    public static native void loginPlatformFail();
    public static native void nativeSendCanAutoLoginParam(int value);
    public static native void setSystemInfo(String text1, String firmwareVersion,
            String systemModel, String systemVersion);
    public static native void setPlatformParam(int platformId, boolean hasSwitchAccount,
            boolean hasCenterGame, boolean hasQuitDialog);
    public static native void openPayViewOK();
    public static native void openExitGameUI();
    public static native void exitGame();
    public static native void logoutGame();
    public static native void switchPlayer();

    /** The device's Wi-Fi address as apps see it. */
    public static String getWifiMacString() {
        Calls.record("getWifiMacString");
        return "02:00:00:00:00:00";
    }

    /** No translations on this side: a key stands for itself. */
    public static String getLocallizedString(String key) {
        Calls.record("getLocallizedString", key);
        return key;
    }
}
