// Storms of input inside the balloon experiment, from its first frame to its
// conclusion: the child's own drags in their order mixed with random taps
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

constexpr const char* kScene = "Phase7_Nonpoppingballoonexperiment";

class BalloonMonkey : public ExperimentMonkey, public ::testing::WithParamInterface<uint64_t> {
 protected:
  const char* scene() const override { return kScene; }

  // What the child does, in order; a move that does not fit the moment does
  // nothing.
  std::vector<std::function<void()>> childMoves() {
    return {
        [this] { stroke(130, 517, 535, 426, 0.5f); },  // balloon
        [this] { stroke(900, 550, 539, 572, 0.5f); },  // pump onto the neck
        [this] { press(530, 570); },                   // a pump stroke
        [this] { press(530, 570); },
        [this] { press(530, 570); },
        [this] { press(530, 570); },
        [this] { press(530, 570); },
        [this] { stroke(140, 330, 300, 180, 0.5f); },  // oil
        [this] { stroke(885, 370, 307, 275, 0.5f); },  // needle into the oil
        [this] { stroke(307, 410, 555, 700, 0.6f); },  // over the neck
        [this] {                                       // pushed through
          touchDown(555, 600);
          for (float y = 590; y >= 340; y -= 10) {
            checkedFrame();
            touchMove(555, y);
          }
          touchUp(555, 340);
        },
        [this] { stroke(535, 366, 620, 480, 0.5f); },  // the pierced balloon moved
    };
  }

  // From whatever screen runs, the road into the experiment.
  bool enterBalloon() { return enterFromAnywhere(7, 6, 950); }

  // The storm: mostly the child's own moves in turn, and every kind of
  // nonsense in between.
  void storm(std::mt19937_64& rng, float seconds) {
    ExperimentMonkey::storm(rng, seconds, childMoves(), [this] { return enterBalloon(); });
  }

  // After a storm and a quiet spell: the experiment plays to its end from
  // wherever it stands, and the level screen comes back by itself.
  void expectItStillPlaysToTheEnd() {
    liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    wait(10);
    if (runningSceneName() == kScene && var_which_class != 15) {
      for (int pass = 0; pass < 2 && var_which_class != 15; ++pass)
        for (const auto& move : childMoves()) {
          move();
          wait(1.2f);
        }
    } else if (runningSceneName() != kScene) {
      ASSERT_TRUE(enterBalloon());
      wait(3);  // touches come on 2.7 s in
      for (const auto& move : childMoves()) {
        move();
        wait(1.2f);
      }
    }
    EXPECT_TRUE(waitForScene("LevelScreen1", 60)) << "the experiment never ended";
    expectOnlyKnownScreens();
  }
};

TEST_P(BalloonMonkey, StormsFromTheFirstFrameNeverWedgeTheExperiment) {
  std::mt19937_64 rng(GetParam());
  engine::seedRandom(GetParam());
  launch();
  ASSERT_TRUE(enterBalloon());
  // The storm starts on the experiment's first frame.
  storm(rng, 150);
  expectItStillPlaysToTheEnd();
  std::cout << "seed " << GetParam()
            << (sawConclusion_ ? ": the storm reached the conclusion\n"
                               : ": the storm stayed in the steps\n");
}

// The storm starts once the pierced balloon has been moved: through the
// observation, input going off, the final burst and the conclusion.
TEST_P(BalloonMonkey, StormThroughTheEndingAndTheConclusion) {
  std::mt19937_64 rng(GetParam());
  engine::seedRandom(GetParam());
  launch();
  ASSERT_TRUE(enterBalloon());
  wait(3);
  for (const auto& move : childMoves()) {
    move();
    wait(1.2f);
  }
  ASSERT_EQ(runningSceneName(), kScene);
  storm(rng, 30);
  expectItStillPlaysToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Seeds, BalloonMonkey, ::testing::Values(3, 19, 77, 2027));

}  // namespace
