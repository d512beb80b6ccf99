// The teapot experiment on the virtual clock, with the child's own moves
// for every step so a test can start from any of them.
#pragma once

#include <string>

#include "GameFixture.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "experiments/Phase4_TeaPot.h"

class TeaPotFixture : public GameFixture {
 protected:
  // The move that finishes step s (1..11), on the layout canvas, and how
  // long the scene keeps touches off afterwards (0: for good).
  struct Move {
    bool tap;
    float x1, y1, x2, y2;
    float lock;
  };
  static constexpr Move kMoves[12] = {
      {},
      {false, 132, 548, 760, 440, 1},     // teapot from its drawer to the table
      {false, 890, 530, 520, 400, 1},     // first cup
      {false, 890, 335, 380, 400, 1},     // second cup
      {false, 138, 337, 420, 150, 1.5f},  // air pump
      {true, 686, 419, 0, 0, 2},          // tap the teapot: the close-up opens
      {true, 684, 395, 0, 0, 1.5f},       // tap the lid: it flies off
      {false, 347, 324, 560, 380, 3.5f},  // the jug over the teapot: it pours
      {false, 480, 271, 660, 340, 3},     // the lid back on
      {false, 880, 160, 700, 300, 5},     // the pipe
      {false, 481, 210, 525, 210, 9},     // first slide: the first gush
      {false, 512, 210, 543, 210, 0},     // second slide: the second gush
  };
  static constexpr float kFirstCue = 3;

  void TearDown() override {
    GameFixture::TearDown();
    engine::TextureCache::getInstance()->removeAllTextures();
  }
  void start() {
    engine::Scene* s = Phase4_TeaPot::scene();
    scene_ = static_cast<Phase4_TeaPot*>(s->getChildren().front());
    engine::Director::getInstance()->runWithScene(s);
    frame();
  }
  double now() const { return engine::Director::getInstance()->getTotalTime(); }
  void advanceTo(double t) {
    if (t > now()) advance(static_cast<float>(t - now()));
  }
  // Does the move of step s; returns the time it took effect (the step
  // counter moved on), or -1.
  double doStep(int s) {
    const Move& m = kMoves[s];
    const int before = scene_->getStepCounter();
    if (m.tap) {
      const double t = now();
      tap(m.x1, m.y1);
      return scene_->getStepCounter() != before ? t : -1;
    }
    return dragUntilDone(m.x1, m.y1, m.x2, m.y2, 0.5f);
  }
  // A drag frame by frame, as the fixture's, noting when the step counter
  // moved on (the item is placed before the finger lifts).
  double dragUntilDone(float x1, float y1, float x2, float y2, float seconds) {
    const int before = scene_->getStepCounter();
    double done = -1;
    touchDown(x1, y1);
    const int n = static_cast<int>(seconds / engine::Director::kFrameStep);
    for (int i = 1; i <= n; ++i) {
      frame();
      const float k = static_cast<float>(i) / n;
      touchMove(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
      if (done < 0 && scene_->getStepCounter() != before) done = now();
    }
    touchUp(x2, y2);
    return done;
  }
  // Starts the scene and plays until step `step` waits for its move, with
  // touches on again.
  void playTo(int step) {
    start();
    advance(kFirstCue + 0.05f);
    for (int s = 1; s < step; ++s) {
      const double done = doStep(s);
      ASSERT_GT(done, 0) << "step " << s;
      ASSERT_EQ(scene_->getStepCounter(), s + 1);
      advanceTo(done + kMoves[s].lock + 0.05);
    }
  }

  size_t count(const std::string& ev, const std::string& key, const std::string& value,
               double from = 0) const {
    size_t n = 0;
    for (const auto& e : events_)
      n += e.t >= from - 1e-6 && e.event.name() == ev && e.has(key, value);
    return n;
  }
  // Time of the first sfx of `file` at or after `from`; -1 if none.
  double sfxAt(const std::string& file, double from) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "sfx" && e.has("file", file)) return e.t;
    return -1;
  }
  size_t taps(double from = 0) const { return count("sfx", "file", "tap button.mp3", from); }
  bool anyDragging() const {
    for (int f = 0; f < Phase4_TeaPot::kFlagCount; ++f)
      if (scene_->isDragging(static_cast<Phase4_TeaPot::DragFlag>(f))) return true;
    return false;
  }

  Phase4_TeaPot* scene_ = nullptr;
};
