// The impatient child inside the mint gum and soda experiment: storms of
// random touches, fingers left down, back keys, trips to the background and
// the host's callbacks, from the scene's first frame to its conclusion,
// mixed with the moves the experiment asks for so the storms reach every
// step, the eruption and the conclusion. Nothing may crash, no unknown
// screen may run, and after a quiet spell the screen on show still answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "MonkeyFixture.h"
#include "experiments/Phase2_MentosBottle.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

namespace {

constexpr const char* kScene = "Phase2_MentosBottle";

// The move each step asks for: from, to (equal for a tap).
struct Move {
  float x1, y1, x2, y2;
};
const Move kRoad[12] = {
    {0, 0, 0, 0},         {138, 530, 500, 250}, {138, 353, 138, 353}, {337, 274, 524, 470},
    {468, 271, 524, 430}, {610, 270, 524, 390}, {743, 270, 524, 350}, {513, 460, 513, 460},
    {350, 276, 524, 400}, {535, 274, 535, 360}, {688, 298, 600, 540}, {530, 500, 530, 500},
};
// How long after each step's move its next cue comes.
const float kCueAfter[12] = {0, 1.5f, 2, 0.5f, 0.5f, 0.5f, 4.6f, 4, 1.5f, 3, 6, 0};

class MonkeyInMentos : public MonkeyFixture, public ::testing::WithParamInterface<uint64_t> {
 protected:
  const char* scene() const override { return kScene; }
  void afterFrame() override {
    if (Phase2_MentosBottle* m = mentos())
      deepestStep_ = std::max(deepestStep_, m->getStepCounter());
  }

  Phase2_MentosBottle* mentos() const { return dynamic_cast<Phase2_MentosBottle*>(mainLayer()); }

  // Back to the title, then play, the strip paged to button 2, its
  // equipment and instruction, into the experiment.
  bool enterMentos() {
    backToTitle();
    if (runningSceneName() != "HelloWorld") return false;
    AndroidJNI::ScaleMyView("99");  // a storm's host may have squeezed the view
    advance(3.5f);
    tap(514, 204);
    if (!waitForScene("LevelScreen1", 10)) return false;
    advance(2.5f);
    for (int i = 0; i < 11; ++i) {  // all the way to the first page
      drag(300, 400, 700, 400, 0.3f);
      advance(0.6f);
    }
    drag(700, 400, 300, 400, 0.3f);
    advance(0.6f);
    tap(512, 400);
    if (!waitForScene("equipmentscreeen", 3) || RunningView != 2) return false;
    tap(950, 685);
    return waitForScene(kScene, 15);
  }

  // The move the experiment waits for now, done as a child would.
  void playAlong() {
    Phase2_MentosBottle* m = mentos();
    if (!m) return;
    const int step = m->getStepCounter();
    if (step < 1 || step > 11) return;
    const Move& mv = kRoad[step];
    if (mv.x1 == mv.x2 && mv.y1 == mv.y2)
      tap(mv.x1, mv.y1);
    else
      drag(mv.x1, mv.y1, mv.x2, mv.y2, 0.4f);
  }

  // Storms with the experiment's own moves in between; when a storm has
  // taken the game elsewhere, the road leads back in now and then.
  void stormAndPlayAlong(MonkeyPlayer& monkey, std::mt19937_64& rng, float seconds) {
    const double end = engine::Director::getInstance()->getTotalTime() + seconds;
    std::uniform_real_distribution<float> burst(0.3f, 2.5f);
    std::bernoulli_distribution along(0.8), reenter(0.4);
    while (engine::Director::getInstance()->getTotalTime() < end) {
      monkey.play(burst(rng));
      if (runningSceneName() == kScene) {
        if (along(rng)) playAlong();
      } else if (reenter(rng)) {
        monkey.liftAll();
        app_.applicationWillEnterForeground();
        enterMentos();
      }
    }
    monkey.liftAll();
  }

  // After a quiet spell the screen on show answers: the experiment takes
  // the move of its step (or, once erupting, ends by itself); any other
  // screen leaves for the level screen or the title with the back key.
  void expectScreenAnswers() {
    AndroidJNI::ScaleMyView("99");
    advance(0.6f);
    const std::string s = runningSceneName();
    SCOPED_TRACE("screen " + s);
    if (Phase2_MentosBottle* m = mentos()) {
      const int step = m->getStepCounter();
      if (step >= 1 && step <= 11 && var_which_class != 15) {
        // Picked up (the tap sound) or done at once (the clip pulled).
        const size_t taps = countSfx("tap button.mp3");
        playAlong();
        const bool moved = mentos() && mentos()->getStepCounter() != step;
        EXPECT_TRUE(moved || countSfx("tap button.mp3") > taps)
            << "step " << step << " takes nothing";
      } else {
        EXPECT_TRUE(waitForScene("LevelScreen1", 55)) << "step " << step << " never ends";
      }
    } else if (s == "HelloWorld") {
      tap(514, 204);
      EXPECT_TRUE(waitForScene("LevelScreen1", 10));
    } else if (s == "equipmentscreeen") {
      tap(950, 685);
      EXPECT_TRUE(waitForScene("ConclusionPopup", 3));
    } else if (s == "LevelScreen1") {
      back();
      EXPECT_TRUE(waitForScene("HelloWorld", 3));
    } else if (isKnownScreen(s)) {
      back();
      EXPECT_TRUE(waitForScene("LevelScreen1", 3));
    } else {
      ADD_FAILURE() << "no check for this screen";
    }
  }

  void report() {
    expectOnlyKnownScreens();
    std::cout << "seed " << GetParam() << ": deepest step " << deepestStep_
              << (sawConclusion_ ? ", conclusion reached" : "") << "\n";
  }

  int deepestStep_ = 0;
};

// From the scene's first frame: storms while the child also plays along.
TEST_P(MonkeyInMentos, StormsFromTheFirstFrameNeverWedgeTheExperiment) {
  engine::seedRandom(GetParam());
  launch();
  ASSERT_TRUE(enterMentos());
  MonkeyPlayer monkey(GetParam(), gameHands());
  std::mt19937_64 rng(GetParam());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("after storm " + std::to_string(round));
    stormAndPlayAlong(monkey, rng, 40);
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    wait(15);
    expectScreenAnswers();
  }
  report();
}

// The storm starts at a given step of a calmly played road: in the
// close-up, with the lid on the bottle, in the middle of the eruption, and
// during the final burst and the conclusion.
TEST_P(MonkeyInMentos, StormsFromEveryLaterMomentToTheConclusion) {
  struct Start {
    int step;
    float after;
  };
  const Start starts[] = {{3, 0}, {8, 0}, {11, 0}, {12, 2}, {12, 12.5f}, {12, 20}};
  uint64_t storm = GetParam() * 31;  // a storm of its own for every start
  for (const Start& st : starts) {
    SCOPED_TRACE("storm from step " + std::to_string(st.step) + " + " + std::to_string(st.after) +
                 " s");
    engine::seedRandom(GetParam());
    if (!mentos()) {
      if (engine::Director::getInstance()->getRunningScene() == nullptr) launch();
      ASSERT_TRUE(enterMentos());
    }
    Phase2_MentosBottle* m = mentos();
    ASSERT_NE(m, nullptr);
    advance(3.1f);
    while (mentos() && mentos()->getStepCounter() < st.step) {
      const int step = mentos()->getStepCounter();
      playAlong();
      advance(kCueAfter[step] + 0.2f);
      ASSERT_NE(mentos() ? mentos()->getStepCounter() : -1, step) << "the calm road is stuck";
    }
    advance(st.after);
    MonkeyPlayer monkey(++storm, gameHands());
    monkey.play(25);
    monkey.liftAll();
    app_.applicationWillEnterForeground();
    wait(15);
    expectScreenAnswers();
    // Out again to the title, for the next start.
    backToTitle();
  }
  report();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyInMentos, ::testing::Values(3, 11, 64, 2026));

}  // namespace
