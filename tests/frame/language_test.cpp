// Device-language numbers and the string-table look-up.
#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"
#include "frame/DeviceLanguage.h"
#include "frame/VexMultiLanguageString.h"

namespace {

// An unknown code gives 13, the same number as "en", so a caller can't tell the two apart.
// Matching is case-sensitive and uses the whole string: "fr" gives 19, but "fr_FR" is not
// shortened and gives 13.
TEST(DeviceLanguage, CodesTakeTheirPlaceInTheTableAndAnythingElseCountsAsEnglish) {
  const std::pair<const char*, int> cases[] = {
      {"ad", 0},
      {"de", 10},
      {"em", 12},
      {"en", 13},
      {"fr", 19},
      {"px", 39},
      {"vi", 53},
      {"zh", 54},
      // Exact strings only.
      {"xx", 13},
      {"", 13},
      {"EN", 13},
      {"fr_FR", 13},
      {"z", 13},
  };
  for (const auto& [code, number] : cases) EXPECT_EQ(deviceLanguageNumber(code), number) << code;
}

class StringTableTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The temporary stream closes the file at the end of this statement, before any look-up reads
    // it. "play" has eleven entries with "Play" at index 10, while "short" has only index 0.
    std::ofstream(tmpDir_ / "MultiLanguage.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>play</key><array><string>zh</string><string>fr</string><string>de</"
           "string><string>es</string>"
           "<string>ru</string><string>ko</string><string>ja</string><string>nl</"
           "string><string>ar</string>"
           "<string>hi</string><string>Play</string></array>\n"
           "<key>short</key><array><string>one</string></array>\n"
           "</dict></plist>\n";
    engine::FileUtils::getInstance()->setAssetsRoot(tmpDir_.string());
  }
};

TEST_F(StringTableTest, AlwaysAnswersInEnglishWhateverTheLanguage) {
  // Used as an index, 0 would pick "zh"; the answer must still be "Play".
  LanguageID = 0;
  EXPECT_EQ(VexMultiLanguageString("play"), "Play");
}

TEST_F(StringTableTest, AbsentKeyShortArrayOrMissingTableGiveNothing) {
  EXPECT_EQ(VexMultiLanguageString("nope"), "");
  // The key exists, but its single entry leaves nothing at the English position, so the answer is
  // empty.
  EXPECT_EQ(VexMultiLanguageString("short"), "");
  // The look-ups above could still read the table. Once it is deleted, even a key it contained
  // must give an empty string.
  std::filesystem::remove(tmpDir_ / "MultiLanguage.plist");
  EXPECT_EQ(VexMultiLanguageString("play"), "");
}

}  // namespace
