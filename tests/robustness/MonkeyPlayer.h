// A seeded impatient child: random taps, drags, fingers put down and never
// lifted, fingers lifted that never went down, back keys in bursts, the app
// sent to the background and back, and the host's callbacks, all at random
// moments. Part of the time it presses what the screen asks for, so the
// storm reaches every screen instead of drumming on the title.
#pragma once

#include <functional>
#include <random>
#include <string>

#include "engine/types.h"

class MonkeyPlayer {
 public:
  // What the monkey can do to the game; the test wires these to the
  // running game. Points are on the 1024 x 768 layout canvas.
  struct Hands {
    std::function<void()> frame;  // one frame, with the test's checks
    std::function<void(float x, float y, int id)> down, move, up;
    std::function<void()> back, background, foreground;
    std::function<void(int which, const std::string& arg)> host;
    std::function<std::string()> screen;  // name of the running screen
  };

  MonkeyPlayer(uint64_t seed, Hands hands) : rng_(seed), hands_(std::move(hands)) {}

  // Plays for `seconds` of game time.
  void play(float seconds);
  // Lifts every finger the monkey may have left down.
  void liftAll();

 private:
  void act();
  void guided();
  void tap(float x, float y, int id = 0);
  void drag(float x1, float y1, float x2, float y2, float seconds, int id = 0);
  void frames(int n);
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  std::mt19937_64 rng_;
  Hands hands_;
  int framesPlayed_ = 0;
  size_t nextMagnetDrag_ = 0;
};
