package org.fizzbench.hosttest;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import javax.xml.parsers.DocumentBuilderFactory;
import org.fizzbench.engine.EngineRenderer;
import org.fizzbench.engine.HostLog;
import org.fizzbench.game.AndroidJNI;
import org.w3c.dom.Element;
import org.w3c.dom.NodeList;

/**
 * Plays the game through the library's natives as a Java host would: the
 * launch, the title's play button, the warning, the level screen, a lost
 * drawing context, the back key and the host's three callbacks, then checks
 * what the game asked of the host and what it stored.
 *
 * Usage: HostTest LIBRARY ASSETS SCRATCH full|smaller
 */
public final class HostTest {
    private static final float FRAME = 1f / 60f;
    private static final List<String> failures = new ArrayList<>();

    public static void main(String[] args) throws Exception {
        System.load(new File(args[0]).getAbsolutePath());
        final Path scratch = Path.of(args[2]);
        final boolean smallerHost = args[3].equals("smaller");
        final Path store = scratch.resolve("settings.xml");
        Files.deleteIfExists(store);
        EngineRenderer.nativeSetFolders(args[1], store.toString());

        EngineRenderer.nativeInit(1024, 768);
        expectOrder("launch", List.of(
                "GoogleAnalytics.setTrackerWithTrackingId(UA-00000000-0)",
                "Fizzbench.call_multilang(10)", "Fizzbench.call_multilang(10)",
                "Fizzbench.mainScreenFalse", "Fizzbench.hideMore"));

        // The splash, then the title, which answers once it has been spoken.
        step(5.5);
        expectOrder("title", List.of("Fizzbench.mainScreenTrue", "Fizzbench.showMore",
                "GoogleAnalytics.sendScreen(Fizzbench_HelloWorld)"));
        tap(514, 768 - 204);  // the play button, in window pixels
        step(9.5);
        final List<String> toLevel = new ArrayList<>(List.of("Fizzbench.hideMore",
                "Fizzbench.showMore", "EngineActivity.showInterstitialAd",
                "Fizzbench.mainScreenFalse", "GoogleAnalytics.sendScreen(Fizzbench_LevelScreen1)"));
        // A host without the ad method: only that request finds nothing.
        if (smallerHost) toLevel.remove("EngineActivity.showInterstitialAd");
        expectOrder("play to the level screen", toLevel);
        check(!HostLog.calls().contains("EngineActivity.showInterstitialAd") || !smallerHost,
                "the smaller host has no interstitial ad, yet one was recorded");

        // The drawing context is lost and made anew: nothing restarts.
        HostLog.clear();
        EngineRenderer.nativeInit(1024, 768);
        step(1.0);
        check(HostLog.calls().isEmpty(), "a new drawing context relaunched the game: " + HostLog.calls());

        EngineRenderer.nativeBackKey();
        step(1.0);
        expectOrder("back to the title", List.of("Fizzbench.call_multilang(10)",
                "Fizzbench.mainScreenTrue", "Fizzbench.showMore",
                "GoogleAnalytics.sendScreen(Fizzbench_HelloWorld)", "Fizzbench.call_multilang(10)"));

        AndroidJNI.isAdColonyAdAvailable();
        check("true".equals(stored(store, "isAdColonyAdAvailable")), "an ad became available, not stored");
        AndroidJNI.AdColonyVideoShown();
        check("false".equals(stored(store, "isAdColonyAdAvailable")), "the video was shown, not stored");
        AndroidJNI.ScaleMyView("88");
        final String ratio = stored(store, "Scale_Ratio");
        check(ratio != null && Math.abs(Float.parseFloat(ratio) - 0.89f) < 1e-4,
                "ScaleMyView 88 stored Scale_Ratio " + ratio);

        // Many requests in a row: no local reference or memory piles up.
        EngineRenderer.nativeOnPause();
        EngineRenderer.nativeOnResume();
        HostLog.clear();
        step(0.1);
        final long before = residentKb();
        for (int round = 0; round < 10; ++round) {
            EngineRenderer.nativeRepeatLastRequest(1000);
            HostLog.clear();
        }
        final long grown = residentKb() - before;
        check(grown < 16 * 1024, "10,000 requests grew the process by " + grown + " kB");

        if (failures.isEmpty()) {
            System.out.println("host test passed (" + args[3] + " host)");
            return;
        }
        for (String f : failures) System.out.println("FAILED: " + f);
        System.exit(1);
    }

    private static void step(double seconds) {
        for (int i = 0; i < Math.round(seconds / FRAME); ++i) EngineRenderer.nativeStep(FRAME);
    }

    private static void tap(float x, float y) {
        EngineRenderer.nativeTouchesBegan(0, x, y);
        EngineRenderer.nativeStep(FRAME);
        EngineRenderer.nativeTouchesEnded(0, x, y);
    }

    /** The calls recorded since the last check hold `want` in this order. */
    private static void expectOrder(String what, List<String> want) {
        final List<String> got = HostLog.calls();
        int at = 0;
        for (String call : got) if (at < want.size() && call.equals(want.get(at))) ++at;
        check(at == want.size(), what + ": wanted " + want + " in order, got " + got);
        HostLog.clear();
    }

    private static String stored(Path store, String key) throws Exception {
        final NodeList entries = DocumentBuilderFactory.newInstance().newDocumentBuilder()
                .parse(store.toFile()).getElementsByTagName("entry");
        for (int i = 0; i < entries.getLength(); ++i) {
            final Element e = (Element) entries.item(i);
            if (e.getAttribute("key").equals(key)) return e.getTextContent().trim();
        }
        return null;
    }

    private static long residentKb() throws Exception {
        for (String line : Files.readAllLines(Path.of("/proc/self/status")))
            if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("[^0-9]", ""));
        return 0;
    }

    private static void check(boolean ok, String failure) {
        if (!ok) failures.add(failure);
    }
}
