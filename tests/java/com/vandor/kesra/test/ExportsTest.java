package com.vandor.kesra.test;

import com.vandor.kesra.Platform;
import com.vandor.kesra.VideoView;

/**
 * Loads the libkesra.so the app ships into this machine and calls each of its native methods
 * once, as the Android side would: every one must bind to an export of the library (the
 * library hides every other name). Argument: the path of libkesra.so. Exits with 1 when a
 * method does not bind.
 */
public final class ExportsTest {
    private static int failures = 0;

    private static void call(String name, Runnable method) {
        try {
            method.run();
            System.out.println("ok   " + name + " binds");
        } catch (UnsatisfiedLinkError error) {
            ++failures;
            System.out.println("FAIL " + name + " does not bind: " + error.getMessage());
        }
    }

    public static void main(String[] args) {
        System.load(args[0]);
        call("setSystemInfo", () -> Platform.setSystemInfo("unused", "fw", "model", "14"));
        call("setPlatformParam", () -> Platform.setPlatformParam(1, false, false, false));
        call("nativeSendCanAutoLoginParam", () -> Platform.nativeSendCanAutoLoginParam(1));
        call("loginPlatformFail", Platform::loginPlatformFail);
        call("openPayViewOK", Platform::openPayViewOK);
        // The queued events wait for a game thread that never runs here.
        call("loginPlatformOK",
                () -> Platform.loginPlatformOK("a", "b", "c", "d", "5", "f", "g", "h"));
        call("openExitGameUI", Platform::openExitGameUI);
        call("exitGame", Platform::exitGame);
        call("logoutGame", Platform::logoutGame);
        call("switchPlayer", Platform::switchPlayer);
        call("onPlayVideoEnd", () -> VideoView.onPlayVideoEnd(1));
        System.out.println(failures == 0 ? "all exports bind" : failures + " exports missing");
        System.exit(failures == 0 ? 0 : 1);
    }
}
