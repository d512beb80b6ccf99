// The breakfast-cereal experiment on the virtual clock, with the child's
// moves at hand: the bowl, the flake, the magnet, and strokes of the magnet
// over the water.
#pragma once

#include <string>

#include "GameFixture.h"
#include "engine/director.h"
#include "experiments/Phase12_MagneticBreakFast.h"
#include "frame/GameGlobals.h"

class CerealFixture : public GameFixture {
 protected:
  using Scene12 = Phase12_MagneticBreakFast;

  void start() {
    engine::Scene* s = Scene12::scene();
    scene_ = static_cast<Scene12*>(s->getChildren().front());
    engine::Director::getInstance()->runWithScene(s);
    frame();
  }
  double now() const { return engine::Director::getInstance()->getTotalTime(); }
  void advanceTo(double t) {
    if (t > now()) advance(static_cast<float>(t - now()));
  }

  // The three drags from the drawers, each onto its target.
  void placeBowl() { drag(130 + shift_, 560, 512 + shift_, 330, 0.6f); }
  void dropFlake() { drag(888 + shift_, 370, 512 + shift_, 550, 0.6f); }
  void placeMagnet() { drag(133 + shift_, 190, 512 + shift_, 567, 0.6f); }

  // The wide-screen profile the launch picks for a 1136 x 640 window; the
  // layer then stands `shift_` canvas units further right.
  void useWideScreen() {
    wideScreen();
    shift_ = 44 / POSX;
  }

  // Takes the magnet above the bowl, brings it down over the flake and
  // strokes it to and fro over the water, one move a frame, until `moves`
  // more moves have counted (or the experiment stops counting); the finger
  // stays down.
  void strokeMagnet(int moves) {
    const int target = scene_->getStirCount() + moves;
    touchDown(512 + shift_, 607);
    for (float y = 597; y >= 497 && scene_->getStirCount() < target; y -= 10) {
      frame();
      touchMove(512 + shift_, y);
    }
    for (int i = 0; i < 4 * moves && scene_->getStirCount() < target; ++i) {
      frame();
      strokeX_ += strokeStep_;
      if (strokeX_ > 640 || strokeX_ < 390) strokeStep_ = -strokeStep_;
      touchMove(strokeX_ + shift_, 497);
    }
  }
  void lift() { touchUp(strokeX_ + shift_, 497); }

  // From the start, the moves that bring the experiment to next tool `n`
  // (0: the bowl is offered; 3: the magnet stands above the bowl).
  void playTo(int n) {
    start();
    advance(2.6f);
    if (n >= 1) placeBowl(), advance(0.1f);
    if (n >= 2) dropFlake(), advance(5.9f);
    if (n >= 3) placeMagnet(), advance(0.4f);
  }

  size_t count(const std::string& file, double from = 0) const {
    size_t n = 0;
    for (const auto& e : events_)
      n += e.t >= from - 1e-6 && e.event.name() == "sfx" && e.has("file", file);
    return n;
  }
  double sfxAt(const std::string& file, double from = 0) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "sfx" && e.has("file", file)) return e.t;
    return -1;
  }

  Scene12* scene_ = nullptr;
  float strokeX_ = 512, strokeStep_ = 6;
  float shift_ = 0;
};
