// Plays experiment 7 the way a child would, with the built program: the
// level strip paged to button 7, the balloon, the pump and its five strokes,
// the oil, the needle dipped and pushed through, the pierced balloon moved.
// The trace must show every instruction and effect in order and on time,
// the final burst and the conclusion, and nothing of the balloon scene once
// it has gone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

constexpr double kFrames = 2.0 / 60;  // "within a frame or two"

const char* const kWelcome = "let's do an amazing scoence experiment.mp3";
const char* const kBalloon = "take a balloon .mp3";
const char* const kPump = "take an air pump .mp3";
const char* const kInflate = "with the help of the air pump inflate the balloon .mp3";
const char* const kStroke = "air pump tap.mp3";
const char* const kOil = "take some oil .mp3";
const char* const kNeedle = "take a niddle .mp3";
const char* const kDip = "niddle put in oil.mp3";
const char* const kNeck = "now try and pass the niddle threw the neck of the balloon .mp3";
const char* const kMove = "now try and move the balloon .mp3";
const char* const kObserve =
    "you'll observe that the niddle gets completely pearsed without the balloon popping out .mp3";

class BalloonPlaythrough : public e2e::PlaythroughTest {
 protected:
  BalloonPlaythrough() : PlaythroughTest("exp7_playthrough") {}
};

INSTANTIATE_TEST_SUITE_P(Windows, BalloonPlaythrough, e2e::playthroughWindows(), e2e::windowName);

TEST_P(BalloonPlaythrough, RunsToTheEndAndVisitsTheScreensInOrder) {
  EXPECT_TRUE(ok_);
  expectTheScreensInOrder("Phase7_Nonpoppingballoonexperiment");
  EXPECT_GT(timeOf("analytics", "arg", "Fizzbench_Phase7_Nonpoppingballoonexperiment"), 0);

  // Every step's screenshot was written.
  expectEveryShotWritten();
}

TEST_P(BalloonPlaythrough, InstructionsAndEffectsComeInTheirOrder) {
  const std::set<std::string> own = {kWelcome, kBalloon, kPump, kInflate, kStroke, kOil,
                                     kNeedle,  kDip,     kNeck, kMove,    kObserve};
  EXPECT_EQ(heard(own), (std::vector<std::string>{kWelcome, kBalloon, kPump, kInflate, kStroke,
                                                  kStroke, kStroke, kStroke, kStroke, kOil, kNeedle,
                                                  kDip, kNeck, kMove, kObserve}));
}

TEST_P(BalloonPlaythrough, EachInstructionComesAtItsCue) {
  const double start = timeOf("scene", "name", "Phase7_Nonpoppingballoonexperiment");
  ASSERT_GT(start, 0);
  EXPECT_NEAR(sfx(kWelcome) - start, 0, kFrames);
  EXPECT_NEAR(sfx(kBalloon) - start, 2.75, kFrames);

  // 0.3 s after the balloon lands, the pump; its own narration as it is fitted.
  const double balloonPlaced = putAfter(input("down", 130, 517));
  ASSERT_GT(balloonPlaced, 0);
  EXPECT_NEAR(sfx(kPump) - balloonPlaced, 0.3, kFrames);
  EXPECT_NEAR(sfx(kInflate) - putAfter(input("down", 900, 550)), 0, kFrames);

  // Each tap of the fitted pump is a stroke; the fifth, counted 0.8 s later,
  // fills the balloon and calls for the oil.
  const auto strokes = timesOf("sfx", "file", kStroke);
  ASSERT_EQ(strokes.size(), 5u);
  EXPECT_NEAR(sfx(kOil) - strokes.back(), 0.8, kFrames);
  EXPECT_NEAR(sfx(kNeedle) - putAfter(input("down", 140, 330)), 0, kFrames);

  // Over the neck: the instruction 0.1 s after the needle is set down.
  const double onNeck = putAfter(input("down", 307, 410));
  ASSERT_GT(onNeck, 0);
  EXPECT_NEAR(sfx(kNeck) - onNeck, 0.1, kFrames);
  // Through at y 350: "move the balloon" 0.05 s later.
  const double through = input("move", 555, 349);
  EXPECT_NEAR(sfx(kMove) - through, 0.05, kFrames);

  // A small burst 0.1 s after each success: balloon, pump, full balloon,
  // oil, needle in the oil, needle on the neck, needle through.
  const double successes[] = {balloonPlaced, putAfter(input("down", 900, 550)),
                              sfx(kOil),     putAfter(input("down", 140, 330)),
                              sfx(kDip),     onNeck,
                              through};
  const auto bursts = timesOf("particle", "file", "BlueGray_Explosion_Particle.plist");
  ASSERT_EQ(bursts.size(), std::size(successes));
  for (size_t i = 0; i < bursts.size(); ++i)
    EXPECT_NEAR(bursts[i] - successes[i], 0.1, kFrames) << "burst " << i;
}

TEST_P(BalloonPlaythrough, MovingThePiercedBalloonEndsWithTheBurstAndTheConclusion) {
  const double firstMove = input("move", 560, 420);
  ASSERT_GT(firstMove, 0);
  EXPECT_NEAR(sfx(kObserve) - firstMove, 1.5, kFrames);
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  EXPECT_NEAR(burst - firstMove, 8, kFrames);
  EXPECT_NEAR(timeOf("particle", "file", "FizzbenchFullPrtcl.plist"), burst, 0.001);

  // A second later the conclusion opens; it is read 1.8 s after it starts,
  // stays 27.91 s and the level screen comes 3 s after that.
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_7.mp3") - burst, 1 + 1.8, kFrames);
  const auto levels = timesOf("scene", "name", "LevelScreen1");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_NEAR(levels.back() - burst, 1 + 27.91 + 3, kFrames);
}

TEST_P(BalloonPlaythrough, NothingOfTheSceneSoundsOnceTheBurstHasSilencedIt) {
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  ASSERT_GT(burst, 0);
  const std::set<std::string> scene = {kWelcome,
                                       kBalloon,
                                       kPump,
                                       kInflate,
                                       kStroke,
                                       kOil,
                                       kNeedle,
                                       kDip,
                                       kNeck,
                                       kMove,
                                       kObserve,
                                       "put.mp3",
                                       "tap button.mp3",
                                       "STONE COME OUT IN FX.mp3"};
  expectNothingOfTheSceneFrom(burst, scene);
}

}  // namespace
