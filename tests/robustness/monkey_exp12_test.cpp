// The seeded monkey inside the breakfast-cereal experiment: storms of taps,
// drags, stray fingers, back keys, background and foreground and host
// callbacks, started at every stage from the experiment's first frame to
// its conclusion. After each storm the experiment must still be played to
// its end by the child's moves (or, if the storm left it, the game must
// still answer); nothing may crash, trip the sanitizers or wedge.
#include <gtest/gtest.h>

#include <string>

#include "StageMonkey.h"
#include "experiments/Phase12_MagneticBreakFast.h"
#include "frame/GameGlobals.h"

namespace {

constexpr const char* kScene = "Phase12_MagneticBreakFast";
constexpr int kDone = 4;  // past the last tool: the stirring is over

class CerealMonkey : public StageMonkey {
 protected:
  const char* scene() const override { return kScene; }
  int doneStep() const override { return kDone; }
  float endsWithin() const override { return 30; }

  // Launch, title, level strip paged to button 12, equipment, instruction,
  // and the experiment up to the bowl's cue.
  void enterCereal() {
    launchIntoExperiment(11, 12, 998);
    advance(2.6f);  // the bowl is offered
  }

  Phase12_MagneticBreakFast* experiment() const {
    return runningSceneName() == kScene ? dynamic_cast<Phase12_MagneticBreakFast*>(mainLayer())
                                        : nullptr;
  }
  // The next tool, kDone once the stirring is over, -1 outside the scene.
  int step() const {
    auto* e = experiment();
    if (!e) return -1;
    return e->getStirCount() >= Phase12_MagneticBreakFast::kStirsNeeded ? kDone : e->getNextTool();
  }

  // The child's move for the next tool; false while nothing can be taken.
  bool playMove() {
    auto* e = experiment();
    if (!e || e->getCurrentTool() != Phase12_MagneticBreakFast::kNothing) return false;
    switch (e->getNextTool()) {
      case 0:
        drag(130, 560, 512, 330, 0.6f);
        return true;
      case 1:
        drag(888, 370, 512, 550, 0.6f);
        return true;
      case 2:
        drag(133, 190, 512, 567, 0.6f);
        return true;
      case 3: {
        // Down over the flake, wherever it floats now, and to and fro.
        touchDown(512, 607);
        const engine::Vec2 flake = e->tool(2)->getPosition();
        for (float k = 0; k <= 1; k += 0.1f) {
          frame();
          touchMove(512 + (flake.x - 512) * k, 607 + (flake.y + 100 - 607) * k);
        }
        float x = flake.x, dx = 5;
        for (int i = 0; i < 200 && experiment() && e->getStirCount() < 150; ++i) {
          frame();
          x += dx;
          if (x > 640 || x < 390) dx = -dx;
          touchMove(x, flake.y + 100);
        }
        touchUp(x, flake.y + 100);
        return true;
      }
      default:
        return false;
    }
  }

  // The child's moves from wherever the experiment is up to `last`; each
  // step must give way within a few tries (or the few seconds the flake
  // takes to settle, or an experiment started again waits for its cue).
  void playRoad(int last) override {
    for (int tries = 0; tries < 60 && experiment() && step() < last;) {
      const int s = step();
      const int stirs = experiment()->getStirCount();
      if (playMove())
        advance(0.5f);
      else
        advance(0.6f);
      if (step() == s && experiment() && experiment()->getStirCount() == stirs) {
        ++tries;
        ASSERT_LT(tries, 15) << "step " << s << " no longer answers its move";
      } else {
        tries = 0;
      }
    }
  }
};

TEST_P(CerealMonkey, StormAtEveryStageLeavesTheExperimentPlayable) {
  stormAtEveryStage({0, 1, 2, 3, kDone}, [this] { enterCereal(); });
}

TEST_P(CerealMonkey, StormThatPlaysAlongReachesTheConclusion) {
  engine::seedRandom(GetParam());
  enterCereal();
  MonkeyPlayer monkey(GetParam(), hands(false));
  for (int round = 0; round < 80 && var_which_class != 15 && step() >= 0 && step() < kDone;
       ++round) {
    monkey.play(1.5f);
    monkey.liftAll();
    advance(0.7f);
    if (!playMove()) advance(1.0f);
    advance(0.5f);
  }
  stormDuringTheConclusion();
}

INSTANTIATE_TEST_SUITE_P(Seeds, CerealMonkey, ::testing::Values(3, 8, 42, 2026));

}  // namespace
