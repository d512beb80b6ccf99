// Plays experiment 6 the way a child would, with the built program: the
// level strip paged to the copper dish, every tool from its drawer, the
// rubbing and wiping as real finger moves, to the final burst and back. The
// trace must show every instruction and sound in order at its time, and
// nothing of the experiment once it has gone.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

namespace fs = std::filesystem;
using e2e::Line;

constexpr const char* kScene = "Phase6_HowtoCleanaCopperPan";
constexpr double kFrames2 = 0.035;  // two frames

// The experiment's own sounds, in the order the child hears them; the rub
// sounds repeat while a finger rubs and count once here.
const std::vector<std::string> kHeard = {
    "let's do an interesting science experiment.mp3",
    "take a copper dish .mp3",
    "take some salt .mp3",
    "salt pour.mp3",
    "repeat the process.mp3",
    "salt scoop.mp3",
    "salt pour.mp3",
    "take vinager .mp3",
    "pour some vinegar in the copper dish .mp3",
    "vinegar pour in plate.mp3",
    "take a sponge .mp3",
    "sponge.mp3",
    "take water .mp3",
    "water pour in plate.mp3",
    "take sponge and rub it over again .mp3",
    "sponge.mp3",
    "take a paper napkin.mp3",
    "tissue rub.mp3",
    "repeat the process.mp3",
    "tissue rub.mp3",
    "you'll obseve that the dirty copper dish is completely clean now .mp3",
};

bool isOwnSound(const std::string& f) {
  for (const std::string& h : kHeard)
    if (h == f) return true;
  return false;
}

// The program plays the script once for each window size; every test of
// that size reads the same run.
class CopperDishPlaythrough : public e2e::PlaythroughTest {
 protected:
  CopperDishPlaythrough() : PlaythroughTest("exp6_playthrough") {}
  static fs::path scriptPath() {
    return fs::path(FIZZ_SOURCE_DIR) / "tests/e2e/exp6_playthrough.script";
  }
  void SetUp() override {
    PlaythroughTest::SetUp();
    for (const Line& l : trace_)
      if (l.ev == "scene" && l.str("name") == kScene) start_ = l.t;
  }

  // Times of every event of kind `ev` with `key` = `value` from the start.
  std::vector<double> timesOf(const std::string& ev, const std::string& key,
                              const std::string& value) const {
    std::vector<double> out;
    for (const Line& l : trace_)
      if (l.t >= start_ - 1e-6 && l.ev == ev && l.str(key) == value) out.push_back(l.t);
    return out;
  }
  double first(const std::string& ev, const std::string& key, const std::string& value,
               double from) const {
    for (double t : timesOf(ev, key, value))
      if (t >= from - 1e-6) return t;
    return -1;
  }
  double sfx(const std::string& file, double from) const {
    return first("sfx", "file", file, from);
  }

  double start_ = -1;
};

INSTANTIATE_TEST_SUITE_P(Windows, CopperDishPlaythrough, e2e::playthroughWindows(),
                         e2e::windowName);

TEST_P(CopperDishPlaythrough, RunsToTheEndAndVisitsTheScreensInOrder) {
  EXPECT_TRUE(ok_);
  std::vector<std::string> scenes;
  for (const Line& l : trace_)
    if (l.ev == "scene") scenes.push_back(l.str("name"));
  EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelScreen1",
                                              "equipmentscreeen", "ConclusionPopup", kScene,
                                              "LevelScreen1"}));
  // Every screenshot of the script was written.
  std::ifstream in(scriptPath());
  int shots = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("shot ", 0) != 0) continue;
    ++shots;
    const fs::path shot = dir_ / line.substr(5);
    EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 1000) << shot;
  }
  EXPECT_EQ(shots, 19);
}

TEST_P(CopperDishPlaythrough, EveryInstructionAndSoundComesInOrder) {
  ASSERT_GT(start_, 0);
  std::vector<std::string> heard;
  for (const Line& l : trace_) {
    const std::string f = l.str("file");
    if (l.ev != "sfx" || l.t < start_ - 1e-6 || !isOwnSound(f)) continue;
    const bool rubSound = f == "sponge.mp3" || f == "tissue rub.mp3";
    if (rubSound && !heard.empty() && heard.back() == f) continue;
    heard.push_back(f);
  }
  EXPECT_EQ(heard, kHeard);
  // The dish, the salt, the vinegar and the water are each put down once,
  // and eight small bursts mark the steps.
  EXPECT_EQ(timesOf("sfx", "file", "put.mp3").size(), 5u);
  EXPECT_EQ(timesOf("particle", "file", "BlueGray_Explosion_Particle.plist").size(), 8u);
}

TEST_P(CopperDishPlaythrough, EachSoundComesAtItsTime) {
  ASSERT_GT(start_, 0);
  const auto puts = timesOf("sfx", "file", "put.mp3");
  ASSERT_EQ(puts.size(), 5u);
  const double dish = puts[0], salt1 = puts[1], salt2 = puts[2], vinegar = puts[3], water = puts[4];
  const double bottleTapped = sfx("tap button.mp3", vinegar + 0.01);
  const double rub1 = sfx("sponge.mp3", vinegar), rub2 = sfx("sponge.mp3", water);
  const double wipe1 = sfx("tissue rub.mp3", water);
  const double napkin2 = sfx("repeat the process.mp3", wipe1);
  const double wipe2 = sfx("tissue rub.mp3", napkin2);

  struct Due {
    const char* file;
    double from, after;
  };
  const Due dues[] = {
      {"let's do an interesting science experiment.mp3", start_, 0},
      {"take a copper dish .mp3", start_, 2.5},
      {"take some salt .mp3", dish, 0.1},
      {"salt pour.mp3", salt1, 0.4},
      {"repeat the process.mp3", salt1, 1.51},
      {"salt pour.mp3", salt2, 0.4},
      {"take vinager .mp3", salt2, 1.51},
      {"pour some vinegar in the copper dish .mp3", vinegar, 0},
      {"vinegar pour in plate.mp3", bottleTapped, 1.2},
      {"take a sponge .mp3", bottleTapped, 2.1},
      // 75 moves 0.05 s apart, and the last increment 0.05 s after the last
      {"take water .mp3", rub1, 3.75},
      {"water pour in plate.mp3", water, 1.15},
      {"take sponge and rub it over again .mp3", water, 2.3},
      {"take a paper napkin.mp3", rub2, 3.75},
      // 15 moves, the last pass 0.01 s after the last, the next napkin 0.6 s on
      {"repeat the process.mp3", wipe1, 0.71 + 0.6},
      {"you'll obseve that the dirty copper dish is completely clean now .mp3", wipe2, 0.71},
  };
  for (const Due& d : dues) {
    SCOPED_TRACE(d.file);
    ASSERT_GT(d.from, 0);
    EXPECT_NEAR(sfx(d.file, d.from) - d.from, d.after, kFrames2);
  }
  // The small bursts where the dish lands and where the salt falls.
  EXPECT_NEAR(first("particle", "file", "BlueGray_Explosion_Particle.plist", dish) - dish, 0.1,
              kFrames2);
  EXPECT_NEAR(first("particle", "file", "BlueGray_Explosion_Particle.plist", salt1 + 0.2) - salt1,
              1.45, kFrames2);
}

TEST_P(CopperDishPlaythrough, TheFinalBurstLeadsToTheConclusionAndNothingOfTheSceneFollows) {
  const double clean =
      sfx("you'll obseve that the dirty copper dish is completely clean now .mp3", start_);
  const double burst = first("music", "file", "Beakerfair 2_Screen 1.mp3", start_);
  ASSERT_GT(clean, 0);
  EXPECT_NEAR(burst - clean, 7.1, kFrames2);
  EXPECT_NEAR(first("particle", "file", "FizzbenchFullPrtcl.plist", start_), burst, 0.001);
  // A second later the conclusion opens; it is read 1.8 s after it starts,
  // stays 17.46 s and the level screen comes 3 s after that.
  EXPECT_NEAR(first("music", "file", "ConclusionSound_6.mp3", start_) - burst, 1 + 1.8, kFrames2);
  const double back = first("scene", "name", "LevelScreen1", burst);
  EXPECT_NEAR(back - burst, 1 + 17.46 + 3, kFrames2);
  for (const Line& l : trace_) {
    if (l.t <= back) continue;
    EXPECT_FALSE(l.ev == "sfx" && isOwnSound(l.str("file"))) << l.json;
    EXPECT_FALSE(l.ev == "particle" && l.str("file") == "BlueGray_Explosion_Particle.plist")
        << l.json;
  }
}

}  // namespace
