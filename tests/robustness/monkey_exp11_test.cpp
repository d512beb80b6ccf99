// The impatient child inside the nut and ring experiment: storms of taps,
// drags, fingers left down, background and foreground and host calls between
// the proper moves, from the experiment's first frame through both trials to
// its conclusion. The experiment must always take the next proper move and
// end by itself; and when a storm's back key or menu button takes the child
// out, nothing of the experiment may sound or burst afterwards. On the 4:3
// and the wide screen, with touches mapped where the game puts its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "LayoutMonkey.h"
#include "experiments/phase11_lazy_nut.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

namespace {

constexpr const char* kScene = "phase11_lazy_nut";

// Where a child takes each tool and lets it go on its ring (layout canvas).
struct Move {
  float x1, y1, x2, y2;
};
const Move kTake[phase11_lazy_nut::kToolCount] = {
    {127, 540, 517, 190}, {132, 350, 521, 380}, {890, 521, 519, 545}, {890, 326, 519, 560}};

// Sounds and bursts only this experiment makes.
const std::set<std::string> kOwnSounds = {
    "take a beaker filled with water .mp3",
    "take a ring .mp3",
    "place it on the beaker .mp3",
    "take a nut .mp3",
    "take 2 nuts .mp3",
    "place it on the ring .mp3",
    "now slide the ring .mp3",
    "nut fall in beaker.mp3",
    "you'll obseve that the nut falls in to the beaker .mp3",
    "you'll observe that the both the nuts fall in to the beaker .mp3",
    "ring drag out.mp3",
    "NUT TOUCH.mp3",
};

class NutMonkey : public LayoutMonkey {
 protected:
  const char* scene() const override { return kScene; }

  // Launch, title, level strip paged to button 11, equipment, instruction.
  void enterExperiment() { LayoutMonkey::enterExperiment(10, 11); }

  phase11_lazy_nut* experiment() const { return dynamic_cast<phase11_lazy_nut*>(mainLayer()); }
  bool ended() const { return timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") > 0; }
  size_t countOf(const std::string& file) const {
    size_t n = 0;
    for (const auto& e : events_) n += e.event.name() == "sfx" && e.has("file", file);
    return n;
  }

  // The host shows the whole view again, the scene's lock runs out, and
  // the child makes the proper move: the tool on offer onto its ring, or
  // the flick once the hand shows it.
  void playAlong() {
    AndroidJNI::ScaleMyView("99");
    advance(0.6f);
    for (int i = 0; i < 900 && experiment() && !experiment()->isTouchEnabled(); ++i) frame();
    phase11_lazy_nut* e = experiment();
    if (!e || !e->isTouchEnabled()) return;
    for (int k = 0; k < phase11_lazy_nut::kToolCount; ++k) {
      engine::Sprite* t = e->tool(k);
      if (t->getOpacity() > 150 && t->getScaleX() > 0) {
        const Move& m = kTake[k];
        // A child waits for the tool to come out of its drawer.
        for (int i = 0; i < 60 && std::abs(t->getPositionX() - e->toolPlace(k).x) > 0.5f; ++i)
          frame();
        childDrag(m.x1, m.y1, m.x2, m.y2, 0.5f, [e] { return e->getHeld() > 0; });
        return;
      }
    }
    if (e->isSlideReady()) childDrag(500, 483, 600, 483, 0.1f);
  }
};

TEST_P(NutMonkey, StormsAtEveryStepNeverWedgeItAndItEndsWithItsConclusion) {
  engine::seedRandom(GetParam().seed);
  enterExperiment();
  MonkeyPlayer monkey(GetParam().seed, hands());
  for (int round = 0; round < 120 && experiment() && !ended(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    monkey.play(2);
    monkey.liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    ASSERT_TRUE(experiment()) << "left the experiment: " << runningSceneName();
    playAlong();
  }
  EXPECT_TRUE(ended()) << "the storms held the experiment up";
  EXPECT_EQ(countOf("ring drag out.mp3"), 2u) << "one flick in each trial";
  // Storms go on over the final burst and the conclusion; then the level
  // screen comes by itself.
  for (int i = 0; i < 12 && runningSceneName() == kScene; ++i) {
    monkey.play(2);
    monkey.liftAll();
  }
  if (runningSceneName() == kScene) waitForScene("LevelScreen1", 45);
  expectTheConclusionLedBack("ConclusionSound_11.mp3");
  expectOnlyKnownScreens();
}

TEST_P(NutMonkey, StormsWithTheBackKeyLeaveAndNothingOfItFiresAfterwards) {
  engine::seedRandom(GetParam().seed);
  enterExperiment();
  MonkeyPlayer monkey(GetParam().seed, hands());
  // Some moves in, as the seed decides, then a storm that may leave.
  const int moves = static_cast<int>(GetParam().seed % 10);
  for (int i = 0; i < moves && experiment(); ++i) playAlong();
  leave_ = true;
  for (int round = 0; round < 20 && experiment(); ++round) {
    monkey.play(1);
    monkey.liftAll();
  }
  if (experiment()) {
    back();
    frame();  // the level screen replaces the experiment on the next frame
  }
  const double left = timeLeft();
  ASSERT_GT(left, 0) << "never left the experiment";
  advance(15);  // longer than any call the experiment schedules
  expectSilentSince(left, kOwnSounds);
  EXPECT_NE(runningSceneName(), kScene);
  expectOnlyKnownScreens();
}

INSTANTIATE_TEST_SUITE_P(Seeds, NutMonkey,
                         ::testing::Values(Storm{3, 1024, 768}, Storm{11, 1024, 768},
                                           Storm{42, 1024, 768}, Storm{118, 1136, 640},
                                           Storm{2024, 1136, 640}, Storm{7, 1136, 640}),
                         stormName);

}  // namespace
