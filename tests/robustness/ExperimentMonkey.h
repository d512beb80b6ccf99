// The game played inside one experiment by a storm: every frame checks the
// screen that runs, touches come as a child's presses and strokes, and the
// storm mostly makes the child's own moves in turn with every kind of
// nonsense in between, re-entering the experiment whenever it left.
#pragma once

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "MonkeyFixture.h"
#include "frame/GameGlobals.h"

// How a storm rests between its turns.
struct StormPace {
  int longestIdle = 60;  // frames of a "do nothing" turn
  int longestRest = 20;  // frames after every turn
  // Whether the conclusion read over the scene counts as being inside.
  bool conclusionIsInside = true;
};

class ExperimentMonkey : public MonkeyFixture {
 protected:
  // The experiment scene's class name.
  const char* scene() const override = 0;

  void stroke(float x1, float y1, float x2, float y2, float seconds, int id = 0) {
    touchDown(x1, y1, id);
    const int n = std::max(1, static_cast<int>(seconds / engine::Director::kFrameStep));
    for (int i = 1; i <= n; ++i) {
      checkedFrame();
      const float k = static_cast<float>(i) / n;
      touchMove(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k, id);
    }
    touchUp(x2, y2, id);
  }
  void press(float x, float y, int id = 0) {
    touchDown(x, y, id);
    checkedFrame();
    touchUp(x, y, id);
  }
  void liftAll() {
    for (int id = 0; id <= 9; ++id) touchUp(512, 384, id);
  }

  // `seconds` of storm; `enter` brings the experiment back when the storm
  // left it, and the storm ends when it cannot.
  void storm(std::mt19937_64& rng, float seconds, const std::vector<std::function<void()>>& moves,
             const std::function<bool()>& enter, StormPace pace = {}) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto uniform = [&](float lo, float hi) {
      return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    const double end = engine::Director::getInstance()->getTotalTime() + seconds;
    size_t next = 0;
    while (engine::Director::getInstance()->getTotalTime() < end) {
      if (runningSceneName() != scene() && !(pace.conclusionIsInside && var_which_class == 15)) {
        if (!enter()) return;
        next = 0;
      }
      const int r = pick(0, 99);
      if (r < 50) {
        moves[next++ % moves.size()]();
      } else if (r < 62) {
        press(uniform(-20, 1044), uniform(-20, 788));
      } else if (r < 72) {
        stroke(uniform(0, 1024), uniform(0, 768), uniform(0, 1024), uniform(0, 768),
               uniform(0.02f, 0.8f));
      } else if (r < 77) {
        for (int i = pick(1, 4); i > 0; --i)
          touchDown(uniform(0, 1024), uniform(0, 768), pick(1, 5));
      } else if (r < 81) {
        for (int i = pick(1, 3); i > 0; --i) {
          if (pick(0, 1))
            touchUp(uniform(0, 1024), uniform(0, 768), pick(0, 9));
          else
            touchMove(uniform(0, 1024), uniform(0, 768), pick(0, 9));
        }
      } else if (r < 86) {
        app_.applicationDidEnterBackground();
        for (int i = pick(0, 90); i > 0; --i) {
          if (pick(0, 9) == 0) press(uniform(0, 1024), uniform(0, 768));
          checkedFrame();
        }
        app_.applicationWillEnterForeground();
      } else if (r < 88) {
        for (int i = pick(1, 3); i > 0; --i) {
          back();
          frames(pick(0, 3));
        }
      } else {
        frames(pick(1, pace.longestIdle));
      }
      frames(pick(0, pace.longestRest));
    }
  }

  // From whatever screen runs, the road into the experiment: the level
  // screen opens on the page of the experiment last chosen, else the strip
  // is paged `pages` times from the first page to button `view`; the
  // equipment screen's next button is at `nextX`.
  bool enterFromAnywhere(int view, int pages, float nextX) {
    for (int tries = 0; tries < 6 && runningSceneName() != scene(); ++tries) {
      const std::string s = runningSceneName();
      if (s == "HelloWorld") {
        wait(3.5f);
        press(514, 204);
        waitForScene("LevelScreen1", 10);
        wait(2.5f);
        if (RunningView != view)
          for (int i = 0; i < pages; ++i) {
            stroke(700, 400, 300, 400, 0.3f);
            wait(0.6f);
          }
      } else if (s == "LevelScreen1") {
        wait(0.5f);
        press(512, 400);
        waitForScene("equipmentscreeen", 3);
      } else if (s == "equipmentscreeen") {
        press(nextX, 685);
        waitForScene(scene(), 15);
      } else {
        back();
        wait(1.5f);
      }
    }
    return runningSceneName() == scene();
  }
};
