package org.fizzbench.engine;

/** The engine's base activity on the host side: the interstitial ad. */
public class EngineActivity {
    public static void showInterstitialAd() {
        HostLog.record("EngineActivity.showInterstitialAd");
    }
}
