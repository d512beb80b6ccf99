// Frame times and drawing figures over a run, for `--stats`.
#pragma once

#include <string>
#include <vector>

#include "engine/platform.h"

class FrameStats {
 public:
  void add(double updateSeconds, const engine::FrameCost& cost);
  void setWallSeconds(double s) { wall_ = s; }
  // "612 frames, 60.0 a second; update p50 .. p99 .. max .. ms; ..."
  std::string summary() const;
  // The same figures as a "stats" trace event.
  void trace() const;

 private:
  struct Spread {
    double p50 = 0, p99 = 0, max = 0;  // milliseconds
  };
  static Spread spreadOf(std::vector<double> seconds);

  std::vector<double> update_, build_, submit_;
  double drawCalls_ = 0, covered_ = 0;
  double wall_ = 0;
};
