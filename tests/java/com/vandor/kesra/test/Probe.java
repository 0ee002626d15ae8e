package com.vandor.kesra.test;

/** Test-only natives: drive the game thread's queue and read back what the game stored. */
final class Probe {
    private Probe() {}

    /** The start-up wiring of the game's layers, as at launch. */
    static native void startUp();
    /** The app goes to the background (true) or comes back (false). */
    static native void background(boolean entering);
    /** "paused animating" of the director. */
    static native String director();
    /** One frame of the game thread's command queue. */
    static native void runFrame();
    /** Whether the game's calls to the Android side come to this machine. */
    static native boolean usesJavaBridge();
    static native String platformLogin(String field);
    static native String session(String field);
    static native void setSessionFlag(String field, boolean value);
    static native boolean bridgeVoid(String classPath, String method, String signature,
            String argument);
    static native boolean bridgeVoidFromThread(String classPath, String method,
            String signature, String argument);
    static native boolean alertWithMalformedText();
    static native String bridgeString(String classPath, String method, String signature);
    /** Rows of the `charge` table, one line each, columns separated by tabs. */
    static native void addChargeRows(String rows);
    /** The player's character id and the chosen zone. */
    static native void setPlayer(long charId, int zone);
    /** OthersManager::do_user_charge on this thread. */
    static native void charge(int chargeId, int amount);
    /**
     * The web announcement's screen object made, created, shown with the channel's announcement
     * link (none for null), stepped back, hidden and released, outside any scene.
     */
    static native void webAnnouncement(String link);
    /** The settings panel's delayed account switch. */
    static native void switchAccount();
}
