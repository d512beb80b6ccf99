/*
 * Gives the asset tests one view of the built folder and the source tree. Both roots are fixed at
 * compile time by macros, and nothing is cached: each call reads the disk again. A missing folder
 * gives an empty list instead of an exception, so a caller must check for emptiness itself.
 */
#include "asset_catalog.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assets_test {

namespace fs = std::filesystem;

fs::path builtDir() {
  return fs::path(FIZZ_ASSETS_DIR);
}
fs::path sourceDir() {
  return fs::path(FIZZ_SOURCE_DIR);
}

std::vector<std::string> readNameList(const fs::path& file) {
  std::vector<std::string> names;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto first = line.find_first_not_of(" \t\r");
    // A '#' opens a comment only as the first visible character; later in a line it stays part of
    // the name.
    if (first == std::string::npos || line[first] == '#') continue;
    const auto last = line.find_last_not_of(" \t\r");
    names.push_back(line.substr(first, last - first + 1));
  }
  return names;
}

std::vector<fs::path> sourceTables(const fs::path& folder, const std::string& stem) {
  std::vector<fs::path> tables;
  if (!fs::is_directory(folder)) return tables;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // With stem "manifest", "manifest.txt" and "manifest_a.txt" pass but "manifests.txt" does not.
    // The prefix check comes first, so indexing at the stem's length stays within the name.
    if (entry.is_regular_file() && name.starts_with(stem) && name.ends_with(".txt") &&
        (name == stem + ".txt" || name[stem.size()] == '_'))
      tables.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting keeps results the same on every machine.
  std::sort(tables.begin(), tables.end());
  return tables;
}

std::set<std::string> builtFiles() {
  std::set<std::string> names;
  if (!fs::is_directory(builtDir())) return names;
  for (const auto& entry : fs::directory_iterator(builtDir())) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "manifest.txt") names.insert(name);
  }
  return names;
}

std::vector<std::string> builtFilesWithExtension(const std::string& ext) {
  std::vector<std::string> names;
  for (const auto& name : builtFiles()) {
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
      names.push_back(name);
    }
  }
  return names;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace assets_test
