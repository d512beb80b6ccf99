// The impatient child inside the nut and ring experiment: storms of taps,
// drags, fingers left down, background and foreground and host calls between
// the proper moves, from the experiment's first frame through both trials to
// its conclusion. The experiment must always take the next proper move and
// end by itself; and when a storm's back key or menu button takes the child
// out, nothing of the experiment may sound or burst afterwards. On the 4:3
// and the wide screen, with touches mapped where the game puts its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "MonkeyPlayer.h"
#include "RobustFixture.h"
#include "experiments/phase11_lazy_nut.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

namespace {

constexpr const char* kScene = "phase11_lazy_nut";

// Where a child takes each tool and lets it go on its ring (layout canvas).
struct Move {
  float x1, y1, x2, y2;
};
const Move kTake[phase11_lazy_nut::kToolCount] = {
    {127, 540, 517, 190}, {132, 350, 521, 380}, {890, 521, 519, 545}, {890, 326, 519, 560}};

// Sounds and bursts only this experiment makes.
const std::set<std::string> kOwnSounds = {
    "take a beaker filled with water .mp3",
    "take a ring .mp3",
    "place it on the beaker .mp3",
    "take a nut .mp3",
    "take 2 nuts .mp3",
    "place it on the ring .mp3",
    "now slide the ring .mp3",
    "nut fall in beaker.mp3",
    "you'll obseve that the nut falls in to the beaker .mp3",
    "you'll observe that the both the nuts fall in to the beaker .mp3",
    "ring drag out.mp3",
    "NUT TOUCH.mp3",
};

struct Storm {
  uint64_t seed;
  float width, height;  // window in pixels: the screen profile follows from it
};

class NutMonkey : public RobustFixture, public ::testing::WithParamInterface<Storm> {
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
  // Down, along the line for `seconds`, then, while `holding` says the
  // item is still in the hand, a second more at the end of the line, as a
  // child waits for the pulsing ring to take it.
  void childDrag(float x1, float y1, float x2, float y2, float seconds,
                 const std::function<bool()>& holding = nullptr) {
    press(0, x1, y1);
    const int n = std::max(1, static_cast<int>(seconds / engine::Director::kFrameStep));
    for (int i = 1; i <= n; ++i) {
      frame();
      const float k = static_cast<float>(i) / n;
      press(1, x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
    }
    for (int i = 0; holding && holding() && i < 60; ++i) {
      frame();
      press(1, x2, y2);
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

  // Launch, title, level strip paged to button 11, equipment, instruction.
  void enterExperiment() {
    launch();
    ASSERT_EQ(isIphone5, GetParam().width * 3 > GetParam().height * 4) << "profile of the window";
    advance(5.5f);
    childTap(514, 204);
    advance(9.5f);
    for (int i = 0; i < 10; ++i) {
      childDrag(700, 400, 300, 400, 0.3f);
      advance(0.6f);
    }
    childTap(512, 400);
    advance(1.5f);
    ASSERT_EQ(RunningView, 11);
    childTap(998, 685);
    ASSERT_TRUE(waitForScene(kScene, 15));
  }

  phase11_lazy_nut* experiment() const { return dynamic_cast<phase11_lazy_nut*>(mainLayer()); }
  bool ended() const { return timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") > 0; }
  size_t countOf(const std::string& file) const {
    size_t n = 0;
    for (const auto& e : events_) n += e.event.name() == "sfx" && e.has("file", file);
    return n;
  }

  // The host shows the whole view again, the scene's lock runs out, and
  // the child makes the proper move: the tool on offer onto its ring, or
  // the flick once the hand shows it.
  void playAlong() {
    AndroidJNI::ScaleMyView("99");
    advance(0.6f);
    for (int i = 0; i < 900 && experiment() && !experiment()->isTouchEnabled(); ++i) frame();
    phase11_lazy_nut* e = experiment();
    if (!e || !e->isTouchEnabled()) return;
    for (int k = 0; k < phase11_lazy_nut::kToolCount; ++k) {
      engine::Sprite* t = e->tool(k);
      if (t->getOpacity() > 150 && t->getScaleX() > 0) {
        const Move& m = kTake[k];
        // A child waits for the tool to come out of its drawer.
        for (int i = 0; i < 60 && std::abs(t->getPositionX() - e->toolPlace(k).x) > 0.5f; ++i)
          frame();
        childDrag(m.x1, m.y1, m.x2, m.y2, 0.5f, [e] { return e->getHeld() > 0; });
        return;
      }
    }
    if (e->isSlideReady()) childDrag(500, 483, 600, 483, 0.1f);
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

TEST_P(NutMonkey, StormsAtEveryStepNeverWedgeItAndItEndsWithItsConclusion) {
  engine::seedRandom(GetParam().seed);
  enterExperiment();
  MonkeyPlayer monkey(GetParam().seed, hands());
  for (int round = 0; round < 120 && experiment() && !ended(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    monkey.play(2);
    monkey.liftAll();
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());
    ASSERT_TRUE(experiment()) << "left the experiment: " << runningSceneName();
    playAlong();
  }
  EXPECT_TRUE(ended()) << "the storms held the experiment up";
  EXPECT_EQ(countOf("ring drag out.mp3"), 2u) << "one flick in each trial";
  // Storms go on over the final burst and the conclusion; then the level
  // screen comes by itself.
  for (int i = 0; i < 12 && runningSceneName() == kScene; ++i) {
    monkey.play(2);
    monkey.liftAll();
  }
  if (runningSceneName() == kScene) waitForScene("LevelScreen1", 45);
  EXPECT_GT(timeOf("music", "file", "ConclusionSound_11.mp3"), 0);
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  bool back = false;
  for (const auto& e : events_)
    back |= e.t > burst && e.event.name() == "scene" && e.has("name", "LevelScreen1");
  EXPECT_TRUE(back) << "the conclusion did not lead back to the level screen";
  EXPECT_EQ(badScreen_, "") << "an unknown screen ran";
}

TEST_P(NutMonkey, StormsWithTheBackKeyLeaveAndNothingOfItFiresAfterwards) {
  engine::seedRandom(GetParam().seed);
  enterExperiment();
  MonkeyPlayer monkey(GetParam().seed, hands());
  // Some moves in, as the seed decides, then a storm that may leave.
  const int moves = static_cast<int>(GetParam().seed % 10);
  for (int i = 0; i < moves && experiment(); ++i) playAlong();
  leave_ = true;
  for (int round = 0; round < 20 && experiment(); ++round) {
    monkey.play(1);
    monkey.liftAll();
  }
  if (experiment()) {
    back();
    frame();  // the level screen replaces the experiment on the next frame
  }
  double left = -1;
  bool inside = false;
  for (const auto& e : events_) {
    if (e.event.name() != "scene") continue;
    if (inside && left < 0) left = e.t;
    inside = e.str("name") == kScene;
  }
  ASSERT_GT(left, 0) << "never left the experiment";
  advance(15);  // longer than any call the experiment schedules
  expectSilentSince(left);
  EXPECT_NE(runningSceneName(), kScene);
  EXPECT_EQ(badScreen_, "") << "an unknown screen ran";
}

INSTANTIATE_TEST_SUITE_P(Seeds, NutMonkey,
                         ::testing::Values(Storm{3, 1024, 768}, Storm{11, 1024, 768},
                                           Storm{42, 1024, 768}, Storm{118, 1136, 640},
                                           Storm{2024, 1136, 640}, Storm{7, 1136, 640}),
                         [](const auto& info) {
                           return "Seed" + std::to_string(info.param.seed) + "_" +
                                  std::to_string(static_cast<int>(info.param.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
