// Plays experiment 2 the way a child would, with the built program, at
// every window size: real drags from the drawers and the close-up, the
// taps on the packet, the cap and the clip. Its trace must show the screens
// in order, every instruction in order and on time after the move that
// cues it, the eruption's sounds on time, the final burst, the conclusion
// read as music and the level screen, and nothing of the scene after it
// has gone; every step leaves a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

namespace fs = std::filesystem;
using e2e::Line;

class MentosPlaythrough : public e2e::PlaythroughTest {
 protected:
  MentosPlaythrough() : PlaythroughTest("exp2_playthrough") {}

  // Time of the n-th (0-based) event `ev` with `key` = `value` at or after
  // `from`; -1 if none.
  double timeOf(const std::string& ev, const std::string& key, const std::string& value,
                double from = 0, int n = 0) const {
    for (const Line& l : trace_)
      if (l.t >= from - 1e-6 && l.ev == ev && l.str(key) == value && n-- == 0) return l.t;
    return -1;
  }
  double sfx(const std::string& file, double from = 0, int n = 0) const {
    return timeOf("sfx", "file", file, from, n);
  }
  // The effect id an sfx line was given, and when that id was stopped.
  static unsigned idOf(const Line& l) {
    const auto at = l.json.find("\"id\":");
    return at == std::string::npos ? 0 : static_cast<unsigned>(std::stoul(l.json.substr(at + 5)));
  }
  double stopOf(const std::string& file) const {
    unsigned id = 0;
    for (const Line& l : trace_)
      if (l.ev == "sfx" && l.str("file") == file) id = idOf(l);
    for (const Line& l : trace_)
      if (l.ev == "sfx_stop" && idOf(l) == id) return l.t;
    return -1;
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, MentosPlaythrough, e2e::playthroughWindows(), e2e::windowName);

const char* const kNarrations[] = {
    "lets do a new experiment today.mp3",
    "take a bottle of cold drink .mp3",
    "take a packet of mint gum.mp3",
    "place them 1 above the other .mp3",
    "open the lid of the bottle and insert.mp3",
    "take the lid of the cold drink bottle .mp3",
    "pass a piece of thread from the lid and the gums .mp3",
    "tighten it with the clip.mp3",
    "now place the lid on the cold drink bottle .mp3",
    "wait for sometime .mp3",
    "you will see that lots of bubbles are created.mp3",
};

TEST_P(MentosPlaythrough, RunsToTheEndAndVisitsTheScreensInOrder) {
  EXPECT_TRUE(ok_);
  std::vector<std::string> scenes;
  for (const Line& l : trace_)
    if (l.ev == "scene") scenes.push_back(l.str("name"));
  EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelScreen1",
                                              "equipmentscreeen", "ConclusionPopup",
                                              "Phase2_MentosBottle", "LevelScreen1"}));
  EXPECT_GT(timeOf("analytics", "arg", "Fizzbench_Phase2_MentosBottle"), 0);
  for (int i = 1; i <= 17; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "exp2_%02d_", i);
    bool shot = false;
    for (const auto& f : fs::directory_iterator(dir_))
      shot |= f.path().filename().string().rfind(name, 0) == 0;
    EXPECT_TRUE(shot) << name;
  }
}

TEST_P(MentosPlaythrough, EveryInstructionIsReadInOrderOnTimeAfterItsCue) {
  std::vector<std::string> heard;
  for (const Line& l : trace_)
    for (const char* n : kNarrations)
      if (l.ev == "sfx" && l.str("file") == n) heard.push_back(n);
  EXPECT_EQ(heard, std::vector<std::string>(std::begin(kNarrations), std::end(kNarrations)));

  // Each narration comes a fixed time after the sound of the move that
  // cues it (the drawer that closes on the bottle, the taps, the puts).
  const double start = timeOf("scene", "name", "Phase2_MentosBottle");
  ASSERT_GT(start, 0);
  // The first drawer sound is both drawers opening, the second the bottle's
  // drawer closing as it is placed.
  const double drawer = sfx("STONE COME OUT IN FX.mp3", start, 1);
  const double packet = sfx("tap button.mp3", start, 1);
  const double lastGum = sfx("put.mp3", start, 3) - 0.4;  // its put comes 0.4 s after
  const double cap = sfx("tap button.mp3", start, 6);
  const double lid = sfx("put.mp3", start, 4);
  const double thread = sfx("put.mp3", start, 5);
  const double clip = sfx("paper clip.mp3", start);
  struct Due {
    const char* narration;
    double after;
    double delay;
  };
  const Due dues[] = {
      {kNarrations[0], start, 0.5},  {kNarrations[1], start, 3.0},   {kNarrations[2], drawer, 1.5},
      {kNarrations[3], packet, 2.0}, {kNarrations[4], lastGum, 3.0}, {kNarrations[5], cap, 4.0},
      {kNarrations[6], lid, 1.5},    {kNarrations[7], thread, 3.0},  {kNarrations[8], clip, 2.0},
  };
  for (const Due& d : dues) {
    SCOPED_TRACE(d.narration);
    EXPECT_NEAR(sfx(d.narration, start) - d.after, d.delay, 0.035);
  }
  // The packet's drawer closes 0.8 s after the tap.
  EXPECT_NEAR(sfx("STONE COME OUT IN FX.mp3", packet) - packet, 0.8, 0.035);
}

// Every sound of the scene, narrations and effects, in the Part's order:
// from the drawers opening to the final burst.
TEST_P(MentosPlaythrough, EverySoundOfTheSceneComesInItsOrder) {
  const std::string stone = "STONE COME OUT IN FX.mp3", tap = "tap button.mp3", put = "put.mp3",
                    pop = "particle.mp3";
  std::vector<std::string> expected = {stone,          kNarrations[0],
                                       kNarrations[1], tap,
                                       stone,          pop,  // the bottle placed
                                       kNarrations[2], tap,
                                       stone,          kNarrations[3]};
  for (int gum = 0; gum < 4; ++gum) expected.insert(expected.end(), {tap, put, pop});
  expected.insert(expected.end(), {kNarrations[4],
                                   tap,
                                   kNarrations[5],  // the cap
                                   tap,
                                   put,
                                   pop,
                                   kNarrations[6],  // the lid
                                   tap,
                                   put,
                                   pop,
                                   kNarrations[7],  // the thread
                                   tap,
                                   "paper clip.mp3",
                                   pop,
                                   kNarrations[8],  // the clip
                                   kNarrations[9],
                                   "clip out.mp3",
                                   pop,  // pulled
                                   "bottle open and soda out.mp3",
                                   kNarrations[10],
                                   pop});  // final burst
  const double start = timeOf("scene", "name", "Phase2_MentosBottle");
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  ASSERT_GT(start, 0);
  std::vector<std::string> heard;
  for (const Line& l : trace_)
    if (l.ev == "sfx" && l.t >= start && l.t <= burst) heard.push_back(l.str("file"));
  EXPECT_EQ(heard, expected);
}

TEST_P(MentosPlaythrough, TheEruptionTheFinalBurstAndTheConclusionComeOnTime) {
  const double pulled = sfx("clip out.mp3");
  ASSERT_GT(pulled, 0);
  EXPECT_NEAR(sfx("wait for sometime .mp3", pulled) - pulled, 0, 0.001);
  EXPECT_NEAR(sfx("bottle open and soda out.mp3", pulled) - pulled, 1.0, 0.035);
  EXPECT_NEAR(sfx(kNarrations[10], pulled) - pulled, 2.0, 0.035);
  EXPECT_NEAR(stopOf("bottle open and soda out.mp3") - pulled, 4.3, 0.035);

  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  EXPECT_NEAR(burst - pulled, 12.0, 0.035);
  EXPECT_NEAR(timeOf("particle", "file", "FizzbenchFullPrtcl.plist", pulled), burst, 0.001);
  // A second later the conclusion opens and is read 1.8 s after; it stays
  // 34.56 s and the level screen comes 3 s after that.
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_2.mp3") - burst, 1 + 1.8, 0.05);
  EXPECT_NEAR(timeOf("scene", "name", "LevelScreen1", burst) - burst, 1 + 34.56 + 3, 0.05);
}

TEST_P(MentosPlaythrough, NothingOfTheSceneSoundsAfterItHasGone) {
  const double gone = timeOf("scene", "name", "LevelScreen1", sfx("clip out.mp3"));
  ASSERT_GT(gone, 0);
  for (const Line& l : trace_) {
    if (l.t <= gone) continue;
    EXPECT_NE(l.ev, "sfx") << l.json;
    EXPECT_NE(l.ev, "particle") << l.json;
    if (l.ev == "music") {
      EXPECT_EQ(l.str("file"), "Screen 1.mp3") << l.json;
    }
  }
}

}  // namespace
