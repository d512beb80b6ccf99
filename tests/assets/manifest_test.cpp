// The built folder, the expected list kept with the sources and the names in
// the game's code must agree: a file the game loads that was not built shows
// as a placeholder or silence on a child's screen, and a built file nothing
// names is dead weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "asset_catalog.h"
#include "source_literals.h"

namespace assets_test {
namespace {

namespace fs = std::filesystem;

// Every data-file literal of the game and the engine, with where it was seen.
std::map<std::string, std::string> namesInCode() {
  std::map<std::string, std::string> names;
  for (const char* folder : {"Classes", "engine"}) {
    const fs::path root = sourceDir() / folder;
    if (!fs::is_directory(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      for (const auto& name : dataFileLiterals(readFile(entry.path()))) {
        // Absolute paths are files of the machine (system fonts), not ours.
        if (name.starts_with("/")) continue;
        names.emplace(name, fs::relative(entry.path(), sourceDir()).string());
      }
    }
  }
  return names;
}

std::vector<std::string> expectedNames() {
  std::vector<std::string> names;
  for (const auto& table : sourceTables(sourceDir() / "assets", "manifest")) {
    const auto part = readNameList(table);
    names.insert(names.end(), part.begin(), part.end());
  }
  return names;
}

TEST(Manifest, EveryFileTheCodeNamesIsBuilt) {
  const auto built = builtFiles();
  ASSERT_FALSE(built.empty()) << "nothing built in " << builtDir();
  for (const auto& entry : namesInCode()) {
    const std::string& name = entry.first;
    const std::string& where = entry.second;
    if (isPattern(name)) {
      const bool any = std::any_of(built.begin(), built.end(),
                                   [&](const std::string& b) { return fitsPattern(name, b); });
      EXPECT_TRUE(any) << "no built file fits \"" << name << "\" (" << where << ")";
    } else {
      EXPECT_TRUE(built.count(name)) << "\"" << name << "\" is not built (" << where << ")";
    }
  }
}

TEST(Manifest, EveryExpectedFileIsBuiltAndEveryBuiltFileIsNamed) {
  const auto built = builtFiles();
  const auto expected = expectedNames();
  const std::set<std::string> expectedSet(expected.begin(), expected.end());
  EXPECT_EQ(expectedSet.size(), expected.size()) << "assets/manifest*.txt list a name twice";
  for (const auto& name : expected) {
    EXPECT_TRUE(built.count(name)) << "\"" << name << "\" is expected but not built";
  }
  const auto code = namesInCode();
  for (const auto& name : built) {
    const bool named = expectedSet.count(name) || code.count(name) ||
                       std::any_of(code.begin(), code.end(), [&](const auto& c) {
                         return isPattern(c.first) && fitsPattern(c.first, name);
                       });
    EXPECT_TRUE(named) << "\"" << name << "\" is built but named by nothing";
  }
}

TEST(Manifest, BuiltListMatchesTheFolder) {
  const auto listed = readNameList(builtDir() / "manifest.txt");
  const std::set<std::string> listedSet(listed.begin(), listed.end());
  EXPECT_EQ(listedSet, builtFiles());
}

}  // namespace
}  // namespace assets_test
