// Plays experiment 8 the way a child would, with the built program: from
// launch to button 8 of the level strip, the equipment and the instruction,
// every tool dragged from its drawer (and the lighter tapped), the final
// burst, the conclusion and the level screen. Checks on the trace that the
// instructions and sounds come in order and on time, and that nothing of
// the experiment plays once it has gone; the screenshots of every step are
// checked to have been written.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

using e2e::Line;

constexpr double kFrames = 0.035;  // "within a frame or two"

class ExtinguisherPlaythrough : public e2e::PlaythroughTest {
 protected:
  ExtinguisherPlaythrough() : PlaythroughTest("exp8_playthrough") {}
  void SetUp() override {
    PlaythroughTest::SetUp();
    const auto starts = timesOf("scene", "name", "Phase8_HowtoMakeaFireExtinguisher");
    if (!starts.empty()) start_ = starts.back();
  }

  double start_ = -1;
};

INSTANTIATE_TEST_SUITE_P(Windows, ExtinguisherPlaythrough, e2e::playthroughWindows(),
                         e2e::windowName);

TEST_P(ExtinguisherPlaythrough, RunsToTheEndAndWritesAShotOfEveryStep) {
  EXPECT_TRUE(ok_);
  expectTheScreensInOrder("Phase8_HowtoMakeaFireExtinguisher");
  EXPECT_EQ(timesOf("analytics", "arg", "Fizzbench_Phase8_HowtoMakeaFireExtinguisher").size(), 1u);
  EXPECT_EQ(shotsWritten(), 18);
}

TEST_P(ExtinguisherPlaythrough, InstructionsAndSoundsComeInOrderAndOnTime) {
  ASSERT_GT(start_, 0);
  const std::vector<std::string> ours = {
      "take some candles.mp3",
      "arrange them in a row .mp3",
      "take a gas lighter .mp3",
      "with the help of the gas lighter ignite the candles .mp3",
      "lighter.mp3",
      "take a jug.mp3",
      "now put some baking soda with the help of spoon in the jar .mp3",
      "baking soda scoop.mp3",
      "baking soda pour.mp3",
      "baking soda scoop.mp3",
      "take some vinegar and add it to the baking soda .mp3",
      "vinegar pour in jar.mp3",
      "wait for sometime .mp3",
      "now take the jug near the candles.mp3",
      "you'll see all the candles blow of 1 by 1 .mp3",
  };
  const std::set<std::string> ourSet(ours.begin(), ours.end());
  EXPECT_EQ(heard(ourSet), ours);

  // Each good drop sounds "put.mp3" at once: four candles, the lighter, three
  // lightings, the jar, the first spoonful, the vinegar, four candles put out.
  const std::vector<double> puts = sfxTimes("put.mp3");
  ASSERT_EQ(puts.size(), 15u);
  const double scoop2 = sfxTimes("baking soda scoop.mp3").at(1);
  struct Cue {
    const char* file;
    double after;  // the event it follows
    double delay;
  };
  const Cue cues[] = {
      {"take some candles.mp3", start_, 1.6},
      {"arrange them in a row .mp3", puts[1], 0.52},
      {"take a gas lighter .mp3", puts[3], 0.52},
      {"with the help of the gas lighter ignite the candles .mp3", puts[4], 0.52},
      {"take a jug.mp3", puts[7], 1.02},
      {"now put some baking soda with the help of spoon in the jar .mp3", puts[8], 0.5},
      {"baking soda scoop.mp3", puts[9], 0.1},
      {"take some vinegar and add it to the baking soda .mp3", scoop2, 0.4},
      {"vinegar pour in jar.mp3", puts[10], 1.8},
      {"wait for sometime .mp3", puts[10], 3.0},
      {"now take the jug near the candles.mp3", puts[10], 5.2},
      {"you'll see all the candles blow of 1 by 1 .mp3", puts[14], 2.8},
  };
  for (const Cue& c : cues) {
    SCOPED_TRACE(c.file);
    EXPECT_NEAR(timeOf("sfx", "file", c.file, c.after) - c.after, c.delay, kFrames);
  }
  // The lighter strikes at the tap; each put-out candle gets its burst 1.5 s
  // after the jar of gas is put down beside it.
  EXPECT_GT(timeOf("sfx", "file", "lighter.mp3", puts[4]), puts[4]);
  for (int k = 11; k < 15; ++k)
    EXPECT_NEAR(
        timeOf("particle", "file", "BlueGray_Explosion_Particle.plist", puts[k] + 0.5) - puts[k],
        1.5, kFrames)
        << k;
}

TEST_P(ExtinguisherPlaythrough, TheFinalBurstLeadsToTheConclusionAndNothingOfTheSceneFollows) {
  const double last = timeOf("sfx", "file", "you'll see all the candles blow of 1 by 1 .mp3");
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  ASSERT_GT(last, 0);
  EXPECT_NEAR(burst - last, 5.01, kFrames);
  EXPECT_NEAR(timeOf("particle", "file", "FizzbenchFullPrtcl.plist"), burst, 0.001);
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_8.mp3") - burst, 1 + 1.8, kFrames);
  double back = -1;
  for (const Line& l : trace_)
    if (l.ev == "scene" && l.str("name") == "LevelScreen1" && l.t > burst) back = l.t;
  EXPECT_NEAR(back - burst, 1 + 32.97 + 3, kFrames);

  // From the final burst on, no effect of the experiment starts again, and
  // once the level screen is back no sound of the experiment plays at all.
  for (const Line& l : trace_) {
    if (l.t <= burst) continue;
    if (l.ev == "sfx") {
      EXPECT_FALSE(l.str("file") == "particle.mp3" && l.t > burst + 0.001) << l.json;
      EXPECT_NE(l.str("file"), "put.mp3") << l.json;
      EXPECT_NE(l.str("file"), "tap button.mp3") << l.json;
    }
    if (l.t >= back && l.ev == "particle") {
      EXPECT_NE(l.str("file"), "BlueGray_Explosion_Particle.plist") << l.json;
    }
  }
}

}  // namespace
