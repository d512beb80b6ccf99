// Plays experiment 9 the way a child would, with the built program: the
// level strip paged to button 9, the glass, the jug set down and tapped, the
// dish and the golf ball lowered into the water, the salt bowl and two
// spoonfuls. The trace must show every instruction and effect in order and
// on time, the final burst and the conclusion, and nothing of the scene once
// it has gone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlaythroughFixture.h"

namespace {

constexpr double kFrames = 2.0 / 60;  // "within a frame or two"
constexpr const char* kScene = "phase9_how_to_make_dead_sea";

const char* const kGlass = "take an empty glass.mp3";
const char* const kWater = "take some water .mp3";
const char* const kPourIt = "now pour it in to the glass.mp3";
const char* const kPouring = "water pour in glass.mp3";
const char* const kDish = "take a small dish and put it in the glass.mp3";
const char* const kDishSplash = "dish splash.mp3";
const char* const kBall = "take a golf ball .mp3";
const char* const kBallSplash = "ball in water splash.mp3";
const char* const kRests = "you'll observe that the golf ball will rest on the dish .mp3";
const char* const kSalt = "take salt .mp3";
const char* const kSpoon = "with the help of a spoon put some salt in the water .mp3";
const char* const kScoop = "salt scoop.mp3";
const char* const kSaltPour = "salt pour.mp3";
const char* const kStir = "STIR.mp3";
const char* const kFloats = "you'll see that the golf ball floats .mp3";
const char* const kPut = "put.mp3";
const char* const kTap = "tap button.mp3";

class FloatingBallPlaythrough : public e2e::PlaythroughTest {
 protected:
  FloatingBallPlaythrough() : PlaythroughTest("exp9_playthrough") {}

  double burst() const { return timeOf("music", "file", "Beakerfair 2_Screen 1.mp3"); }
};

INSTANTIATE_TEST_SUITE_P(Windows, FloatingBallPlaythrough, e2e::playthroughWindows(),
                         e2e::windowName);

TEST_P(FloatingBallPlaythrough, RunsToTheEndAndVisitsTheScreensInOrder) {
  EXPECT_TRUE(ok_);
  expectTheScreensInOrder(kScene);
  EXPECT_GT(timeOf("analytics", "arg", "Fizzbench_phase9_how_to_make_dead_sea"), 0);

  expectEveryShotWritten();
}

TEST_P(FloatingBallPlaythrough, InstructionsAndEffectsComeInTheirOrder) {
  const std::set<std::string> own = {kGlass,      kWater, kPourIt,     kPouring, kDish,
                                     kDishSplash, kBall,  kBallSplash, kRests,   kSalt,
                                     kSpoon,      kScoop, kSaltPour,   kStir,    kFloats};
  EXPECT_EQ(heard(own), (std::vector<std::string>{
                            kGlass,      kWater, kPourIt,   kPouring, kDish,  kDishSplash, kBall,
                            kBallSplash, kRests, kSalt,     kSpoon,   kScoop, kSaltPour,   kStir,
                            kStir,       kScoop, kSaltPour, kStir,    kStir,  kFloats}));
  // "Stir it well" is chosen and overwritten before it is ever played.
  EXPECT_LT(sfx("stir it well with the spoon .mp3"), 0);
}

TEST_P(FloatingBallPlaythrough, EachInstructionComesAtItsCue) {
  const double start = timeOf("scene", "name", kScene);
  ASSERT_GT(start, 0);
  EXPECT_NEAR(sfx(kGlass) - start, 1.2, kFrames);

  const double glassDown = input("down", 137, 560);
  ASSERT_GT(glassDown, start + 2.2);
  EXPECT_NEAR(sfx(kTap, glassDown), glassDown, kFrames);
  const double glassPlaced = sfx(kPut, glassDown);
  EXPECT_NEAR(sfx(kWater) - glassPlaced, 1.5, kFrames);

  const double jugPlaced = sfx(kPut, input("down", 137, 360));
  EXPECT_NEAR(sfx(kPourIt) - jugPlaced, 1.0, kFrames);

  // The tap tips the jug 0.5 s later; it pours 1.8 s after that and the
  // dish is asked for 4.4 s after the pour starts.
  const double jugTapped = input("down", 760, 640);
  ASSERT_GT(jugTapped, 0);
  EXPECT_NEAR(sfx(kTap, jugTapped), jugTapped, kFrames);
  EXPECT_NEAR(sfx(kPouring) - jugTapped, 2.3, kFrames);
  EXPECT_NEAR(sfx(kDish) - jugTapped, 6.7, kFrames);

  EXPECT_NEAR(sfx(kBall) - sfx(kDishSplash), 10, kFrames);
  EXPECT_NEAR(sfx(kRests) - sfx(kBallSplash), 1.1, kFrames);
  EXPECT_NEAR(sfx(kSalt) - sfx(kBallSplash), 5.4, kFrames);
  const double bowlPlaced = sfx(kPut, input("down", 897, 353));
  EXPECT_NEAR(sfx(kSpoon) - bowlPlaced, 1.0, kFrames);

  // Each spoonful: poured a second after it is set over the glass, and
  // "STIR" as the stirring starts and again a second later.
  const auto scoops = timesOf("sfx", "file", kScoop);
  const auto pours = timesOf("sfx", "file", kSaltPour);
  const auto stirs = timesOf("sfx", "file", kStir);
  ASSERT_EQ(scoops.size(), 2u);
  ASSERT_EQ(pours.size(), 2u);
  ASSERT_EQ(stirs.size(), 4u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const double placed = sfx(kPut, scoops[i]);
    EXPECT_NEAR(pours[i] - placed, 1, kFrames);
    EXPECT_NEAR(stirs[2 * i] - placed, 2, kFrames);
    EXPECT_NEAR(stirs[2 * i + 1] - placed, 3, kFrames);
  }
  const double secondPlaced = sfx(kPut, scoops[1]);
  EXPECT_NEAR(sfx(kFloats) - secondPlaced, 8.3, kFrames);

  // A small burst a frame after each good drop: glass, jug, dish, ball, salt.
  const double drops[] = {glassPlaced, jugPlaced, sfx(kDishSplash), sfx(kBallSplash), bowlPlaced};
  std::vector<double> bursts;
  for (double t : timesOf("particle", "file", "BlueGray_Explosion_Particle.plist"))
    if (t > start && t < burst()) bursts.push_back(t);
  ASSERT_EQ(bursts.size(), std::size(drops));
  for (size_t i = 0; i < bursts.size(); ++i)
    EXPECT_NEAR(bursts[i] - drops[i], 0, kFrames) << "burst " << i;
}

TEST_P(FloatingBallPlaythrough, TheBallFloatsThenTheBurstAndTheConclusion) {
  const double secondPlaced = sfx(kPut, timesOf("sfx", "file", kScoop).back());
  EXPECT_NEAR(burst() - secondPlaced, 10.8, kFrames);
  EXPECT_NEAR(timeOf("particle", "file", "FizzbenchFullPrtcl.plist"), burst(), 0.001);
  // A second later the conclusion opens; it is read 1.8 s after it starts,
  // stays 10.48 s and the level screen comes 3 s after that.
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_9.mp3") - burst(), 1 + 1.8, kFrames);
  const auto levels = timesOf("scene", "name", "LevelScreen1");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_NEAR(levels.back() - burst(), 1 + 10.48 + 3, kFrames);
}

TEST_P(FloatingBallPlaythrough, NothingOfTheSceneSoundsOnceTheBurstHasSilencedIt) {
  ASSERT_GT(burst(), 0);
  const std::set<std::string> scene = {
      kGlass,    kWater,      kPourIt, kPouring, kDish,  kDishSplash,
      kBall,     kBallSplash, kRests,  kSalt,    kSpoon, kScoop,
      kSaltPour, kStir,       kFloats, kPut,     kTap,   "STONE COME OUT IN FX.mp3"};
  expectNothingOfTheSceneFrom(burst(), scene);
}

}  // namespace
