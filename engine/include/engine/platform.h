// The platform: a window with SDL's renderer, or a headless stand-in with a
// virtual clock that draws only when a screenshot is asked for. The host
// owns one and drives the main loop through it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {

struct PlatformConfig {
  int width = 1024;
  int height = 768;
  bool headless = false;
  bool fullscreen = false;
  std::string title = "Fizzbench";
  std::string icon;  // a picture among the data files, for the window's icon
};

// What drawing the last frame cost.
struct FrameCost {
  double buildSeconds = 0;   // the draw list
  double submitSeconds = 0;  // handing it to the graphics library, and presenting
  int drawCalls = 0;
  double coveredArea = 0;  // drawn area as a multiple of the window's
};

// What the platform tells the host between frames.
struct PlatformEvent {
  enum class Kind { Quit, TouchDown, TouchMove, TouchUp, Back, Background, Foreground, Resized };
  Kind kind;
  int touchId = 0;
  Vec2 viewPoint;             // window pixels, origin top-left
  int width = 0, height = 0;  // Resized
};

class Platform {
 public:
  virtual ~Platform() = default;
  static std::unique_ptr<Platform> create(const PlatformConfig& config);

  virtual bool isHeadless() const = 0;
  virtual Size windowSize() const = 0;  // pixels
  virtual bool isFullScreen() const { return false; }
  // Whether the mouse pointer shows over the window (it hides when resting
  // in full screen).
  virtual bool pointerShown() const { return true; }
  // Collects window events since the last call (the headless platform has none).
  virtual void pollEvents(std::vector<PlatformEvent>& out) = 0;
  // Seconds since the previous frame: measured with a window, 1/60 headless.
  virtual float frameDelta() = 0;
  // Draws the director's current frame (the headless platform does nothing).
  virtual void present() = 0;
  virtual FrameCost lastFrameCost() const { return {}; }
  // Sleeps what is left of a frame of `seconds` since the last call, when
  // vsync has not already taken it (the headless platform never waits).
  virtual void pace(double /*seconds*/) {}
  // Waits up to `ms` for the next window event: nothing to draw meanwhile.
  virtual void waitForEvents(int /*ms*/) {}
  // Renders the current frame off-screen at the window size and writes a PNG.
  virtual bool screenshot(const std::string& pngPath) = 0;
};

}  // namespace engine
