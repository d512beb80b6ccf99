// Plays experiment 4 the way a child would, with the built program: the
// level strip paged to button 4, the equipment and the instruction, every
// tool from its drawer, the taps on the teapot and its lid, the pour, the
// pipe and the two slides of the pump's button, the final burst and the
// conclusion. Checks on the trace that every sound comes in its order at
// its time, and that nothing of the experiment plays once it has gone.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../exp4/TeaPotSounds.h"
#include "PlaythroughFixture.h"

namespace {

namespace fs = std::filesystem;
using e2e::Line;

// Within a frame or two of the planned time.
constexpr double kFrames = 0.04;

using teapot_sounds::kEffects;
using teapot_sounds::kNarrations;

class TeaPotPlaythrough : public e2e::PlaythroughTest {
 protected:
  TeaPotPlaythrough() : PlaythroughTest("exp4_playthrough") {}
  void SetUp() override {
    PlaythroughTest::SetUp();
    start_ = timeOf("scene", "name", "Phase4_TeaPot");
  }

  // The text of a number field, or "".
  static std::string number(const Line& l, const std::string& key) {
    std::smatch m;
    const std::regex re("\"" + key + "\":([0-9.]+)");
    return std::regex_search(l.json, m, re) ? m[1].str() : "";
  }

  double start_ = -1;
};

TEST_P(TeaPotPlaythrough, RunsFromTheLevelStripToTheConclusionAndBack) {
  EXPECT_TRUE(ok_);
  expectTheScreensInOrder("Phase4_TeaPot");
  EXPECT_GT(timeOf("analytics", "arg", "Fizzbench_Phase4_TeaPot"), 0);
  EXPECT_GT(sfx("StartInstructionSound_4.mp3"), 0);
  // A small burst for every step done: four tools, the lid off, the pour,
  // the lid back, the pipe and the two gushes.
  EXPECT_EQ(timesOf("particle", "file", "BlueGray_Explosion_Particle.plist").size(), 10u);

  // A screenshot of every step, for a person to look at.
  size_t shots = 0;
  for (const auto& f : fs::directory_iterator(dir_))
    shots += f.path().extension() == ".png" && fs::file_size(f.path()) > 0;
  EXPECT_EQ(shots, 18u);
}

TEST_P(TeaPotPlaythrough, EveryInstructionIsReadInOrderAndOnTime) {
  ASSERT_GT(start_, 0);
  std::vector<std::string> heard;
  const std::set<std::string> ours(kNarrations.begin(), kNarrations.end());
  for (const Line& l : trace_)
    if (l.ev == "sfx" && ours.count(l.str("file"))) heard.push_back(l.str("file"));
  EXPECT_EQ(heard, kNarrations);

  // The puts of the seven placed items: teapot, two cups, pump, jug, lid, pipe.
  const auto puts = timesOf("sfx", "file", "put.mp3");
  ASSERT_EQ(puts.size(), 7u);
  const double teapotTapped = timesOf("sfx", "file", "tap button.mp3").at(4);
  const double lidOff = sfx("teapot open.mp3");
  const auto gushes = timesOf("sfx", "file", "water pour in cup.mp3");
  ASSERT_EQ(gushes.size(), 2u);
  const double firstSlide = gushes[0] - 1, secondSlide = gushes[1] - 1;

  struct Cue {
    const char* file;
    double after, delay;
  };
  const Cue cues[] = {
      {"lets do a new experiment today.mp3", start_, 0.5},
      {"take a tea pot.mp3", start_, 3},
      {"take 2 empty cups and place before tea pot .mp3", puts[0], 1},
      {"take a air pump machine .mp3", puts[2], 1},
      {"tap on the tea pot .mp3", puts[3], 1.5},
      {"open the lid of the tea pot .mp3", teapotTapped, 1.5},
      {"pour some water in it .mp3", lidOff, 1.5},
      {"water pour in teapot.mp3", puts[4], 1.5},
      {"now close the lid of the tea pot .mp3", puts[4], 3},
      {"teapot close.mp3", puts[5], 0.9},
      {"connect a pipe to the tea pot and air pump machine .mp3", puts[5], 3},
      {"slide the green button to put air pressure in the tea pot .mp3", puts[6], 3},
      {"youll observe water gushing out and falling in the first cup .mp3", firstSlide, 2},
      {"slide the green button again to increase.mp3", firstSlide, 7},
      {"youll observe that the water gushes out with.mp3", secondSlide, 3},
  };
  for (const Cue& c : cues) EXPECT_NEAR(sfx(c.file) - c.after, c.delay, kFrames) << c.file;

  // The pouring sound is cut by the next instruction, like a narration.
  std::string pourId;
  for (const Line& l : trace_)
    if (l.ev == "sfx" && l.str("file") == "water pour in teapot.mp3") pourId = number(l, "id");
  bool pourStopped = false;
  for (const Line& l : trace_)
    pourStopped |= l.ev == "sfx_stop" && number(l, "id") == pourId &&
                   std::abs(l.t - sfx("now close the lid of the tea pot .mp3")) < kFrames;
  EXPECT_TRUE(pourStopped);
}

TEST_P(TeaPotPlaythrough, TheFinalBurstEndsItAndNothingOfItPlaysAfterwards) {
  const auto gushes = timesOf("sfx", "file", "water pour in cup.mp3");
  ASSERT_EQ(gushes.size(), 2u);
  const double secondSlide = gushes[1] - 1;
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  EXPECT_NEAR(burst - secondSlide, 9, kFrames);
  EXPECT_NEAR(timeOf("particle", "file", "FizzbenchFullPrtcl.plist"), burst, 0.001);
  // A second later the conclusion opens; it is read 1.8 s after it starts,
  // stays 14.78 s and the level screen comes 3 s after that.
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_4.mp3") - burst, 1 + 1.8, kFrames);
  double back = -1;
  for (const Line& l : trace_)
    if (l.ev == "scene" && l.str("name") == "LevelScreen1" && l.t > burst) back = l.t;
  ASSERT_GT(back, 0);
  EXPECT_NEAR(back - burst, 1 + 14.78 + 3, kFrames);

  // After the burst no step of the experiment sounds again, and once the
  // level screen runs not even a small burst of it does.
  std::set<std::string> ours(kNarrations.begin(), kNarrations.end());
  ours.insert(kEffects.begin(), kEffects.end());
  ours.insert("put.mp3");
  for (const Line& l : trace_) {
    if (l.t > burst && l.ev == "sfx") {
      EXPECT_FALSE(ours.count(l.str("file"))) << l.json;
    }
    if (l.t >= back && l.ev == "particle") {
      EXPECT_NE(l.str("file"), "BlueGray_Explosion_Particle.plist") << l.json;
      EXPECT_NE(l.str("file"), "FizzbenchFullPrtcl.plist") << l.json;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, TeaPotPlaythrough, e2e::playthroughWindows());

}  // namespace
