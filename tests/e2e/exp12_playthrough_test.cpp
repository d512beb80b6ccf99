// Plays experiment 12 the way a child would, with the built program: from
// launch to button 12 of the level strip, the equipment and the
// instruction, the bowl, the flake and the magnet dragged from their
// drawers, the magnet moved over the water until the flake has followed
// it, the final burst, the conclusion and the level screen. Checks on the
// trace that the instructions and sounds come in order and on time, and
// that nothing of the experiment plays once it has gone; the screenshots
// of every step are checked to have been written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

namespace fs = std::filesystem;
using e2e::Line;

constexpr double kFrames = 0.035;  // "within a frame or two"
constexpr const char* kDrawer = "STONE COME OUT IN FX.mp3";

struct ProgramRun {
  fs::path dir;
  bool ok = false;
  std::vector<Line> trace;
};

class CerealPlaythrough : public ::testing::TestWithParam<const char*> {
 protected:
  static const ProgramRun& runFor(const std::string& window) {
    auto found = runs_.find(window);
    if (found != runs_.end()) return found->second;
    ProgramRun& r = runs_[window];
    r.dir = fs::temp_directory_path() /
            ("fizz_exp12_playthrough_" + window + "_" + std::to_string(::getpid()));
    fs::remove_all(r.dir);
    fs::create_directories(r.dir);
    fs::copy_file(fs::path(FIZZ_SOURCE_DIR) / "tests/e2e/exp12_playthrough.script",
                  r.dir / "exp12_playthrough.script");
    r.ok = e2e::runFizzbench(r.dir, "--seed 1 --window " + window + " --script '" +
                                        (r.dir / "exp12_playthrough.script").string() + "'");
    r.trace = e2e::readTrace(r.dir / "trace.jsonl");
    return r;
  }
  static void TearDownTestSuite() {
    for (const auto& [window, run] : runs_) fs::remove_all(run.dir);
    runs_.clear();
  }
  void SetUp() override {
    const ProgramRun& r = runFor(GetParam());
    dir_ = r.dir;
    ok_ = r.ok;
    trace_ = r.trace;
    for (const Line& l : trace_)
      if (l.ev == "scene" && l.str("name") == "Phase12_MagneticBreakFast") start_ = l.t;
  }

  std::vector<double> sfxTimes(const std::string& file) const {
    std::vector<double> out;
    for (const Line& l : trace_)
      if (l.ev == "sfx" && l.str("file") == file && l.t >= start_) out.push_back(l.t);
    return out;
  }
  double first(const std::string& ev, const std::string& key, const std::string& value,
               double from = 0) const {
    for (const Line& l : trace_)
      if (l.t >= from && l.ev == ev && l.str(key) == value) return l.t;
    return -1;
  }

  static inline std::map<std::string, ProgramRun> runs_;
  fs::path dir_;
  bool ok_ = false;
  std::vector<Line> trace_;
  double start_ = -1;
};

INSTANTIATE_TEST_SUITE_P(Windows, CerealPlaythrough, ::testing::Values("1024x768", "1136x640"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(CerealPlaythrough, RunsToTheEndAndWritesAShotOfEveryStep) {
  EXPECT_TRUE(ok_);
  std::vector<std::string> scenes;
  for (const Line& l : trace_)
    if (l.ev == "scene") scenes.push_back(l.str("name"));
  EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelScreen1",
                                              "equipmentscreeen", "ConclusionPopup",
                                              "Phase12_MagneticBreakFast", "LevelScreen1"}));
  int analytics = 0;
  for (const Line& l : trace_)
    analytics += l.ev == "analytics" && l.str("arg") == "Fizzbench_Phase12_MagneticBreakFast";
  EXPECT_EQ(analytics, 1);
  int shots = 0;
  for (const auto& e : fs::directory_iterator(dir_))
    if (e.path().extension() == ".png" && fs::file_size(e.path()) > 1000) ++shots;
  EXPECT_EQ(shots, 13);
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
  std::vector<std::string> heard;
  for (const Line& l : trace_)
    if (l.ev == "sfx" && ourSet.count(l.str("file"))) heard.push_back(l.str("file"));
  EXPECT_EQ(heard, ours);

  // Three picks, no tool let go off target: no "put.mp3" at all.
  EXPECT_EQ(sfxTimes("tap button.mp3").size(), 4u);
  EXPECT_TRUE(sfxTimes("put.mp3").empty());
  // The drawers: opened at set-up, drawer 1 when the bowl is placed, drawer
  // 7 when the magnet is offered, drawer 3 twice when the magnet is placed.
  const std::vector<double> drawers = sfxTimes(kDrawer);
  ASSERT_EQ(drawers.size(), 5u);
  const double bowlPlaced = drawers[1], magnetOffered = drawers[2], magnetPlaced = drawers[3];
  EXPECT_NEAR(drawers[4], magnetPlaced, 0.001);
  const double splash = first("sfx", "file", "flakes in water splash.mp3");
  const double stirred = first("sfx", "file", ours.back());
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
    EXPECT_NEAR(first("sfx", "file", c.file, c.after) - c.after, c.delay, kFrames);
  }
  // The small bursts: the bowl 0.1 s after it is placed, the splash with its
  // sound, the magnet as it is placed, the stirring at its end.
  const char* burst = "BlueGray_Explosion_Particle.plist";
  EXPECT_NEAR(first("particle", "file", burst, bowlPlaced) - bowlPlaced, 0.1, kFrames);
  EXPECT_NEAR(first("particle", "file", burst, splash - 0.001) - splash, 0, kFrames);
  EXPECT_NEAR(first("particle", "file", burst, magnetPlaced) - magnetPlaced, 0, kFrames);
  EXPECT_NEAR(first("particle", "file", burst, stirred - 0.001) - stirred, 0, kFrames);
}

TEST_P(CerealPlaythrough, TheFinalBurstLeadsToTheConclusionAndNothingOfTheSceneFollows) {
  const double stirred =
      first("sfx", "file", "you'll observe that the conflake gets attracted to the magnet .mp3");
  const double burst = first("particle", "file", "FizzbenchFullPrtcl.plist");
  ASSERT_GT(stirred, 0);
  EXPECT_NEAR(burst - stirred, 4.0, kFrames);
  EXPECT_NEAR(first("music", "file", "ConclusionSound_12.mp3") - burst, 1 + 1.8, kFrames);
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
