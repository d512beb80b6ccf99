/*
 * Passes each analytics text through one helper, which traces it when tracing is on and then calls
 * the static host method of the given name with that text.
 */
#include "frame/GoogleAnalytics.h"

#include "engine/host_bridge.h"
#include "engine/trace.h"
#include "frame/HostClasses.h"

using namespace engine;

namespace {
void forward(const char* method, const std::string& arg) {
  if (traceEnabled()) trace(TraceEvent("analytics").str("method", method).str("arg", arg));
  callStaticHostMethod(kHostAnalyticsClass, method, kStringArgSignature, arg);
}
}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
  forward("setTrackerWithTrackingId", id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
  forward("sendScreen", name);
}
