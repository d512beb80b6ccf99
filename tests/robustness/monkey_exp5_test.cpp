// Storms of input inside the light-beam experiment, from its first frame to
// its conclusion: the child's own drags and taps in their order mixed with
// random taps and drags, fingers put down and never lifted, fingers lifted
// that never went down, back keys, and the app sent to the background and
// back. The game must never crash or wedge: after each storm the
// experiment can still be played to its end and the level screen comes
// back by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "ExperimentMonkey.h"
#include "experiments/Phase5_HowToCurveALightBeam.h"
#include "frame/GameGlobals.h"

namespace {

constexpr const char* kScene = "Phase5_HowToCurveALightBeam";

class LightBeamMonkey : public ExperimentMonkey, public ::testing::WithParamInterface<uint64_t> {
 protected:
  const char* scene() const override { return kScene; }
  void afterFrame() override {
    if (auto* exp = dynamic_cast<Phase5_HowToCurveALightBeam*>(mainLayer()))
      furthestStep_ = std::max(furthestStep_, exp->getStepCounter());
  }

  // What the child does, in order; a move that does not fit the moment does
  // nothing.
  std::vector<std::function<void()>> childMoves() {
    return {
        [this] { stroke(140, 520, 512, 300, 0.5f); },  // bottle onto the table
        [this] { stroke(512, 612, 312, 545, 0.5f); },  // cap off
        [this] { stroke(128, 320, 695, 560, 2.5f); },  // jug over the bottle, held 2 s
        [this] { press(640, 680); },                   // pour
        [this] { stroke(312, 612, 512, 560, 0.5f); },  // cap back on
        [this] { stroke(133, 135, 300, 440, 0.5f); },  // laser beside the bottle
        [this] { press(335, 496); },                   // switched on
    };
  }

  // The level strip on the page of experiment 5.
  void pageToFive() {
    for (int i = 0; i < 11; ++i) {
      stroke(300, 400, 700, 400, 0.3f);
      wait(0.6f);
    }
    for (int i = 0; i < 4; ++i) {
      stroke(700, 400, 300, 400, 0.3f);
      wait(0.6f);
    }
  }

  // From whatever screen runs, the road into the light-beam experiment.
  bool enterLightBeam() {
    for (int tries = 0; tries < 8 && runningSceneName() != kScene; ++tries) {
      const std::string s = runningSceneName();
      if (s == "HelloWorld") {
        wait(3.5f);
        press(514, 204);
        waitForScene("LevelScreen1", 10);
      } else if (s == "LevelScreen1") {
        wait(2.5f);
        pageToFive();
        press(512, 400);
        waitForScene("equipmentscreeen", 3);
      } else if (s == "equipmentscreeen" && RunningView == 5) {
        press(998, 685);
        waitForScene(kScene, 15);
      } else {
        back();
        wait(1.5f);
      }
    }
    return runningSceneName() == kScene;
  }

  // The storm: mostly the child's own moves in turn, and every kind of
  // nonsense in between.
  void storm(std::mt19937_64& rng, float seconds) {
    ExperimentMonkey::storm(rng, seconds, childMoves(), [this] { return enterLightBeam(); },
                            {90, 15, false});
  }

  // Played calmly from where the storm left it, the experiment reaches its
  // conclusion and the level screen comes back by itself.
  void expectItStillPlaysToTheEnd() {
    liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    if (runningSceneName() != kScene && var_which_class != 15) {
      ASSERT_TRUE(enterLightBeam());
    }
    const auto moves = childMoves();
    for (int round = 0; round < 4 && runningSceneName() == kScene && var_which_class != 15; ++round)
      for (const auto& move : moves) {
        move();
        wait(3.2f);  // the longest touch lock after a step is 3 s (4 s for the laser)
        if (var_which_class == 15) break;
        wait(1);
      }
    EXPECT_TRUE(waitForScene("LevelScreen1", 60)) << "stuck in " << runningSceneName();
    EXPECT_TRUE(sawConclusion_);
  }

  int furthestStep_ = 0;  // how far the storms got, for the log
};

TEST_P(LightBeamMonkey, StormsFromTheFirstFrameNeverWedgeTheExperiment) {
  std::mt19937_64 rng(GetParam());
  engine::seedRandom(GetParam());
  launch();
  ASSERT_TRUE(enterLightBeam());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("storm " + std::to_string(round));
    storm(rng, 40);
    liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
  }
  RecordProperty("furthest_step", furthestStep_);
  std::cout << "seed " << GetParam() << ": the storms reached step " << furthestStep_ << "\n";
  expectItStillPlaysToTheEnd();
  expectOnlyKnownScreens();
}

// The storm starts once the laser runs and lasts through the final burst
// and the conclusion.
TEST_P(LightBeamMonkey, StormWhileTheBeamShinesAndTheConclusionIsRead) {
  std::mt19937_64 rng(GetParam());
  engine::seedRandom(GetParam());
  launch();
  ASSERT_TRUE(enterLightBeam());
  wait(5.1f);
  // Each move once its touch lock is over (the pour takes 5.5 s more).
  const float lockAfter[] = {2.6f, 3.1f, 2.6f, 8.1f, 2.6f, 4.1f, 0.5f};
  const auto moves = childMoves();
  for (size_t i = 0; i < moves.size(); ++i) {
    moves[i]();
    wait(lockAfter[i]);
  }
  ASSERT_EQ(runningSceneName(), kScene);
  std::uniform_int_distribution<int> coin(0, 1);
  const double end = engine::Director::getInstance()->getTotalTime() + 20;
  std::uniform_real_distribution<float> x(0, 1024), y(0, 768);
  while (engine::Director::getInstance()->getTotalTime() < end && runningSceneName() == kScene) {
    // Not the settings row's menu button, which leaves (the other storm
    // presses it).
    const float px = x(rng), py = y(rng);
    if (px < 260 && py > 630) continue;
    if (coin(rng))
      press(px, py);
    else
      stroke(px, py, x(rng), y(rng), 0.3f);
    if (coin(rng) && coin(rng)) {
      app_.applicationDidEnterBackground();
      frames(20);
      app_.applicationWillEnterForeground();
    }
    frames(5);
  }
  liftAll();
  EXPECT_TRUE(sawConclusion_);
  EXPECT_TRUE(waitForScene("LevelScreen1", 60)) << "stuck in " << runningSceneName();
  expectOnlyKnownScreens();
}

INSTANTIATE_TEST_SUITE_P(Seeds, LightBeamMonkey, ::testing::Values(3, 17, 555, 2025));

}  // namespace
