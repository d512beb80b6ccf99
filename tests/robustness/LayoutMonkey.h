// Storms inside one experiment at a chosen window size, on the 4:3 or the
// wide screen: the child's touches are mapped where the game puts its
// layout, and the checks see whether the experiment ended with its
// conclusion or, once left, stayed silent.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MonkeyFixture.h"
#include "frame/GameGlobals.h"

struct Storm {
  uint64_t seed;
  float width, height;  // window in pixels: the screen profile follows from it
};

// "Seed3_1024x768".
inline std::string stormName(const ::testing::TestParamInfo<Storm>& info) {
  return "Seed" + std::to_string(info.param.seed) + "_" +
         std::to_string(static_cast<int>(info.param.width)) + "x" +
         std::to_string(static_cast<int>(info.param.height));
}

class LayoutMonkey : public MonkeyFixture, public ::testing::WithParamInterface<Storm> {
 protected:
  void SetUp() override {
    MonkeyFixture::SetUp();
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
  // A touch of `kind` (0 down, 1 moved, 2 up) at a layout point.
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

  // The monkey's hands with the touches mapped. While the child is to stay
  // (`leave_` false), the back key and the settings row (its menu button
  // leaves) are out of the monkey's reach; and since a squeezed view moves
  // the settings row under any finger, the host's view scaling comes only
  // in the storms that may leave.
  MonkeyPlayer::Hands hands() {
    MonkeyPlayer::Hands h = gameHands();
    h.down = [this](float x, float y, int id) { press(0, x, y, id); };
    h.move = [this](float x, float y, int id) { press(1, x, y, id); };
    h.up = [this](float x, float y, int id) { press(2, x, y, id); };
    holdInside(h, 320, 640, [this] { return !leave_; });
    h.host = [this](int which, const std::string& arg) { callHost(which, arg, leave_); };
    return h;
  }

  // Launch, title, level strip paged `pages` times to button `view`,
  // equipment, instruction, the experiment.
  void enterExperiment(int pages, int view) {
    launch();
    ASSERT_EQ(isIphone5, GetParam().width * 3 > GetParam().height * 4) << "profile of the window";
    advance(5.5f);
    childTap(514, 204);
    advance(9.5f);
    for (int i = 0; i < pages; ++i) {
      childDrag(700, 400, 300, 400, 0.3f);
      advance(0.6f);
    }
    childTap(512, 400);
    advance(1.5f);
    ASSERT_EQ(RunningView, view);
    // The next button stands further right on the wide screens.
    childTap(998, 685);
    ASSERT_TRUE(waitForScene(scene(), 15));
  }

  // When the experiment ended: the start of the scene after it; -1 while
  // it never left.
  double timeLeft() const {
    double left = -1;
    bool inside = false;
    for (const auto& e : events_) {
      if (e.event.name() != "scene") continue;
      if (inside && left < 0) left = e.t;
      inside = e.str("name") == scene();
    }
    return left;
  }

  // None of the experiment's `own` sounds nor its small bursts from `from` on.
  void expectSilentSince(double from, const std::set<std::string>& own) const {
    for (const auto& e : events_) {
      if (e.t < from) continue;
      if (e.event.name() == "sfx") {
        EXPECT_FALSE(own.count(e.str("file"))) << e.json;
      }
      if (e.event.name() == "particle") {
        EXPECT_NE(e.str("file"), "BlueGray_Explosion_Particle.plist") << e.json;
      }
    }
  }

  // The conclusion music `conclusion` played and, after the final burst,
  // the level screen came back.
  void expectTheConclusionLedBack(const std::string& conclusion) const {
    EXPECT_GT(timeOf("music", "file", conclusion), 0);
    const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
    bool back = false;
    for (const auto& e : events_)
      back |= e.t > burst && e.event.name() == "scene" && e.has("name", "LevelScreen1");
    EXPECT_TRUE(back) << "the conclusion did not lead back to the level screen";
  }

  bool leave_ = false;
};
