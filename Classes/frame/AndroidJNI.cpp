/*
 * Keeps a stored flag for whether an advert is ready, and turns a percentage received as text into
 * ScalePixels before the view is rescaled.
 */
#include "frame/AndroidJNI.h"

#include <cctype>
#include <climits>

#include "engine/message_box.h"
#include "engine/user_default.h"
#include "frame/GameGlobals.h"
#include "frame/demoClass.h"

using namespace engine;

namespace {
// Leading decimal digits (after blanks and an optional sign); no digits
// gives 0. Saturates instead of overflowing on absurdly long input.
int leadingInteger(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Wider than int, so one more digit cannot overflow before the check: "2147483648" ends as
  // 2147483647.
  long long v = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > INT_MAX) {
      v = INT_MAX;
      break;
    }
  }
  return static_cast<int>(negative ? -v : v);
}
}  // namespace

void AndroidJNI::isAdColonyAdAvailable() {
  MessageBox("AdColony ad Available", "AdColony ad Available");
  // Stays true until AdColonyVideoShown() clears it; flush() writes it out at once.
  UserDefault::getInstance()->setBoolForKey("isAdColonyAdAvailable", true);
  UserDefault::getInstance()->flush();
}

void AndroidJNI::AdColonyVideoShown() {
  MessageBox("AdColony Video Compelte", "AdColony Video Compelte");
  UserDefault::getInstance()->setBoolForKey("isAdColonyAdAvailable", false);
  UserDefault::getInstance()->flush();
}

void AndroidJNI::ScaleMyView(const std::string& percent) {
  // "75%" gives 75, and text without leading digits gives 0. Set first, because the call below
  // takes no argument.
  ScalePixels = static_cast<float>(leadingInteger(percent));
  demoClass::ScaleMyView_Global();
}
