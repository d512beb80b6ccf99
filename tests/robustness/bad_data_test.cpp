// Damaged installations and damaged settings: the child's whole road
// through the magnet experiment is played on a copy of the data files with
// some of them deleted, garbled or cut short, or with a settings file that
// is not what the game wrote. The game must play on to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RobustFixture.h"
#include "engine/file_utils.h"

namespace {

namespace fs = std::filesystem;

// Pictures and sounds on the road, from the splash to the conclusion.
const std::vector<std::string> kRoadPictures = {"Splash_ipad_landscape@Normal.png",
                                                "main_bg.png",
                                                "main_play.png",
                                                "english_fizzo.png",
                                                "level_bg.png",
                                                "Setting_next.png",
                                                "equiment_panel.png",
                                                "phase1OnPanel1.png",
                                                "phase1OnHand1.png",
                                                "phase1MovePVC_front1.png",
                                                "Complete_PopupBg.png"};
// File names relative to the assets folder, matched literally, so the space before the dot in
// "fizzbench .mp3" has to stay.
const std::vector<std::string> kRoadSounds = {"Screen 1.mp3",          "play button.mp3",
                                              "tap button.mp3",        "fizzbench .mp3",
                                              "ConclusionSound_1.mp3", "Beakerfair 2_Screen 1.mp3"};

// Creates the file or replaces all of its contents. The stream is a temporary that closes at the
// end of the statement, so the bytes are written out before the next step reads them. A failed
// open is not reported.
void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Returns the bytes unchanged, line ends and NULs included. A file that cannot be opened reads as
// an empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads everything before writing, because opening for writing empties the file. An odd size
// rounds down: 33 bytes leave 16, and an empty file stays empty.
void cutToHalf(const fs::path& p) {
  const std::string all = readFile(p);
  writeFile(p, all.substr(0, all.size() / 2));
}

// The bytes depend on the index alone, so every run damages files identically and a failure can be
// repeated. Byte 0 is 0; byte 1 is 2654435761 >> 13 = 324027, whose low eight bits are 187.
std::string garbage(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 2654435761u) >> 13);
  return s;
}

// One way to spoil an installation. The name becomes part of the test's name, so it must be unique
// and hold only letters and digits; `apply` changes the folder it is given in place.
struct Damage {
  const char* name;
  std::function<void(const fs::path& assets)> apply;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Damage.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.name;
}

const Damage kDamages[] = {
    {"MissingPicturesAndSounds",
     [](const fs::path& a) {
       for (const auto& f : kRoadPictures) fs::remove(a / f);
       for (const auto& f : kRoadSounds) fs::remove(a / f);
     }},
    {"GarbagePicturesAndSounds",
     [](const fs::path& a) {
       for (const auto& f : kRoadPictures) writeFile(a / f, garbage(3000));
       for (const auto& f : kRoadSounds) writeFile(a / f, garbage(3000));
     }},
    {"TruncatedPicturesAndSounds",
     [](const fs::path& a) {
       for (const auto& f : kRoadPictures) cutToHalf(a / f);
       for (const auto& f : kRoadSounds) cutToHalf(a / f);
     }},
    // A PNG signature and header, then nothing.
    {"PictureHeaderOnly",
     [](const fs::path& a) {
       // 33 bytes are the 8-byte signature plus the whole header chunk: 4 for length, 4 for type,
       // 13 of data and 4 of checksum. The read finishes before writeFile empties the same file.
       for (const auto& f : kRoadPictures) writeFile(a / f, readFile(a / f).substr(0, 33));
     }},
    // An ancillary chunk right after the header whose length runs far past
    // the end of the file.
    {"ChunkLengthPastTheEnd",
     [](const fs::path& a) {
       for (const auto& f : kRoadPictures) {
         const std::string png = readFile(a / f);
         // The size is given because the bytes contain NULs: 4 of length, 4 of type and 10 more.
         // The literal is split before "bKGD" because its b is a hex digit and would be taken into
         // the \x06 escape.
         std::string bkgd(
             "\x00\x00\x3f\x06"
             "bKGD\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
             18);
         // The original chunks follow the inserted one unchanged. A picture shorter than 33 bytes
         // would make the second substr throw.
         writeFile(a / f, png.substr(0, 33) + bkgd + png.substr(33));
       }
     }},
    {"EmptyFiles",
     [](const fs::path& a) {
       for (const auto& f : kRoadPictures) writeFile(a / f, "");
       for (const auto& f : kRoadSounds) writeFile(a / f, "");
       writeFile(a / "pop.plist", "");
     }},
    {"TruncatedPlists",
     [](const fs::path& a) {
       // Looks at the top folder only, not at subfolders. Files are rewritten under their own
       // names, so the listing does not change during the walk.
       for (const auto& e : fs::directory_iterator(a))
         if (e.path().extension() == ".plist") cutToHalf(e.path());
     }},
    {"GarbagePlists",
     [](const fs::path& a) {
       for (const auto& e : fs::directory_iterator(a))
         if (e.path().extension() == ".plist") writeFile(e.path(), garbage(500));
     }},
    {"EmptyStringTable", [](const fs::path& a) { writeFile(a / "MultiLanguage.plist", ""); }},
    // A string table of the wrong shape: texts where lists were expected.
    {"MisshapenStringTable",
     [](const fs::path& a) {
       writeFile(
           a / "MultiLanguage.plist",
           "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Play</key><string>x</string>"
           "<key>Back</key><array><integer>3</integer></array></dict></plist>");
     }},
};

class DamagedAssets : public RobustFixture, public ::testing::WithParamInterface<Damage> {
 protected:
  // The order matters: the base sets up first, damage is done to the copy and never to the shared
  // assets, and the root is switched before the test launches the game.
  void SetUp() override {
    RobustFixture::SetUp();
    assets_ = tmpDir_ / "assets";
    fs::copy(FIZZ_ASSETS_DIR, assets_, fs::copy_options::recursive);
    GetParam().apply(assets_);
    engine::FileUtils::getInstance()->setAssetsRoot(assets_.string());
  }
  fs::path assets_;
};

// The road is played with fixed times and positions, so a screen that failed to open or came late
// would send later touches astray and change the list of scenes.
TEST_P(DamagedAssets, TheRoadThroughTheMagnetExperimentStillPlays) {
  playMagnetRoad();
  EXPECT_EQ(sceneNames(), magnetRoadScenes());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedAssets, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

struct BrokenSettings {
  const char* name;
  std::string contents;
};

void PrintTo(const BrokenSettings& b, std::ostream* os) {
  *os << b.name;
}

// The explicit 23 keeps the bytes after the first NUL; built from the bare literal, the string
// would end after 13.
const BrokenSettings kBrokenSettings[] = {
    {"Garbage", std::string("\x89\x01\xff\xfe garbage \0\0\0 <<<>>>", 23)},
    {"CutShort",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>\n<entry key=\"IsLocalAppLang"},
    // Readable, but not values the game ever wrote.
    {"WrongValues",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>\n"
     "<entry key=\"IsLocalAppLanguage\" type=\"bool\">true</entry>\n"
     "<entry key=\"MyMultiLanguageID\" type=\"int\">99999</entry>\n"
     "<entry key=\"Scale_Ratio\" type=\"float\">nan</entry>\n"
     "<entry key=\"View2isLocked\" type=\"bool\">maybe</entry>\n"
     "<entry key=\"isAdColonyAdAvailable\" type=\"int\">-2147483648</entry>\n"
     "</userDefaultRoot>\n"},
    {"NegativeLanguage",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>\n"
     "<entry key=\"IsLocalAppLanguage\" type=\"bool\">true</entry>\n"
     "<entry key=\"MyMultiLanguageID\" type=\"int\">-7</entry>\n"
     "</userDefaultRoot>\n"},
};

class DamagedSettings : public RobustFixture,
                        public ::testing::WithParamInterface<BrokenSettings> {};

TEST_P(DamagedSettings, TheRoadThroughTheMagnetExperimentStillPlays) {
  // The file is in place before playMagnetRoad launches the game.
  writeFile(engine::UserDefault::getFilePath(), GetParam().contents);
  playMagnetRoad();
  EXPECT_EQ(sceneNames(), magnetRoadScenes());
  // The store the game leaves behind is its own again.
  engine::UserDefault::resetInstance();
  // None of the broken contents holds this key, so a true here cannot come from the damaged file.
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("Ad_Gravity_Bottom"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSettings, ::testing::ValuesIn(kBrokenSettings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
