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
#include <sstream>
#include <string>
#include <vector>

#include "RobustFixture.h"
#include "experiments/Phase5_HowToCurveALightBeam.h"
#include "frame/GameGlobals.h"

namespace {

constexpr const char* kScene = "Phase5_HowToCurveALightBeam";

class LightBeamMonkey : public RobustFixture, public ::testing::WithParamInterface<uint64_t> {
 protected:
  void checkedFrame() {
    frame();
    const std::string name = runningSceneName();
    if (!isKnownScreen(name) && badScreen_.empty()) {
      std::ostringstream s;
      s << "'" << name << "' at t=" << engine::Director::getInstance()->getTotalTime();
      badScreen_ = s.str();
    }
    if (name == kScene && var_which_class == 15) sawConclusion_ = true;
    if (auto* exp = dynamic_cast<Phase5_HowToCurveALightBeam*>(mainLayer()))
      furthestStep_ = std::max(furthestStep_, exp->getStepCounter());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) checkedFrame();
  }
  void wait(float seconds) { frames(static_cast<int>(seconds / engine::Director::kFrameStep)); }
  void stroke(float x1, float y1, float x2, float y2, float seconds, int id = 0) {
    touchDown(x1, y1, id);
    const int n = std::max(1, static_cast<int>(seconds / engine::Director::kFrameStep));
    for (int i = 1; i <= n; ++i) {
      checkedFrame();
      const float k = static_cast<float>(i) / n;
      touchMove(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k, id);
    }
    touchUp(x2, y2, id);
  }
  void press(float x, float y, int id = 0) {
    touchDown(x, y, id);
    checkedFrame();
    touchUp(x, y, id);
  }
  void liftAll() {
    for (int id = 0; id <= 9; ++id) touchUp(512, 384, id);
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
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto uniform = [&](float lo, float hi) {
      return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    const double end = engine::Director::getInstance()->getTotalTime() + seconds;
    const auto moves = childMoves();
    size_t next = 0;
    while (engine::Director::getInstance()->getTotalTime() < end) {
      if (runningSceneName() != kScene) {
        if (!enterLightBeam()) return;
        next = 0;
      }
      const int r = pick(0, 99);
      if (r < 50) {
        moves[next++ % moves.size()]();
      } else if (r < 62) {
        press(uniform(-20, 1044), uniform(-20, 788));
      } else if (r < 72) {
        stroke(uniform(0, 1024), uniform(0, 768), uniform(0, 1024), uniform(0, 768),
               uniform(0.02f, 0.8f));
      } else if (r < 77) {
        for (int i = pick(1, 4); i > 0; --i)
          touchDown(uniform(0, 1024), uniform(0, 768), pick(1, 5));
      } else if (r < 81) {
        for (int i = pick(1, 3); i > 0; --i) {
          if (pick(0, 1))
            touchUp(uniform(0, 1024), uniform(0, 768), pick(0, 9));
          else
            touchMove(uniform(0, 1024), uniform(0, 768), pick(0, 9));
        }
      } else if (r < 86) {
        app_.applicationDidEnterBackground();
        for (int i = pick(0, 90); i > 0; --i) {
          if (pick(0, 9) == 0) press(uniform(0, 1024), uniform(0, 768));
          checkedFrame();
        }
        app_.applicationWillEnterForeground();
      } else if (r < 88) {
        for (int i = pick(1, 3); i > 0; --i) {
          back();
          frames(pick(0, 3));
        }
      } else {
        frames(pick(1, 90));
      }
      frames(pick(0, 15));
    }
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

  std::string badScreen_;
  bool sawConclusion_ = false;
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
  EXPECT_EQ(badScreen_, "") << "an unknown screen ran";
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
  EXPECT_EQ(badScreen_, "") << "an unknown screen ran";
}

INSTANTIATE_TEST_SUITE_P(Seeds, LightBeamMonkey, ::testing::Values(3, 17, 555, 2025));

}  // namespace
