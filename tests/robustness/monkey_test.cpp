// Storms of random input from launch, one per seed, then the same game is
// asked to behave: after 15 s of quiet the screen on show must answer its
// proper touch, and the child's normal road from the title must still lead
// to the level screen and into the magnet experiment.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MonkeyFixture.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

namespace {

class Monkey : public MonkeyFixture, public ::testing::WithParamInterface<uint64_t> {
 protected:
  void afterFrame() override {
    const std::string name = runningSceneName();
    visited_.insert(var_which_class == 15 ? name + "(conclusion)" : name);
  }

  // The screen on show answers the touch (or key) it is there for.
  void expectScreenAnswers() {
    // The storm's host may have squeezed the scene (to 1 % of its height
    // for a garbled value); a host showing the whole view again lets the
    // child reach the buttons.
    AndroidJNI::ScaleMyView("99");
    advance(0.6f);
    const std::string s = runningSceneName();
    SCOPED_TRACE("screen " + s);
    if (s == "HelloWorld") {
      tap(514, 204);
      EXPECT_TRUE(waitForScene("LevelScreen1", 10));
    } else if (s == "LevelScreen1") {
      tap(512, 400);
      EXPECT_TRUE(waitForScene("equipmentscreeen", 3));
    } else if (s == "equipmentscreeen") {
      tap(950, 685);
      EXPECT_TRUE(waitForScene("ConclusionPopup", 3));
    } else if (s == "ConclusionPopup") {
      back();
      EXPECT_TRUE(waitForScene("LevelScreen1", 3));
    } else if (s == "Phase1_LazyMagnet") {
      expectMagnetAnswers();
    } else if (isKnownScreen(s)) {
      // Any other experiment: its back key leads to the level screen.
      back();
      EXPECT_TRUE(waitForScene("LevelScreen1", 3));
    } else {
      ADD_FAILURE() << "no check for this screen";
    }
  }

  // The magnet experiment is waiting for one of its tools, or it is over and
  // its conclusion leads back to the level screen by itself.
  void expectMagnetAnswers() {
    static const float drags[][4] = {
        {138, 515, 322, 390}, {138, 320, 505, 390}, {138, 130, 690, 390},
        {880, 525, 320, 150}, {880, 330, 505, 150}, {880, 140, 688, 150},
        {138, 528, 322, 535}, {138, 334, 502, 535}, {138, 144, 681, 535}};
    const size_t before = countSfx("tap button.mp3");
    for (const auto& d : drags) {
      drag(d[0], d[1], d[2], d[3], 0.5f);
      if (countSfx("tap button.mp3") > before) return;
      if (runningSceneName() != "Phase1_LazyMagnet") break;
    }
    EXPECT_TRUE(waitForScene("LevelScreen1", 45)) << "no tool could be taken and nothing moves on";
  }

  // Back keys lead from any screen to the title; then play, the first page
  // of the strip, the magnet experiment.
  void expectNormalRoadStillWorks() {
    backToTitle();
    ASSERT_EQ(runningSceneName(), "HelloWorld");
    advance(3);
    tap(514, 204);
    ASSERT_TRUE(waitForScene("LevelScreen1", 10));
    advance(2.5f);
    for (int i = 0; i < 11; ++i) {
      drag(300, 400, 700, 400, 0.3f);
      advance(0.6f);
    }
    tap(512, 400);
    ASSERT_TRUE(waitForScene("equipmentscreeen", 3));
    EXPECT_EQ(RunningView, 1);
    tap(950, 685);
    ASSERT_TRUE(waitForScene("ConclusionPopup", 3));
    EXPECT_TRUE(waitForScene("Phase1_LazyMagnet", 15));
  }

  std::set<std::string> visited_;
};

TEST_P(Monkey, StormNeverWedgesAndTheRoadStillLeadsIntoAnExperiment) {
  engine::seedRandom(GetParam());
  launch();
  MonkeyPlayer monkey(GetParam(), gameHands());
  // Storms with a quiet spell after each: whatever screen a storm ends on
  // must answer again.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("after storm " + std::to_string(round));
    monkey.play(45);
    monkey.liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    wait(15);
    expectScreenAnswers();
  }
  expectOnlyKnownScreens();
  expectNormalRoadStillWorks();

  std::string seen;
  for (const auto& s : visited_) seen += s + " ";
  RecordProperty("screens", seen);
  std::cout << "seed " << GetParam() << " visited: " << seen << "\n";
}

// The storm reaches the conclusion only now and then; here it starts there:
// the final burst is over and the explanation is being read.
TEST_P(Monkey, StormDuringTheConclusion) {
  engine::seedRandom(GetParam());
  playMagnetRoad(26);
  ASSERT_EQ(runningSceneName(), "Phase1_LazyMagnet");
  ASSERT_EQ(var_which_class, 15) << "the conclusion is not being read";
  MonkeyPlayer monkey(GetParam(), gameHands());
  monkey.play(30);
  monkey.liftAll();
  wait(15);
  expectScreenAnswers();
  expectOnlyKnownScreens();
  expectNormalRoadStillWorks();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 7, 42, 105, 118, 2024));

}  // namespace
