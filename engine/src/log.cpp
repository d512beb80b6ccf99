#include "engine/log.h"

#include <chrono>
#include <cstdio>

namespace engine {
namespace {
LogLevel g_level = LogLevel::Info;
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

void logWrite(LogLevel level, const std::string& msg) {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  double secs = duration<double>(steady_clock::now() - start).count();
  std::fprintf(stderr, "[%9.3f] fizzbench %s: %s\n", secs, levelName(level), msg.c_str());
}

}  // namespace engine
