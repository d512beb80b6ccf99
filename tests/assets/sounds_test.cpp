// Every sound decodes; narrations end before the game moves on; effects stay
// under the voice; music loops join without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asset_catalog.h"
#include "decoded_sound.h"

namespace assets_test {
namespace {

namespace fs = std::filesystem;

// Strips '\r' as well, so tables saved with Windows line ends parse the same.
std::string trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// File name -> max seconds (negative when the game gives no time).
std::map<std::string, double> narrationLimits() {
  std::map<std::string, double> limits;
  // Tables are read in name order, so when two of them list the same narration the later one's
  // limit replaces the earlier.
  for (const auto& table : sourceTables(sourceDir() / "assets" / "sounds", "narration")) {
    std::ifstream in(table);
    std::string line;
    while (std::getline(in, line)) {
      line = trimmed(line);
      if (line.empty() || line[0] == '#') continue;
      const auto bar1 = line.find('|');
      // For "a.mp3 | 4.5 | text" the bars stand at 6 and 12, so the middle field is " 4.5 " and
      // the limit 4.5. Without a second bar the length becomes huge and substr stops at the end of
      // the line.
      const auto bar2 = line.find('|', bar1 + 1);
      const std::string max = trimmed(line.substr(bar1 + 1, bar2 - bar1 - 1));
      // An empty middle field becomes -1, which the time test skips; the loudness test still uses
      // that narration.
      limits[trimmed(line.substr(0, bar1))] = max.empty() ? -1.0 : std::atof(max.c_str());
    }
  }
  return limits;
}

std::vector<std::string> effectNames() {
  std::vector<std::string> names;
  for (const auto& table : sourceTables(sourceDir() / "assets" / "sounds", "effects")) {
    std::ifstream in(table);
    std::string line;
    while (std::getline(in, line)) {
      line = trimmed(line);
      // Effects are the section headers: "[pop.mp3]" gives "pop.mp3". The size check drops an
      // empty "[]", and all other lines are passed over.
      if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
        names.push_back(line.substr(1, line.size() - 2));
      }
    }
  }
  return names;
}

std::vector<std::string> musicNames() {
  std::vector<std::string> names;
  const std::string suffix = ".music.py";
  for (const auto& e : fs::directory_iterator(sourceDir() / "assets" / "sounds" / "music")) {
    const std::string f = e.path().filename().string();
    if (f.size() > suffix.size() && f.ends_with(suffix)) {
      // Music is named after its source script, so "tune.music.py" stands for the built
      // "tune.mp3".
      names.push_back(f.substr(0, f.size() - suffix.size()) + ".mp3");
    }
  }
  return names;
}

DecodedSound decoded(const std::string& name) {
  auto sound = decodeMp3(builtDir() / name);
  // Records the failure without ending the test and hands back an empty sound, whose length, peak
  // and rms are all 0. Callers need no check for a missing value.
  if (!sound) ADD_FAILURE() << "\"" << name << "\" does not decode";
  return sound.value_or(DecodedSound{});
}

TEST(Sounds, EveryMp3DecodesToAudibleSound) {
  const auto files = builtFilesWithExtension(".mp3");
  ASSERT_FALSE(files.empty());
  for (const auto& name : files) {
    const auto sound = decoded(name);
    EXPECT_GT(sound.seconds(), 0.05) << name;
    EXPECT_GT(sound.peak(), 0.05) << name << " is silent";
    // Full scale is 32768, so 0.999 is about 32735; a sample closer to the limit counts as
    // clipping.
    EXPECT_LT(sound.peak(), 0.999) << name << " clips";
  }
}

TEST(Sounds, EveryNarrationEndsWithinItsTime) {
  const auto limits = narrationLimits();
  ASSERT_FALSE(limits.empty());
  for (const auto& [name, limit] : limits) {
    if (limit < 0) continue;
    EXPECT_LE(decoded(name).seconds(), limit) << name;
  }
}

TEST(Sounds, EffectsAreNotLouderThanTheNarration) {
  // The peak starts at 1, the highest value peak() can return, so the first voice can only lower
  // or keep it. The rms builds up as a plain mean over the narrations, whatever their lengths.
  double quietestVoicePeak = 1, voiceRms = 0;
  const auto limits = narrationLimits();
  for (const auto& [name, limit] : limits) {
    const auto voice = decoded(name);
    quietestVoicePeak = std::min(quietestVoicePeak, voice.peak());
    voiceRms += voice.rms() / double(limits.size());
  }
  const auto effects = effectNames();
  ASSERT_FALSE(effects.empty());
  for (const auto& name : effects) {
    const auto effect = decoded(name);
    // Each effect must stay under two bars: its peak below that of the quietest narration, and its
    // rms below the narrations' average.
    EXPECT_LT(effect.peak(), quietestVoicePeak) << name;
    EXPECT_LT(effect.rms(), voiceRms) << name;
  }
}

// A click is a jump between two samples far bigger than the music's own
// steps; the step from the last sample back to the first must look like any
// other step.
TEST(Sounds, MusicLoopsJoinWithoutAClick) {
  const auto names = musicNames();
  ASSERT_FALSE(names.empty());
  for (const auto& name : names) {
    const auto music = decoded(name);
    // Also guards the arithmetic below: a sound that failed to decode has 0 channels and would
    // otherwise divide by zero.
    ASSERT_GT(music.seconds(), 20.0) << name;
    EXPECT_LT(music.seconds(), 40.0) << name;
    const int ch = music.channels;
    const auto& s = music.samples;
    const size_t frames = s.size() / ch;
    // Samples are interleaved, so neighbours within a channel lie ch apart. Each channel is judged
    // alone, as a click may sit in just one.
    for (int c = 0; c < ch; ++c) {
      std::vector<int> steps;
      for (size_t i = 1; i < frames; ++i)
        steps.push_back(std::abs(s[i * ch + c] - s[(i - 1) * ch + c]));
      // Puts the 99.9th percentile step in its sorted place without a full sort. With 1,322,999
      // steps, about 30 seconds at 44.1 kHz, the index is 1,321,676 and 1,322 steps rank above it.
      // A few sharp attacks therefore do not raise the bar for the seam.
      std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
      const int usualLargeStep = steps[steps.size() * 999 / 1000];
      const int seam = std::abs(s[c] - s[(frames - 1) * ch + c]);
      EXPECT_LE(seam, usualLargeStep) << name << " channel " << c;
    }
  }
}

}  // namespace
}  // namespace assets_test
