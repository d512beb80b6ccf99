// Running the built program on a script and reading back its trace, for
// the end-to-end tests.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// One run of tests/e2e/NAME.script at `window`, made the first time a test
// asks for it and shared by the other tests of that size in the process; its
// folder (the trace, a copy of the script, the screenshots beside it) goes
// when the test program ends.
struct Played {
  bool ok = false;
  std::vector<Line> trace;
  fs::path dir;
};

inline const Played& playthrough(const std::string& name, const std::string& window) {
  struct Runs : std::map<std::string, Played> {
    ~Runs() {
      for (auto& [key, r] : *this) fs::remove_all(r.dir);
    }
  };
  static Runs runs;
  auto [it, fresh] = runs.try_emplace(name + " " + window);
  Played& r = it->second;
  if (!fresh) return r;
  r.dir = fs::temp_directory_path() /
          ("fizz_" + name + "_" + window + "_" + std::to_string(::getpid()));
  fs::remove_all(r.dir);
  fs::create_directories(r.dir);
  // Screenshots land beside a copy of the script, not in the source tree.
  const std::string script = name + ".script";
  fs::copy_file(fs::path(FIZZ_SOURCE_DIR) / "tests/e2e" / script, r.dir / script);
  r.ok = runFizzbench(
      r.dir, "--seed 1 --window " + window + " --script '" + (r.dir / script).string() + "'");
  r.trace = readTrace(r.dir / "trace.jsonl");
  return r;
}

}  // namespace e2e
