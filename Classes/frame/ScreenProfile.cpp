/*
 * Compares the window with a list of exact sizes, turned round for portrait, and sets the design
 * size and wide-screen globals from the result.
 */
#include "frame/ScreenProfile.h"

#include <array>
#include <utility>

#include "frame/GameGlobals.h"

namespace {
// Landscape sizes of the wide phones; they get the small wide design.
constexpr std::array<std::pair<float, float>, 5> kWideWindows = {
    {{568, 320}, {1136, 640}, {1334, 750}, {1704, 960}, {2208, 1242}}};
}  // namespace

void decideScreenProfile(float w, float h) {
  const bool portrait = w < h;
  My_ScreenSize = portrait ? engine::Size(768, 1024) : engine::Size(1024, 768);
  isIphone5 = false;
  I5_Width = 0;
  for (const auto& [lw, lh] : kWideWindows) {
    const float ww = portrait ? lh : lw;
    const float wh = portrait ? lw : lh;
    // Both sides must match exactly: 1136 x 640 gives 480 x 320 with offset 44, 1136 x 639 keeps
    // 1024 x 768.
    if (w == ww && h == wh) {
      isIphone5 = true;
      I5_Width = 44;
      My_ScreenSize = portrait ? engine::Size(320, 480) : engine::Size(480, 320);
      break;
    }
  }
}
