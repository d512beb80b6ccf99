// Storms of input inside the chips-can rocket, from its first frame to its
// conclusion: the child's own drags in their order mixed with random taps
// and drags, fingers put down and never lifted, fingers lifted that never
// went down, back keys, and the app sent to the background and back. The
// game must never crash or wedge: after each storm the experiment can still
// be played to its end and the level screen comes back by itself.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "RobustFixture.h"
#include "experiments/phase10_pringles_can_rockets.h"
#include "frame/GameGlobals.h"

namespace {

constexpr const char* kScene = "phase10_pringles_can_rockets";

class RocketMonkey : public RobustFixture, public ::testing::WithParamInterface<uint64_t> {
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
        [this] { stroke(145, 400, 507, 180, 0.5f); },  // the can onto the table
        [this] { stroke(890, 580, 623, 450, 0.5f); },  // the balloon on its pump beside it
        [this] { press(620, 290); },                   // the pump
        [this] { stroke(891, 327, 263, 345, 0.5f); },  // the lighter to the hole
        [this] { press(374, 377); },                   // the lighter lit
    };
  }

  // From whatever screen runs, the road into the rocket experiment: the
  // level screen opens on the page of the experiment last chosen.
  bool enterRocket() {
    for (int tries = 0; tries < 6 && runningSceneName() != kScene; ++tries) {
      const std::string s = runningSceneName();
      if (s == "HelloWorld") {
        wait(3.5f);
        press(514, 204);
        waitForScene("LevelScreen1", 10);
        wait(2.5f);
        if (RunningView != 10)
          for (int i = 0; i < 9; ++i) {
            stroke(700, 400, 300, 400, 0.3f);
            wait(0.6f);
          }
      } else if (s == "LevelScreen1") {
        wait(0.5f);
        press(512, 400);
        waitForScene("equipmentscreeen", 3);
      } else if (s == "equipmentscreeen") {
        press(950, 685);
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
      if (runningSceneName() != kScene && var_which_class != 15) {
        if (!enterRocket()) return;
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
        frames(pick(1, 60));
      }
      frames(pick(0, 20));
    }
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
    EXPECT_EQ(badScreen_, "") << "an unknown screen ran";
  }

  std::string badScreen_;
  bool sawConclusion_ = false;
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
