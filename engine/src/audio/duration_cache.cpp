/*
 * Looks the path up in the map first, and reads and measures the file only when it is not there.
 */
#include "audio/duration_cache.h"

#include "audio/sound_length.h"
#include "engine/file_utils.h"

namespace engine {

double DurationCache::get(const std::string& path) {
  auto it = seconds_.find(path);
  if (it != seconds_.end()) return it->second;
  auto bytes = FileUtils::getInstance()->readFile(path);
  const double s = bytes ? soundDuration(*bytes) : 0.0;
  seconds_.emplace(path, s);
  return s;
}

}  // namespace engine
