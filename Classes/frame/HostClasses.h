// The host application's class names, in the form the JNI lookup wants.
// Every request and callback of the game names its host class from here.
#pragma once

// The application's main activity: promotion, language report, leaving.
inline constexpr const char* kHostActivityClass = "org/fizzbench/game/Fizzbench";
// The engine's base activity on the host side: interstitial ads.
inline constexpr const char* kHostEngineActivityClass = "org/fizzbench/engine/EngineActivity";
// The analytics class of the engine's host-side library.
inline constexpr const char* kHostAnalyticsClass = "org/fizzbench/engine/GoogleAnalytics";
// The class that declares the native callbacks into the game.
inline constexpr const char* kHostBridgeClass = "org/fizzbench/game/AndroidJNI";

// "Host object": a static method that takes nothing and returns the
// activity (the returned object is not used).
inline constexpr const char* kHostObjectSignature = "()Lorg/fizzbench/game/Fizzbench;";
inline constexpr const char* kStringArgSignature = "(Ljava/lang/String;)V";
inline constexpr const char* kNoArgSignature = "()V";
