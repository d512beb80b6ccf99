// A child's road through the extinguisher experiment, one move for each
// step that waits for the child: where the finger goes down, the points it
// passes and where it lifts, on the 1024 x 768 layout canvas, and how long
// to wait after it for the next cue. Step 13 (the foam settling) waits for
// nothing, so it has no move.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/types.h"

namespace extinguisher {

struct RoadMove {
  int step;                          // the step the move serves
  std::vector<engine::Vec2> points;  // one point: a tap; more: a drag through them
  float seconds;                     // time the finger takes over the whole drag
  float settle;                      // wait afterwards for the next cue
};

inline const std::vector<RoadMove>& road() {
  static const std::vector<RoadMove> moves = {
      {0, {{150, 560}, {320, 150}}, 0.6f, 0.7f},   // candle 0, left top drawer
      {1, {{150, 370}, {450, 150}}, 0.6f, 0.7f},   // candle 1, left
      {2, {{880, 560}, {580, 150}}, 0.6f, 0.7f},   // candle 2, right top
      {3, {{880, 370}, {710, 150}}, 0.6f, 0.7f},   // candle 3, right
      {4, {{870, 130}, {850, 420}}, 0.6f, 0.7f},   // the lighter onto the table
      {5, {{810, 395}}, 0, 1.3f},                  // a tap strikes it: candle 3
      {6, {{810, 395}, {640, 420}}, 0.6f, 0.7f},   // to candle 2
      {7, {{680, 395}, {520, 420}}, 0.6f, 0.7f},   // to candle 1
      {8, {{550, 395}, {400, 420}}, 0.6f, 1.2f},   // to candle 0; the next drawers open
      {9, {{150, 570}, {515, 352}}, 0.6f, 0.7f},   // the jar
      {10, {{160, 380}, {640, 610}}, 0.6f, 0.7f},  // a spoonful from the box
      {11,
       {{600, 650}, {420, 500}, {250, 400}, {470, 560}, {640, 610}},
       0.8f,
       0.7f},                                      // the spoon to the box and back
      {12, {{150, 180}, {612, 400}}, 0.6f, 5.5f},  // the vinegar; the foam settles
      {14, {{515, 490}, {847, 230}}, 0.6f, 3.0f},  // the jar of gas over candle 3
      {15, {{850, 330}, {540, 250}}, 0.6f, 3.0f},  // candle 2
      {16, {{700, 330}, {400, 250}}, 0.6f, 3.0f},  // candle 1
      {17, {{560, 330}, {270, 250}}, 0.6f, 3.0f},  // candle 0
  };
  return moves;
}

// The move that serves `step`, or null when the step waits for nothing.
inline const RoadMove* moveFor(int step) {
  for (const RoadMove& m : road())
    if (m.step == step) return &m;
  return nullptr;
}

// Plays one move with the given hands: a tap, or a drag through its points
// with a move every frame (`frameStep` seconds), lifted at the last point.
template <class Down, class Move, class Up, class Frame>
void playMove(const RoadMove& m, float frameStep, Down down, Move move, Up up, Frame frame) {
  const auto& p = m.points;
  down(p[0].x, p[0].y);
  const int legs = static_cast<int>(p.size()) - 1;
  const int frames = legs > 0 ? std::max(1, static_cast<int>(m.seconds / legs / frameStep)) : 1;
  if (legs == 0) frame();
  for (int leg = 0; leg < legs; ++leg)
    for (int i = 1; i <= frames; ++i) {
      frame();
      const float k = static_cast<float>(i) / frames;
      move(p[leg].x + (p[leg + 1].x - p[leg].x) * k, p[leg].y + (p[leg + 1].y - p[leg].y) * k);
    }
  up(p.back().x, p.back().y);
}

}  // namespace extinguisher
