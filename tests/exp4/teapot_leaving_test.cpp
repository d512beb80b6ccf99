// Leaving the teapot experiment and coming back to it: the back key at any
// step goes to the level screen and nothing of the experiment runs after
// it; the app sent to the background mid-animation freezes it and picks it
// up where it was.
#include <set>
#include <string>

#include "TeaPotFixture.h"
#include "TeaPotSounds.h"
#include "frame/AppDelegate.h"

using engine::Vec2;
using T = Phase4_TeaPot;

namespace {

const std::set<std::string> kOwnSounds = teapot_sounds::ownSounds({"put.mp3", "tap button.mp3"});

// ------------------------------------------------------------------ back key

// Back right after the move of step s (0: the start), while its sounds,
// animations and cues are still to come; 12: during the conclusion.
class BackKey : public TeaPotFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BackKey, LeavesForTheLevelScreenAndNothingOfTheExperimentRunsAfter) {
  const int s = GetParam();
  if (s == 0) {
    start();
    advance(0.2f);
  } else if (s <= 11) {
    playTo(s);
    ASSERT_GT(doStep(s), 0);
    advance(0.2f);
  } else {
    isOpenConlusion = true;
    playTo(11);
    const double slid = doStep(11);
    ASSERT_GT(slid, 0);
    advanceTo(slid + 12);  // the explanation is being read
  }
  // Kept alive past its scene to see that nothing of it is left running.
  scene_->retain();
  back();
  frame();
  const double left = now();
  advance(1);
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
  for (auto pending : {&T::zoomInOut, &T::touchEnded, &T::touchOn, &T::setAudio, &T::setNextAudio,
                       &T::setSFX, &T::jugSetAnim, &T::changeZOrder, &T::levelComplete})
    EXPECT_FALSE(scene_->isScheduled(pending));
  EXPECT_EQ(scene_->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(scene_->getLid()->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(scene_->getNeedle()->getNumberOfRunningActions(), 0u);

  advance(12);  // longer than any call the experiment schedules
  for (const auto& e : events_) {
    if (e.t < left) continue;
    if (e.event.name() == "sfx") {
      EXPECT_FALSE(kOwnSounds.count(e.str("file"))) << e.json;
    }
    if (e.event.name() == "particle") {
      EXPECT_NE(e.str("file"), "BlueGray_Explosion_Particle.plist") << e.json;
      EXPECT_NE(e.str("file"), "FizzbenchFullPrtcl.plist") << e.json;
    }
  }
  EXPECT_FALSE(timeOf("music", "file", "ConclusionSound_4.mp3") > left);
  scene_->release();
}

INSTANTIATE_TEST_SUITE_P(Steps, BackKey, ::testing::Range(0, 13));

// ------------------------------------------------------------------ background

// The move of `step`, then the app leaves `into` seconds later for 4 s.
struct Pause {
  const char* name;
  int step;
  float into;
  const char* nextSound;  // comes 4 s later than it would have
  float soundAt;          // after the move, without the pause
};
const Pause kPauses[] = {
    {"WhileTheCloseUpOpens", 5, 0.5f, "open the lid of the tea pot .mp3", 1.5f},
    {"WhileTheLidFlies", 6, 0.3f, "pour some water in it .mp3", 1.5f},
    {"WhileTheJugPours", 7, 1.2f, "now close the lid of the tea pot .mp3", 3},
    {"WhileTheCloseUpShuts", 8, 1.8f, "connect a pipe to the tea pot and air pump machine .mp3", 3},
    {"WhileTheFirstGushRuns", 10, 1.3f,
     "youll observe water gushing out and falling in the first cup .mp3", 2},
};

class Background : public TeaPotFixture, public ::testing::WithParamInterface<Pause> {};

// What moves during these animations, read in one go.
struct Snapshot {
  float panelScale;
  Vec2 lid, water;
  int pouringOpacity, streamOpacity;
  bool operator==(const Snapshot&) const = default;
};

TEST_P(Background, FreezesMidAnimationAndGoesOnWhereItWas) {
  const Pause& p = GetParam();
  AppDelegate app;
  playTo(p.step);
  const double moved = doStep(p.step);
  ASSERT_GT(moved, 0);
  advanceTo(moved + p.into);
  auto snap = [this] {
    return Snapshot{scene_->getPanel()->getScaleX(), scene_->getLid()->getPosition(),
                    scene_->getWaterInPot()->getPosition(), scene_->getPouringJug()->getOpacity(),
                    scene_->stream(0)->getOpacity()};
  };
  app.applicationDidEnterBackground();
  const Snapshot before = snap();
  const size_t sounds = eventsOf("sfx").size();
  advance(4);
  EXPECT_EQ(snap(), before) << "an animation ran in the background";
  EXPECT_EQ(eventsOf("sfx").size(), sounds) << "a sound started in the background";
  app.applicationWillEnterForeground();
  advanceTo(moved + p.soundAt + 4 + 0.05);
  EXPECT_NEAR(sfxAt(p.nextSound, moved) - moved, p.soundAt + 4, 0.03);
  // And the next move is taken once its lock (longer by the pause) is over.
  advanceTo(moved + kMoves[p.step].lock + 4 + 0.05);
  EXPECT_GT(doStep(p.step + 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Animations, Background, ::testing::ValuesIn(kPauses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
