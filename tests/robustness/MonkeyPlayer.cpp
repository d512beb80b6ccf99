#include "MonkeyPlayer.h"

#include <array>

#include "engine/director.h"

namespace {

struct Spot {
  float x, y;
};

// Places worth pressing: play, the sound switch, the title words, the level
// screen's back button and centre button, the equipment screen's next
// button, the settings row, and the corners.
constexpr std::array<Spot, 14> kHotSpots = {{{514, 204},
                                             {1000, 384},
                                             {507, 730},
                                             {516, 533},
                                             {512, 401},
                                             {25, 745},
                                             {512, 400},
                                             {950, 685},
                                             {50, 700},
                                             {150, 700},
                                             {250, 700},
                                             {0, 0},
                                             {1023, 767},
                                             {10, 250}}};

// The magnet experiment's drags, from each drawer to where its tool goes.
struct Drag {
  float x1, y1, x2, y2;
};
constexpr std::array<Drag, 9> kMagnetDrags = {{{138, 515, 322, 390},
                                               {138, 320, 505, 390},
                                               {138, 130, 690, 390},
                                               {880, 525, 320, 150},
                                               {880, 330, 505, 150},
                                               {880, 140, 688, 150},
                                               {138, 528, 322, 535},
                                               {138, 334, 502, 535},
                                               {138, 144, 681, 535}}};

// View-scale percentages from a sane host and from a broken one.
constexpr std::array<const char*, 9> kScaleArgs = {
    "88", "100", "0", "-5", "abc", "", "1e9", "50%", "99999999999999999999"};
constexpr std::array<const char*, 2> kHugeScaleArgs = {"2147483648", "999999999999"};

}  // namespace

void MonkeyPlayer::frames(int n) {
  for (int i = 0; i < n; ++i) {
    hands_.frame();
    ++framesPlayed_;
  }
}

void MonkeyPlayer::tap(float x, float y, int id) {
  hands_.down(x, y, id);
  frames(1);
  hands_.up(x, y, id);
}

void MonkeyPlayer::drag(float x1, float y1, float x2, float y2, float seconds, int id) {
  hands_.down(x1, y1, id);
  const int n = std::max(1, static_cast<int>(seconds / engine::Director::kFrameStep));
  for (int i = 1; i <= n; ++i) {
    frames(1);
    const float k = static_cast<float>(i) / n;
    hands_.move(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k, id);
  }
  hands_.up(x2, y2, id);
}

// What the screen on show asks for.
void MonkeyPlayer::guided() {
  const std::string s = hands_.screen();
  if (s == "HelloWorld") {
    tap(514, 204);
  } else if (s == "LevelScreen1") {
    // Mostly towards the first page, where the magnet experiment is.
    const int r = pick(0, 4);
    if (r < 2)
      tap(512, 400);
    else if (r == 2)
      drag(700, 400, 300, 400, 0.3f);
    else
      drag(300, 400, 700, 400, 0.3f);
  } else if (s == "equipmentscreeen") {
    tap(998, 685);  // on the next button on every profile
  } else if (s == "Phase1_LazyMagnet") {
    // The drawers in turn, so the steps come round in their order now and then.
    const Drag& d = kMagnetDrags[nextMagnetDrag_++ % kMagnetDrags.size()];
    drag(d.x1, d.y1, d.x2, d.y2, uniform(0.3f, 0.9f));
  } else {
    frames(pick(10, 60));
  }
}

void MonkeyPlayer::act() {
  // In the experiment the monkey mostly plays along, so that some storms
  // get as far as the final burst and the conclusion.
  const int r = pick(0, 99);
  if (r < 30 || (hands_.screen() == "Phase1_LazyMagnet" && chance(0.6))) {
    guided();
  } else if (r < 48) {
    const Spot& s = kHotSpots[pick(0, kHotSpots.size() - 1)];
    tap(s.x + uniform(-6, 6), s.y + uniform(-6, 6));
  } else if (r < 60) {
    tap(uniform(-30, 1054), uniform(-30, 798));
  } else if (r < 67) {
    drag(uniform(0, 1024), uniform(0, 768), uniform(0, 1024), uniform(0, 768),
         uniform(0.02f, 1.0f));
  } else if (r < 72) {
    // Fingers down on many places at once, never lifted (until liftAll).
    for (int i = pick(1, 4); i > 0; --i) hands_.down(uniform(0, 1024), uniform(0, 768), pick(1, 5));
  } else if (r < 76) {
    // Fingers lifted, or moved, that were never put down here.
    for (int i = pick(1, 3); i > 0; --i) {
      if (chance(0.5))
        hands_.up(uniform(0, 1024), uniform(0, 768), pick(0, 9));
      else if (chance(0.3))
        // Lifted or moved impossibly far away, either way.
        (chance(0.5) ? hands_.up(uniform(-3e9f, 3e9f), uniform(-1e38f, 1e38f), pick(0, 9))
                     : hands_.move(uniform(2.2e9f, 3e9f), 400, pick(0, 9)));
      else
        hands_.move(uniform(0, 1024), uniform(0, 768), pick(0, 9));
    }
  } else if (r < 79) {
    for (int i = pick(1, 5); i > 0; --i) {
      hands_.back();
      frames(pick(0, 3));
    }
  } else if (r < 82) {
    hands_.background();
    for (int i = pick(0, 40); i > 0; --i) {
      if (chance(0.1)) tap(uniform(0, 1024), uniform(0, 768));
      frames(1);
    }
    hands_.foreground();
  } else if (r < 85) {
    const int which = pick(0, 2);
    const char* scale = chance(0.25) ? kHugeScaleArgs[pick(0, kHugeScaleArgs.size() - 1)]
                                     : kScaleArgs[pick(0, kScaleArgs.size() - 1)];
    hands_.host(which, which == 2 ? scale : "");
  } else {
    frames(pick(1, 90));
  }
  frames(pick(0, 20));
}

void MonkeyPlayer::play(float seconds) {
  const int end = framesPlayed_ + static_cast<int>(seconds / engine::Director::kFrameStep);
  while (framesPlayed_ < end) act();
}

void MonkeyPlayer::liftAll() {
  for (int id = 0; id <= 9; ++id) hands_.up(512, 384, id);
}
