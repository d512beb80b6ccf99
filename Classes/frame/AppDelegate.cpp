#include "frame/AppDelegate.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/trace.h"
#include "engine/user_default.h"
#include "frame/DeviceLanguage.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/ScreenProfile.h"
#include "frame/ViewManagement.h"
#include "frame/demoClass.h"
#include "frontend/SplashScreen.h"

using namespace engine;

AppDelegate::AppDelegate(std::string trackingId, std::string deviceLanguage)
    : trackingId_(std::move(trackingId)), deviceLanguage_(std::move(deviceLanguage)) {}

int AppDelegate::getCurrentLanguageID() const {
  return deviceLanguageNumber(deviceLanguage_);
}

bool AppDelegate::applicationDidFinishLaunching() {
  Director* director = Director::getInstance();
  UserDefault* store = UserDefault::getInstance();
  // The window view is the director's own: the host has set its frame size.

  GoogleAnalytics::setTrackerWithTrackingId(trackingId_);

  if (store->getBoolForKey("IsLocalAppLanguage"))
    LanguageID = store->getIntegerForKey("MyMultiLanguageID");
  demoClass::My_LanguageCodeIs(10);

  const Size window = director->getFrameSize();
  GlobalSizeX = window.width;
  GlobalSizeY = window.height;
  decideScreenProfile(GlobalSizeX, GlobalSizeY);
  if (traceEnabled())
    trace(TraceEvent("launch")
              .pair("window", GlobalSizeX, GlobalSizeY)
              .pair("design", My_ScreenSize.width, My_ScreenSize.height)
              .boolean("wide", isIphone5)
              .integer("i5", I5_Width));

  store->setFloatForKey("Scale_Ratio", 1.0f);
  store->flush();
  store->setBoolForKey("Ad_Gravity_Bottom", true);
  store->flush();

  director->setDesignResolutionSize(My_ScreenSize.width, My_ScreenSize.height,
                                    ResolutionPolicy::EXACT_FIT);
  // The wide screens show the design height across the window's height and
  // as much across as the window's shape gives (568 units on the wide
  // phones): the 480-unit layout, pushed right by the wide-screen offset,
  // sits in the middle with room on each side, and nothing is stretched.
  if (isIphone5 && My_ScreenSize.width > My_ScreenSize.height)
    director->setVisibleArea(
        Rect(0, 0, window.width * My_ScreenSize.height / window.height, My_ScreenSize.height));

  if (store->getBoolForKey("IsLocalAppLanguage"))
    LanguageID = store->getIntegerForKey("MyMultiLanguageID");
  else
    LanguageID = getCurrentLanguageID();
  demoClass::My_LanguageCodeIs(10);

  for (int level = 2; level <= 13; ++level) ViewManagement::UnLockView(level);

  director->runWithScene(SplashScreen::scene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  Director::getInstance()->pause();
  AudioEngine* audio = AudioEngine::getInstance();
  audio->pauseBackgroundMusic();
  audio->pauseAllEffects();
  audio->setBackgroundMusicVolume(0);
  audio->setEffectsVolume(0);
}

float AppDelegate::foregroundMusicVolume() {
  const bool musicScreen = var_which_class == 1 || var_which_class == 2 || var_which_class == 10;
  return musicScreen && Music == 0 ? 0.0f : 0.2f;
}

void AppDelegate::applicationWillEnterForeground() {
  Director::getInstance()->resume();
  AudioEngine* audio = AudioEngine::getInstance();
  audio->resumeBackgroundMusic();
  audio->resumeAllEffects();
  audio->setEffectsVolume(1.0f);
  audio->setBackgroundMusicVolume(foregroundMusicVolume());
}
