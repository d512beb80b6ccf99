// A scratch folder for one test, in the system's temporary folder: named
// after the process and the test, with the slashes of a parameterised
// test's name made underscores, so the folder is one level deep and
// removing it leaves nothing behind.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

inline std::filesystem::path scratchFolder(const std::string& prefix) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::temp_directory_path() /
         (prefix + std::to_string(::getpid()) + "_" + name);
}
