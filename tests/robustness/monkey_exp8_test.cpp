// The seeded monkey inside the extinguisher experiment: storms of taps,
// drags, stray fingers, back keys, background and foreground and host
// callbacks, started at every stage from the experiment's first frame to
// its conclusion. After each storm the experiment must still be played to
// its end by the child's road (or, if the storm left it, the game must
// still answer); nothing may crash, trip the sanitizers or wedge.
#include <gtest/gtest.h>

#include <string>

#include "../exp8/ExtinguisherRoad.h"
#include "StageMonkey.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher.h"
#include "frame/GameGlobals.h"

namespace {

using extinguisher::moveFor;
constexpr const char* kScene = "Phase8_HowtoMakeaFireExtinguisher";

class ExtinguisherMonkey : public StageMonkey {
 protected:
  const char* scene() const override { return kScene; }
  int doneStep() const override { return 18; }
  float endsWithin() const override { return 50; }

  // Launch, title, level strip paged to button 8, equipment, instruction.
  void enterExtinguisher() { launchIntoExperiment(7, 8, 950); }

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

  // The child's road from wherever the experiment is up to `last` (18: to
  // the end); each step must give way to its move within a few tries.
  void playRoad(int last) override {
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
  stormAtEveryStage({0, 5, 10, 11, 13, 15, 18}, [this] { enterExtinguisher(); });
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
  stormDuringTheConclusion();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ExtinguisherMonkey, ::testing::Values(3, 8, 42, 2026));

}  // namespace
