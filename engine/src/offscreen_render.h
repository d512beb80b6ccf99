// Off-screen frames: the director's draw list rendered with the software
// renderer into memory, for screenshots and pixel checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/types.h"

namespace engine {

struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom
  // Pixel at window coordinates (origin top-left); black outside.
  Color4B at(int x, int y) const;
};

// The list drawn over black at w x h pixels, the `visible` part of design
// space filling `view`.
Frame renderOffscreen(const DrawList& list, const Rect& visible, const Rect& view, int w, int h);
// The running scene as the window of w x h pixels would show it.
Frame captureFrame(int w, int h);
// captureFrame written as a PNG.
bool writeScreenshot(const std::string& pngPath, int w, int h);

}  // namespace engine
