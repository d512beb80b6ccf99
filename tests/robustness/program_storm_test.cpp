// The built program itself, on a damaged copy of its data files, played by
// a generated script: the road into the magnet experiment with random
// taps, stray fingers, trips to the background, host callbacks and
// screenshots thrown in between its steps. It must end on its own with
// status 0, write no sanitizer report and show only the game's screens.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The road's steps, each followed by a stretch of chaos.
const char* const kRoad[] = {
    "wait 5.5",
    "tap 514 204",
    "wait 9.5",
    "tap 512 400",
    "wait 1.5",
    "tap 998 685",
    "wait 14",
    "drag 138 515 322 390 0.8",
    "drag 138 320 505 390 0.8",
    "drag 138 130 690 390 0.8",
    "drag 880 525 320 150 0.8",
    "drag 880 330 505 150 0.8",
    "drag 880 140 688 150 0.8",
    "drag 138 528 322 535 0.6",
    "wait 5",
};

// Builds n random script commands, some of them several lines long, and ends them with a lift.
// Every draw comes from the caller's rng, so the same seed gives the same text and a failing storm
// can be replayed. Points stay inside 0..1023 by 0..767, except those taken from the far table.
std::string chaos(std::mt19937_64& rng, int n) {
  std::ostringstream s;
  auto x = [&] { return std::uniform_int_distribution<int>(0, 1023)(rng); };
  auto y = [&] { return std::uniform_int_distribution<int>(0, 767)(rng); };
  static const char* const hosts[] = {"host isAdColonyAdAvailable",
                                      "host AdColonyVideoShown",
                                      "host ScaleMyView 88",
                                      "host ScaleMyView 100",
                                      "host ScaleMyView abc",
                                      "host ScaleMyView -5",
                                      "host ScaleMyView 99999999999999999999",
                                      "host ScaleMyView 2147483648",
                                      "host ScaleMyView 999999999999"};
  // Touches no finger could make: far past the window either way.
  static const char* const far[] = {"3e9 400", "-2147483649 10", "1e300 1e300", "500 -1e38",
                                    "2147483648 2147483648"};
  for (int i = 0; i < n; ++i) {
    // Both bounds are inclusive, so there are nine equally likely outcomes; 8 has no case of its
    // own and lands in default, a short wait.
    switch (std::uniform_int_distribution<int>(0, 8)(rng)) {
      case 0:
        s << "tap " << x() << " " << y() << "\n";
        break;
      case 1:
        // Nothing here lifts this finger, so it may still be down during the commands that follow.
        // Likewise an up or a move can come with no finger down.
        s << "down " << x() << " " << y() << "\n";
        break;
      case 2:
        s << "up " << x() << " " << y() << "\n";
        break;
      case 3:
        s << "move " << x() << " " << y() << "\n";
        break;
      case 4:
        s << "drag " << x() << " " << y() << " " << x() << " " << y() << " 0.2\n";
        break;
      case 5:
        // The return to the foreground belongs to the same draw, so no road step is ever sent
        // while the app is in the background.
        s << "background\nwait 0.3\nforeground\n";
        break;
      case 6:
        // The scale is set back to 99 after every host call, because a garbled scale could leave
        // the scene squeezed and the road's next touch would miss its button.
        s << hosts[std::uniform_int_distribution<int>(0, std::size(hosts) - 1)(rng)]
          << "\nhost ScaleMyView 99\nwait 0.6\n";
        break;
      case 7: {
        const char* at = far[std::uniform_int_distribution<int>(0, std::size(far) - 1)(rng)];
        // The finger goes down inside the window and is then moved and lifted at the same far
        // point.
        s << "down " << x() << " " << y() << "\nmove " << at << "\nup " << at << "\n";
        break;
      }
      default:
        s << "wait 0.1\n";
        break;
    }
  }
  // Lifts a finger that a down may have left, so that the next road step starts without it; if
  // none is down, this is one more stray lift.
  s << "up 0 0\n";
  return s.str();
}

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string rather
// than an error.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A seed and a window size: every size of the profile table gets a storm.
struct Storm {
  // Drives the script generator, the program's --seed and the name of the working directory, so it
  // must differ between the instances.
  int seed;
  // Passed on as --window and also used as the test's name suffix, so it must be unique and hold
  // only letters, digits or underscores.
  const char* window;
};

class ProgramStorm : public ::testing::TestWithParam<Storm> {
 protected:
  void SetUp() override {
    // The process id and the seed keep test processes that run side by side out of each other's
    // files.
    dir_ = fs::temp_directory_path() / ("fizz_program_storm_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(GetParam().seed));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_P(ProgramStorm, DamagedDataAndChaosEndCleanly) {
  const fs::path assets = dir_ / "assets";
  // The damage below is done to this copy, so the assets other tests read stay whole.
  fs::copy(FIZZ_ASSETS_DIR, assets, fs::copy_options::recursive);
  // Two kinds of damage: these files are missing altogether, while the next group exists but holds
  // text that is no valid image, plist or sound.
  for (const char* f : {"main_play.png", "level_bg.png", "phase1OnPanel1.png", "tap button.mp3"})
    fs::remove(assets / f);
  for (const char* f : {"main_bg.png", "equiment_panel.png", "pop.plist", "Screen 1.mp3"})
    std::ofstream(assets / f, std::ios::trunc) << "not what the name says";

  std::mt19937_64 rng(GetParam().seed);
  std::ostringstream script;
  int shot = 0;
  for (const char* step : kRoad) {
    // Six draws of chaos follow each of the fifteen road steps, 90 in all.
    script << step << "\n" << chaos(rng, 6);
    // The number grows only when a shot is taken, so the files run s0, s1, s2 without gaps.
    if (std::bernoulli_distribution(0.3)(rng)) script << "shot s" << shot++ << ".png\n";
  }
  // The script must finish with quit, since the program is expected to end by itself; last.png
  // shows that it got this far.
  script << "shot last.png\nquit\n";
  std::ofstream(dir_ / "storm.script") << script.str();

  const std::string cmd =
      "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + std::string(FIZZ_BIN_DIR) +
      "/fizzbench' --headless --seed " + std::to_string(GetParam().seed) + " --window " +
      GetParam().window + " --assets '" + assets.string() + "' --settings '" +
      (dir_ / "settings.xml").string() + "' --script '" + (dir_ / "storm.script").string() +
      "' --trace '" + (dir_ / "trace.jsonl").string() + "' 2>'" + (dir_ / "err.txt").string() + "'";
  // A crash arrives either as death by signal or as a shell status such as 139 for SIGSEGV; the
  // check on status rejects both.
  const int status = std::system(cmd.c_str());
  const std::string err = readFile(dir_ / "err.txt");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
  // The text is searched as well as the status, because undefined behaviour reports, which read
  // "runtime error", can be printed by a program that goes on and exits with 0.
  EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
  EXPECT_TRUE(fs::exists(dir_ / "last.png"));

  const std::string trace = readFile(dir_ / "trace.jsonl");
  // The raw string needs its own delimiter, re, because the pattern itself contains a bracket
  // followed by a quote, which would end a plain one.
  const std::regex scene(R"re("ev":"scene","name":"([^"]*)")re");
  const std::regex known(
      "SplashScreen|HelloWorld|LevelScreen1|equipmentscreeen|ConclusionPopup|Phase1_LazyMagnet");
  int scenes = 0;
  for (std::sregex_iterator it(trace.begin(), trace.end(), scene), end; it != end; ++it, ++scenes)
    EXPECT_TRUE(std::regex_match((*it)[1].str(), known)) << (*it)[1].str();
  // Keeps the loop above from passing on an empty or missing trace, where it would check nothing.
  EXPECT_GE(scenes, 2);
  EXPECT_NE(trace.find("\"ev\":\"quit\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Windows, ProgramStorm,
                         ::testing::Values(Storm{3, "1024x768"}, Storm{11, "1136x640"},
                                           Storm{5, "2208x1242"}, Storm{7, "568x320"},
                                           Storm{13, "1334x750"}, Storm{17, "1704x960"},
                                           Storm{19, "640x1136"}, Storm{23, "1920x1080"}),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
