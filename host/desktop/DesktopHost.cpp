/*
 * Answers the game's static host calls from a fixed table instead of running anything. A call
 * counts as found when class, method name and signature all match one row; it is then logged, and
 * "getInstance" also raises the flag that quitRequested() reports.
 */
#include "DesktopHost.h"

#include <string_view>

#include "engine/log.h"
#include "frame/HostClasses.h"

namespace {
struct Method {
  const char* className;
  // A string_view, so the comparison with "getInstance" below compares text, not pointers.
  std::string_view name;
  const char* signature;
};

constexpr Method kMethods[] = {
    {kHostActivityClass, "showMore", kHostObjectSignature},
    {kHostActivityClass, "hideMore", kHostObjectSignature},
    {kHostActivityClass, "mainScreenTrue", kHostObjectSignature},
    {kHostActivityClass, "mainScreenFalse", kHostObjectSignature},
    {kHostActivityClass, "call_multilang", kStringArgSignature},
    {kHostActivityClass, "getInstance", kHostObjectSignature},
    {kHostEngineActivityClass, "showInterstitialAd", kNoArgSignature},
    {kHostAnalyticsClass, "setTrackerWithTrackingId", kStringArgSignature},
    {kHostAnalyticsClass, "sendScreen", kStringArgSignature},
};
}  // namespace

bool DesktopHost::callStatic(const engine::HostRequest& r) {
  for (const Method& m : kMethods) {
    // A known name with a different signature is treated as a missing method.
    if (r.className != m.className || r.method != m.name || r.signature != m.signature) continue;
    LOG_INFO("host: " << r.method << (r.arg ? " " + *r.arg : std::string()));
    if (m.name == "getInstance") quitRequested_ = true;
    return true;
  }
  LOG_INFO("host: no method " << r.className << "." << r.method << r.signature);
  return false;
}
