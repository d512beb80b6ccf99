// Plays experiment 3 the way a child would, with the built program, at
// 1024 x 768 and on the wide screens (one script for all): the level strip
// paged to button 3, five bowls from the drawers, ethanol poured on each, the
// lighter brought to each bowl. Then checks the trace: the screens in order,
// every instruction at its time after what the child did, a crackling fire
// for each bowl until the final burst silences them, the conclusion and the
// level screen, and nothing of the experiment heard after it has gone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

namespace fs = std::filesystem;
using e2e::Line;

constexpr double kFrame = 1.0 / 60;

const std::vector<std::string> kNarrations = {
    "lets do a new experiment today.mp3",
    "take some copper salphet .mp3",
    "take some strauntium cloride .mp3",
    "take some sodium tetraborat decahydrate .mp3",
    "take some boric acid .mp3",
    "take some calcium cloride .mp3",
    "add some ethanol to the first powder.mp3",
    "repeat the process with all the other powder .mp3",
    "with the help of a gas lighter ignite the first powder .mp3",
    "repeat the process with the other powders .mp3",
    "youll observe that when the powders.mp3",
};

class FlamePlaythrough : public e2e::PlaythroughTest {
 protected:
  FlamePlaythrough() : PlaythroughTest("exp3_playthrough") {}

  // Times of every event of kind `ev` with `key` = `value`, in order.
  std::vector<double> timesOf(const std::string& ev, const std::string& key,
                              const std::string& value) const {
    std::vector<double> out;
    for (const Line& l : trace_)
      if (l.ev == ev && l.str(key) == value) out.push_back(l.t);
    return out;
  }
  double first(const std::string& ev, const std::string& key, const std::string& value) const {
    const auto t = timesOf(ev, key, value);
    return t.empty() ? -1 : t.front();
  }
  double sfx(const std::string& file) const { return first("sfx", "file", file); }
  double sceneStart(const std::string& name) const { return first("scene", "name", name); }
};

INSTANTIATE_TEST_SUITE_P(Windows, FlamePlaythrough, e2e::playthroughWindows(), e2e::windowName);

TEST_P(FlamePlaythrough, RunsToTheEndAndVisitsTheScreensInOrder) {
  EXPECT_TRUE(ok_);
  std::vector<std::string> scenes;
  for (const Line& l : trace_)
    if (l.ev == "scene") scenes.push_back(l.str("name"));
  EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelScreen1",
                                              "equipmentscreeen", "ConclusionPopup",
                                              "Phase3_ColorFire", "LevelScreen1"}));
  EXPECT_GT(first("analytics", "arg", "Fizzbench_Phase3_ColorFire"), 0);
  // A screenshot of every step was written.
  size_t shots = 0;
  for (const auto& e : fs::directory_iterator(dir_))
    shots += e.path().extension() == ".png" && fs::file_size(e.path()) > 1000;
  EXPECT_EQ(shots, 13u);
}

TEST_P(FlamePlaythrough, EveryInstructionComesInOrderAtItsTime) {
  std::vector<std::string> heard;
  const std::set<std::string> spoken(kNarrations.begin(), kNarrations.end());
  for (const Line& l : trace_)
    if (l.ev == "sfx" && spoken.count(l.str("file"))) heard.push_back(l.str("file"));
  EXPECT_EQ(heard, kNarrations);

  const double start = sceneStart("Phase3_ColorFire");
  ASSERT_GT(start, 0);
  EXPECT_NEAR(sfx(kNarrations[0]) - start, 0.5, 2 * kFrame);
  EXPECT_NEAR(sfx(kNarrations[1]) - start, 3.0, 2 * kFrame);

  // Each powder is named 1.7 s after the bowl before it was put down, the
  // fourth 3 s after the third bowl; the ethanol 1.7 s after the fifth.
  const auto puts = timesOf("sfx", "file", "put.mp3");
  std::vector<double> placed;
  for (double t : puts)
    if (t > start) placed.push_back(t);
  ASSERT_GE(placed.size(), 5u);
  const double after[5] = {1.7, 1.7, 3.0, 1.7, 1.7};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(sfx(kNarrations[2 + i]) - placed[i], after[i], 2 * kFrame) << "bowl " << i + 1;

  // Five pours, each heard 0.8 s after its tap; "repeat" 2.5 s after the
  // first tap, the lighter 2.5 s after the last.
  const auto sprays = timesOf("sfx", "file", "spray.mp3");
  ASSERT_EQ(sprays.size(), 5u);
  EXPECT_NEAR(sfx(kNarrations[7]) - sprays[0], 2.5 - 0.8, 2 * kFrame);
  EXPECT_NEAR(sfx(kNarrations[8]) - sprays[4], 2.5 - 0.8, 2 * kFrame);

  // The lighter's click lights the first bowl: its fire 0.7 s later, the
  // next instruction 1.5 s later.
  const double click = sfx("lighter.mp3");
  ASSERT_GT(click, 0);
  const auto fires = timesOf("sfx", "file", "fire crackle.mp3");
  ASSERT_EQ(fires.size(), 5u);
  EXPECT_NEAR(fires[0] - click, 0.7, 2 * kFrame);
  EXPECT_NEAR(sfx(kNarrations[9]) - click, 1.5, 2 * kFrame);
  // The fifth bowl's fire crackles 0.7 s after the lighter reached it; the
  // closing words come 0.5 s after that drop.
  EXPECT_NEAR(sfx(kNarrations[10]) - fires[4], 0.5 - 0.7, 2 * kFrame);
  for (const Line& l : trace_) {
    if (l.ev == "sfx" && l.str("file") == "fire crackle.mp3") {
      EXPECT_NE(l.json.find("\"loop\":true"), std::string::npos);
    }
  }
}

TEST_P(FlamePlaythrough, TheFinalBurstSilencesTheFiresAndLeadsBackToTheLevelScreen) {
  const double lastFire = timesOf("sfx", "file", "fire crackle.mp3").back();
  const double burst = first("music", "file", "Beakerfair 2_Screen 1.mp3");
  ASSERT_GT(burst, 0);
  // Ten seconds after the fifth bowl caught (0.7 s before its crackle).
  EXPECT_NEAR(burst - (lastFire - 0.7), 10, 2 * kFrame);
  bool silenced = false;
  for (const Line& l : trace_)
    silenced |= l.ev == "sfx_stop_all" && l.t >= burst - kFrame && l.t <= burst + kFrame;
  EXPECT_TRUE(silenced);
  EXPECT_NEAR(first("particle", "file", "FizzbenchFullPrtcl.plist"), burst, 0.001);

  EXPECT_NEAR(first("music", "file", "ConclusionSound_3.mp3") - burst, 1 + 1.8, 3 * kFrame);
  const auto levels = timesOf("scene", "name", "LevelScreen1");
  ASSERT_FALSE(levels.empty());
  EXPECT_NEAR(levels.back() - burst, 1 + 26.22 + 3, 3 * kFrame);
}

TEST_P(FlamePlaythrough, NothingOfTheExperimentIsHeardAfterTheFinalBurst) {
  const double burst = first("music", "file", "Beakerfair 2_Screen 1.mp3");
  ASSERT_GT(burst, 0);
  std::set<std::string> ours(kNarrations.begin(), kNarrations.end());
  ours.insert({"spray.mp3", "fire crackle.mp3", "lighter.mp3", "put.mp3", "tap button.mp3",
               "BlueGray_Explosion_Particle.plist"});
  for (const Line& l : trace_) {
    if (l.t > burst + kFrame && (l.ev == "sfx" || l.ev == "particle")) {
      EXPECT_FALSE(ours.count(l.str("file"))) << l.json;
    }
  }
}

}  // namespace
