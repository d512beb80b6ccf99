// The game in-process for storms of input: every frame the storm plays is
// checked (a screen the game does not have is noted, and the conclusion of
// the fixture's experiment when it is read), and the seeded monkey's hands
// are wired to the running game.
#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "MonkeyPlayer.h"
#include "RobustFixture.h"
#include "frame/AndroidJNI.h"
#include "frame/GameGlobals.h"

class MonkeyFixture : public RobustFixture {
 protected:
  // The experiment scene the storms are about, or null for the whole game.
  virtual const char* scene() const { return nullptr; }
  // Called after every checked frame, for what a fixture follows itself.
  virtual void afterFrame() {}

  void checkedFrame() {
    frame();
    const std::string name = runningSceneName();
    if (!isKnownScreen(name) && badScreen_.empty()) {
      std::ostringstream s;
      s << "'" << name << "' at t=" << engine::Director::getInstance()->getTotalTime();
      badScreen_ = s.str();
    }
    if (scene() && name == scene() && var_which_class == 15) sawConclusion_ = true;
    afterFrame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) checkedFrame();
  }
  // Checked frames for `seconds` of game time.
  void wait(float seconds) { frames(static_cast<int>(seconds / engine::Director::kFrameStep)); }

  // The phone host's callbacks as a storm sends them: 0 an ad on offer, 1
  // a video shown, 2 the view scaled to `arg` (left out unless `scale`).
  static void callHost(int which, const std::string& arg, bool scale = true) {
    if (which == 0)
      AndroidJNI::isAdColonyAdAvailable();
    else if (which == 1)
      AndroidJNI::AdColonyVideoShown();
    else if (scale)
      AndroidJNI::ScaleMyView(arg);
  }

  // The monkey's hands on the game, nothing held back: checked frames,
  // touches on the layout canvas, back keys, trips to the background and
  // the host's callbacks.
  MonkeyPlayer::Hands gameHands() {
    MonkeyPlayer::Hands h;
    h.frame = [this] { checkedFrame(); };
    h.down = [this](float x, float y, int id) { touchDown(x, y, id); };
    h.move = [this](float x, float y, int id) { touchMove(x, y, id); };
    h.up = [this](float x, float y, int id) { touchUp(x, y, id); };
    h.back = [this] { back(); };
    h.background = [this] { app_.applicationDidEnterBackground(); };
    h.foreground = [this] { app_.applicationWillEnterForeground(); };
    h.host = [](int which, const std::string& arg) { callHost(which, arg); };
    h.screen = [this] { return runningSceneName(); };
    return h;
  }

  // While `stay()` holds the storm stays inside the experiment: its back
  // keys are held back and no finger goes down on the settings row (left
  // of `right`, above `bottom` on the layout canvas), whose menu button
  // leaves.
  static void holdInside(MonkeyPlayer::Hands& h, float right, float bottom,
                         std::function<bool()> stay) {
    h.down = [down = h.down, right, bottom, stay](float x, float y, int id) {
      if (!(stay() && x < right && y > bottom)) down(x, y, id);
    };
    h.back = [back = h.back, stay] {
      if (!stay()) back();
    };
  }

  // Back keys lead from any screen to the title.
  void backToTitle() {
    for (int i = 0; i < 4 && runningSceneName() != "HelloWorld"; ++i) {
      back();
      advance(1.5f);
    }
  }

  void expectOnlyKnownScreens() const { EXPECT_EQ(badScreen_, "") << "an unknown screen ran"; }

  std::string badScreen_;
  bool sawConclusion_ = false;
};
