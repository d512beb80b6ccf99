package org.fizzbench.engine;

/**
 * The library's engine natives, called on the thread that draws: on
 * Android, the GL surface view's renderer (init from onSurfaceCreated,
 * step from onDrawFrame) with touches and keys queued to that thread.
 */
public final class EngineRenderer {
    private EngineRenderer() {}

    /** The data files' folder and the settings store's file, before init. */
    public static native void nativeSetFolders(String assets, String settingsFile);

    /** Each time the drawing surface is made: the first time launches the game. */
    public static native void nativeInit(int width, int height);

    public static native void nativeStep(float seconds);

    public static native void nativeTouchesBegan(int id, float x, float y);

    public static native void nativeTouchesMoved(int id, float x, float y);

    public static native void nativeTouchesEnded(int id, float x, float y);

    public static native void nativeBackKey();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    /** Diagnostics: the last request to the host, made again `times` times. */
    public static native void nativeRepeatLastRequest(int times);
}
