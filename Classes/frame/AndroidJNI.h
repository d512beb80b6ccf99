// The host's callbacks into the game, as the host bridge class declares
// them. They run on the engine's thread.
#pragma once

#include <string>

class AndroidJNI {
 public:
  // A rewarded video became available.
  static void isAdColonyAdAvailable();
  // A rewarded video was shown.
  static void AdColonyVideoShown();
  // The host's view height in percent, as decimal text ("88").
  static void ScaleMyView(const std::string& percent);
};
