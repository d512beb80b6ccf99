// The impatient child inside the teapot experiment: storms of taps, drags,
// fingers left down, background and foreground and host calls between the
// proper moves, from the experiment's first frame to its conclusion. The
// experiment must always take the next proper move and end by itself; and
// when a storm's back key or menu button takes the child out, nothing of
// the experiment may sound or burst afterwards. On the 4:3 and the wide
// screen, with touches mapped where the game puts its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../exp4/TeaPotSounds.h"
#include "LayoutMonkey.h"
#include "experiments/Phase4_TeaPot.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

namespace {

// The proper move of each step, on the layout canvas (0 x2: a tap).
struct Move {
  float x1, y1, x2, y2;
};
const Move kMoves[12] = {
    {},
    {132, 548, 760, 440},
    {890, 530, 520, 400},
    {890, 335, 380, 400},
    {138, 337, 420, 150},
    {686, 419, 0, 0},
    {684, 395, 0, 0},
    {347, 324, 560, 380},
    {480, 271, 660, 340},
    {880, 160, 700, 300},
    {481, 210, 525, 210},
    {0, 210, 543, 210},
};

// Sounds and bursts only this experiment makes.
const std::set<std::string> kOwnSounds = teapot_sounds::ownSounds();

class TeaPotMonkey : public LayoutMonkey {
 protected:
  const char* scene() const override { return "Phase4_TeaPot"; }

  // Launch, title, level strip paged to button 4, equipment, instruction.
  void enterExperiment() { LayoutMonkey::enterExperiment(3, 4); }

  Phase4_TeaPot* experiment() const { return dynamic_cast<Phase4_TeaPot*>(mainLayer()); }

  // The host shows the whole view again, the scene's lock runs out, and
  // the child makes the proper move of the step the experiment is on.
  void playAlong() {
    AndroidJNI::ScaleMyView("99");
    advance(0.6f);
    for (int i = 0; i < 600 && experiment() && !experiment()->isTouchEnabled(); ++i) frame();
    Phase4_TeaPot* e = experiment();
    if (!e || !e->isTouchEnabled()) return;
    const int step = e->getStepCounter();
    if (step < 1 || step > 11) return;
    const Move& m = kMoves[step];
    if (m.x2 == 0) {
      childTap(m.x1, m.y1);
    } else if (step == 11) {
      // From wherever the first slide left the button.
      const float x = e->getSlider()->getPositionX() / POSX;
      childDrag(x, 210, m.x2, m.y2, 0.5f);
    } else {
      childDrag(m.x1, m.y1, m.x2, m.y2, 0.5f);
    }
  }
};

TEST_P(TeaPotMonkey, StormsAtEveryStepNeverWedgeItAndItEndsWithItsConclusion) {
  engine::seedRandom(GetParam().seed);
  enterExperiment();
  MonkeyPlayer monkey(GetParam().seed, hands());
  int furthest = 0;
  for (int round = 0; round < 80 && experiment(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    monkey.play(2);
    monkey.liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    ASSERT_TRUE(experiment()) << "left the experiment: " << runningSceneName();
    furthest = std::max(furthest, experiment()->getStepCounter());
    if (furthest == Phase4_TeaPot::kFinished) break;
    playAlong();
  }
  EXPECT_EQ(furthest, Phase4_TeaPot::kFinished) << "the storms held the experiment up";
  // Storms go on over the final burst and the conclusion; then the level
  // screen comes by itself.
  for (int i = 0; i < 12 && runningSceneName() == "Phase4_TeaPot"; ++i) {
    monkey.play(2);
    monkey.liftAll();
  }
  if (runningSceneName() == "Phase4_TeaPot") waitForScene("LevelScreen1", 30);
  expectTheConclusionLedBack("ConclusionSound_4.mp3");
  expectOnlyKnownScreens();
}

TEST_P(TeaPotMonkey, StormsWithTheBackKeyLeaveAndNothingOfItFiresAfterwards) {
  engine::seedRandom(GetParam().seed);
  enterExperiment();
  MonkeyPlayer monkey(GetParam().seed, hands());
  // Some steps in, as the seed decides, then a storm that may leave.
  const int steps = static_cast<int>(GetParam().seed % 11);
  for (int i = 0; i < steps && experiment(); ++i) playAlong();
  leave_ = true;
  for (int round = 0; round < 20 && experiment(); ++round) {
    monkey.play(1);
    monkey.liftAll();
  }
  if (experiment()) back();
  // The storm may have gone on a screen or two; the experiment ended when
  // the next scene started.
  const double left = timeLeft();
  ASSERT_GT(left, 0) << "never left the experiment";
  advance(12);  // longer than any call the experiment schedules
  expectSilentSince(left, kOwnSounds);
  EXPECT_NE(runningSceneName(), "Phase4_TeaPot");
  expectOnlyKnownScreens();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TeaPotMonkey,
                         ::testing::Values(Storm{3, 1024, 768}, Storm{7, 1024, 768},
                                           Storm{42, 1024, 768}, Storm{118, 1136, 640},
                                           Storm{2024, 1136, 640}, Storm{5, 1136, 640}),
                         stormName);

}  // namespace
