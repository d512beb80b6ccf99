// The impatient child inside the flame experiment: storms of taps, drags,
// fingers left down, background and foreground from the experiment's first
// frame, between the child's own steps, until the fires burn and the
// conclusion is read; then a storm with back keys too. Nothing may crash,
// no unknown screen may run, and after a quiet spell the experiment must
// still answer its next step (or lead back to the level screen by itself).
#include <gtest/gtest.h>

#include "../exp3/ColorFireRoad.h"
#include "MonkeyFixture.h"
#include "experiments/Phase3_ColorFire.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

namespace {

using color_fire_road::kActions;

constexpr const char* kScene = "Phase3_ColorFire";

class FlameMonkey : public MonkeyFixture, public ::testing::WithParamInterface<uint64_t> {
 protected:
  // With `ways out` false the storm stays inside the experiment: no back
  // key, and a finger that would land on the settings row (whose menu
  // button leaves for the level screen) lands just below it instead.
  MonkeyPlayer::Hands hands(bool waysOut) {
    MonkeyPlayer::Hands h = gameHands();
    if (waysOut) return h;
    auto inside = [](float x, float y) { return (x < 300 && y > 620) ? 600.0f : y; };
    h.down = [this, inside](float x, float y, int id) { touchDown(x, inside(x, y), id); };
    h.move = [this, inside](float x, float y, int id) { touchMove(x, inside(x, y), id); };
    h.up = [this, inside](float x, float y, int id) { touchUp(x, inside(x, y), id); };
    h.back = [] {};
    return h;
  }

  Phase3_ColorFire* experiment() const { return dynamic_cast<Phase3_ColorFire*>(mainLayer()); }

  // Launch, title, play, the strip paged to button 3, equipment, instruction.
  void enterExperiment() {
    launch();
    advance(5.5f);
    tap(514, 204);
    ASSERT_TRUE(waitForScene("LevelScreen1", 10));
    advance(2.5f);
    for (int i = 0; i < 2; ++i) {
      drag(700, 400, 300, 400, 0.3f);
      advance(0.6f);
    }
    tap(512, 400);
    ASSERT_TRUE(waitForScene("equipmentscreeen", 3));
    ASSERT_EQ(RunningView, 3);
    tap(950, 685);
    ASSERT_TRUE(waitForScene(kScene, 15));
  }

  // The child's own next step, once the scene takes touches again.
  void playNextStep() {
    for (int i = 0; i < 400 && experiment() && !experiment()->isTouchEnabled(); ++i) checkedFrame();
    wait(0.6f);  // whatever the storm let go has settled
    Phase3_ColorFire* e = experiment();
    if (!e || e->getStepCounter() > 20) return;
    const auto& a = kActions[e->getStepCounter()];
    if (a.tap)
      tap(a.from.x, a.from.y);
    else
      drag(a.from.x, a.from.y, a.to.x, a.to.y, 0.6f);
  }

  // After the quiet spell: the experiment takes its next step, or, once all
  // bowls burn, ends and leads back to the level screen by itself.
  void expectExperimentAnswers() {
    AndroidJNI::ScaleMyView("99");
    if (experiment() && experiment()->getStepCounter() > 20) {
      EXPECT_TRUE(waitForScene("LevelScreen1", 60)) << "the finished experiment does not end";
      return;
    }
    wait(15);
    Phase3_ColorFire* e = experiment();
    ASSERT_NE(e, nullptr) << "left the experiment: " << runningSceneName();
    const int step = e->getStepCounter();
    if (step <= 20) {
      playNextStep();
      EXPECT_GT(experiment()->getStepCounter(), step) << "step " << step << " no longer answers";
    } else {
      EXPECT_TRUE(waitForScene("LevelScreen1", 60)) << "the finished experiment does not end";
    }
  }

  // After a storm with every way out: the game is not left paused, and the
  // experiment still answers or the storm has left it for a known screen.
  void expectAnswersOrLeft() {
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    if (experiment()) {
      expectExperimentAnswers();
    } else {
      wait(15);
      EXPECT_TRUE(isKnownScreen(runningSceneName())) << runningSceneName();
    }
    expectOnlyKnownScreens();
  }
};

// From the first frame to the fires: a storm between every step of the
// child's, one that stays inside the experiment.
TEST_P(FlameMonkey, StormsBetweenTheStepsUpToTheConclusion) {
  engine::seedRandom(GetParam());
  enterExperiment();
  MonkeyPlayer monkey(GetParam(), hands(false));
  for (int round = 0; round < 80 && experiment() && experiment()->getStepCounter() <= 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", step " +
                 std::to_string(experiment()->getStepCounter()));
    monkey.play(2);
    monkey.liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    playNextStep();
  }
  ASSERT_NE(experiment(), nullptr) << "left the experiment: " << runningSceneName();
  EXPECT_EQ(experiment()->getStepCounter(), Phase3_ColorFire::kFinished);
  // The conclusion comes under a storm too, back keys and all: then the
  // experiment leads to the level screen by itself, or the storm has left.
  MonkeyPlayer wild(GetParam() + 1, hands(true));
  wild.play(20);
  wild.liftAll();
  // (The storm may also have left and come back into a fresh experiment.)
  expectAnswersOrLeft();
}

// A storm with everything, back keys and the menu button included, from the
// first frame: the experiment is left or still answers.
TEST_P(FlameMonkey, StormWithEveryWayOutFromTheFirstFrame) {
  engine::seedRandom(GetParam());
  enterExperiment();
  MonkeyPlayer monkey(GetParam(), hands(true));
  monkey.play(30);
  monkey.liftAll();
  expectAnswersOrLeft();
}

// A storm that comes after a quiet spell in the middle of the steps: the
// step it interrupted must still be playable.
TEST_P(FlameMonkey, AQuietSpellAfterAStormLeavesTheNextStepPlayable) {
  engine::seedRandom(GetParam());
  enterExperiment();
  MonkeyPlayer monkey(GetParam(), hands(false));
  for (int i = 0; i < 7 + static_cast<int>(GetParam() % 9); ++i) playNextStep();
  monkey.play(20);
  monkey.liftAll();
  expectExperimentAnswers();
  expectOnlyKnownScreens();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FlameMonkey, ::testing::Values(1, 7, 42, 105, 118, 2024));

}  // namespace
