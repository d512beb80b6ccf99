package org.fizzbench.engine;

/** The host's analytics: the tracker and the names of the screens shown. */
public final class GoogleAnalytics {
    private GoogleAnalytics() {}

    public static void setTrackerWithTrackingId(String id) {
        HostLog.record("GoogleAnalytics.setTrackerWithTrackingId(" + id + ")");
    }

    public static void sendScreen(String name) {
        HostLog.record("GoogleAnalytics.sendScreen(" + name + ")");
    }
}
