// Plays experiment 8 the way a child would, with the built program: from
// launch to button 8 of the level strip, the equipment and the instruction,
// every tool dragged from its drawer (and the lighter tapped), the final
// burst, the conclusion and the level screen. Checks on the trace that the
// instructions and sounds come in order and on time, and that nothing of
// the experiment plays once it has gone; the screenshots of every step are
// checked to have been written.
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

// One run of the program for each window size, shared by the tests of
// that size.
struct ProgramRun {
  fs::path dir;
  bool ok = false;
  std::vector<Line> trace;
};

class ExtinguisherPlaythrough : public ::testing::TestWithParam<const char*> {
 protected:
  static const ProgramRun& runFor(const std::string& window) {
    auto found = runs_.find(window);
    if (found != runs_.end()) return found->second;
    ProgramRun& r = runs_[window];
    r.dir = fs::temp_directory_path() /
            ("fizz_exp8_playthrough_" + window + "_" + std::to_string(::getpid()));
    fs::remove_all(r.dir);
    fs::create_directories(r.dir);
    // Screenshots land beside a copy of the script, not in the source tree.
    fs::copy_file(fs::path(FIZZ_SOURCE_DIR) / "tests/e2e/exp8_playthrough.script",
                  r.dir / "exp8_playthrough.script");
    r.ok = e2e::runFizzbench(r.dir, "--seed 1 --window " + window + " --script '" +
                                        (r.dir / "exp8_playthrough.script").string() + "'");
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
      if (l.ev == "scene" && l.str("name") == "Phase8_HowtoMakeaFireExtinguisher") start_ = l.t;
  }

  // Times of every sfx of `file`, in order.
  std::vector<double> sfxTimes(const std::string& file) const {
    std::vector<double> out;
    for (const Line& l : trace_)
      if (l.ev == "sfx" && l.str("file") == file) out.push_back(l.t);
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

INSTANTIATE_TEST_SUITE_P(Windows, ExtinguisherPlaythrough,
                         ::testing::Values("1024x768", "1136x640", "2208x1242"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(ExtinguisherPlaythrough, RunsToTheEndAndWritesAShotOfEveryStep) {
  EXPECT_TRUE(ok_);
  std::vector<std::string> scenes;
  for (const Line& l : trace_)
    if (l.ev == "scene") scenes.push_back(l.str("name"));
  EXPECT_EQ(scenes, (std::vector<std::string>{
                        "SplashScreen", "HelloWorld", "LevelScreen1", "equipmentscreeen",
                        "ConclusionPopup", "Phase8_HowtoMakeaFireExtinguisher", "LevelScreen1"}));
  int analytics = 0;
  for (const Line& l : trace_)
    analytics +=
        l.ev == "analytics" && l.str("arg") == "Fizzbench_Phase8_HowtoMakeaFireExtinguisher";
  EXPECT_EQ(analytics, 1);
  int shots = 0;
  for (const auto& e : fs::directory_iterator(dir_))
    if (e.path().extension() == ".png" && fs::file_size(e.path()) > 1000) ++shots;
  EXPECT_EQ(shots, 18);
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
  std::vector<std::string> heard;
  for (const Line& l : trace_)
    if (l.ev == "sfx" && ourSet.count(l.str("file"))) heard.push_back(l.str("file"));
  EXPECT_EQ(heard, ours);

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
    EXPECT_NEAR(first("sfx", "file", c.file, c.after) - c.after, c.delay, kFrames);
  }
  // The lighter strikes at the tap; each put-out candle gets its burst 1.5 s
  // after the jar of gas is put down beside it.
  EXPECT_GT(first("sfx", "file", "lighter.mp3", puts[4]), puts[4]);
  for (int k = 11; k < 15; ++k)
    EXPECT_NEAR(
        first("particle", "file", "BlueGray_Explosion_Particle.plist", puts[k] + 0.5) - puts[k],
        1.5, kFrames)
        << k;
}

TEST_P(ExtinguisherPlaythrough, TheFinalBurstLeadsToTheConclusionAndNothingOfTheSceneFollows) {
  const double last = first("sfx", "file", "you'll see all the candles blow of 1 by 1 .mp3");
  const double burst = first("music", "file", "Beakerfair 2_Screen 1.mp3");
  ASSERT_GT(last, 0);
  EXPECT_NEAR(burst - last, 5.01, kFrames);
  EXPECT_NEAR(first("particle", "file", "FizzbenchFullPrtcl.plist"), burst, 0.001);
  EXPECT_NEAR(first("music", "file", "ConclusionSound_8.mp3") - burst, 1 + 1.8, kFrames);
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
