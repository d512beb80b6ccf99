// What only the teapot experiment sounds: its narrations in the order they
// come, and the noises of its lid, its water and its cups.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace teapot_sounds {

inline const std::vector<std::string> kNarrations = {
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
};
inline const std::vector<std::string> kEffects = {"teapot open.mp3", "water pour in teapot.mp3",
                                                  "teapot close.mp3", "water pour in cup.mp3"};

// Both, and `more` besides.
inline std::set<std::string> ownSounds(std::initializer_list<std::string> more = {}) {
  std::set<std::string> out(kNarrations.begin(), kNarrations.end());
  out.insert(kEffects.begin(), kEffects.end());
  out.insert(more);
  return out;
}

}  // namespace teapot_sounds
