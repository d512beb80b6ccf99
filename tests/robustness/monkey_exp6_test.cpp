// Storms inside the copper dish experiment: the seeded monkey drums on the
// table from the experiment's first frame, between the child's own steps,
// and during its conclusion. Afterwards the experiment must still play to
// its end and lead back to the level screen: no crash, no wedge.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "MonkeyFixture.h"
#include "experiments/Phase6_HowtoCleanaCopperPan.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

namespace {

using Copper = Phase6_HowtoCleanaCopperPan;
constexpr const char* kScene = "Phase6_HowtoCleanaCopperPan";

class CopperMonkey : public MonkeyFixture, public ::testing::WithParamInterface<uint64_t> {
 protected:
  const char* scene() const override { return kScene; }
  void afterFrame() override {
    if (Copper* c = copper()) furthestStep_ = std::max(furthestStep_, c->getStepCounter());
  }

  MonkeyPlayer::Hands hands() {
    MonkeyPlayer::Hands h = gameHands();
    // Most back keys inside the experiment are held back, so that storms
    // reach its later steps too; the rest leave it.
    h.back = [this] {
      if (runningSceneName() != kScene || std::bernoulli_distribution(0.3)(rng_)) back();
    };
    return h;
  }

  Copper* copper() const { return dynamic_cast<Copper*>(mainLayer()); }

  // The road from launch: title, warning, the level screen.
  bool launchToTheLevelScreen() {
    launch();
    advance(5.5f);
    tap(514, 204);
    return waitForScene("LevelScreen1", 12);
  }
  // From wherever a storm left the game, back keys lead to the level screen
  // (or the title, and from there play leads to it).
  bool backToTheLevelScreen() {
    AndroidJNI::ScaleMyView("99");  // a host showing the whole view again
    for (int i = 0;
         i < 4 && runningSceneName() != "HelloWorld" && runningSceneName() != "LevelScreen1"; ++i) {
      back();
      advance(1.5f);
    }
    // The title takes touches once it has been spoken.
    for (int i = 0; i < 2 && runningSceneName() == "HelloWorld"; ++i) {
      advance(4);
      tap(514, 204);
      waitForScene("LevelScreen1", 10);
    }
    return runningSceneName() == "LevelScreen1";
  }
  // On the level screen: the strip paged to experiment 6, its equipment,
  // its instruction, the experiment. A swipe the strip took for a tap opens
  // another experiment's equipment: back, and page again.
  bool chooseTheCopperDish() {
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (runningSceneName() != "LevelScreen1" && !backToTheLevelScreen()) return false;
      advance(2.5f);
      // A language popup the storm opened over the strip is closed first.
      if (var_multi_lang == 1) {
        back();
        advance(0.5f);
      }
      // The strip records the page it settles on.
      for (int i = 0; i < 20 && Which_Page != 6 && runningSceneName() == "LevelScreen1"; ++i) {
        if (Which_Page < 6)
          drag(700, 400, 300, 400, 0.3f);
        else
          drag(300, 400, 700, 400, 0.3f);
        advance(0.8f);
      }
      if (runningSceneName() != "LevelScreen1") continue;
      tap(512, 400);
      if (!waitForScene("equipmentscreeen", 3)) continue;
      if (RunningView != 6) {
        back();
        advance(1.5f);
        continue;
      }
      tap(950, 685);
      return waitForScene("ConclusionPopup", 3) && waitForScene(kScene, 15);
    }
    return false;
  }
  bool intoTheExperiment() { return backToTheLevelScreen() && chooseTheCopperDish(); }

  // The child does what the experiment asks for now.
  void playAlong() {
    Copper* c = copper();
    if (!c || !c->isTouchEnabled()) {
      frames(30);
      return;
    }
    const auto moves = [this](float x, float y, int n) {
      for (int i = 0; i < n; ++i) {
        frames(4);
        touchMove(x - 2 + 4 * (i % 2), y);
      }
    };
    switch (c->getStepCounter()) {
      case 1:
        if (c->sprite(Copper::kSaltBowl)->getOpacity() > 150)
          drag(130, 350, 835, 400, 0.5f);
        else
          drag(140, 525, 532, 240, 0.5f);
        break;
      case 5:
        drag(130, 350, 560, 400, 0.5f);
        break;
      case 11:
        if (c->sprite(Copper::kVinegarBottle)->getTag() == 1)
          tap(660, 390);
        else
          drag(885, 550, 681, 320, 0.5f);
        break;
      case 13:
      case 21:
        touchDown(885, 325);
        moves(530, 265, 25);
        touchUp(530, 265);
        break;
      case 15:
        drag(130, 170, 600, 320, 0.5f);
        break;
      case 25:
      case 30:
        touchDown(885, 140);
        moves(500, 200, 8);
        touchUp(500, 200);
        break;
      default:
        break;
    }
    frames(40);
  }

  // Plays along until the conclusion has led back to the level screen.
  void expectItPlaysToItsEnd() {
    for (int i = 0; i < 80 && runningSceneName() == kScene && var_which_class != 15; ++i)
      playAlong();
    EXPECT_TRUE(waitForScene("LevelScreen1", 45))
        << "stuck at step " << (copper() ? copper()->getStepCounter() : -1);
  }

  std::mt19937_64 rng_{7};
  int furthestStep_ = 0;
};

TEST_P(CopperMonkey, StormsBetweenTheStepsNeverWedgeTheExperiment) {
  engine::seedRandom(GetParam());
  rng_.seed(GetParam());
  ASSERT_TRUE(launchToTheLevelScreen() && chooseTheCopperDish());
  MonkeyPlayer monkey(GetParam(), hands());
  // From the first frame: a storm, then the child's next steps, again and
  // again; a storm that left the experiment is followed back into it.
  for (int round = 0; round < 16 && !sawConclusion_; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    monkey.play(4);
    monkey.liftAll();
    if (runningSceneName() != kScene && !intoTheExperiment()) {
      ADD_FAILURE() << "the road back into the experiment is lost on " << runningSceneName()
                    << " (experiment " << RunningView << ")";
      break;
    }
    for (int i = 0; i < 4; ++i) playAlong();
  }
  ASSERT_FALSE(engine::Director::getInstance()->isPaused());
  frames(15 * 60);
  // The storm's experiment plays on to its end; one it left is played
  // again from the start.
  if (runningSceneName() != kScene) {
    ASSERT_TRUE(intoTheExperiment());
  }
  expectItPlaysToItsEnd();
  expectOnlyKnownScreens();
  std::cout << "seed " << GetParam() << " reached step " << furthestStep_
            << (sawConclusion_ ? ", the conclusion" : "") << "\n";
}

// A storm while the explanation is read: it still leads back to the level
// screen.
TEST_P(CopperMonkey, StormDuringTheConclusion) {
  engine::seedRandom(GetParam());
  rng_.seed(GetParam());
  ASSERT_TRUE(launchToTheLevelScreen() && chooseTheCopperDish());
  for (int i = 0; i < 80 && var_which_class != 15; ++i) playAlong();
  frames(3 * 60);
  ASSERT_EQ(runningSceneName(), kScene);
  ASSERT_EQ(var_which_class, 15) << "the conclusion is not being read";
  MonkeyPlayer monkey(GetParam(), hands());
  monkey.play(20);
  monkey.liftAll();
  frames(15 * 60);
  // Wherever it ended, the experiment can be played again from the start.
  if (runningSceneName() == kScene) expectItPlaysToItsEnd();
  ASSERT_TRUE(intoTheExperiment());
  expectItPlaysToItsEnd();
  expectOnlyKnownScreens();
}

INSTANTIATE_TEST_SUITE_P(Seeds, CopperMonkey, ::testing::Values(1, 7, 42, 2024));

}  // namespace
