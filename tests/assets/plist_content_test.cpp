// What the game reads from the property lists: particle descriptions that
// set every field and name a texture that is shipped and see-through at the
// edges, and a string table with the eleven languages in the game's order.
#include <gtest/gtest.h>

#include <string>

#include "asset_catalog.h"
#include "engine/plist.h"
#include "image_codec.h"

namespace assets_test {
namespace {

// Returns the dictionary by value, so it outlives the parsed root, which is a temporary here.
engine::PlistDict load(const std::string& name) {
  return engine::parsePlist(readFile(builtDir() / name)).asDict();
}

// Problems are recorded without ending the test, so one run lists the faults of every description.
TEST(ParticleDescriptions, SetEveryFieldAndNameATransparentTexture) {
  const char* numbers[] = {"maxParticles",
                           "duration",
                           "emitterType",
                           "angle",
                           "angleVariance",
                           "speed",
                           "speedVariance",
                           "gravityx",
                           "gravityy",
                           "radialAcceleration",
                           "tangentialAcceleration",
                           "startColorRed",
                           "startColorGreen",
                           "startColorBlue",
                           "startColorAlpha",
                           "finishColorRed",
                           "finishColorGreen",
                           "finishColorBlue",
                           "finishColorAlpha",
                           "startParticleSize",
                           "finishParticleSize",
                           "particleLifespan",
                           "sourcePositionVariancex",
                           "sourcePositionVariancey",
                           "maxRadius",
                           "minRadius",
                           "rotatePerSecond",
                           "blendFuncSource",
                           "blendFuncDestination"};
  for (const auto& name : builtFilesWithExtension(".plist")) {
    // The string table is the one plist that is not a particle description; it has its own test
    // below.
    if (name == "MultiLanguage.plist") continue;
    const auto d = load(name);
    for (const char* key : numbers) {
      const auto it = d.find(key);
      EXPECT_TRUE(it != d.end() && it->second.isNumber()) << name << " lacks number " << key;
    }
    // The loop above has already reported a missing key. The guard keeps at() from throwing, which
    // would end the test before the other files are checked.
    if (d.count("maxParticles")) {
      EXPECT_GE(d.at("maxParticles").asInt(), 1) << name;
    }
    if (d.count("particleLifespan")) {
      EXPECT_GT(d.at("particleLifespan").asFloat(), 0) << name;
    }
    if (d.count("duration")) {
      const float duration = d.at("duration").asFloat();
      // -1 is the one negative value allowed; a duration of 0 fails.
      EXPECT_TRUE(duration == -1 || duration > 0) << name << " duration " << duration;
    }
    const auto texture = d.find("textureFileName");
    if (texture == d.end() || !texture->second.isString()) {
      ADD_FAILURE() << name << " names no texture";
      continue;
    }
    // The texture is looked up by its name in the built folder, so a plist naming a picture that
    // was not built fails at the decode below.
    const std::string bytes = readFile(builtDir() / texture->second.asString());
    const auto image = engine::decodeImage(bytes.data(), bytes.size());
    if (!image) {
      ADD_FAILURE() << name << ": texture " << texture->second.asString() << " missing";
      continue;
    }
    // The corner must be clear, or every particle draws as a square.
    EXPECT_EQ(image->rgba[3], 0) << name << ": texture corner is not transparent";
  }
}

// Decodes the first UTF-8 character, whose lead byte tells its length. For the bytes D0 AF, 0xD0 &
// 0x1F is 0x10, shifted by 6 it is 0x400, and 0xAF & 0x3F adds 0x2F, giving 0x42F, a Cyrillic
// letter. Empty text gives 0 from the terminator, which lies outside every range in the table
// below. The text must be valid UTF-8, as the following bytes are not checked.
char32_t firstCodePoint(const std::string& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.c_str());
  // Tested from the longest form down, because a lead byte of F0 or more would also pass the two
  // later comparisons.
  if (p[0] >= 0xF0)
    return (p[0] & 0x07) << 18 | (p[1] & 0x3F) << 12 | (p[2] & 0x3F) << 6 | (p[3] & 0x3F);
  if (p[0] >= 0xE0) return (p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
  if (p[0] >= 0xC0) return (p[0] & 0x1F) << 6 | (p[1] & 0x3F);
  return p[0];
}

// Which script each language position holds, by the first letter's code
// point: a table written in the wrong order fails here.
TEST(StringTable, EveryKeyHoldsTheElevenLanguagesInOrder) {
  struct Script {
    int position;
    const char* language;
    char32_t from, to;
  };
  // Only these seven positions are checked by script; positions 1, 2, 3 and 7 need only be
  // non-empty. The Japanese range starts at the kana and runs on through the Chinese characters,
  // since a Japanese text may begin with either. Both ends of a range are included.
  const Script scripts[] = {
      {0, "Chinese", 0x4E00, 0x9FFF},  {4, "Russian", 0x0400, 0x04FF},
      {5, "Korean", 0xAC00, 0xD7AF},   {6, "Japanese", 0x3040, 0x9FFF},
      {8, "Arabic", 0x0600, 0x06FF},   {9, "Hindi", 0x0900, 0x097F},
      {10, "English", 0x0020, 0x007E},
  };
  const auto table = load("MultiLanguage.plist");
  // An empty table would skip the loop and pass without checking a string.
  ASSERT_FALSE(table.empty());
  for (const auto& [key, value] : table) {
    const auto& texts = value.asArray();
    // Must end the test on a wrong count, because the checks below index up to position 10.
    ASSERT_EQ(texts.size(), 11u) << key;
    for (const auto& t : texts) EXPECT_FALSE(t.asString().empty()) << key;
    for (const auto& s : scripts) {
      const std::string text = texts[s.position].asString();
      // Only the first character is judged, so each text in a checked position has to begin with a
      // letter of its script, not with a digit or a mark outside the range.
      const char32_t cp = firstCodePoint(text);
      EXPECT_TRUE(cp >= s.from && cp <= s.to)
          << key << ": position " << s.position << " is not " << s.language << ": " << text;
    }
  }
}

}  // namespace
}  // namespace assets_test
