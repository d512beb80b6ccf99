// Storms of input inside the floating-ball experiment, from its first frame
// to its conclusion: the child's own drags in their order mixed with random taps
// and drags, fingers put down and never lifted, fingers lifted that never
// went down, back keys, and the app sent to the background and back. The
// game must never crash or wedge: after each storm the experiment can still
// be played to its end and the level screen comes back by itself.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ExperimentMonkey.h"
#include "frame/GameGlobals.h"

namespace {

constexpr const char* kScene = "phase9_how_to_make_dead_sea";

class FloatingBallMonkey : public ExperimentMonkey, public ::testing::WithParamInterface<uint64_t> {
 protected:
  const char* scene() const override { return kScene; }

  // What the child does, in order, each with the time it takes before the
  // next can be done; a move that does not fit the moment does nothing.
  struct Move {
    std::function<void()> act;
    float settle;
  };
  std::vector<Move> childMoves() {
    return {
        {[this] { stroke(137, 560, 513, 130, 0.5f); }, 2},      // glass
        {[this] { stroke(137, 360, 738, 460, 0.5f); }, 1.5f},   // jug
        {[this] { press(760, 640); }, 7.5f},                    // tap: it pours
        {[this] { stroke(121, 131, 513, 545, 0.5f); }, 10.5f},  // dish
        {[this] { stroke(886, 530, 513, 540, 0.5f); }, 6},      // ball
        {[this] { stroke(897, 353, 699, 316, 0.5f); }, 1.5f},   // salt bowl
        {[this] { stroke(800, 450, 700, 560, 0.4f); }, 9},      // first spoonful
        {[this] { stroke(800, 450, 700, 560, 0.4f); }, 12},     // second spoonful
    };
  }

  // From whatever screen runs, the road into the experiment.
  bool enterExperiment() { return enterFromAnywhere(9, 8, 998); }

  // The storm: mostly the child's own moves in turn, and every kind of
  // nonsense in between.
  void storm(std::mt19937_64& rng, float seconds) {
    std::vector<std::function<void()>> acts;
    for (const Move& m : childMoves()) acts.push_back(m.act);
    ExperimentMonkey::storm(rng, seconds, acts, [this] { return enterExperiment(); });
  }

  // After a storm and a quiet spell: the experiment plays to its end from
  // wherever it stands, and the level screen comes back by itself.
  void expectItStillPlaysToTheEnd() {
    liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    wait(12);
    if (runningSceneName() != kScene) {
      ASSERT_TRUE(enterExperiment());
      wait(3);  // the glass is lit 2.2 s in
    }
    for (int pass = 0; pass < 2 && runningSceneName() == kScene && var_which_class != 15; ++pass)
      for (const auto& move : childMoves()) {
        move.act();
        wait(move.settle);
      }
    EXPECT_TRUE(waitForScene("LevelScreen1", 60)) << "the experiment never ended";
    expectOnlyKnownScreens();
  }
};

TEST_P(FloatingBallMonkey, StormsFromTheFirstFrameNeverWedgeTheExperiment) {
  std::mt19937_64 rng(GetParam());
  engine::seedRandom(GetParam());
  launch();
  ASSERT_TRUE(enterExperiment());
  // The storm starts on the experiment's first frame.
  storm(rng, 150);
  expectItStillPlaysToTheEnd();
  std::cout << "seed " << GetParam()
            << (sawConclusion_ ? ": the storm reached the conclusion\n"
                               : ": the storm stayed in the steps\n");
}

// The storm starts once the second spoonful is over the glass: through the
// stirring, the ball rising, the final burst and the conclusion.
TEST_P(FloatingBallMonkey, StormThroughTheEndingAndTheConclusion) {
  std::mt19937_64 rng(GetParam());
  engine::seedRandom(GetParam());
  launch();
  ASSERT_TRUE(enterExperiment());
  wait(3);
  const auto moves = childMoves();
  for (const auto& move : moves) {
    move.act();
    if (&move != &moves.back()) wait(move.settle);
  }
  ASSERT_EQ(runningSceneName(), kScene);
  storm(rng, 30);
  expectItStillPlaysToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FloatingBallMonkey, ::testing::Values(3, 19, 77, 2027));

}  // namespace
