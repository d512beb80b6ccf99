// Plays a parsed script into the running game, a frame at a time: the host
// calls beforeFrame() before each frame and runs the frame unless the
// player says it is done.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Script.h"
#include "engine/application.h"
#include "engine/types.h"

class ScriptPlayer {
 public:
  enum class State { Running, WaitingForever, Finished, Quit, Failed };
  using Screenshot = std::function<bool(const std::string& pngPath)>;

  // `baseDir` is the script's folder; relative screenshot paths start there.
  ScriptPlayer(std::vector<ScriptCommand> commands, std::string baseDir, engine::Application* app,
               Screenshot screenshot);

  // Injects every event due before the next frame.
  State beforeFrame();
  State state() const { return state_; }
  const std::string& error() const { return error_; }

  // Layout canvas (1024 x 768, origin bottom-left) to window pixels.
  static engine::Vec2 toWindow(double x, double y);

 private:
  // Starts one command; false when it needs the frame to run first.
  bool start(const ScriptCommand& c);
  void touch(const char* kind, double x, double y);

  std::vector<ScriptCommand> commands_;
  std::string baseDir_;
  engine::Application* app_;
  Screenshot screenshot_;
  size_t next_ = 0;
  State state_ = State::Running;
  std::string error_;

  // What the command in progress still has to do.
  enum class Pending { None, Wait, TapUp, Drag } pending_ = Pending::None;
  double waitUntil_ = 0;
  const ScriptCommand* current_ = nullptr;
  int dragStep_ = 0, dragSteps_ = 0;
};
