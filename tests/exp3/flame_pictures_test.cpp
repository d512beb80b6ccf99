// The flame pictures as built: every frame the animations show is there,
// each sequence moves and runs from its last frame into its first without a
// jump, and each flame burns in the colour of its salt.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "image_codec.h"

namespace {

constexpr int kFrames = 38;

engine::DecodedImage load(const std::string& name) {
  std::ifstream in(std::filesystem::path(FIZZ_ASSETS_DIR) / name, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  auto image = engine::decodeImage(bytes.data(), bytes.size());
  if (!image) ADD_FAILURE() << name << " does not decode";
  return image.value_or(engine::DecodedImage{});
}

std::string flameFrame(int k, int n) {
  char name[64];
  std::snprintf(name, sizeof name, "Phase3_tool%d_Flame%d.png", k, n);
  return name;
}

// Mean difference of two frames, premultiplied so that what is invisible
// does not count.
double difference(const engine::DecodedImage& a, const engine::DecodedImage& b) {
  double sum = 0;
  for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      sum += std::abs(a.rgba[i + c] * a.rgba[i + 3] - b.rgba[i + c] * b.rgba[i + 3]) / 255.0;
  return sum / static_cast<double>(a.rgba.size());
}

std::vector<engine::DecodedImage> sequence(int k) {
  std::vector<engine::DecodedImage> frames;
  for (int n = 1; n <= kFrames; ++n) frames.push_back(load(flameFrame(k, n)));
  return frames;
}

TEST(FlamePictures, EverySequenceLoopsWithoutAJump) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("flame " + std::to_string(k));
    const auto frames = sequence(k);
    double largestStep = 0, smallestStep = 1e9;
    for (int n = 1; n < kFrames; ++n) {
      ASSERT_EQ(frames[n].width, frames[0].width);
      ASSERT_EQ(frames[n].height, frames[0].height);
      const double d = difference(frames[n - 1], frames[n]);
      largestStep = std::max(largestStep, d);
      smallestStep = std::min(smallestStep, d);
    }
    EXPECT_GT(smallestStep, 0.05) << "a frame stands still";
    EXPECT_LE(difference(frames[kFrames - 1], frames[0]), 1.25 * largestStep)
        << "the loop jumps from the last frame to the first";
  }
}

TEST(FlamePictures, EachFlameBurnsInTheColourOfItsSalt) {
  struct Colour {
    int k;
    const char* salt;
    // In the mean of the flame's visible pixels `lead` is the strongest
    // channel (0 red, 1 green, 2 blue); for a mixed colour `mixed` comes
    // next (-1: a pure colour).
    int lead, mixed;
  };
  const Colour cases[] = {
      {1, "copper sulphate, blue-green", 1, 2},
      {2, "strontium chloride, crimson", 0, -1},
      {3, "sodium tetraborate, yellow-green", 1, 0},
      {4, "boric acid, bright green", 1, -1},
      {5, "calcium chloride, orange-red", 0, 1},
      {6, "the copper flame's second colour, blue", 2, -1},
  };
  for (const Colour& c : cases) {
    SCOPED_TRACE(c.salt);
    const auto image = load(flameFrame(c.k, 1));
    double mean[3] = {0, 0, 0}, weight = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
      const double a = image.rgba[i + 3] / 255.0;
      if (a < 0.5) continue;
      for (int ch = 0; ch < 3; ++ch) mean[ch] += a * image.rgba[i + ch];
      weight += a;
    }
    ASSERT_GT(weight, 2000) << "hardly any flame";
    for (int ch = 0; ch < 3; ++ch) {
      // A mixed colour's two channels are close; the lead still leads.
      if (ch != c.lead) {
        EXPECT_GT(mean[c.lead], (ch == c.mixed ? 1.0 : 1.2) * mean[ch]) << "channel " << ch;
      }
    }
    if (c.mixed >= 0) {
      const int third = 3 - c.lead - c.mixed;
      EXPECT_GT(mean[c.mixed], 1.2 * mean[third]);
    }
  }
}

}  // namespace
