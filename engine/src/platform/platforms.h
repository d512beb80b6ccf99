// The two platform backends behind Platform::create.
#pragma once

#include <memory>

#include "engine/platform.h"

namespace engine {

std::unique_ptr<Platform> makeHeadlessPlatform(const PlatformConfig& config);
// Null when no window can be opened.
std::unique_ptr<Platform> makeWindowPlatform(const PlatformConfig& config);

}  // namespace engine
