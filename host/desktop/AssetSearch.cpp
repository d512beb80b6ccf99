/*
 * Lists the folders that may hold the data files, in order of preference, and picks the first that
 * fits. assetSearchFor() gathers the inputs, assetCandidates() turns them into paths and
 * findAssets() tests those in turn. A folder asked for is the sole candidate, so a wrong one gives
 * "" with no fallback.
 */
#include "AssetSearch.h"

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A folder the game's data lives in: the string table is always there.
bool holdsGameData(const std::string& dir) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(dir) / "MultiLanguage.plist", ec);
}

// Compares whole path components after resolving links, so /b/bin2 is not inside /b/bin.
bool inside(const fs::path& file, const fs::path& dir) {
  std::error_code ec;
  const fs::path f = fs::weakly_canonical(file, ec), d = fs::weakly_canonical(dir, ec);
  const auto [end, _] = std::mismatch(d.begin(), d.end(), f.begin(), f.end());
  return !d.empty() && end == d.end();
}

}  // namespace

std::vector<std::string> assetCandidates(const AssetSearch& s) {
  if (s.asked) return {*s.asked};
  std::vector<std::string> out;
  if (!s.program.empty() && !s.buildBin.empty() && inside(s.program, s.buildBin))
    out.push_back(s.buildAssets);
  // Two steps up: /usr/bin/game gives /usr/share/fizzbench.
  if (!s.program.empty())
    out.push_back(
        (fs::path(s.program).parent_path().parent_path() / "share" / "fizzbench").string());
  // An empty entry, as in "a::b", would become a path relative to the working directory.
  for (const std::string& d : s.dataDirs)
    if (!d.empty()) out.push_back((fs::path(d) / "fizzbench").string());
  return out;
}

std::string findAssets(const AssetSearch& s) {
  for (const std::string& dir : assetCandidates(s))
    if (s.asked ? fs::is_directory(dir) : holdsGameData(dir)) return dir;
  return "";
}

AssetSearch assetSearchFor(const std::optional<std::string>& asked, EnvLookup environment) {
  AssetSearch s;
  s.asked = asked;
  std::error_code ec;
  // If the link cannot be read, the path is empty and both program-based candidates drop out.
  s.program = fs::read_symlink("/proc/self/exe", ec).string();
  s.buildBin = FIZZ_BUILD_BIN_DIR;
  s.buildAssets = FIZZ_ASSETS_DIR;
  const char* xdg = environment ? environment("XDG_DATA_DIRS") : nullptr;
  std::istringstream dirs(xdg && *xdg ? xdg : "/usr/local/share:/usr/share");
  for (std::string d; std::getline(dirs, d, ':');) s.dataDirs.push_back(d);
  return s;
}
