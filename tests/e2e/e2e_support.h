// Running the built program on a script and reading back its trace, for
// the end-to-end tests.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

// One trace line: its time, its kind and the whole JSON text.
struct Line {
  double t = 0;
  std::string ev, json;
  // The value of a string field, or "".
  std::string str(const std::string& key) const {
    std::smatch m;
    const std::regex re("\"" + key + "\":\"([^\"]*)\"");
    return std::regex_search(json, m, re) ? m[1].str() : "";
  }
};

inline std::vector<Line> readTrace(const fs::path& p) {
  std::vector<Line> out;
  std::ifstream in(p);
  const std::regex head(R"(^\{"t":([0-9.]+),"ev":"([a-z_]+)\")");
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (std::regex_search(l, m, head)) out.push_back({std::stod(m[1].str()), m[2].str(), l});
  }
  return out;
}

// Runs fizzbench headless with `options` (already quoted where needed),
// its trace in dir/trace.jsonl, its settings in dir/settings.xml and its
// log in dir/err.txt. Returns true when it exited with status 0.
inline bool runFizzbench(const fs::path& dir, const std::string& options) {
  const std::string cmd =
      "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + std::string(FIZZ_BIN_DIR) +
      "/fizzbench' --headless --settings '" + (dir / "settings.xml").string() + "' --trace '" +
      (dir / "trace.jsonl").string() + "' " + options + " 2>'" + (dir / "err.txt").string() + "'";
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

}  // namespace e2e
