#include "engine/log.h"

#include <chrono>
#include <cstdio>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {
LogLevel g_level = LogLevel::Info;
std::function<void(const std::string&)> g_sink;

// A message said this many times is not said again: a damaged file read in
// a loop must not flood the terminal. The count is kept for a bounded number
// of distinct messages.
constexpr int kMaxRepeats = 5;
constexpr size_t kMaxCounted = 4096;
std::unordered_map<std::string, int> g_said;

void emit(const std::string& line) {
  if (g_sink)
    g_sink(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}
const char* levelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warn:
      return "warn";
    case LogLevel::Error:
      return "error";
    default:
      return "";
  }
}
}  // namespace

void setLogLevel(LogLevel level) {
  g_level = level;
}
LogLevel logLevel() {
  return g_level;
}

void setLogSink(std::function<void(const std::string&)> sink) {
  g_sink = std::move(sink);
  g_said.clear();
}

void logWrite(LogLevel level, const std::string& msg) {
  if (g_said.size() >= kMaxCounted) g_said.clear();
  const int times = ++g_said[msg];
  if (times > kMaxRepeats) return;
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  const double secs = duration<double>(steady_clock::now() - start).count();
  char head[64];
  std::snprintf(head, sizeof head, "[%9.3f] fizzbench %s: ", secs, levelName(level));
  emit(head + msg);
  if (times == kMaxRepeats) emit(head + std::string("(said 5 times; not shown again)"));
}

}  // namespace engine
