// Storms of input inside the chips-can rocket, from its first frame to its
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
#include "experiments/phase10_pringles_can_rockets.h"
#include "frame/GameGlobals.h"

namespace {

constexpr const char* kScene = "phase10_pringles_can_rockets";

class RocketMonkey : public ExperimentMonkey, public ::testing::WithParamInterface<uint64_t> {
 protected:
  const char* scene() const override { return kScene; }

  // What the child does, in order; a move that does not fit the moment does
  // nothing.
  std::vector<std::function<void()>> childMoves() {
    return {
        [this] { stroke(145, 400, 507, 180, 0.5f); },  // the can onto the table
        [this] { stroke(890, 580, 623, 450, 0.5f); },  // the balloon on its pump beside it
        [this] { press(620, 290); },                   // the pump
        [this] { stroke(891, 327, 263, 345, 0.5f); },  // the lighter to the hole
        [this] { press(374, 377); },                   // the lighter lit
    };
  }

  // From whatever screen runs, the road into the experiment.
  bool enterRocket() { return enterFromAnywhere(10, 9, 950); }

  // The storm: mostly the child's own moves in turn, and every kind of
  // nonsense in between.
  void storm(std::mt19937_64& rng, float seconds) {
    ExperimentMonkey::storm(rng, seconds, childMoves(), [this] { return enterRocket(); });
  }

  // The child's moves in turn, round after round, until the ending has
  // begun: the pump and the lighter's slide keep it waiting between rounds.
  void playOn() {
    for (int round = 0;
         round < 5 && runningSceneName() == kScene && var_which_class != 15 && !endingStarted();
         ++round)
      for (const auto& move : childMoves()) {
        move();
        wait(1.2f);
      }
  }
  // Once the lighter has been tapped the scene plays to its end by itself.
  bool endingStarted() const {
    for (engine::Node* n : engine::Director::getInstance()->getRunningScene()->getChildren())
      if (auto* rocket = dynamic_cast<phase10_pringles_can_rockets*>(n))
        return rocket->isFlameReady() && !rocket->isTouchEnabled();
    return false;
  }

  // After a storm and a quiet spell: the experiment plays to its end from
  // wherever it stands, and the level screen comes back by itself.
  void expectItStillPlaysToTheEnd() {
    liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    wait(10);
    if (runningSceneName() != kScene) {
      ASSERT_TRUE(enterRocket());
      wait(2.5f);  // the can is offered 2.2 s in
    }
    playOn();
    EXPECT_TRUE(waitForScene("LevelScreen1", 60)) << "the experiment never ended";
    expectOnlyKnownScreens();
  }
};

TEST_P(RocketMonkey, StormsFromTheFirstFrameNeverWedgeTheExperiment) {
  std::mt19937_64 rng(GetParam());
  engine::seedRandom(GetParam());
  launch();
  ASSERT_TRUE(enterRocket());
  // The storm starts on the experiment's first frame.
  storm(rng, 150);
  expectItStillPlaysToTheEnd();
  std::cout << "seed " << GetParam()
            << (sawConclusion_ ? ": the storm reached the conclusion\n"
                               : ": the storm stayed in the steps\n");
}

// The storm starts once the lighter has been tapped: through the flame, the
// flight, the fall, the final burst and the conclusion.
TEST_P(RocketMonkey, StormThroughTheFlightAndTheConclusion) {
  std::mt19937_64 rng(GetParam());
  engine::seedRandom(GetParam());
  launch();
  ASSERT_TRUE(enterRocket());
  wait(2.5f);
  playOn();
  ASSERT_EQ(runningSceneName(), kScene);
  ASSERT_TRUE(endingStarted());
  storm(rng, 30);
  expectItStillPlaysToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RocketMonkey, ::testing::Values(3, 19, 77, 2027));

}  // namespace
