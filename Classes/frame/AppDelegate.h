// The application object: launch, background and foreground.
#pragma once

#include <string>

#include "engine/application.h"

class AppDelegate : public engine::Application {
 public:
  // The analytics tracking id and the device's two-letter language code
  // come from the host application.
  explicit AppDelegate(std::string trackingId = kDefaultTrackingId,
                       std::string deviceLanguage = "en");

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The device language as a number of the device-language table.
  int getCurrentLanguageID() const;
  // Music volume after coming back: silent where the child switched music
  // off, except during the spoken conclusion, which is music too.
  static float foregroundMusicVolume();

  static constexpr const char* kDefaultTrackingId = "UA-00000000-0";

 private:
  std::string trackingId_;
  std::string deviceLanguage_;
};
