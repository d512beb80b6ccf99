// Storms started at chosen stages of one experiment, each in a fresh game
// from launch, and one while its conclusion is read: afterwards the
// child's road must still finish the experiment, or, if the storm left it,
// back keys must still lead to the title.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <iostream>
#include <string>

#include "MonkeyFixture.h"
#include "frame/GameGlobals.h"

class StageMonkey : public MonkeyFixture, public ::testing::WithParamInterface<uint64_t> {
 protected:
  // The child's road from wherever the experiment is up to step `last`.
  virtual void playRoad(int last) = 0;
  // The step past the last move: the road's end.
  virtual int doneStep() const = 0;
  // How long the experiment may take from the road's end to the level screen.
  virtual float endsWithin() const = 0;

  // The monkey's hands on the running game, on unchecked frames. `leave`
  // false keeps the storm inside the experiment: no back keys, and the
  // settings row's menu button is out of its reach.
  MonkeyPlayer::Hands hands(bool leave) {
    MonkeyPlayer::Hands h = gameHands();
    h.frame = [this] { frame(); };
    if (!leave) holdInside(h, 300, 640, [] { return true; });
    return h;
  }

  // From launch: the title, its warning, the level strip paged `pages`
  // times to button `view`, its equipment and instruction (the next button
  // at `nextX`), into the experiment.
  void launchIntoExperiment(int pages, int view, float nextX) {
    resetGameGlobals();
    launch();
    advance(5.5f);
    tap(514, 204);
    advance(9.5f);
    for (int i = 0; i < pages; ++i) {
      drag(700, 400, 300, 400, 0.3f);
      advance(0.6f);
    }
    tap(512, 400);
    ASSERT_TRUE(waitForScene("equipmentscreeen", 3));
    ASSERT_EQ(RunningView, view);
    tap(nextX, 685);
    ASSERT_TRUE(waitForScene(scene(), 12));
  }

  // After a storm: the experiment (or its conclusion) still runs to the
  // level screen, or the storm has left it and back keys lead to the title.
  void expectStillAnswers() {
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    advance(1.5f);
    const std::string s = runningSceneName();
    ASSERT_TRUE(isKnownScreen(s)) << s;
    if (s == scene()) {
      playRoad(doneStep());
      EXPECT_TRUE(waitForScene("LevelScreen1", endsWithin())) << "the experiment never ended";
      return;
    }
    backToTitle();
    EXPECT_EQ(runningSceneName(), "HelloWorld");
  }

  // A storm at each of `stages`, back keys and all, in a game `enter` has
  // brought from launch into the experiment; then the road must finish the
  // experiment, or the game must still answer if the storm left it.
  template <typename Enter>
  void stormAtEveryStage(std::initializer_list<int> stages, Enter enter) {
    int stayed = 0;
    for (int stage : stages) {
      SCOPED_TRACE("storm from step " + std::to_string(stage));
      engine::seedRandom(GetParam() + stage);
      enter();
      playRoad(stage);
      MonkeyPlayer monkey(GetParam() * 31 + stage, hands(true));
      monkey.play(12);
      monkey.liftAll();
      stayed += runningSceneName() == scene();
      expectStillAnswers();
      engine::Director::getInstance()->reset();
    }
    std::cout << "seed " << GetParam() << ": " << stayed << " of " << stages.size()
              << " storms ended in the experiment\n";
  }

  // Once the road has played the experiment to its end, a storm with back
  // keys while the conclusion is read must not stop the game from
  // returning to the level screen.
  void stormDuringTheConclusion() {
    ASSERT_EQ(runningSceneName(), scene());
    for (int i = 0; i < 600 && var_which_class != 15; ++i) frame();
    ASSERT_EQ(var_which_class, 15) << "the conclusion is not being read";
    MonkeyPlayer storm(GetParam() + 1, hands(true));
    storm.play(20);
    storm.liftAll();
    expectStillAnswers();
  }
};
