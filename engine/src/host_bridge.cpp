/*
 * Keeps one process-wide host bridge and forwards static method calls to it, telling the caller
 * whether the method was found. Installing, reading and calling share a single slot, and with
 * nothing in it a call counts as not found.
 */
#include "engine/host_bridge.h"

#include "engine/trace.h"

namespace engine {
namespace {
std::shared_ptr<HostBridge>& installed() {
  static std::shared_ptr<HostBridge> bridge;
  return bridge;
}
}  // namespace

void setHostBridge(std::shared_ptr<HostBridge> bridge) {
  installed() = std::move(bridge);
}

// The pointer carries no ownership: it dangles once another bridge is installed and no other owner
// remains.
HostBridge* hostBridge() {
  return installed().get();
}

bool callStaticHostMethod(const std::string& className, const std::string& method,
                          const std::string& signature, const std::optional<std::string>& arg) {
  // Keep the bridge alive for the call even if the host swaps it meanwhile.
  std::shared_ptr<HostBridge> bridge = installed();
  const bool found = bridge && bridge->callStatic(HostRequest{className, method, signature, arg});
  if (traceEnabled())
    trace(TraceEvent("host")
              .str("class", className)
              .str("method", method)
              .str("sig", signature)
              .optStr("arg", arg)
              .boolean("found", found));
  return found;
}

}  // namespace engine
