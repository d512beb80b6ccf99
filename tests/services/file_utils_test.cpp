/*
 * Checks how FileUtils turns asset names into full paths, reads files and picks the writable
 * folder. FileUtils is one shared instance, so the assets root a test sets stays in force
 * afterwards; a test that depends on the root sets its own first.
 */
#include "engine/file_utils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "temp_dir.h"

using engine::FileUtils;

TEST(FileUtils, RelativeNamesStayInsideTheRoot) {
  FileUtils* fu = FileUtils::getInstance();
  fu->setAssetsRoot("/data/assets");
  struct Case {
    const char* name;
    const char* full;
  } cases[] = {
      {"tap button.mp3", "/data/assets/tap button.mp3"},
      {"./fonts/Carlito.ttf", "/data/assets/fonts/Carlito.ttf"},
      {"a/../b.png", "/data/assets/b.png"},
      {"/etc/hosts", "/etc/hosts"},  // absolute names are the caller's own
      {"../secret", ""},
      {"a/../../secret", ""},
      {"", ""},
      {".", ""},
  };
  // An empty result means refusal. "a/../b.png" passes because the step up only cancels "a", while
  // "a/../../secret" climbs one level above the root.
  for (const auto& c : cases) EXPECT_EQ(fu->fullPathForFilename(c.name), c.full) << c.name;
}

TEST(FileUtils, ReadsWholeBinaryFiles) {
  TempDir dir;
  const std::string bytes("\0\x01\xff\r\nend", 7);
  dir.write("blob.bin", bytes);
  FileUtils* fu = FileUtils::getInstance();
  fu->setAssetsRoot(dir.path().string());
  EXPECT_TRUE(fu->isFileExist("blob.bin"));
  EXPECT_EQ(fu->readFile("blob.bin"), bytes);
  EXPECT_FALSE(fu->readFile("missing.bin"));
  EXPECT_FALSE(fu->readFile("."));  // a folder is not a file
  // The name leaves the root and comes back to a file that exists, and is refused all the same.
  EXPECT_FALSE(fu->isFileExist("../" + dir.path().filename().string() + "/blob.bin"));
}

TEST(FileUtils, WritablePathFollowsXdgAndIsCreated) {
  TempDir dir;
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv; afterwards old only tells
  // whether the variable was set.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  std::string path = FileUtils::getInstance()->writablePath();
  EXPECT_EQ(path, dir.file("fizzbench") + "/");
  EXPECT_TRUE(std::filesystem::is_directory(path));
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}
