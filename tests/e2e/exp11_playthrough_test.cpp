// Plays experiment 11 the way a child would, with the built program: the
// level strip paged to button 11, then two trials of beaker, ring and nut
// (two nuts the second time), each ended by flicking the ring off the
// beaker. The trace must show every instruction and effect in order and on
// time, the final burst and the conclusion, and nothing of the nut scene
// once it has gone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

constexpr double kFrames = 2.0 / 60;  // "within a frame or two"

const char* const kBeaker = "take a beaker filled with water .mp3";
const char* const kRing = "take a ring .mp3";
const char* const kOnBeaker = "place it on the beaker .mp3";
const char* const kNut = "take a nut .mp3";
const char* const kTwoNuts = "take 2 nuts .mp3";
const char* const kOnRing = "place it on the ring .mp3";
const char* const kSlide = "now slide the ring .mp3";
const char* const kRingOut = "ring drag out.mp3";
const char* const kFalls = "nut fall in beaker.mp3";
const char* const kObserveOne = "you'll obseve that the nut falls in to the beaker .mp3";
const char* const kObserveTwo = "you'll observe that the both the nuts fall in to the beaker .mp3";
const char* const kNutTouch = "NUT TOUCH.mp3";

class NutPlaythrough : public e2e::PlaythroughTest {
 protected:
  NutPlaythrough() : PlaythroughTest("exp11_playthrough") {}
};

INSTANTIATE_TEST_SUITE_P(Windows, NutPlaythrough, e2e::playthroughWindows(), e2e::windowName);

TEST_P(NutPlaythrough, RunsToTheEndAndVisitsTheScreensInOrder) {
  EXPECT_TRUE(ok_);
  expectTheScreensInOrder("phase11_lazy_nut");
  EXPECT_GT(timeOf("analytics", "arg", "Fizzbench_phase11_lazy_nut"), 0);

  expectEveryShotWritten();
}

TEST_P(NutPlaythrough, InstructionsAndEffectsComeInTheirOrder) {
  const std::set<std::string> own = {kBeaker,  kRing,       kOnBeaker,   kNut,
                                     kTwoNuts, kOnRing,     kSlide,      kRingOut,
                                     kFalls,   kObserveOne, kObserveTwo, kNutTouch};
  EXPECT_EQ(heard(own),
            (std::vector<std::string>{
                // first trial
                kBeaker, kRing, kOnBeaker, kNut, kOnRing, kSlide, kRingOut, kFalls, kObserveOne,
                // second trial
                kBeaker, kRing, kOnBeaker, kTwoNuts, kOnRing, kSlide, kRingOut, kFalls, kNutTouch,
                kObserveTwo}));
}

TEST_P(NutPlaythrough, EachInstructionComesAtItsCue) {
  const double start = timeOf("scene", "name", "phase11_lazy_nut");
  ASSERT_GT(start, 0);
  const auto beaker = sfxTimes(kBeaker), ring = sfxTimes(kRing), onBeaker = sfxTimes(kOnBeaker),
             onRing = sfxTimes(kOnRing), slide = sfxTimes(kSlide), out = sfxTimes(kRingOut),
             falls = sfxTimes(kFalls);
  ASSERT_EQ(beaker.size(), 2u);
  ASSERT_EQ(ring.size(), 2u);
  ASSERT_EQ(onBeaker.size(), 2u);
  ASSERT_EQ(onRing.size(), 2u);
  ASSERT_EQ(slide.size(), 2u);
  ASSERT_EQ(out.size(), 2u);
  ASSERT_EQ(falls.size(), 2u);
  EXPECT_NEAR(beaker[0] - start, 1.2, kFrames);

  // Each drop: put, then the next tool 1.5 s later (the slide hint 2 s
  // after the last nut), its instruction 1.2 s after that.
  const auto beakerDowns = inputs("down", 127, 540), ringDowns = inputs("down", 132, 350),
             nutDowns = inputs("down", 890, 521), secondNutDowns = inputs("down", 890, 326);
  ASSERT_EQ(beakerDowns.size(), 2u);
  ASSERT_EQ(ringDowns.size(), 2u);
  ASSERT_EQ(nutDowns.size(), 2u);
  ASSERT_EQ(secondNutDowns.size(), 1u);
  for (int trial = 0; trial < 2; ++trial) {
    SCOPED_TRACE(trial == 0 ? "first trial" : "second trial");
    const double beakerPut = putAfter(beakerDowns[trial]);
    EXPECT_NEAR(ring[trial] - beakerPut, 1.5, kFrames);
    EXPECT_NEAR(onBeaker[trial] - ring[trial], 1.2, kFrames);
    const double ringPut = putAfter(ringDowns[trial]);
    const double nutCall = trial == 0 ? sfxTimes(kNut).at(0) : sfxTimes(kTwoNuts).at(0);
    EXPECT_NEAR(nutCall - ringPut, 1.5, kFrames);
    EXPECT_NEAR(onRing[trial] - nutCall, 1.2, kFrames);
    const double lastNutPut = putAfter(trial == 0 ? nutDowns[0] : secondNutDowns[0]);
    EXPECT_NEAR(slide[trial] - lastNutPut, 2, kFrames);
    EXPECT_NEAR(falls[trial] - out[trial], 1.5, kFrames);
  }

  // The first nut lands 2.1 s after the flick, is described 0.6 s later,
  // and the table is set again 8 s after it lands: the beaker is asked for
  // 1.2 s after that.
  EXPECT_NEAR(sfxTimes(kObserveOne).at(0) - out[0], 2.1 + 0.6, kFrames);
  EXPECT_NEAR(beaker[1] - out[0], 2.1 + 5 + 1 + 2 + 1.2, kFrames);
  // The second nut lands 2.3 s after the flick.
  EXPECT_NEAR(sfxTimes(kNutTouch).at(0) - out[1], 2.3, kFrames);
  EXPECT_NEAR(sfxTimes(kObserveTwo).at(0) - out[1], 2.3 + 0.6, kFrames);

  // A small burst 0.2 s after each of the seven drops.
  const auto puts = sfxTimes("put.mp3");
  const auto bursts = timesOf("particle", "file", "BlueGray_Explosion_Particle.plist");
  ASSERT_EQ(bursts.size(), 7u);
  ASSERT_EQ(puts.size(), 7u);
  for (size_t i = 0; i < bursts.size(); ++i)
    EXPECT_NEAR(bursts[i] - puts[i], 0.2, kFrames) << "burst " << i;
}

TEST_P(NutPlaythrough, BothNutsInTheWaterEndWithTheBurstAndTheConclusion) {
  const auto touch = sfxTimes(kNutTouch);
  ASSERT_EQ(touch.size(), 1u);
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  EXPECT_NEAR(burst - touch[0], 4 + 0.2, kFrames);
  EXPECT_NEAR(timeOf("particle", "file", "FizzbenchFullPrtcl.plist"), burst, 0.001);
  // A second later the conclusion opens; it is read 1.8 s after it starts,
  // stays 34.69 s and the level screen comes 3 s after that.
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_11.mp3") - burst, 1 + 1.8, kFrames);
  const auto levels = timesOf("scene", "name", "LevelScreen1");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_NEAR(levels.back() - burst, 1 + 34.69 + 3, kFrames);
}

TEST_P(NutPlaythrough, NothingOfTheSceneSoundsOnceTheBurstHasSilencedIt) {
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  ASSERT_GT(burst, 0);
  const std::set<std::string> scene = {kBeaker,
                                       kRing,
                                       kOnBeaker,
                                       kNut,
                                       kTwoNuts,
                                       kOnRing,
                                       kSlide,
                                       kRingOut,
                                       kFalls,
                                       kObserveOne,
                                       kObserveTwo,
                                       kNutTouch,
                                       "put.mp3",
                                       "tap button.mp3",
                                       "STONE COME OUT IN FX.mp3"};
  expectNothingOfTheSceneFrom(burst, scene);
}

}  // namespace
