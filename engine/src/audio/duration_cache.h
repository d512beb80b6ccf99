// Sound lengths by path, read once per run: experiments ask about the same
// narrations again and again.
#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class DurationCache {
 public:
  // Seconds; 0 (remembered too) for a missing, unknown or broken file.
  double get(const std::string& path);

 private:
  std::unordered_map<std::string, double> seconds_;
};

}  // namespace engine
