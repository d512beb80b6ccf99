// The debug log: developer messages only. A disabled level costs one
// comparison; the message is not even formatted.
#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

void setLogLevel(LogLevel level);
LogLevel logLevel();
// Writes one line to standard error; a message already written five times
// is dropped, with one line saying so.
void logWrite(LogLevel level, const std::string& msg);
// Where log lines go instead of standard error (tests); empty restores it.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine

#define ENGINE_LOG(level, expr)                                              \
  do {                                                                       \
    if (static_cast<int>(level) >= static_cast<int>(::engine::logLevel())) { \
      std::ostringstream engine_log_os_;                                     \
      engine_log_os_ << expr;                                                \
      ::engine::logWrite(level, engine_log_os_.str());                       \
    }                                                                        \
  } while (0)
#define LOG_DEBUG(expr) ENGINE_LOG(::engine::LogLevel::Debug, expr)
#define LOG_INFO(expr) ENGINE_LOG(::engine::LogLevel::Info, expr)
#define LOG_WARN(expr) ENGINE_LOG(::engine::LogLevel::Warn, expr)
#define LOG_ERROR(expr) ENGINE_LOG(::engine::LogLevel::Error, expr)
