// Plays experiment 5 the way a child would, with the built program: the
// level strip paged to button 5, the bottle, its cap, the jug and the tap
// that pours it, the cap again, the laser and its switch. Checks the trace:
// the screens in order, every instruction and noise in order and on time
// against what set it off, the final burst and the conclusion, and nothing
// of the scene after it has gone. Run at the ordinary window and two wide ones.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

namespace fs = std::filesystem;
using e2e::Line;

constexpr double kFrame = 1.0 / 60;

class LightBeamPlaythrough : public e2e::PlaythroughTest {
 protected:
  LightBeamPlaythrough() : PlaythroughTest("exp5_playthrough") {}
  // Time of the n-th (from 0) event of kind `ev` with `key` = `value` at or
  // after `from`; -1 if none.
  double timeOf(const std::string& ev, const std::string& key, const std::string& value,
                double from = 0, int n = 0) {
    for (const Line& l : trace_)
      if (l.t >= from - 1e-6 && l.ev == ev && l.str(key) == value && n-- == 0) return l.t;
    return -1;
  }
  double sfx(const std::string& file, double from = 0, int n = 0) {
    return timeOf("sfx", "file", file, from, n);
  }
  double sceneStart() { return timeOf("scene", "name", "Phase5_HowToCurveALightBeam"); }
};

TEST_P(LightBeamPlaythrough, RunsToTheEndAndVisitsTheScreensInOrder) {
  EXPECT_TRUE(ok_);
  std::vector<std::string> scenes;
  for (const Line& l : trace_)
    if (l.ev == "scene") scenes.push_back(l.str("name"));
  EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelScreen1",
                                              "equipmentscreeen", "ConclusionPopup",
                                              "Phase5_HowToCurveALightBeam", "LevelScreen1"}));
  EXPECT_GE(timeOf("analytics", "arg", "Fizzbench_Phase5_HowToCurveALightBeam"), 0);
  // A picture of every step was written.
  int shots = 0;
  for (const auto& f : fs::directory_iterator(dir_)) shots += f.path().extension() == ".png";
  EXPECT_EQ(shots, 15);
}

TEST_P(LightBeamPlaythrough, EveryInstructionIsReadInOrderAsItsStepIsReached) {
  const std::vector<std::string> narrations = {
      "let's do a new science experiment today.mp3",
      "take an empty bottle .mp3",
      "open the lid of the bottle .mp3",
      "take a jar full of mildly colored water .mp3",
      "pour the mildly colored water in the bottle.mp3",
      "close the lid of the bottle.mp3",
      "take a green laser light .mp3",
      "with the help of the laser light throw some light on the bottle .mp3",
  };
  std::vector<std::string> heard;
  const std::set<std::string> wanted(narrations.begin(), narrations.end());
  for (const Line& l : trace_)
    if (l.ev == "sfx" && wanted.count(l.str("file"))) heard.push_back(l.str("file"));
  EXPECT_EQ(heard, narrations);

  const double start = sceneStart();
  ASSERT_GT(start, 0);
  EXPECT_NEAR(sfx(narrations[0]) - start, 0, 0.001);
  EXPECT_NEAR(sfx(narrations[1]) - start, 3, 2 * kFrame);
  // Each drop: the put sound, then at once the next instruction.
  const double taps[] = {sfx("tap button.mp3", start), sfx("tap button.mp3", start, 1),
                         sfx("tap button.mp3", start, 2)};
  EXPECT_GT(taps[0], start + 5 - kFrame);  // no touch before 5 s
  for (int i : {2, 3, 4, 6, 7}) {
    SCOPED_TRACE(narrations[i]);
    const double said = sfx(narrations[i]);
    EXPECT_GE(sfx("put.mp3", said - kFrame / 2), 0);
    EXPECT_NEAR(sfx("put.mp3", said - kFrame / 2), said, 0.001);
  }
  // The cap comes off with its sound at the pick and goes on with its own at the drop.
  EXPECT_NEAR(sfx("bottle open.mp3"), taps[1], 0.001);
  EXPECT_NEAR(sfx("bottle close.mp3"), sfx(narrations[6]), 0.001);
  // The jug held under 2 s is not poured: the drop comes at least 2 s after its pick.
  EXPECT_GE(sfx(narrations[4]) - taps[2], 2 - kFrame);
}

TEST_P(LightBeamPlaythrough, DrawersAndBurstsSoundWhereTheyBelong) {
  const double start = sceneStart();
  ASSERT_GT(start, 0);
  // The three drawers open together at set-up: one drawer sound 0.3 s in;
  // each tool's drawer closes as it is put down.
  EXPECT_NEAR(sfx("STONE COME OUT IN FX.mp3", start) - start, 0.3, 2 * kFrame);
  for (const char* drop :
       {"open the lid of the bottle .mp3", "pour the mildly colored water in the bottle.mp3",
        "with the help of the laser light throw some light on the bottle .mp3"}) {
    SCOPED_TRACE(drop);
    EXPECT_NEAR(sfx("STONE COME OUT IN FX.mp3", sfx(drop) - kFrame / 2), sfx(drop), 0.001);
  }
  // A small burst 0.1 s after every success, the end of the pour and the switch.
  for (const char* cue :
       {"open the lid of the bottle .mp3", "take a jar full of mildly colored water .mp3",
        "pour the mildly colored water in the bottle.mp3", "close the lid of the bottle.mp3",
        "take a green laser light .mp3",
        "with the help of the laser light throw some light on the bottle .mp3", "laser on.mp3"}) {
    SCOPED_TRACE(cue);
    EXPECT_NEAR(sfx("particle.mp3", sfx(cue)) - sfx(cue), 0.1, 2 * kFrame);
  }
}

TEST_P(LightBeamPlaythrough, ThePourAndTheLaserKeepTheirTimes) {
  // The tap on the waiting jug: the stream's sound 1.5 s later, stopped a
  // second after; the next instruction when the jug has flown away, 5.5 s.
  const double pourTap =
      sfx("tap button.mp3", sfx("pour the mildly colored water in the bottle.mp3"));
  ASSERT_GT(pourTap, 0);
  const double pour = sfx("water pour in bottle.mp3");
  EXPECT_NEAR(pour - pourTap, 1.5, 2 * kFrame);
  EXPECT_NEAR(sfx("close the lid of the bottle.mp3") - pourTap, 5.5, 2 * kFrame);
  bool stopped = false;
  for (const Line& l : trace_)
    stopped |= l.ev == "sfx_stop" && l.t > pour + 0.9 && l.t < pour + 1.1;
  EXPECT_TRUE(stopped) << "the pour's sound is cut when the stream ends";

  // Switched on: its hum loops until the final burst 10.1 s later silences
  // everything; the conclusion popup 1 s after the burst, read 1.8 s after
  // that; the level screen after the conclusion's 34.98 s and 3 more.
  const double on = sfx("laser on.mp3");
  ASSERT_GT(on, 0);
  EXPECT_NEAR(sfx("laser sound.mp3"), on, 0.001);
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  EXPECT_NEAR(burst - on, 10.1, 2 * kFrame);
  EXPECT_NEAR(timeOf("sfx_stop_all", "", "", burst - 0.001), burst, 0.001);
  EXPECT_NEAR(timeOf("particle", "file", "FizzbenchFullPrtcl.plist"), burst, 0.001);
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_5.mp3") - burst, 1 + 1.8, 0.05);
  EXPECT_NEAR(timeOf("scene", "name", "LevelScreen1", burst) - burst, 1 + 34.98 + 3, 0.05);
}

TEST_P(LightBeamPlaythrough, NothingOfTheSceneSoundsAfterItHasGone) {
  const double gone = timeOf("scene", "name", "LevelScreen1", sceneStart());
  ASSERT_GT(gone, 0);
  const std::set<std::string> ours = {"tap button.mp3",
                                      "put.mp3",
                                      "STONE COME OUT IN FX.mp3",
                                      "bottle open.mp3",
                                      "bottle close.mp3",
                                      "water pour in bottle.mp3",
                                      "laser on.mp3",
                                      "laser sound.mp3",
                                      "close the lid of the bottle.mp3",
                                      "take a green laser light .mp3"};
  for (const Line& l : trace_) {
    if (l.t < gone) continue;
    EXPECT_FALSE(l.ev == "sfx" && ours.count(l.str("file"))) << l.json;
    EXPECT_FALSE(l.ev == "particle" && l.str("file") == "BlueGray_Explosion_Particle.plist")
        << l.json;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, LightBeamPlaythrough, e2e::playthroughWindows());

}  // namespace
