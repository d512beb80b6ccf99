// Plays experiment 12 the way a child would, with the built program: from
// launch to button 12 of the level strip, the equipment and the
// instruction, the bowl, the flake and the magnet dragged from their
// drawers, the magnet moved over the water until the flake has followed
// it, the final burst, the conclusion and the level screen. Checks on the
// trace that the instructions and sounds come in order and on time, and
// that nothing of the experiment plays once it has gone; the screenshots
// of every step are checked to have been written.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

using e2e::Line;

constexpr double kFrames = 0.035;  // "within a frame or two"
constexpr const char* kDrawer = "STONE COME OUT IN FX.mp3";

class CerealPlaythrough : public e2e::PlaythroughTest {
 protected:
  CerealPlaythrough() : PlaythroughTest("exp12_playthrough") {}
  void SetUp() override {
    PlaythroughTest::SetUp();
    const auto starts = timesOf("scene", "name", "Phase12_MagneticBreakFast");
    if (!starts.empty()) start_ = starts.back();
  }

  // Times of every `file` played since the experiment started.
  std::vector<double> sfxInScene(const std::string& file) const {
    std::vector<double> out;
    for (double t : sfxTimes(file))
      if (t >= start_) out.push_back(t);
    return out;
  }

  double start_ = -1;
};

INSTANTIATE_TEST_SUITE_P(Windows, CerealPlaythrough, e2e::playthroughWindows(), e2e::windowName);

TEST_P(CerealPlaythrough, RunsToTheEndAndWritesAShotOfEveryStep) {
  EXPECT_TRUE(ok_);
  expectTheScreensInOrder("Phase12_MagneticBreakFast");
  EXPECT_EQ(timesOf("analytics", "arg", "Fizzbench_Phase12_MagneticBreakFast").size(), 1u);
  EXPECT_EQ(shotsWritten(), 13);
}

TEST_P(CerealPlaythrough, InstructionsAndSoundsComeInOrderAndOnTime) {
  ASSERT_GT(start_, 0);
  const std::vector<std::string> ours = {
      "let's learn a new experiment.mp3",
      "take a bowl filled with water .mp3",
      "take a piece of conflake .mp3",
      "flakes in water splash.mp3",
      "take a magnet .mp3",
      "try and move it .mp3",
      "you'll observe that the conflake gets attracted to the magnet .mp3",
  };
  const std::set<std::string> ourSet(ours.begin(), ours.end());
  EXPECT_EQ(heard(ourSet), ours);

  // Three picks, no tool let go off target: no "put.mp3" at all.
  EXPECT_EQ(sfxInScene("tap button.mp3").size(), 4u);
  EXPECT_TRUE(sfxInScene("put.mp3").empty());
  // The drawers: opened at set-up, drawer 1 when the bowl is placed, drawer
  // 7 when the magnet is offered, drawer 3 twice when the magnet is placed.
  const std::vector<double> drawers = sfxInScene(kDrawer);
  ASSERT_EQ(drawers.size(), 5u);
  const double bowlPlaced = drawers[1], magnetOffered = drawers[2], magnetPlaced = drawers[3];
  EXPECT_NEAR(drawers[4], magnetPlaced, 0.001);
  const double splash = timeOf("sfx", "file", "flakes in water splash.mp3");
  const double stirred = timeOf("sfx", "file", ours.back());
  struct Cue {
    const char* file;
    double after;
    double delay;
  };
  const Cue cues[] = {
      {"let's learn a new experiment.mp3", start_, 0.2},
      {"take a bowl filled with water .mp3", start_, 2.2},
      {"take a piece of conflake .mp3", bowlPlaced, 0.5},
      {kDrawer, splash, 4.8},  // the flake has floated 5.8 s since it was dropped
      {"take a magnet .mp3", magnetOffered, 1.4},
      {"try and move it .mp3", magnetPlaced, 0},
  };
  for (const Cue& c : cues) {
    SCOPED_TRACE(c.file);
    EXPECT_NEAR(timeOf("sfx", "file", c.file, c.after) - c.after, c.delay, kFrames);
  }
  // The small bursts: the bowl 0.1 s after it is placed, the splash with its
  // sound, the magnet as it is placed, the stirring at its end.
  const char* burst = "BlueGray_Explosion_Particle.plist";
  EXPECT_NEAR(timeOf("particle", "file", burst, bowlPlaced) - bowlPlaced, 0.1, kFrames);
  EXPECT_NEAR(timeOf("particle", "file", burst, splash - 0.001) - splash, 0, kFrames);
  EXPECT_NEAR(timeOf("particle", "file", burst, magnetPlaced) - magnetPlaced, 0, kFrames);
  EXPECT_NEAR(timeOf("particle", "file", burst, stirred - 0.001) - stirred, 0, kFrames);
}

TEST_P(CerealPlaythrough, TheFinalBurstLeadsToTheConclusionAndNothingOfTheSceneFollows) {
  const double stirred =
      timeOf("sfx", "file", "you'll observe that the conflake gets attracted to the magnet .mp3");
  const double burst = timeOf("particle", "file", "FizzbenchFullPrtcl.plist");
  ASSERT_GT(stirred, 0);
  EXPECT_NEAR(burst - stirred, 4.0, kFrames);
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_12.mp3") - burst, 1 + 1.8, kFrames);
  double back = -1;
  for (const Line& l : trace_)
    if (l.ev == "scene" && l.str("name") == "LevelScreen1" && l.t > burst) back = l.t;
  EXPECT_NEAR(back - burst, 1 + 15.46 + 3, kFrames);

  for (const Line& l : trace_) {
    if (l.t <= burst + 0.001) continue;
    if (l.ev == "sfx") {
      EXPECT_NE(l.str("file"), "particle.mp3") << l.json;
      EXPECT_NE(l.str("file"), "put.mp3") << l.json;
      EXPECT_NE(l.str("file"), "tap button.mp3") << l.json;
      EXPECT_NE(l.str("file"), kDrawer) << l.json;
    }
    if (l.ev == "particle") {
      EXPECT_NE(l.str("file"), "BlueGray_Explosion_Particle.plist") << l.json;
    }
  }
}

}  // namespace
