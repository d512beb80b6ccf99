// The asset builder on a small picture tree of its own: what it makes, that
// it remakes only what changed, and that it refuses a tree it cannot build.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "ScratchFolder.h"
#include "asset_catalog.h"

namespace assets_test {
namespace {

namespace fs = std::filesystem;

struct BuildRun {
  int status;
  std::string output;
  // Takes the number from the builder's "N remade" text. -1 means no such text was printed, which
  // keeps a run that failed early apart from a real count of 0.
  int remade() const {
    std::smatch m;
    static const std::regex count(R"((\d+) remade)");
    return std::regex_search(output, m, count) ? std::stoi(m[1]) : -1;
  }
};

class Builder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = scratchFolder("fizz-builder-");
    // Clears what an interrupted earlier run may have left, since old output would change the
    // remade counts.
    fs::remove_all(root_);
    fs::create_directories(root_);
    // Each test works on its own copy of the fixture, so it can touch, add and delete sources
    // without changing the repository.
    fs::copy(sourceDir() / "tests" / "assets" / "builder_fixture", src(),
             fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path src() const { return root_ / "src"; }
  fs::path out() const { return root_ / "out"; }

  BuildRun build() const {
    // The single quotes keep spaces in the paths intact, and 2>&1 sends error text into the same
    // pipe, where the tests look for it.
    const std::string cmd = "python3 '" + (sourceDir() / "tools" / "build_assets.py").string() +
                            "' --assets '" + src().string() + "' --out '" + out().string() +
                            "' -j 2 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    // Status starts at -1 so that a pipe that never opened does not look like success.
    BuildRun run{-1, ""};
    if (!pipe) return run;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.output.append(buf, n);
    // This is the raw wait status, not the exit code; the tests rely only on 0 meaning a normal
    // exit with code 0.
    run.status = pclose(pipe);
    return run;
  }

  // Moves a file's time on, as an editor's save would.
  static void touch(const fs::path& p) {
    // Stepping five seconds on from the file's own time makes the change visible even where the
    // file system stores coarse times, and needs no sleep.
    fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(5));
  }

  fs::path root_;
};

// The steps build on each other: every build after the first runs against the output the previous
// one left, so their order matters.
TEST_F(Builder, MakesEveryPictureUnderItsOwnNameAndRemakesOnlyWhatChanged) {
  const BuildRun first = build();
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(readNameList(out() / "manifest.txt"),
            (std::vector<std::string>{"frame1.png", "frame2.png", "one.png", "two words@2x.png"}));
  EXPECT_FALSE(fs::exists(out() / "piece.part.png")) << "pieces of gen scripts are not pictures";

  EXPECT_EQ(build().remade(), 0) << "nothing changed, nothing remade";

  touch(src() / "pictures" / "one.svg");
  // Taken before the rebuild, so an unchanged time afterwards proves the other picture was not
  // written again.
  const auto otherBefore = fs::last_write_time(out() / "two words@2x.png");
  EXPECT_EQ(build().remade(), 1);
  EXPECT_EQ(fs::last_write_time(out() / "two words@2x.png"), otherBefore);

  // A helper change reruns the gen script; only the frame whose SVG text
  // changed is rendered again.
  const auto frame1Before = fs::last_write_time(out() / "frame1.png");
  // Opened for appending, so the new RADII line follows the helper's existing text and overrides
  // an earlier value. The temporary stream closes at the end of the statement, before the build
  // reads the file.
  std::ofstream(src() / "pictures" / "lib" / "dots.py", std::ios::app) << "RADII = [2, 4]\n";
  EXPECT_EQ(build().remade(), 2) << "the gen script and frame2";
  EXPECT_EQ(fs::last_write_time(out() / "frame1.png"), frame1Before);

  fs::remove(src() / "pictures" / "sub" / "two words@2x.svg");
  ASSERT_EQ(build().status, 0);
  EXPECT_FALSE(fs::exists(out() / "two words@2x.png")) << "a file whose source is gone is removed";
  EXPECT_EQ(readNameList(out() / "manifest.txt"),
            (std::vector<std::string>{"frame1.png", "frame2.png", "one.png"}));
}

TEST_F(Builder, RefusesTwoSourcesForOneNameAndABrokenPicture) {
  fs::create_directories(src() / "pictures" / "other");
  fs::copy(src() / "pictures" / "one.svg", src() / "pictures" / "other" / "one.svg");
  const BuildRun clash = build();
  EXPECT_NE(clash.status, 0);
  EXPECT_NE(clash.output.find("'one.png' is made twice"), std::string::npos) << clash.output;

  // Removes the clash first, so that the next failure can only come from the broken picture.
  fs::remove_all(src() / "pictures" / "other");
  // The svg tag is never closed, so the file is not well-formed XML.
  std::ofstream(src() / "pictures" / "broken.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"";
  const BuildRun broken = build();
  EXPECT_NE(broken.status, 0);
  EXPECT_NE(broken.output.find("broken.svg"), std::string::npos) << broken.output;
  EXPECT_FALSE(fs::exists(out() / "broken.png")) << "no half-made file under a shipped name";
}

}  // namespace
}  // namespace assets_test
