// The library's native entry points for a Java host: its load, the
// renderer's initialisation with the surface size, the engine's frame,
// touches, back key, pause and resume, and the three callbacks the host
// bridge class declares. A host calls all of them on one thread, the
// one that draws (an Android host: its GL surface view's renderer thread).
#include <jni.h>

#include <memory>
#include <string>

#include "JniSupport.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/host_bridge.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/notification_center.h"
#include "engine/user_default.h"
#include "frame/AndroidJNI.h"
#include "frame/AppDelegate.h"

using namespace engine;

namespace {

std::unique_ptr<AppDelegate> g_app;
HostRequest g_lastRequest;

// The JNI bridge, remembering the last request for the host's leak checks.
class RecordingJniBridge : public jni::JniHostBridge {
 public:
  bool callStatic(const HostRequest& r) override {
    g_lastRequest = r;
    return JniHostBridge::callStatic(r);
  }
};

std::string text(JNIEnv* env, jstring s) {
  if (!s) return {};
  const char* chars = env->GetStringUTFChars(s, nullptr);
  if (!chars) return {};
  std::string out(chars);
  env->ReleaseStringUTFChars(s, chars);
  return out;
}

std::vector<std::pair<int, Vec2>> point(jint id, jfloat x, jfloat y) {
  return {{static_cast<int>(id), Vec2(x, y)}};
}

}  // namespace

extern "C" {

// Library load: the virtual machine is handed to the engine's JNI support.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  jni::setJavaVM(vm);
  setHostBridge(std::make_shared<RecordingJniBridge>());
  return JNI_VERSION_1_4;  // 0x00010004
}

// Where the data files are and where the settings store lives; before the
// first initialisation.
JNIEXPORT void JNICALL Java_org_fizzbench_engine_EngineRenderer_nativeSetFolders(
    JNIEnv* env, jclass, jstring assets, jstring settingsFile) {
  FileUtils::getInstance()->setAssetsRoot(text(env, assets));
  const std::string store = text(env, settingsFile);
  if (!store.empty()) UserDefault::setFilePath(store);
}

// Renderer initialisation with the surface size. The first time the game
// launches; later times the drawing context was made anew (the app came
// back from the background), so the engine's drawing state is made anew
// and the game is told, and nothing restarts.
JNIEXPORT void JNICALL Java_org_fizzbench_engine_EngineRenderer_nativeInit(JNIEnv*, jclass,
                                                                           jint width,
                                                                           jint height) {
  Director* d = Director::getInstance();
  if (!g_app) {
    d->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    setMessageBoxHeadless(true);
    AudioEngine::getInstance()->setBackend(makeHeadlessAudioBackend());
    g_app = std::make_unique<AppDelegate>();
    g_app->applicationDidFinishLaunching();
    return;
  }
  LOG_INFO("drawing context made anew at " << width << " x " << height);
  d->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}

JNIEXPORT void JNICALL Java_org_fizzbench_engine_EngineRenderer_nativeStep(JNIEnv*, jclass,
                                                                           jfloat seconds) {
  if (g_app) Director::getInstance()->mainLoop(seconds);
}

JNIEXPORT void JNICALL Java_org_fizzbench_engine_EngineRenderer_nativeTouchesBegan(JNIEnv*, jclass,
                                                                                   jint id,
                                                                                   jfloat x,
                                                                                   jfloat y) {
  if (g_app) Director::getInstance()->getTouchDispatcher()->touchesBegan(point(id, x, y));
}

JNIEXPORT void JNICALL Java_org_fizzbench_engine_EngineRenderer_nativeTouchesMoved(JNIEnv*, jclass,
                                                                                   jint id,
                                                                                   jfloat x,
                                                                                   jfloat y) {
  if (g_app) Director::getInstance()->getTouchDispatcher()->touchesMoved(point(id, x, y));
}

JNIEXPORT void JNICALL Java_org_fizzbench_engine_EngineRenderer_nativeTouchesEnded(JNIEnv*, jclass,
                                                                                   jint id,
                                                                                   jfloat x,
                                                                                   jfloat y) {
  if (g_app) Director::getInstance()->getTouchDispatcher()->touchesEnded(point(id, x, y));
}

JNIEXPORT void JNICALL Java_org_fizzbench_engine_EngineRenderer_nativeBackKey(JNIEnv*, jclass) {
  if (g_app) Director::getInstance()->dispatchBackKey();
}

JNIEXPORT void JNICALL Java_org_fizzbench_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) {
  if (g_app) g_app->applicationDidEnterBackground();
  UserDefault::getInstance()->flush();
}

JNIEXPORT void JNICALL Java_org_fizzbench_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) {
  if (g_app) g_app->applicationWillEnterForeground();
}

// Diagnostics for a host's own checks: the last request to the host, made
// again `times` times.
JNIEXPORT void JNICALL
Java_org_fizzbench_engine_EngineRenderer_nativeRepeatLastRequest(JNIEnv*, jclass, jint times) {
  const HostRequest r = g_lastRequest;
  if (r.className.empty()) return;
  for (jint i = 0; i < times; ++i) callStaticHostMethod(r.className, r.method, r.signature, r.arg);
}

// The host bridge class's callbacks into the game.
JNIEXPORT void JNICALL Java_org_fizzbench_game_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
  AndroidJNI::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_org_fizzbench_game_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
  AndroidJNI::AdColonyVideoShown();
}

JNIEXPORT void JNICALL Java_org_fizzbench_game_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                      jstring percent) {
  AndroidJNI::ScaleMyView(text(env, percent));
}

}  // extern "C"
