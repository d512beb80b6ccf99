// The bridge to the application that embeds the game: "call this static
// method of this host class, with this signature and an optional string
// argument". The game never learns what the host did, only whether it had
// such a method. Without a host implementation nothing is found and every
// request is a no-op. A desktop host, a test double or a JNI bridge each
// install their own implementation; game code only calls callStaticHostMethod.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HostRequest {
  std::string className;           // e.g. "org/fizzbench/game/Fizzbench"
  std::string method;              // e.g. "showMore"
  std::string signature;           // JNI form, e.g. "(Ljava/lang/String;)V"
  std::optional<std::string> arg;  // the one string argument, when there is one
};

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // Looks the static method up and calls it; false when the host has none.
  virtual bool callStatic(const HostRequest& request) = 0;
};

// Installs the host side (null: none, every request is a no-op).
void setHostBridge(std::shared_ptr<HostBridge> bridge);
HostBridge* hostBridge();

// Makes one request through the installed bridge and traces it as a "host"
// event {class, method, sig, arg, found}. Returns whether it was found.
bool callStaticHostMethod(const std::string& className, const std::string& method,
                          const std::string& signature,
                          const std::optional<std::string>& arg = std::nullopt);

}  // namespace engine
