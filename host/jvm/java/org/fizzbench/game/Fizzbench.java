package org.fizzbench.game;

import org.fizzbench.engine.HostLog;

/**
 * The host activity: the more-apps button, the home-screen promotion, the
 * language report and the activity itself. This host only records what the
 * game asked; an Android host shows and hides its views here.
 */
public final class Fizzbench {
    private static final Fizzbench instance = new Fizzbench();

    public static Fizzbench showMore() {
        HostLog.record("Fizzbench.showMore");
        return instance;
    }

    public static Fizzbench hideMore() {
        HostLog.record("Fizzbench.hideMore");
        return instance;
    }

    public static Fizzbench mainScreenTrue() {
        HostLog.record("Fizzbench.mainScreenTrue");
        return instance;
    }

    public static Fizzbench mainScreenFalse() {
        HostLog.record("Fizzbench.mainScreenFalse");
        return instance;
    }

    public static void call_multilang(String language) {
        HostLog.record("Fizzbench.call_multilang(" + language + ")");
    }

    public static Fizzbench getInstance() {
        HostLog.record("Fizzbench.getInstance");
        return instance;
    }
}
