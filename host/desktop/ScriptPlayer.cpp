/*
 * Plays parsed commands into the game between frames, as touches, back key, pause and resume, and
 * host callbacks. Each call of beforeFrame() first advances or finishes the command left pending,
 * then starts further commands until one needs a frame to pass. Waits are measured in the
 * director's game time and drags in frames, so neither follows the wall clock. Once the state has
 * left Running it does not change again.
 */
#include "ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/director.h"
#include "engine/trace.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

using engine::Director;
using Kind = ScriptCommand::Kind;

namespace {
// Game time is summed from float frame steps; a wait ends on the frame that
// reaches its end within this margin.
constexpr double kTimeSlack = 1e-6;
// Scripted touches share one id, so a script plays with a single finger.
constexpr int kTouchId = 0;

void traceInput(const char* kind) {
  if (engine::traceEnabled()) engine::trace(engine::TraceEvent("input").str("kind", kind));
}
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::string baseDir,
                           engine::Application* app, Screenshot screenshot)
    : commands_(std::move(commands)),
      baseDir_(std::move(baseDir)),
      app_(app),
      screenshot_(std::move(screenshot)) {}

// A point of the 1024 x 768 layout canvas lands where the game puts its
// own layout positions: scaled into design units, pushed right by the
// wide-screen offset, then shown through the window's fit.
engine::Vec2 ScriptPlayer::toWindow(double x, double y) {
  const Director* d = Director::getInstance();
  const engine::Size design = d->getWinSize();
  // The offset is in design units, so it is added after scaling, and to x only. With a 2048 x 1536
  // design size and no offset, (100, 200) becomes (200, 400).
  const double offset = isIphone5 ? I5_Width : 0;
  const engine::Vec2 inDesign(static_cast<float>(x * design.width / 1024.0 + offset),
                              static_cast<float>(y * design.height / 768.0));
  return d->convertToUI(inDesign);
}

void ScriptPlayer::touch(const char* kind, double x, double y) {
  // The trace gets the script's own coordinates, not window pixels, so it does not vary with the
  // window size.
  if (engine::traceEnabled())
    engine::trace(engine::TraceEvent("input").str("kind", kind).num("x", x).num("y", y));
  auto* touches = Director::getInstance()->getTouchDispatcher();
  const std::vector<std::pair<int, engine::Vec2>> points = {{kTouchId, toWindow(x, y)}};
  // Compared as a string_view because == on two char pointers would compare addresses. Any kind
  // other than "down" and "move" is sent as a release.
  const std::string_view k = kind;
  if (k == "down")
    touches->touchesBegan(points);
  else if (k == "move")
    touches->touchesMoved(points);
  else
    touches->touchesEnded(points);
}

ScriptPlayer::State ScriptPlayer::beforeFrame() {
  if (state_ != State::Running) return state_;
  // Finish the command in progress first.
  switch (pending_) {
    case Pending::None:
      break;
    case Pending::Wait:
      // A `wait 0.5` begun at 2.0 ends at 2.5; a summed time of 2.4999995 already counts as there,
      // where an exact test would cost one more frame.
      if (Director::getInstance()->getTotalTime() + kTimeSlack < waitUntil_) return state_;
      break;
    case Pending::TapUp:
      // The press went out before the previous frame, so the game has run one frame with the
      // finger down.
      touch("up", current_->numbers[0], current_->numbers[1]);
      break;
    case Pending::Drag: {
      const auto& n = current_->numbers;
      // With 4 steps, k is 0.25, 0.5, 0.75 and 1 over four calls, so the last move lands exactly
      // on the end point.
      const double k = static_cast<double>(dragStep_) / dragSteps_;
      touch("move", n[0] + (n[2] - n[0]) * k, n[1] + (n[3] - n[1]) * k);
      // After the last move the code falls through, and the release goes out in the same call.
      if (++dragStep_ <= dragSteps_) return state_;
      touch("up", n[2], n[3]);
      break;
    }
  }
  pending_ = Pending::None;
  while (state_ == State::Running && next_ < commands_.size()) {
    // next_ moves on before the command starts, so no command is started twice.
    if (!start(commands_[next_++])) return state_;
  }
  // A final `tap` or `drag` returns above while still Running, so it is completed by later calls
  // before the script counts as finished. The host runs no frame after Finished, so instant
  // commands at the very end are not followed by one.
  if (state_ == State::Running && pending_ == Pending::None) state_ = State::Finished;
  return state_;
}

bool ScriptPlayer::start(const ScriptCommand& c) {
  // Points into commands_, which is not changed after construction, so later calls can still read
  // the coordinates through it.
  current_ = &c;
  const auto& n = c.numbers;
  switch (c.kind) {
    case Kind::Wait:
      // A wait of (almost) nothing lets no frame pass.
      if (n[0] <= kTimeSlack) return true;
      pending_ = Pending::Wait;
      waitUntil_ = Director::getInstance()->getTotalTime() + n[0];
      return false;
    case Kind::WaitForever:
      // Nothing is pending here: the state alone makes beforeFrame() return at once from now on.
      state_ = State::WaitingForever;
      return false;
    case Kind::Tap:
      touch("down", n[0], n[1]);
      pending_ = Pending::TapUp;
      return false;
    case Kind::Down:
      touch("down", n[0], n[1]);
      // No frame is needed, so `down`, `move` and `up` on successive lines all arrive before the
      // same frame; a `wait` between them spreads them out.
      return true;
    case Kind::Move:
      touch("move", n[0], n[1]);
      return true;
    case Kind::Up:
      touch("up", n[0], n[1]);
      return true;
    case Kind::Drag:
      touch("down", n[0], n[1]);
      // The duration is rounded to whole frames: with a step of 1/60 s, 0.5 seconds would be 30
      // moves. At least one is kept, so a drag of 0 seconds still reaches its end point.
      dragSteps_ = std::max(1, static_cast<int>(std::lround(n[4] / Director::kFrameStep)));
      dragStep_ = 1;
      pending_ = Pending::Drag;
      return false;
    case Kind::Back:
      traceInput("back");
      Director::getInstance()->dispatchBackKey();
      return true;
    case Kind::Background:
      traceInput("background");
      if (app_) app_->applicationDidEnterBackground();
      return true;
    case Kind::Foreground:
      traceInput("foreground");
      if (app_) app_->applicationWillEnterForeground();
      return true;
    case Kind::Host:
      traceInput("host");
      if (c.text == "isAdColonyAdAvailable")
        AndroidJNI::isAdColonyAdAvailable();
      else if (c.text == "AdColonyVideoShown")
        AndroidJNI::AdColonyVideoShown();
      else
        AndroidJNI::ScaleMyView(c.arg);
      return true;
    case Kind::Shot: {
      std::filesystem::path p(c.text);
      if (p.is_relative()) p = std::filesystem::path(baseDir_) / p;
      // A missing screenshot function counts as a failed shot. No frame has run since the commands
      // just before this one, unless one of them had to wait for it.
      if (!screenshot_ || !screenshot_(p.string())) {
        error_ = "line " + std::to_string(c.line) + ": could not write screenshot " + p.string();
        state_ = State::Failed;
        return false;
      }
      return true;
    }
    case Kind::Quit:
      state_ = State::Quit;
      return false;
  }
  return true;
}
