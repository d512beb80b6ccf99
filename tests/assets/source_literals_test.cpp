// The scanner decides which files the game is checked for, so a literal it
// misses is a missing file nobody notices.
#include "source_literals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace assets_test {
namespace {

using ::testing::ElementsAre;

TEST(SourceLiterals, FindsDataFileNamesOutsideComments) {
  // The src delimiter lets the sample contain a raw string of its own, whose )" would end an
  // undelimited one. The '"' and 1'000 stand ahead of names on the same lines: misreading either
  // quote would lose or garble the name after it.
  const char* src = R"src(
    // play("commented out.mp3");
    /* addChild("also commented.png"); */
    auto s = Sprite::create("eq_Salt & Spoon.png");
    audio->playEffect("take a PVC pipe .mp3", false);
    char quote = '"'; const char* q = "say \"hi\".mp3";
    int big = 1'000; const char* p = "level%d.png";
    const char* raw = R"(raw name.plist)";
    std::string notData = "readme.txt";
  )src";
  // ElementsAre checks order and count as well, so the commented names and readme.txt must be
  // absent.
  EXPECT_THAT(dataFileLiterals(src),
              ElementsAre("eq_Salt & Spoon.png", "take a PVC pipe .mp3", "say \"hi\".mp3",
                          "level%d.png", "raw name.plist"));
}

TEST(SourceLiterals, NumberFieldsMatchOnlyNumbers) {
  struct Case {
    const char* pattern;
    const char* name;
    bool fits;
  };
  // "level.png" shows that a field needs at least one digit, and "frame07 a.png" that parentheses
  // are literal text and do not form a group.
  const Case cases[] = {
      {"level%d.png", "level12.png", true},           {"level%d.png", "level.png", false},
      {"level%d.png", "levelX.png", false},           {"Language_%d.png", "Language_0.png", true},
      {"frame%02d (a).png", "frame07 (a).png", true}, {"frame%02d (a).png", "frame07 a.png", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fitsPattern(c.pattern, c.name), c.fits) << c.pattern << " vs " << c.name;
  }
  EXPECT_TRUE(isPattern("level%d.png"));
  EXPECT_FALSE(isPattern("level1.png"));
}

}  // namespace
}  // namespace assets_test
