#include "experiments/Phase3_ColorFire_Tables.h"

namespace color_fire {

using engine::Vec2;

// clang-format off
const std::array<Tool, Phase3_ColorFire::kToolCount> kTools = {{
    // slot  slides from  to
    {1, {30, 525},  {130, 520}},  // bowl 1, copper sulphate       (at set-up)
    {3, {30, 135},  {133, 135}},  // bowl 2, strontium chloride     (at set-up)
    {6, {980, 525}, {888, 520}},  // bowl 3, sodium tetraborate     (at set-up)
    {8, {980, 140}, {888, 135}},  // bowl 4, boric acid             (at set-up)
    {1, {30, 525},  {130, 520}},  // bowl 5, calcium chloride       (when bowl 4 is placed)
    {6, {980, 561}, {880, 561}},  // ethanol bottle                 (when bowl 4 is placed)
    {1, {30, 525},  {130, 520}},  // gas lighter                    (when the fifth pour is done)
}};
// clang-format on
const std::array<Bowl, Phase3_ColorFire::kBowlCount> kBowls = {{
    {135, {90, 140}},
    {127, {90, 130}},
    {130, {90, 130}},
    {134, {90, 146}},
    {139, {90, 150}},
}};
const Vec2 kSecondFlame(90, 140);  // bowl 1's second colour
// clang-format off
const std::array<Vec2, Phase3_ColorFire::kSpotCount> kSpots = {{
    {210, 359}, {360, 351}, {508, 354}, {657, 358}, {806, 359},
    {291, 498}, {435, 498}, {586, 498}, {735, 498}, {885, 498},
}};
// clang-format on
const std::array<Vec2, Phase3_ColorFire::kBowlCount> kBowlHomes = {
    {{121, 618}, {119, 232}, {904, 614}, {903, 229}, {121, 618}}};
const Vec2 kBottleHome(898, 616), kLighterHome(75, 515);

const std::array<const char*, 11> kNarrations = {
    nullptr,
    "lets do a new experiment today.mp3",
    "take some strauntium cloride .mp3",
    "take some sodium tetraborat decahydrate .mp3",
    "take some boric acid .mp3",
    "take some calcium cloride .mp3",
    "add some ethanol to the first powder.mp3",
    "repeat the process with all the other powder .mp3",
    "with the help of a gas lighter ignite the first powder .mp3",
    "repeat the process with the other powders .mp3",
    "youll observe that when the powders.mp3",
};
const std::array<Effect, 4> kEffects = {{
    {nullptr, false, false},
    {"spray.mp3", false, false},
    {"fire crackle.mp3", true, false},
    {"take some copper salphet .mp3", false, true},
}};

}  // namespace color_fire
