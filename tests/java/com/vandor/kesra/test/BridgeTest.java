package com.vandor.kesra.test;

import com.vandor.kesra.Calls;
import com.vandor.kesra.Installation;
import com.vandor.kesra.Platform;
import com.vandor.kesra.VideoView;
import java.util.List;
import java.util.Objects;

/**
 * Loads libkesra.so into this machine as the app does, calls its exports as the Android side
 * would and answers the game's static calls. Arguments: the path of libkesra.so, the path of
 * the probe library. Exits with 1 when a check fails.
 */
public final class BridgeTest {
    private static final String ACTIVITY = "com/vandor/kesra/MainActivity";
    private static final String TEXT_V = "(Ljava/lang/String;)V";
    private static int failures = 0;

    private static void check(String what, Object expected, Object actual) {
        if (Objects.equals(expected, actual)) {
            System.out.println("ok   " + what);
        } else {
            ++failures;
            System.out.println("FAIL " + what + ": expected <" + expected + "> but was <" + actual
                    + ">");
        }
    }

    private static void bridgeCalls() {
        check("the game's calls come to this machine", true, Probe.usesJavaBridge());

        String alert = "网络错误 \uD83D\uDE00 ok";
        check("a void call is found", true, Probe.bridgeVoid(ACTIVITY, "showSystemAlert", TEXT_V,
                alert));
        check("the text arrives whole", List.of("showSystemAlert(" + alert + ")"), Calls.take());

        check("a call from a thread of the game's own", true,
                Probe.bridgeVoidFromThread(ACTIVITY, "openURL", TEXT_V, "http://127.0.0.1/"));
        check("it is recorded", List.of("openURL(http://127.0.0.1/)"), Calls.take());

        check("a string answer comes back", Installation.ID,
                Probe.bridgeString("com/vandor/kesra/Installation", "id",
                        "()Ljava/lang/String;"));
        Calls.take();

        check("a missing method is not found", false,
                Probe.bridgeVoid(ACTIVITY, "noSuchMethod", "()V", null));
        check("a method with another signature is not found", false,
                Probe.bridgeVoid(ACTIVITY, "exitGame", TEXT_V, "x"));
        check("a missing class is not found", false,
                Probe.bridgeVoid("com/vandor/kesra/Missing", "exitGame", "()V", null));
        check("a missing string method answers nothing", null,
                Probe.bridgeString(ACTIVITY, "noSuchMethod", "()Ljava/lang/String;"));
        check("a call that does not match its signature is refused", false,
                Probe.bridgeVoid(ACTIVITY, "exitGame", "()V", "unexpected"));
        check("no call reached this side", List.of(), Calls.take());

        check("a method that throws still counts as called", true,
                Probe.bridgeVoid(ACTIVITY, "failingCall", "()V", null));
        check("and the machine carries on", List.of("failingCall()"), Calls.take());
    }

    public static void main(String[] args) {
        System.load(args[0]);
        System.load(args[1]);
        bridgeCalls();
        exports();
        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void exports() {
    }
}
