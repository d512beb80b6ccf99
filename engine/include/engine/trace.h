// Trace hooks: the engine reports what it does (scenes, sounds, store
// writes, particles, texts, ...) as named events with fields; the host
// writes them out as JSON Lines. Without a sink nothing is built.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class TraceEvent {
 public:
  using Value =
      std::variant<std::nullptr_t, bool, long long, double, std::string, std::array<double, 2>>;
  explicit TraceEvent(std::string ev) : ev_(std::move(ev)) {}
  TraceEvent& str(std::string key, std::string_view v) {
    return add(std::move(key), std::string(v));
  }
  TraceEvent& optStr(std::string key, const std::optional<std::string>& v);
  TraceEvent& num(std::string key, double v) { return add(std::move(key), v); }
  TraceEvent& integer(std::string key, long long v) { return add(std::move(key), v); }
  TraceEvent& boolean(std::string key, bool v) { return add(std::move(key), v); }
  TraceEvent& pair(std::string key, double a, double b) {
    return add(std::move(key), std::array<double, 2>{a, b});
  }
  const std::string& name() const { return ev_; }
  const std::vector<std::pair<std::string, Value>>& fields() const { return fields_; }
  // {"t":..,"ev":..,fields...} on one line, numbers written plainly.
  std::string toJson(double t) const;

 private:
  TraceEvent& add(std::string key, Value v) {
    fields_.emplace_back(std::move(key), std::move(v));
    return *this;
  }
  std::string ev_;
  std::vector<std::pair<std::string, Value>> fields_;
};

using TraceSink = std::function<void(const TraceEvent&)>;
void setTraceSink(TraceSink sink);
bool traceEnabled();
void trace(const TraceEvent& e);

// JSON string escaping and plain number formatting, shared with the host.
std::string jsonEscape(std::string_view s);
std::string jsonNumber(double v);

}  // namespace engine
