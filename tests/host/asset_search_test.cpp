// Where the program looks for its data files, and in which order.
#include "AssetSearch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Builds a small install tree under the temporary folder, with the process id in its name so that
// parallel runs don't share it.
class AssetSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("fizz_asset_search_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    // empty/share/fizzbench exists but gets no data file below, which tells a folder that is
    // merely there from one that holds the data.
    for (const char* d : {"build/bin", "build/assets", "usr/bin", "usr/share/fizzbench",
                          "opt/share/fizzbench", "empty/share/fizzbench"})
      fs::create_directories(root_ / d);
    for (const char* d : {"build/assets", "usr/share/fizzbench", "opt/share/fizzbench"})
      std::ofstream(root_ / d / "MultiLanguage.plist") << "<plist><dict/></plist>";
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string at(const char* p) const { return (root_ / p).string(); }
  // The data folder without data comes first in dataDirs, so a search that stopped at the first
  // existing folder would fail.
  AssetSearch search(const char* program) const {
    AssetSearch s;
    s.program = at(program);
    s.buildBin = at("build/bin");
    s.buildAssets = at("build/assets");
    s.dataDirs = {at("empty/share"), at("opt/share")};
    return s;
  }
  fs::path root_;
};

TEST_F(AssetSearchTest, TheFirstFolderHoldingTheDataWins) {
  struct Case {
    const char* program;
    const char* found;
  };
  // The third program has no data in its own share folder or in empty/share, so the search goes on
  // to opt/share.
  for (const Case c : {Case{"build/bin/fizzbench", "build/assets"},
                       Case{"usr/bin/fizzbench", "usr/share/fizzbench"},
                       // installed somewhere without its data: the system folders
                       Case{"empty/bin/fizzbench", "opt/share/fizzbench"}}) {
    EXPECT_EQ(findAssets(search(c.program)), at(c.found)) << c.program;
  }
}

TEST_F(AssetSearchTest, AFolderAskedForIsTheOnlyOneTried) {
  AssetSearch s = search("build/bin/fizzbench");
  // This folder holds no data file, yet it is returned: for a folder asked for, existing is
  // enough.
  s.asked = at("empty/share/fizzbench");
  EXPECT_EQ(assetCandidates(s), std::vector<std::string>{at("empty/share/fizzbench")});
  EXPECT_EQ(findAssets(s), at("empty/share/fizzbench"));
  s.asked = at("missing");
  EXPECT_EQ(findAssets(s), "");
}

TEST_F(AssetSearchTest, NothingInstalledFindsNothing) {
  AssetSearch s = search("empty/bin/fizzbench");
  // Leaving out opt/share removes the last place with data that this program could reach.
  s.dataDirs = {at("empty/share")};
  EXPECT_EQ(findAssets(s), "");
}

}  // namespace
