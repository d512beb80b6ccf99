// Every picture, font and property list the build ships opens with the
// game's own readers, so a broken file fails here and not on a child's screen.
#include <gtest/gtest.h>

#include <string>

#include "asset_catalog.h"
#include "engine/plist.h"
#include "image_codec.h"

namespace assets_test {
namespace {

uint32_t bigEndian32(const std::string& b, size_t at) {
  // Each char goes through uint8_t first; where char is signed, a byte of 0x80 or more would
  // otherwise spread its sign over the higher bits.
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
         uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

TEST(FilesOpen, EveryPictureDecodes) {
  const auto pictures = builtFilesWithExtension(".png");
  // Without this an empty folder would pass, as the loop would check nothing.
  ASSERT_FALSE(pictures.empty());
  for (const auto& name : pictures) {
    const std::string bytes = readFile(builtDir() / name);
    const auto image = engine::decodeImage(bytes.data(), bytes.size());
    if (!image) {
      ADD_FAILURE() << "\"" << name << "\" does not decode";
      // Goes on to the next picture, so one run reports every file that does not decode.
      continue;
    }
    EXPECT_GT(image->width, 0) << name;
    EXPECT_GT(image->height, 0) << name;
  }
}

TEST(FilesOpen, EveryFontIsATrueTypeFile) {
  const auto fonts = builtFilesWithExtension(".ttf");
  ASSERT_FALSE(fonts.empty());
  for (const auto& name : fonts) {
    const std::string bytes = readFile(builtDir() / name);
    // ASSERT, not EXPECT: it ends the test before the tag is read from a file that may hold fewer
    // than four bytes.
    ASSERT_GT(bytes.size(), 1024u) << name;
    const uint32_t tag = bigEndian32(bytes, 0);
    // 0x00010000 marks TrueType outlines and OTTO an OpenType font with CFF outlines; both are
    // accepted.
    EXPECT_TRUE(tag == 0x00010000u || tag == 0x4F54544Fu /* OTTO */) << name;
  }
}

TEST(FilesOpen, EveryPlistParsesToADictionary) {
  const auto plists = builtFilesWithExtension(".plist");
  ASSERT_FALSE(plists.empty());
  for (const auto& name : plists) {
    const auto root = engine::parsePlist(readFile(builtDir() / name));
    EXPECT_TRUE(root.isDict()) << name;
    // A dictionary without entries fails too, so a plist that yields nothing is not taken for a
    // good one.
    EXPECT_FALSE(root.asDict().empty()) << "\"" << name << "\" is empty or malformed";
  }
}

}  // namespace
}  // namespace assets_test
