// The seeded monkey inside the extinguisher experiment: storms of taps,
// drags, stray fingers, back keys, background and foreground and host
// callbacks, started at every stage from the experiment's first frame to
// its conclusion. After each storm the experiment must still be played to
// its end by the child's road (or, if the storm left it, the game must
// still answer); nothing may crash, trip the sanitizers or wedge.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "../exp8/ExtinguisherRoad.h"
#include "MonkeyPlayer.h"
#include "RobustFixture.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

namespace {

using extinguisher::moveFor;
constexpr const char* kScene = "Phase8_HowtoMakeaFireExtinguisher";

class ExtinguisherMonkey : public RobustFixture, public ::testing::WithParamInterface<uint64_t> {
 protected:
  // The monkey's hands on the running game. `leave` false keeps the storm
  // inside the experiment: no back keys, and the settings row's menu
  // button is out of its reach.
  MonkeyPlayer::Hands hands(bool leave) {
    MonkeyPlayer::Hands h;
    const auto reach = [leave](float x, float y) { return leave || !(x < 300 && y > 640); };
    h.frame = [this] { frame(); };
    h.down = [this, reach](float x, float y, int id) {
      if (reach(x, y)) touchDown(x, y, id);
    };
    h.move = [this](float x, float y, int id) { touchMove(x, y, id); };
    h.up = [this](float x, float y, int id) { touchUp(x, y, id); };
    h.back = [this, leave] {
      if (leave) back();
    };
    h.background = [this] { app_.applicationDidEnterBackground(); };
    h.foreground = [this] { app_.applicationWillEnterForeground(); };
    h.host = [](int which, const std::string& arg) {
      if (which == 0)
        AndroidJNI::isAdColonyAdAvailable();
      else if (which == 1)
        AndroidJNI::AdColonyVideoShown();
      else
        AndroidJNI::ScaleMyView(arg);
    };
    h.screen = [this] { return runningSceneName(); };
    return h;
  }

  // Launch, title, level strip paged to button 8, equipment, instruction.
  void enterExtinguisher() {
    resetGameGlobals();
    launch();
    advance(5.5f);
    tap(514, 204);
    advance(9.5f);
    for (int i = 0; i < 7; ++i) {
      drag(700, 400, 300, 400, 0.3f);
      advance(0.6f);
    }
    tap(512, 400);
    ASSERT_TRUE(waitForScene("equipmentscreeen", 3));
    ASSERT_EQ(RunningView, 8);
    tap(950, 685);
    ASSERT_TRUE(waitForScene(kScene, 12));
  }

  Phase8_HowtoMakeaFireExtinguisher* experiment() const {
    return runningSceneName() == kScene
               ? dynamic_cast<Phase8_HowtoMakeaFireExtinguisher*>(mainLayer())
               : nullptr;
  }
  int step() const {
    auto* e = experiment();
    return e ? e->getStepCounter() : -1;
  }

  void play(const extinguisher::RoadMove& m) {
    extinguisher::playMove(
        m, engine::Director::kFrameStep, [this](float x, float y) { touchDown(x, y); },
        [this](float x, float y) { touchMove(x, y); }, [this](float x, float y) { touchUp(x, y); },
        [this] { frame(); });
  }

  // After a storm: the experiment (or its conclusion) still runs to the
  // level screen, or the storm has left it and back keys lead to the title.
  void expectStillAnswers() {
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    advance(1.5f);
    const std::string s = runningSceneName();
    ASSERT_TRUE(isKnownScreen(s)) << s;
    if (s == kScene) {
      playRoad(18);
      EXPECT_TRUE(waitForScene("LevelScreen1", 50)) << "the experiment never ended";
      return;
    }
    for (int i = 0; i < 4 && runningSceneName() != "HelloWorld"; ++i) {
      back();
      advance(1.5f);
    }
    EXPECT_EQ(runningSceneName(), "HelloWorld");
  }

  // The child's road from wherever the experiment is up to `last` (18: to
  // the end); each step must give way to its move within a few tries.
  void playRoad(int last) {
    for (int tries = 0; tries < 60 && step() >= 0 && step() < last;) {
      const int s = step();
      if (const auto* m = moveFor(s)) {
        play(*m);
        advance(m->settle);
      } else {
        advance(0.6f);  // the foam settles by itself
      }
      if (step() == s) {
        ++tries;
        ASSERT_LT(tries, 4) << "step " << s << " no longer answers its move";
      } else {
        tries = 0;
      }
    }
  }
};

// A storm at each stage, back keys and all; then the road must finish the
// experiment, or the game must still answer if the storm left it.
TEST_P(ExtinguisherMonkey, StormAtEveryStageLeavesTheExperimentPlayable) {
  int stayed = 0;
  for (int stage : {0, 5, 10, 11, 13, 15, 18}) {
    SCOPED_TRACE("storm from step " + std::to_string(stage));
    engine::seedRandom(GetParam() + stage);
    enterExtinguisher();
    playRoad(stage);
    MonkeyPlayer monkey(GetParam() * 31 + stage, hands(true));
    monkey.play(12);
    monkey.liftAll();
    stayed += runningSceneName() == kScene;
    expectStillAnswers();
    engine::Director::getInstance()->reset();
  }
  std::cout << "seed " << GetParam() << ": " << stayed << " of 7 storms ended in the experiment\n";
}

// A storm without back keys that plays along with the road: it must reach
// the conclusion, and a storm while the conclusion is read must not stop
// the game from returning to the level screen.
TEST_P(ExtinguisherMonkey, StormThatPlaysAlongReachesTheConclusion) {
  engine::seedRandom(GetParam());
  enterExtinguisher();
  MonkeyPlayer monkey(GetParam(), hands(false));
  for (int round = 0; round < 80 && var_which_class != 15 && step() >= 0; ++round) {
    monkey.play(1.5f);
    monkey.liftAll();
    advance(0.7f);
    if (const auto* m = moveFor(step())) {
      play(*m);
      advance(m->settle);
    } else {
      advance(1.0f);
    }
  }
  ASSERT_EQ(runningSceneName(), kScene);
  for (int i = 0; i < 600 && var_which_class != 15; ++i) frame();
  ASSERT_EQ(var_which_class, 15) << "the conclusion is not being read";
  MonkeyPlayer storm(GetParam() + 1, hands(true));
  storm.play(20);
  storm.liftAll();
  expectStillAnswers();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ExtinguisherMonkey, ::testing::Values(3, 8, 42, 2026));

}  // namespace
