// The impatient child inside the teapot experiment: storms of taps, drags,
// fingers left down, background and foreground and host calls between the
// proper moves, from the experiment's first frame to its conclusion. The
// experiment must always take the next proper move and end by itself; and
// when a storm's back key or menu button takes the child out, nothing of
// the experiment may sound or burst afterwards. On the 4:3 and the wide
// screen, with touches mapped where the game puts its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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
    {0, 210, 543, 210},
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

struct Storm {
  uint64_t seed;
  float width, height;  // window in pixels: the screen profile follows from it
};

class TeaPotMonkey : public RobustFixture, public ::testing::WithParamInterface<Storm> {
 protected:
  void SetUp() override {
    RobustFixture::SetUp();
    setWindow(GetParam().width, GetParam().height);
  }

  // A point of the 1024 x 768 layout canvas in window pixels, where the
  // game puts its own layout positions (wide-screen offset and the
  // window's fit included), as the script player maps it.
  engine::Vec2 window(float x, float y) const {
    const engine::Director* d = engine::Director::getInstance();
    const engine::Size design = d->getWinSize();
    const float offset = isIphone5 ? static_cast<float>(I5_Width) : 0;
    return d->convertToUI({x * design.width / 1024 + offset, y * design.height / 768});
  }
  void press(int kind, float x, float y, int id = 0) {
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    const std::vector<std::pair<int, engine::Vec2>> t = {{id, window(x, y)}};
    if (kind == 0) touches->touchesBegan(t);
    if (kind == 1) touches->touchesMoved(t);
    if (kind == 2) touches->touchesEnded(t);
  }
  void childTap(float x, float y) {
    press(0, x, y);
    frame();
    press(2, x, y);
  }
  void childDrag(float x1, float y1, float x2, float y2, float seconds) {
    press(0, x1, y1);
    const int n = std::max(1, static_cast<int>(seconds / engine::Director::kFrameStep));
    for (int i = 1; i <= n; ++i) {
      frame();
      const float k = static_cast<float>(i) / n;
      press(1, x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
    }
    press(2, x2, y2);
  }

  MonkeyPlayer::Hands hands() {
    MonkeyPlayer::Hands h;
    h.frame = [this] { checkedFrame(); };
    // While the child is to stay, the back key and the settings row (its
    // menu button leaves) are out of the monkey's reach.
    auto reach = [this](float x, float y) { return leave_ || !(y > 640 && x < 320); };
    h.down = [this, reach](float x, float y, int id) {
      if (reach(x, y)) press(0, x, y, id);
    };
    h.move = [this](float x, float y, int id) { press(1, x, y, id); };
    h.up = [this](float x, float y, int id) { press(2, x, y, id); };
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
    ASSERT_EQ(isIphone5, GetParam().width * 3 > GetParam().height * 4) << "profile of the window";
    advance(5.5f);
    childTap(514, 204);
    advance(9.5f);
    for (int i = 0; i < 3; ++i) {
      childDrag(700, 400, 300, 400, 0.3f);
      advance(0.6f);
    }
    childTap(512, 400);
    advance(1.5f);
    ASSERT_EQ(RunningView, 4);
    // The next button stands further right on the wide screens.
    childTap(998, 685);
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
    const Move& m = kMoves[step];
    if (m.x2 == 0) {
      childTap(m.x1, m.y1);
    } else if (step == 11) {
      // From wherever the first slide left the button.
      const float x = e->getSlider()->getPositionX() / POSX;
      childDrag(x, 210, m.x2, m.y2, 0.5f);
    } else {
      childDrag(m.x1, m.y1, m.x2, m.y2, 0.5f);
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
  engine::seedRandom(GetParam().seed);
  enterExperiment();
  MonkeyPlayer monkey(GetParam().seed, hands());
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
  engine::seedRandom(GetParam().seed);
  enterExperiment();
  MonkeyPlayer monkey(GetParam().seed, hands());
  // Some steps in, as the seed decides, then a storm that may leave.
  const int steps = static_cast<int>(GetParam().seed % 11);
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

INSTANTIATE_TEST_SUITE_P(Seeds, TeaPotMonkey,
                         ::testing::Values(Storm{3, 1024, 768}, Storm{7, 1024, 768},
                                           Storm{42, 1024, 768}, Storm{118, 1136, 640},
                                           Storm{2024, 1136, 640}, Storm{5, 1136, 640}),
                         [](const auto& info) {
                           return "Seed" + std::to_string(info.param.seed) + "_" +
                                  std::to_string(static_cast<int>(info.param.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
