// The Debian package as a family gets it: made by CPack from this build,
// unpacked into a scratch root, its program run from there with no
// --assets and from outside the source tree, and its launcher entry and
// AppStream file checked by the desktop's own validators.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The shell that std::system starts runs `command -v`, which exits with 0 when it finds the tool.
// The name is pasted in unquoted, so it must be a plain word.
bool have(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// std::system returns a wait status, not the exit code: on Linux a command that exits with 2 gives
// 512, unpacked here to 2. A shell killed by a signal gives -1, so a comparison with 0 fails for
// it too.
int run(const std::string& cmd) {
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A file that cannot be opened reads as an empty string, so a search in it finds nothing and the
// expectation fails without an exception.
std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The package is built and unpacked once for the suite, and the tests share the result through the
// static fields. Setup leaves its outcome in `skip_` or `fail_`, and SetUp turns that into a skip
// or a failure of each test.
class DebianPackage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!have("cpack") || !have("dpkg-deb") || !have("dpkg-shlibdeps")) {
      skip_ = "cpack, dpkg-deb or dpkg-shlibdeps is missing (scripts/install-deps)";
      return;
    }
    // The process id keeps test processes running at the same time out of each other's
    // directories; leftovers under a reused id are cleared first.
    scratch_ = fs::temp_directory_path() / ("fizz_package_" + std::to_string(::getpid()));
    fs::remove_all(scratch_);
    fs::create_directories(scratch_ / "out");
    const fs::path build = fs::path(FIZZ_BIN_DIR).parent_path();
    const std::string log = (scratch_ / "cpack.txt").string();
    // cpack looks for its configuration in the current directory, hence the cd into the build
    // tree.
    if (run("cd '" + build.string() + "' && cpack -G DEB -B '" + (scratch_ / "out").string() +
            "' >'" + log + "' 2>&1") != 0) {
      fail_ = "cpack failed:\n" + read(log);
      return;
    }
    for (const auto& e : fs::directory_iterator(scratch_ / "out"))
      if (e.path().extension() == ".deb") deb_ = e.path();
    if (deb_.empty()) {
      fail_ = "cpack made no .deb";
      return;
    }
    root_ = scratch_ / "root";
    // `-x` only extracts the files: nothing is installed and no maintainer script runs, so root
    // rights are not needed.
    if (run("dpkg-deb -x '" + deb_.string() + "' '" + root_.string() + "'") != 0)
      fail_ = "dpkg-deb -x failed";
  }
  static void TearDownTestSuite() {
    // `scratch_` is still empty when a missing tool ended the setup early.
    if (!scratch_.empty()) fs::remove_all(scratch_);
  }
  void SetUp() override {
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    ASSERT_EQ(fail_, "");
  }

  static inline std::string skip_, fail_;
  static inline fs::path scratch_, deb_, root_;
};

TEST_F(DebianPackage, HoldsTheProgramItsDataTheLauncherTheIconsAndTheManPage) {
  for (const char* f :
       {"usr/bin/fizzbench", "usr/share/fizzbench/MultiLanguage.plist",
        "usr/share/fizzbench/Splash_ipad_landscape@Normal.png",
        "usr/share/applications/fizzbench.desktop",
        "usr/share/metainfo/io.github.fizzbench.Fizzbench.metainfo.xml",
        "usr/share/icons/hicolor/48x48/apps/fizzbench.png",
        "usr/share/icons/hicolor/256x256/apps/fizzbench.png", "usr/share/man/man6/fizzbench.6"})
    EXPECT_TRUE(fs::exists(root_ / f)) << f;
  const std::string control = (scratch_ / "control.txt").string();
  ASSERT_EQ(run("dpkg-deb -f '" + deb_.string() + "' >'" + control + "'"), 0);
  const std::string fields = read(control);
  // The whole control text is searched for the bare package name, so a version constraint after it
  // does not matter.
  for (const char* dep : {"libsdl2-2.0-0", "libpugixml1v5", "libmpg123-0", "libpng16-16"})
    EXPECT_NE(fields.find(dep), std::string::npos) << dep << " missing from\n" << fields;
}

TEST_F(DebianPackage, TheInstalledProgramFindsItsDataAndReachesTheLevelScreen) {
  const fs::path play = scratch_ / "play";
  fs::create_directories(play);
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // program starts.
  std::ofstream(play / "road.txt") << "wait 5.5\ntap 514 204\nwait 9.5\n";
  const std::string err = (play / "err.txt").string();
  ASSERT_EQ(run("cd '" + play.string() + "' && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" +
                (root_ / "usr/bin/fizzbench").string() +
                "' --headless --script road.txt --trace trace.jsonl --settings settings.xml 2>'" +
                err + "'"),
            0)
      << read(err);
  EXPECT_NE(read(play / "trace.jsonl").find("\"name\":\"LevelScreen1\""), std::string::npos);
  // This line in the log shows that the data came from the unpacked root and not from the source
  // tree.
  EXPECT_NE(read(err).find("data files from " + (root_ / "usr/share/fizzbench").string()),
            std::string::npos)
      << read(err);
}

TEST_F(DebianPackage, TheLauncherEntryAndAppStreamFilePassTheirValidators) {
  if (!have("desktop-file-validate") || !have("appstreamcli"))
    GTEST_SKIP() << "desktop-file-validate or appstreamcli is missing (scripts/install-deps)";
  EXPECT_EQ(run("desktop-file-validate '" +
                (root_ / "usr/share/applications/fizzbench.desktop").string() + "' >/dev/null"),
            0);
  // `--no-net` keeps the result independent of a network connection.
  EXPECT_EQ(run("appstreamcli validate --no-net '" +
                (root_ / "usr/share/metainfo/io.github.fizzbench.Fizzbench.metainfo.xml").string() +
                "' >/dev/null"),
            0);
}

}  // namespace
