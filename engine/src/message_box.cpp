/*
 * Passes message boxes to the platform unless headless mode, on at start, suppresses them; with
 * tracing enabled, requests are traced in both modes.
 */
#include "engine/message_box.h"

#include "engine/trace.h"

namespace engine {
namespace {
bool g_headless = true;
}

void setMessageBoxHeadless(bool headless) {
  g_headless = headless;
}
bool isMessageBoxHeadless() {
  return g_headless;
}

void MessageBox(const std::string& text, const std::string& title) {
  if (traceEnabled()) trace(TraceEvent("msgbox").str("title", title).str("text", text));
  if (!g_headless) showPlatformMessageBox(text, title);
}

}  // namespace engine
