// Plays experiment 1 the way a child would, with the built program and real
// drags from the drawers, and checks its trace: the screens in order, every
// instruction and message read in order, the final burst's music, the
// conclusion read as music and the level screen coming back on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

namespace fs = std::filesystem;
using e2e::Line;

// One run of the script for each window size: the same script plays the
// experiment on the default profile and on the wide screens.
class MagnetPlaythrough : public e2e::PlaythroughTest {
 protected:
  MagnetPlaythrough() : PlaythroughTest("exp1_playthrough") {}
};

INSTANTIATE_TEST_SUITE_P(Windows, MagnetPlaythrough, e2e::playthroughWindows(), e2e::windowName);

TEST_P(MagnetPlaythrough, RunsToTheEndAndVisitsTheScreensInOrder) {
  EXPECT_TRUE(ok_);
  expectTheScreensInOrder("Phase1_LazyMagnet");
}

TEST_P(MagnetPlaythrough, EveryInstructionAndMessageIsReadInOrder) {
  const std::vector<std::string> narrations = {
      "lets learn something new about science.mp3",
      "take a PVC pipe .mp3",
      "take an alluminium pipe .mp3",
      "take a copper pipe .mp3",
      "take 3 bowls and place them under each pipe .mp3",
      "take 3 magnet pieces .mp3",
      "drop down the 1st magnet from the PVC pipe.mp3",
      "magnetConclusion1.mp3",
      "now drop down the magnet from the alluminium pipe .mp3",
      "magnetConclusion2.mp3",
      "now drop down the magnet from the copper pipe .mp3",
      "magnetConclusion3.mp3",
  };
  std::vector<std::string> heard;
  for (const Line& l : trace_) {
    const std::string f = l.str("file");
    for (const std::string& n : narrations)
      if (l.ev == "sfx" && f == n) heard.push_back(f);
  }
  EXPECT_EQ(heard, narrations);

  // The experiment opens with its welcome 0.5 s in and the first pipe 3.5 s in.
  const double start = timeOf("scene", "name", "Phase1_LazyMagnet");
  ASSERT_GT(start, 0);
  EXPECT_NEAR(timeOf("sfx", "file", narrations[0]) - start, 0.5, 0.03);
  EXPECT_NEAR(timeOf("sfx", "file", narrations[1]) - start, 3.5, 0.03);
  // Each magnet lands once in its bowl.
  int landings = 0;
  for (const Line& l : trace_)
    landings += l.ev == "sfx" && l.str("file") == "MAGNET FALL IN BOWL CHAnGES.mp3";
  EXPECT_EQ(landings, 3);
}

TEST_P(MagnetPlaythrough, TheFinalBurstLeadsToTheConclusionAndBackToTheLevelScreen) {
  // The last message is read 2 s after its panel opens; the panel stays
  // 9.5 s and the final burst follows 5 s after it closes.
  const double lastMessage = timeOf("sfx", "file", "magnetConclusion3.mp3");
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  ASSERT_GT(lastMessage, 0);
  EXPECT_NEAR(burst - lastMessage, 7.5 + 5, 0.05);
  EXPECT_NEAR(timeOf("particle", "file", "FizzbenchFullPrtcl.plist"), burst, 0.001);

  // A second later the conclusion opens; it is read 1.8 s after it starts,
  // stays 24.03 s and the level screen comes 3 s after that.
  const double reading = timeOf("music", "file", "ConclusionSound_1.mp3");
  EXPECT_NEAR(reading - burst, 1 + 1.8, 0.05);
  double back = -1;
  for (const Line& l : trace_)
    if (l.ev == "scene" && l.str("name") == "LevelScreen1" && l.t > burst) back = l.t;
  EXPECT_NEAR(back - burst, 1 + 24.03 + 3, 0.05);
}

}  // namespace
