// The child's road through the flame experiment, one action a step, shared
// by its unit tests and the monkey that plays inside it.
#pragma once

#include "engine/types.h"

namespace color_fire_road {

using engine::Vec2;

// What the child does at each step, on the layout canvas: a drag from the
// first point to the second, or a tap on the first point.
struct Action {
  Vec2 from, to;
  bool tap;
};
// clang-format off
inline const Action kActions[21] = {
    {{130, 520}, {210, 359}, false},  // 0-4: bowls from their drawers to their spots
    {{133, 135}, {360, 351}, false},
    {{888, 520}, {508, 354}, false},
    {{888, 135}, {657, 358}, false},
    {{130, 520}, {806, 359}, false},
    {{880, 561}, {291, 460}, false},  // 5: the bottle to bowl 1
    {{291, 575}, {}, true},           // 6: pour
    {{291, 575}, {435, 460}, false},  // 7: on to bowl 2
    {{435, 575}, {}, true},
    {{435, 575}, {586, 460}, false},
    {{586, 575}, {}, true},
    {{586, 575}, {735, 460}, false},
    {{735, 575}, {}, true},
    {{735, 575}, {885, 460}, false},
    {{885, 575}, {}, true},           // 14: the fifth pour
    {{130, 520}, {421, 628}, false},  // 15: the lighter to bowl 1
    {{381, 565}, {}, true},           // 16: ignite
    {{381, 565}, {565, 628}, false},  // 17-20: bowls 2-5
    {{525, 565}, {716, 628}, false},
    {{676, 565}, {865, 628}, false},
    {{825, 565}, {975, 628}, false},
};
// clang-format on

}  // namespace color_fire_road
