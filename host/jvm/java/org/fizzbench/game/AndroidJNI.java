package org.fizzbench.game;

/** The host's callbacks into the game, on the engine's thread. */
public final class AndroidJNI {
    private AndroidJNI() {}

    /** A rewarded video became available. */
    public static native void isAdColonyAdAvailable();

    /** A rewarded video was shown. */
    public static native void AdColonyVideoShown();

    /** The host's view height in percent, as decimal text ("88"). */
    public static native void ScaleMyView(String percent);
}
