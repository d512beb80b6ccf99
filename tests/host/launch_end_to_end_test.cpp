// Runs the built fizzbench program headless with a script and reads its trace.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  // Stays -1 unless the command exited normally, so a crash can't pass for success.
  int status = -1;
  std::vector<std::string> trace;  // lines
  std::string err;
};

// Each test gets an emptied folder that serves as the program's working directory. Scripts,
// traces, settings and captured output all land there, so a second run within one test sees the
// settings of the first, while separate tests share nothing.
class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratchFolder("fizz_e2e_");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }
  // A file that can't be opened reads as an empty string, so a run that wrote no trace ends up
  // with an empty trace list.
  static std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // `args` are passed through the shell as they are.
  ProgramRun run(const std::string& args) {
    const fs::path trace = dir_ / "trace.jsonl", err = dir_ / "err.txt";
    // Without this, a run that fails before opening its trace would be credited with the lines of
    // the run before it.
    fs::remove(trace);
    // The cd makes relative names in scripts and arguments resolve inside the test folder, and the
    // dummy drivers let SDL start without a screen or sound device. Only the error stream is
    // captured here; a test that wants standard output puts its own redirection in args.
    const std::string cmd =
        "cd '" + dir_.string() + "' && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" +
        std::string(FIZZ_BIN_DIR) + "/fizzbench' " + args + " 2>'" + err.string() + "'";
    ProgramRun r;
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code, so it has to be decoded before it can
    // be compared with 0.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(read(trace));
    for (std::string l; std::getline(lines, l);) r.trace.push_back(l);
    r.err = read(err);
    return r;
  }
  // Any text in more goes at the end of the command line, after the standard options.
  ProgramRun runScript(const std::string& script, const std::string& more = "") {
    write("play.txt", script);
    return run("--headless --script play.txt --trace trace.jsonl --settings settings.xml " + more);
  }
  static double timeOf(const std::string& line) {
    // The marker "t": is four characters long, and stod stops at the comma after the number.
    return std::stod(line.substr(line.find("\"t\":") + 4));
  }
  static std::string ev(const std::string& line) {
    // The marker is six characters long, so at is the first character of the event name, which
    // runs to the next quote.
    const auto at = line.find("\"ev\":\"") + 6;
    return line.substr(at, line.find('"', at) - at);
  }
  fs::path dir_;
};

TEST_F(EndToEndTest, LaunchReportsTheProfileWritesTheStoreAndShowsSplashThenTitle) {
  const ProgramRun r = runScript("wait 2.5\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(r.trace.empty());

  std::vector<std::string> launches, stores, scenes;
  std::vector<double> sceneTimes;
  for (const auto& l : r.trace) {
    if (ev(l) == "launch") launches.push_back(l);
    // Cutting the line at "key" drops the time, so the comparison below covers only what was
    // stored and in which order.
    if (ev(l) == "store") stores.push_back(l.substr(l.find("\"key\"")));
    if (ev(l) == "scene") {
      scenes.push_back(l.substr(l.find("\"name\"")));
      sceneTimes.push_back(timeOf(l));
    }
  }
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0],
            "{\"t\":0.000,\"ev\":\"launch\",\"window\":[1024,768],\"design\":[1024,768],"
            "\"wide\":false,\"i5\":0}");

  std::vector<std::string> expected = {
      "\"key\":\"Scale_Ratio\",\"type\":\"float\",\"value\":1}",
      "\"key\":\"Ad_Gravity_Bottom\",\"type\":\"bool\",\"value\":true}"};
  // Levels 2 to 13 give twelve locked entries, fourteen expected in all with the two above. Level
  // 1 is not among them.
  for (int level = 2; level <= 13; ++level)
    expected.push_back("\"key\":\"View" + std::to_string(level) +
                       "isLocked\",\"type\":\"bool\",\"value\":true}");
  // The comparison copies that many entries from the front, so a shorter list must stop the test
  // here. Later store events are allowed and not compared.
  ASSERT_GE(stores.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(stores.begin(), stores.begin() + expected.size()), expected);

  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[0], "\"name\":\"SplashScreen\"}");
  EXPECT_EQ(sceneTimes[0], 0.0);
  EXPECT_EQ(scenes[1], "\"name\":\"HelloWorld\"}");
  // The title may come up to one frame after the two seconds: a sixtieth of a second is about
  // 0.0167, hence 2.017.
  EXPECT_GE(sceneTimes[1], 2.0);
  EXPECT_LE(sceneTimes[1], 2.017);

  EXPECT_EQ(ev(r.trace.back()), "quit");
  EXPECT_NEAR(timeOf(r.trace.back()), 2.5, 0.02);
  // The store was written where we said.
  EXPECT_NE(read(dir_ / "settings.xml").find("View13isLocked"), std::string::npos);
}

TEST_F(EndToEndTest, SettingsSurviveIntoTheNextRun) {
  // The first run puts the flag in settings.xml. The second never sets it, so finding it
  // afterwards shows that loading and saving kept it, and the search for "damaged" shows that the
  // file was read without complaint.
  ASSERT_EQ(runScript("host isAdColonyAdAvailable\n").status, 0);
  const ProgramRun second = runScript("wait 0.1\n");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.err.find("damaged"), std::string::npos) << second.err;
  EXPECT_NE(
      read(dir_ / "settings.xml").find("<entry key=\"isAdColonyAdAvailable\" type=\"bool\">true"),
      std::string::npos);
}

TEST_F(EndToEndTest, WideWindowGetsTheWideProfile) {
  const ProgramRun r = runScript("wait 0.1\n", "--window 1136x640");
  ASSERT_EQ(r.status, 0) << r.err;
  // Without this flag the test would pass on a trace that has no launch event at all.
  bool found = false;
  for (const auto& l : r.trace)
    if (ev(l) == "launch") {
      found = true;
      EXPECT_NE(l.find("\"window\":[1136,640],\"design\":[480,320],\"wide\":true,\"i5\":44"),
                std::string::npos)
          << l;
    }
  EXPECT_TRUE(found);
}

TEST_F(EndToEndTest, TitleBackKeyLeavesTheGameAtOnce) {
  // The wait of 2.5 seconds gets past the splash screen. The ten seconds after the back key must
  // never be played, so the quit event has to come before 2.6.
  const ProgramRun r = runScript("wait 2.5\nback\nwait 10\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // Guards the index size() - 3 below, which would wrap around on a shorter trace.
  ASSERT_GE(r.trace.size(), 3u);
  EXPECT_EQ(ev(r.trace.back()), "quit");
  EXPECT_LT(timeOf(r.trace.back()), 2.6);
  EXPECT_NE(r.trace[r.trace.size() - 3].find("\"method\":\"getInstance\""), std::string::npos);
}

TEST_F(EndToEndTest, WrongInputEndsWithOneLineAndAFailingStatusBeforeAnythingRuns) {
  write("bad.txt", "wait 1\ntap 100\n");
  write("ok.txt", "wait 1\n");
  // These cases call run directly, so each one names its own options, and some ask for no trace.
  const std::pair<std::string, std::string> cases[] = {
      {"--frobnicate", "unknown option '--frobnicate'"},
      {"--window big", "bad window size 'big'"},
      {"--headless --script missing.txt", "cannot read script missing.txt"},
      {"--headless --script bad.txt --trace trace.jsonl", "bad.txt: line 2: tap needs 2 numbers"},
      {"--headless --script ok.txt --trace /nonexistent-dir/t.jsonl",
       "cannot write trace /nonexistent-dir/t.jsonl"},
      {"--headless --script ok.txt --assets /nonexistent-assets", "assets folder not found"},
      {"--headless --script .", "cannot read script .: it is a folder"},
      {"--headless --script ok.txt --settings .", "settings path . is not a file"},
      {"--headless --script long.txt", "line 1: wait is longer than a day"},
      {"--headless --script huge.txt", "line 1: '" + std::string(40, '9') + "...' is not a number"},
  };
  // 1e308 is still a finite double, so it has to be refused as too long and not as a bad number.
  write("long.txt", "wait 1e308\n");
  // Ten million digits must still give a short message: the expected text keeps forty of them and
  // then three dots.
  write("huge.txt", "tap 1 " + std::string(10'000'000, '9') + "z\n");
  for (const auto& [args, message] : cases) {
    const ProgramRun r = run(args);
    EXPECT_NE(r.status, 0) << args;
    // Position 0 means that the output starts with the program name.
    EXPECT_EQ(r.err.find("fizzbench: "), 0u) << r.err;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    // One newline in the whole error output means one line, with nothing logged before or after
    // it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.trace.empty()) << args;  // nothing ran
  }
}

// Output that cannot be written ends the run at once with one line and a
// failing status: a run whose record is lost is not a success.
TEST_F(EndToEndTest, AnOutputThatCannotBeWrittenFailsTheRunInOneLine) {
  write("shot.txt", "wait 0.5\nshot no-such-folder/a.png\nwait 1\n");
  write("ok.txt", "wait 1\n");
  // The first case fails in the middle of the script. In the second, /dev/full can be opened but
  // refuses the data written to it, so the failure shows up only on writing, unlike the missing
  // folder in the test above.
  const std::pair<std::string, std::string> cases[] = {
      {"--headless --script shot.txt", "could not write screenshot"},
      {"--headless --script ok.txt --trace /dev/full", "cannot write trace /dev/full"},
  };
  for (const auto& [args, message] : cases) {
    const ProgramRun r = run(args + " --settings settings.xml");
    EXPECT_NE(r.status, 0) << args;
    // The game's own progress log runs before; of failures there is one line.
    std::istringstream lines(r.err);
    // Both forms of failure line are collected, so a failure reported twice in different forms
    // would be counted as two.
    std::vector<std::string> failures;
    for (std::string l; std::getline(lines, l);)
      if (l.rfind("fizzbench: ", 0) == 0 || l.find("fizzbench error") != std::string::npos)
        failures.push_back(l);
    ASSERT_EQ(failures.size(), 1u) << r.err;
    EXPECT_NE(failures[0].find(message), std::string::npos) << r.err;
  }
}

TEST_F(EndToEndTest, HelpAndVersion) {
  // The redirection works because args reach the shell unquoted, and out.txt lands in the test
  // folder.
  EXPECT_EQ(run("--help > out.txt").status, 0);
  EXPECT_NE(read(dir_ / "out.txt").find("--script FILE"), std::string::npos);
  EXPECT_EQ(run("--version > out.txt").status, 0);
  EXPECT_EQ(read(dir_ / "out.txt").rfind("fizzbench ", 0), 0u);
}

}  // namespace
