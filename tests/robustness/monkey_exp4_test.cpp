// The impatient child inside the teapot experiment: storms of taps, drags,
// fingers left down, background and foreground and host calls between the
// proper moves, from the experiment's first frame to its conclusion. The
// experiment must always take the next proper move and end by itself; and
// when a storm's back key or menu button takes the child out, nothing of
// the experiment may sound or burst afterwards.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "MonkeyPlayer.h"
#include "RobustFixture.h"
#include "experiments/Phase4_TeaPot.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

namespace {

// The proper move of each step, on the layout canvas (0 x2: a tap).
struct Move {
  float x1, y1, x2, y2;
};
const Move kMoves[12] = {
    {},
    {132, 548, 760, 440},
    {890, 530, 520, 400},
    {890, 335, 380, 400},
    {138, 337, 420, 150},
    {686, 419, 0, 0},
    {684, 395, 0, 0},
    {347, 324, 560, 380},
    {480, 271, 660, 340},
    {880, 160, 700, 300},
    {481, 210, 525, 210},
    {0, 0, 543, 210},  // from wherever the first slide left the button
};

// Sounds and bursts only this experiment makes.
const std::set<std::string> kOwnSounds = {
    "lets do a new experiment today.mp3",
    "take a tea pot.mp3",
    "take 2 empty cups and place before tea pot .mp3",
    "take a air pump machine .mp3",
    "tap on the tea pot .mp3",
    "open the lid of the tea pot .mp3",
    "pour some water in it .mp3",
    "now close the lid of the tea pot .mp3",
    "connect a pipe to the tea pot and air pump machine .mp3",
    "slide the green button to put air pressure in the tea pot .mp3",
    "youll observe water gushing out and falling in the first cup .mp3",
    "slide the green button again to increase.mp3",
    "youll observe that the water gushes out with.mp3",
    "water pour in teapot.mp3",
    "teapot open.mp3",
    "teapot close.mp3",
    "water pour in cup.mp3",
};

class TeaPotMonkey : public RobustFixture, public ::testing::WithParamInterface<uint64_t> {
 protected:
  MonkeyPlayer::Hands hands() {
    MonkeyPlayer::Hands h;
    h.frame = [this] { checkedFrame(); };
    // While the child is to stay, the back key and the settings row (its
    // menu button leaves) are out of the monkey's reach.
    auto reach = [this](float x, float y) { return leave_ || !(y > 640 && x < 320); };
    h.down = [this, reach](float x, float y, int id) {
      if (reach(x, y)) touchDown(x, y, id);
    };
    h.move = [this](float x, float y, int id) { touchMove(x, y, id); };
    h.up = [this](float x, float y, int id) { touchUp(x, y, id); };
    h.back = [this] {
      if (leave_) back();
    };
    h.background = [this] { app_.applicationDidEnterBackground(); };
    h.foreground = [this] { app_.applicationWillEnterForeground(); };
    // A squeezed view moves the settings row under any finger, so the
    // host's view scaling comes only in the storms that may leave.
    h.host = [this](int which, const std::string& arg) {
      if (which == 0)
        AndroidJNI::isAdColonyAdAvailable();
      else if (which == 1)
        AndroidJNI::AdColonyVideoShown();
      else if (leave_)
        AndroidJNI::ScaleMyView(arg);
    };
    h.screen = [this] { return runningSceneName(); };
    return h;
  }

  void checkedFrame() {
    frame();
    const std::string name = runningSceneName();
    if (!isKnownScreen(name) && badScreen_.empty()) {
      std::ostringstream s;
      s << "'" << name << "' at t=" << engine::Director::getInstance()->getTotalTime();
      badScreen_ = s.str();
    }
  }

  // Launch, title, level strip paged to button 4, equipment, instruction.
  void enterExperiment() {
    launch();
    advance(5.5f);
    tap(514, 204);
    advance(9.5f);
    for (int i = 0; i < 3; ++i) {
      drag(700, 400, 300, 400, 0.3f);
      advance(0.6f);
    }
    tap(512, 400);
    advance(1.5f);
    ASSERT_EQ(RunningView, 4);
    tap(950, 685);
    ASSERT_TRUE(waitForScene("Phase4_TeaPot", 15));
  }

  Phase4_TeaPot* experiment() const { return dynamic_cast<Phase4_TeaPot*>(mainLayer()); }

  // The host shows the whole view again, the scene's lock runs out, and
  // the child makes the proper move of the step the experiment is on.
  void playAlong() {
    AndroidJNI::ScaleMyView("99");
    advance(0.6f);
    for (int i = 0; i < 600 && experiment() && !experiment()->isTouchEnabled(); ++i) frame();
    Phase4_TeaPot* e = experiment();
    if (!e || !e->isTouchEnabled()) return;
    const int step = e->getStepCounter();
    if (step < 1 || step > 11) return;
    Move m = kMoves[step];
    if (step == 11) m.x1 = m.y1 = 0;
    if (m.x2 == 0) {
      tap(m.x1, m.y1);
    } else if (step == 11) {
      const float x = e->getSlider()->getPositionX() / POSX;
      drag(x, 210, m.x2, m.y2, 0.5f);
    } else {
      drag(m.x1, m.y1, m.x2, m.y2, 0.5f);
    }
  }

  // Nothing of the experiment sounds or bursts from `from` on.
  void expectSilentSince(double from) {
    for (const auto& e : events_) {
      if (e.t < from) continue;
      if (e.event.name() == "sfx") {
        EXPECT_FALSE(kOwnSounds.count(e.str("file"))) << e.json;
      }
      if (e.event.name() == "particle") {
        EXPECT_NE(e.str("file"), "BlueGray_Explosion_Particle.plist") << e.json;
      }
    }
  }

  bool leave_ = false;
  std::string badScreen_;
};

TEST_P(TeaPotMonkey, StormsAtEveryStepNeverWedgeItAndItEndsWithItsConclusion) {
  engine::seedRandom(GetParam());
  enterExperiment();
  MonkeyPlayer monkey(GetParam(), hands());
  int furthest = 0;
  for (int round = 0; round < 80 && experiment(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    monkey.play(2);
    monkey.liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    ASSERT_TRUE(experiment()) << "left the experiment: " << runningSceneName();
    furthest = std::max(furthest, experiment()->getStepCounter());
    if (furthest == Phase4_TeaPot::kFinished) break;
    playAlong();
  }
  EXPECT_EQ(furthest, Phase4_TeaPot::kFinished) << "the storms held the experiment up";
  // Storms go on over the final burst and the conclusion; then the level
  // screen comes by itself.
  for (int i = 0; i < 12 && runningSceneName() == "Phase4_TeaPot"; ++i) {
    monkey.play(2);
    monkey.liftAll();
  }
  if (runningSceneName() == "Phase4_TeaPot") waitForScene("LevelScreen1", 30);
  EXPECT_GT(timeOf("music", "file", "ConclusionSound_4.mp3"), 0);
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  bool back = false;
  for (const auto& e : events_)
    back |= e.t > burst && e.event.name() == "scene" && e.has("name", "LevelScreen1");
  EXPECT_TRUE(back) << "the conclusion did not lead back to the level screen";
  EXPECT_EQ(badScreen_, "") << "an unknown screen ran";
}

TEST_P(TeaPotMonkey, StormsWithTheBackKeyLeaveAndNothingOfItFiresAfterwards) {
  engine::seedRandom(GetParam());
  enterExperiment();
  MonkeyPlayer monkey(GetParam(), hands());
  // Some steps in, as the seed decides, then a storm that may leave.
  const int steps = static_cast<int>(GetParam() % 11);
  for (int i = 0; i < steps && experiment(); ++i) playAlong();
  leave_ = true;
  for (int round = 0; round < 20 && experiment(); ++round) {
    monkey.play(1);
    monkey.liftAll();
  }
  if (experiment()) back();
  // The storm may have gone on a screen or two; the experiment ended when
  // the next scene started.
  double left = -1;
  bool inside = false;
  for (const auto& e : events_) {
    if (e.event.name() != "scene") continue;
    if (inside && left < 0) left = e.t;
    inside = e.str("name") == "Phase4_TeaPot";
  }
  ASSERT_GT(left, 0) << "never left the experiment";
  advance(12);  // longer than any call the experiment schedules
  expectSilentSince(left);
  EXPECT_NE(runningSceneName(), "Phase4_TeaPot");
  EXPECT_EQ(badScreen_, "") << "an unknown screen ran";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TeaPotMonkey, ::testing::Values(3, 7, 42, 118, 2024));

}  // namespace
