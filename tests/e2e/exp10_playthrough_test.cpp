// Plays experiment 10 the way a child would, with the built program: the
// level strip paged to button 10, the can stood on the table, the balloon on
// its pump set beside it and the pump pressed, the gas lighter brought to the
// hole and tapped, then the flight, the fall and the final burst. The trace
// must show every instruction and effect in order and on time, the
// conclusion, and nothing of the rocket scene once it has gone.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

using e2e::Line;

constexpr double kFrames = 2.0 / 60;  // "within a frame or two"
constexpr const char* kScene = "phase10_pringles_can_rockets";

const char* const kTakeCan = "take a chips can with a hole.mp3";
const char* const kTakeBalloon = "take a balloon filled with hydrogen gas .mp3";
const char* const kPress = "press the pump attach to the balloon .mp3";
const char* const kAir = "air release.mp3";
const char* const kTakeLighter = "take a gas lighter .mp3";
const char* const kIgnite = "lighter ignite.mp3";
const char* const kWait = "wait for a while .mp3";
const char* const kBlast = "pringles Rockets Up blast.mp3";
const char* const kObserve = "you'll obseve that the can flies over like a rocket .mp3";
const char* const kFall = "pringles Rockets down fall.mp3";
const char* const kTap = "tap button.mp3";
const char* const kPut = "put.mp3";

class RocketPlaythrough : public e2e::PlaythroughTest {
 protected:
  RocketPlaythrough() : PlaythroughTest("exp10_playthrough") {}

  // The effect id the trace gave the first playing of `file`.
  std::string idOf(const std::string& file) const {
    std::smatch m;
    for (const Line& l : trace_)
      if (l.ev == "sfx" && l.str("file") == file &&
          std::regex_search(l.json, m, std::regex("\"id\":([0-9]+)")))
        return m[1].str();
    return "";
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, RocketPlaythrough, e2e::playthroughWindows(), e2e::windowName);

TEST_P(RocketPlaythrough, RunsToTheEndAndVisitsTheScreensInOrder) {
  EXPECT_TRUE(ok_);
  expectTheScreensInOrder(kScene);
  EXPECT_GT(timeOf("analytics", "arg", "Fizzbench_phase10_pringles_can_rockets"), 0);

  expectEveryShotWritten();
}

TEST_P(RocketPlaythrough, InstructionsAndEffectsComeInTheirOrder) {
  const std::set<std::string> own = {kTakeCan, kTakeBalloon, kPress,   kAir,  kTakeLighter, kIgnite,
                                     kWait,    kBlast,       kObserve, kFall, kTap,         kPut};
  EXPECT_EQ(heard(own), (std::vector<std::string>{kTakeCan, kTap, kPut, kTakeBalloon, kTap, kPut,
                                                  kPress, kAir, kTakeLighter, kTap, kPut, kIgnite,
                                                  kWait, kBlast, kObserve, kFall}));
}

TEST_P(RocketPlaythrough, EachStepComesAtItsCue) {
  const double start = timeOf("scene", "name", kScene);
  ASSERT_GT(start, 0);
  EXPECT_NEAR(sfx(kTakeCan) - start, 1.2, kFrames);

  // Each tool is taken with a tap sound and lands with a put.
  const double canTaken = input("down", 145, 400);
  EXPECT_NEAR(timesOf("sfx", "file", kTap).at(0), canTaken, kFrames);
  const double canPlaced = putAfter(canTaken);
  ASSERT_GT(canPlaced, 0);
  EXPECT_NEAR(sfx(kTakeBalloon) - canPlaced, 1.1, kFrames);
  const double balloonPlaced = putAfter(input("down", 890, 580));
  ASSERT_GT(balloonPlaced, 0);
  EXPECT_NEAR(sfx(kPress) - balloonPlaced, 1, kFrames);

  // The pump: the air flows at once and is stopped 1.55 s later; the
  // lighter is called for 4.55 s after the press.
  const double pressed = input("down", 620, 290);
  EXPECT_NEAR(sfx(kAir), pressed, kFrames);
  double stopped = -1;
  for (const Line& l : trace_)
    if (l.ev == "sfx_stop" && std::regex_search(l.json, std::regex("\"id\":" + idOf(kAir) + "\\b")))
      stopped = l.t;
  EXPECT_NEAR(stopped - pressed, 1.55, kFrames);
  EXPECT_NEAR(sfx(kTakeLighter) - pressed, 4.55, kFrames);

  // The tap on the lighter at the hole sets off everything else.
  const double tapped = input("down", 374, 377);
  ASSERT_GT(tapped, putAfter(input("down", 891, 327)) + 3);
  EXPECT_NEAR(sfx(kIgnite), tapped, kFrames);
  EXPECT_NEAR(sfx(kWait) - tapped, 2, kFrames);
  EXPECT_NEAR(sfx(kBlast) - tapped, 5, kFrames);
  EXPECT_NEAR(sfx(kObserve) - tapped, 6.2, kFrames);
  EXPECT_NEAR(sfx(kFall) - tapped, 8.6, kFrames);
  const double finalBurst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  EXPECT_NEAR(finalBurst - tapped, 10.6, kFrames);
  EXPECT_NEAR(timeOf("particle", "file", "FizzbenchFullPrtcl.plist"), finalBurst, 0.001);

  // A small burst where the can, the balloon and (0.2 s later) the lighter land.
  const double successes[] = {canPlaced, balloonPlaced, putAfter(input("down", 891, 327)) + 0.2};
  const auto bursts = timesOf("particle", "file", "BlueGray_Explosion_Particle.plist");
  ASSERT_EQ(bursts.size(), std::size(successes));
  for (size_t i = 0; i < bursts.size(); ++i)
    EXPECT_NEAR(bursts[i] - successes[i], 0, kFrames) << "burst " << i;
}

TEST_P(RocketPlaythrough, TheConclusionIsReadAndTheLevelScreenComesBack) {
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  ASSERT_GT(burst, 0);
  // A second after the burst the conclusion opens; it is read 1.8 s after
  // it starts, stays 27.78 s and the level screen comes 3 s after that.
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_10.mp3") - burst, 1 + 1.8, kFrames);
  const auto levels = timesOf("scene", "name", "LevelScreen1");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_NEAR(levels.back() - burst, 1 + 27.78 + 3, kFrames);
}

TEST_P(RocketPlaythrough, NothingOfTheSceneSoundsOnceTheBurstHasSilencedIt) {
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  ASSERT_GT(burst, 0);
  const std::set<std::string> scene = {kTakeCan,
                                       kTakeBalloon,
                                       kPress,
                                       kAir,
                                       kTakeLighter,
                                       kIgnite,
                                       kWait,
                                       kBlast,
                                       kObserve,
                                       kFall,
                                       kTap,
                                       kPut,
                                       "STONE COME OUT IN FX.mp3"};
  expectNothingOfTheSceneFrom(burst, scene);
}

}  // namespace
