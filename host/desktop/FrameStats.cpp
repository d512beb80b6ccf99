/*
 * Collects frame timings in seconds and reports them as millisecond percentiles and per-frame
 * averages. add() appends one sample to each of the three series, so they stay equally long and
 * the update series also gives the frame count. summary() and trace() derive the same figures, one
 * as a line of text, the other as an event; both report a rate of 0 unless a positive wall time
 * has been set.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cstdio>

#include "engine/trace.h"

void FrameStats::add(double updateSeconds, const engine::FrameCost& cost) {
  update_.push_back(updateSeconds);
  build_.push_back(cost.buildSeconds);
  submit_.push_back(cost.submitSeconds);
  drawCalls_ += cost.drawCalls;
  covered_ += cost.coveredArea;
}

// Takes a copy, so sorting leaves the recorded order alone; an empty series gives zeros.
FrameStats::Spread FrameStats::spreadOf(std::vector<double> s) {
  Spread out;
  if (s.empty()) return out;
  std::sort(s.begin(), s.end());
  // Picks a real sample without interpolating: of 4 samples p50 is index 2, and of 10 samples p99
  // is index 9, the largest.
  auto at = [&](double q) { return s[std::min(s.size() - 1, size_t(q * double(s.size())))]; };
  out.p50 = at(0.5) * 1000, out.p99 = at(0.99) * 1000, out.max = s.back() * 1000;
  return out;
}

std::string FrameStats::summary() const {
  const size_t n = update_.size();
  // With no frames the divisor is 1, so the averages come out as 0, not NaN.
  const double frames = n ? double(n) : 1;
  char line[512];
  const Spread u = spreadOf(update_), b = spreadOf(build_), p = spreadOf(submit_);
  std::snprintf(line, sizeof line,
                "%zu frames, %.1f a second; update p50 %.2f p99 %.2f max %.2f ms; draw list p50 "
                "%.2f p99 %.2f max %.2f ms; submit and present p50 %.2f p99 %.2f max %.2f ms; "
                "%.1f draw calls a frame; %.2f times the window drawn",
                n, wall_ > 0 ? double(n) / wall_ : 0.0, u.p50, u.p99, u.max, b.p50, b.p99, b.max,
                p.p50, p.p99, p.max, drawCalls_ / frames, covered_ / frames);
  return line;
}

void FrameStats::trace() const {
  // Returns before the three copies and sorts when nobody is listening.
  if (!engine::traceEnabled()) return;
  const size_t n = update_.size();
  const double frames = n ? double(n) : 1;
  const Spread u = spreadOf(update_), b = spreadOf(build_), p = spreadOf(submit_);
  engine::trace(engine::TraceEvent("stats")
                    .integer("frames", static_cast<long long>(n))
                    .num("rate", wall_ > 0 ? double(n) / wall_ : 0.0)
                    .num("update_p50_ms", u.p50)
                    .num("update_p99_ms", u.p99)
                    .num("update_max_ms", u.max)
                    .num("build_p50_ms", b.p50)
                    .num("build_p99_ms", b.p99)
                    .num("build_max_ms", b.max)
                    .num("submit_p50_ms", p.p50)
                    .num("submit_p99_ms", p.p99)
                    .num("submit_max_ms", p.max)
                    .num("draw_calls", drawCalls_ / frames)
                    .num("covered", covered_ / frames));
}
