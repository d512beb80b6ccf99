// Plays the front-end path with the built program and checks its trace:
// launch, title, the warning, the level screen, four swipes to experiment 5,
// its equipment, the instruction popup and the back key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

namespace fs = std::filesystem;
using e2e::Line;

// A step the trace must show, in this order, at about this time.
struct Step {
  double t;
  std::string ev, key, value;
};

// The same script on every profile: the default one and two wide screens.
class FrontendPath : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("fizz_frontend_path_" + std::string(GetParam()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<Line> play(const std::string& window) {
    EXPECT_TRUE(e2e::runFizzbench(dir_, "--seed 5 --window " + window + " --script '" +
                                            FIZZ_SOURCE_DIR + "/tests/e2e/frontend_path.script'"));
    return e2e::readTrace(dir_ / "trace.jsonl");
  }

  fs::path dir_;
};

TEST_P(FrontendPath, RunsFromLaunchToTheInstructionAndBack) {
  const std::string warning =
      "Kids should not perform these experiments without adult supervision.mp3";
  const std::vector<Step> steps = {
      {0.0, "scene", "name", "SplashScreen"},
      {2.0, "analytics", "arg", "Fizzbench_HelloWorld"},
      {2.0, "music", "file", "Screen 1.mp3"},
      {2.0, "scene", "name", "HelloWorld"},
      {2.5, "sfx", "file", "fizzbench .mp3"},
      {5.5, "sfx", "file", "play button.mp3"},
      {5.5, "particle", "file", "pop.plist"},
      {5.5, "host", "method", "hideMore"},
      {6.2, "sfx", "file", warning},
      {12.2, "host", "method", "showInterstitialAd"},
      {12.2, "analytics", "arg", "Fizzbench_LevelScreen1"},
      {12.2, "scene", "name", "LevelScreen1"},
      {15.317, "sfx", "file", "play button.mp3"},  // page 2
      {16.217, "sfx", "file", "play button.mp3"},
      {17.117, "sfx", "file", "play button.mp3"},
      {18.017, "sfx", "file", "play button.mp3"},  // page 5
      {18.633, "sfx", "file", "particle.mp3"},
      {18.633, "sfx", "file", "other button.mp3"},
      {19.133, "host", "method", "hideMore"},
      {19.133, "scene", "name", "equipmentscreeen"},
      {20.133, "sfx", "file", "other button.mp3"},
      {20.15, "scene", "name", "ConclusionPopup"},
      {21.65, "input", "kind", "back"},
      {21.65, "host", "method", "showInterstitialAd"},
      {21.67, "scene", "name", "LevelScreen1"},
  };

  const auto trace = play(GetParam());
  size_t at = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.ev + " " + s.value);
    while (at < trace.size() && !(trace[at].ev == s.ev && trace[at].str(s.key) == s.value)) ++at;
    ASSERT_LT(at, trace.size()) << "missing or out of order";
    EXPECT_NEAR(trace[at].t, s.t, 0.03);
    ++at;
  }

  // The warning comes once, and nothing but these screens ran.
  std::vector<std::string> scenes;
  int warnings = 0;
  for (const auto& l : trace) {
    if (l.ev == "scene") scenes.push_back(l.str("name"));
    warnings += l.ev == "sfx" && l.str("file") == warning;
  }
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(scenes,
            (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelScreen1",
                                      "equipmentscreeen", "ConclusionPopup", "LevelScreen1"}));
}

INSTANTIATE_TEST_SUITE_P(Windows, FrontendPath,
                         ::testing::Values("1024x768", "1136x640", "2208x1242"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
