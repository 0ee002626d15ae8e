package com.vandor.kesra.test;

import com.vandor.kesra.Calls;
import com.vandor.kesra.Installation;
import com.vandor.kesra.MainActivity;
import com.vandor.kesra.Platform;
import com.vandor.kesra.VideoView;
import java.util.List;
import java.util.Objects;

/**
 * Loads the game into this machine as the app loads libkesra.so, calls its exports as the
 * Android side would and answers the game's static calls. Argument: the path of the probe
 * library, the objects of libkesra.so with the test natives beside them (libkesra.so itself
 * exports nothing a probe could reach). Exits with 1 when a check fails.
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

        check("a text with a malformed byte still goes", true, Probe.alertWithMalformedText());
        check("the byte arrives replaced", List.of("showSystemAlert(ok\uFFFD!)"), Calls.take());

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
        bridgeCalls();
        exports();
        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void systemAndPlatformValues() {
        Platform.setSystemInfo("unused", "fw-1.0", "Pixel 7 \uD83D\uDCF1", "14");
        check("firmware version stored", "fw-1.0", Probe.session("firmwareVersion"));
        check("model stored", "Pixel 7 \uD83D\uDCF1", Probe.session("systemModel"));
        check("system version stored", "14", Probe.session("systemVersion"));
        Platform.setSystemInfo(null, null, "model-2", "15");
        check("a null text keeps the firmware version", "fw-1.0",
                Probe.session("firmwareVersion"));
        check("the other texts are still stored", "model-2|15",
                Probe.session("systemModel") + "|" + Probe.session("systemVersion"));

        Platform.setPlatformParam(37, true, false, true);
        check("platform values stored", "37 true false true",
                Probe.session("platformID") + " " + Probe.session("hasSwitchAccountVandor") + " "
                        + Probe.session("hasCenterGame") + " "
                        + Probe.session("isHasQuitDialog"));

        int[][] autoLogin = {{1, 1}, {2, 0}, {0, 0}, {-1, 0}, {1, 1}};
        for (int[] row : autoLogin) {
            Platform.nativeSendCanAutoLoginParam(row[0]);
            check("automatic login after " + row[0], row[1] == 1 ? "true" : "false",
                    Probe.session("canAutoLogin"));
        }

        Probe.setSessionFlag("isOpenPlatformLoginView", true);
        Platform.loginPlatformFail();
        check("a failed platform login closes the login view", "false",
                Probe.session("isOpenPlatformLoginView"));
        Probe.setSessionFlag("openPayViewLock", true);
        Platform.openPayViewOK();
        check("the pay view opened: the lock is released", "false",
                Probe.session("openPayViewLock"));
        check("no call went to the Android side", List.of(), Calls.take());
    }

    private static void platformLogin() {
        Platform.loginPlatformOK("acct \u6797", "accid-9", "t3", "t4", "12ab", "token-6", "t7",
                "t8");
        check("the login waits for the game thread", "", Probe.platformLogin("accid"));
        Probe.runFrame();
        check("account", "acct \u6797", Probe.platformLogin("account"));
        check("account id", "accid-9", Probe.platformLogin("accid"));
        check("text 3", "t3", Probe.platformLogin("text5"));
        check("the number from text 5", "12", Probe.platformLogin("value7"));
        check("token", "token-6", Probe.platformLogin("token"));
        check("empty text", "", Probe.platformLogin("text9"));
        check("texts 7 and 8", "t7 t8",
                Probe.platformLogin("text10") + " " + Probe.platformLogin("text11"));
        check("the player counts as logged in", "true", Probe.session("isHaveLogined"));

        Platform.loginPlatformOK("a", "b", "c", "d", "x12", "e", "f", "g");
        Probe.runFrame();
        check("text 5 starting with a letter reads 0", "0", Probe.platformLogin("value7"));
        Platform.loginPlatformOK("a", "b", "c", "d", null, "e", null, "g");
        Probe.runFrame();
        check("a null text 5 reads 0", "0", Probe.platformLogin("value7"));
        check("another null text is empty", "", Probe.platformLogin("text10"));
        Calls.take();
    }

    private static void queuedEvents() {
        Platform.exitGame();
        Platform.exitGame();
        check("the exit waits for the game thread", List.of(), Calls.take());
        Probe.runFrame();
        check("two exits in one frame both run, in order", List.of("exitGame()", "exitGame()"),
                Calls.take());

        VideoView.onPlayVideoEnd(424242);
        Probe.runFrame();
        check("the end of a video no player has is ignored", List.of(), Calls.take());

        // Without a screen layer the confirm box cannot show; the command still runs.
        Platform.openExitGameUI();
        Probe.runFrame();

        for (String event : new String[] {"logoutGame", "switchPlayer"}) {
            Probe.setSessionFlag("openPayViewLock", true);
            Platform.nativeSendCanAutoLoginParam(1);
            if (event.equals("logoutGame")) {
                Platform.logoutGame();
            } else {
                Platform.switchPlayer();
            }
            check(event + " waits for the game thread", "true", Probe.session("canAutoLogin"));
            Probe.runFrame();
            check(event + " forgets the player", "false false false",
                    Probe.session("canAutoLogin") + " " + Probe.session("isHaveLogined") + " "
                            + Probe.session("openPayViewLock"));
        }
        Calls.take();
    }

    private static void pauseAndResume() {
        Probe.background(true);
        check("in the background the game is paused and stops drawing", "true false",
                Probe.director());
        Probe.background(false);
        check("back in front it runs and draws again", "false true", Probe.director());

        Probe.setSessionFlag("isOpenPlatformLoginView", true);
        Probe.background(true);
        check("with the platform login view open drawing goes on", "true true",
                Probe.director());
        Probe.background(false);
        check("and it runs again after", "false true", Probe.director());
        Probe.setSessionFlag("isOpenPlatformLoginView", false);
        Calls.take();
    }

    private static void exports() {
        Probe.startUp();
        systemAndPlatformValues();
        pauseAndResume();
        platformLogin();
        queuedEvents();
        payView();
        webAnnouncement();
    }

    /**
     * The web announcement's five calls through this machine, in their order, with the
     * channel's link as the page (the frame's files are absent here: its touch area is empty,
     * the view's place the frame's middle); an address that is no web page reaches the view
     * empty. The settings panel's account switch.
     */
    private static void webAnnouncement() {
        Calls.take();
        Probe.webAnnouncement("https://notice.example.org/today.html");
        List<String> calls = Calls.take();
        check("the web view's calls", "createAndroidWebView() showAndroidWebView "
                + "goBackAndroidWebView() hideAndroidWebView() destoryAndroidWebView()",
                String.join(" ", calls).replaceAll("showAndroidWebView\\([^)]*\\)",
                        "showAndroidWebView"));
        check("the page shown", true, calls.size() == 5
                && calls.get(1).endsWith(", https://notice.example.org/today.html)"));
        Probe.webAnnouncement("javascript:alert(1)");
        calls = Calls.take();
        check("a script address is not handed over", true,
                calls.size() == 5 && calls.get(1).endsWith(", )"));
        Probe.webAnnouncement(null);
        calls = Calls.take();
        check("without a link the view shows empty", true,
                calls.size() == 5 && calls.get(1).endsWith(", )"));
        Probe.switchAccount();
        check("the account switch", List.of("switchAccountVandor()"), Calls.take());
    }

    /**
     * The pay view through this machine: the price in fen, the product name and the order
     * text with the 64-bit character id in decimal and the zone; one pay view at a time until
     * it reports its end, the app's return to the foreground or its missing answer; a product
     * id that would change the order text goes nowhere.
     */
    private static void payView() {
        // id, kind, price, diamonds, column 4, column 5, column 6, icon, product id
        Probe.addChargeRows("31001\t1\t6\t60\t0\t0\t0\ticon\tkesra.gold60\n"
                + "31002\t2\t25\t250\t0\t0\t0\ticon\tkesra.month25\n"
                + "31003\t1\t6\t60\t0\t0\t0\ticon\tp60,zone_id=1\n");
        Probe.setPlayer(9007199254740993L, 7);
        Calls.take();
        MainActivity.answerPayView = true;
        Probe.charge(31001, 0);
        check("a pack's pay view", List.of("openPlatformPayView(600, 60\u94bb, "
                + "productId=kesra.gold60,charid=9007199254740993,zone_id=7)"), Calls.take());
        check("its end releases the lock", "false", Probe.session("openPayViewLock"));
        Probe.charge(31002, 0);
        check("the monthly card's pay view", List.of("openPlatformPayView(2500, "
                + "\u94bb\u77f3\u5305\u6708, productId=kesra.month25,charid=9007199254740993,"
                + "zone_id=7)"), Calls.take());
        Probe.charge(0, 30);
        check("the custom amount's pay view", List.of("openPlatformPayView(3000, 300\u94bb, "
                + "productId=,charid=9007199254740993,zone_id=7)"), Calls.take());

        MainActivity.answerPayView = false;
        Probe.charge(31001, 0);
        check("a pay view without its end yet", 1, Calls.take().size());
        check("holds the lock", "true", Probe.session("openPayViewLock"));
        Probe.charge(0, 30);
        Probe.charge(31002, 0);
        check("a second purchase meanwhile does nothing", List.of(), Calls.take());
        Platform.openPayViewOK();
        check("openPayViewOK releases the lock", "false", Probe.session("openPayViewLock"));
        Probe.charge(0, 30);
        check("and the next purchase goes", 1, Calls.take().size());
        Probe.background(true);
        Probe.background(false);
        check("the return to the foreground releases the lock", "false",
                Probe.session("openPayViewLock"));
        Probe.charge(0, 30);
        check("and the next purchase goes again", 1, Calls.take().size());
        Probe.setSessionFlag("openPayViewLock", false);

        Probe.charge(31003, 0);
        check("a product id with ',' is refused", List.of(), Calls.take());
        check("and takes no lock", "false", Probe.session("openPayViewLock"));
        MainActivity.answerPayView = true;
        Calls.take();
    }
}
