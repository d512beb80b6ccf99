/*
 * Turns script text into a list of commands, checking each line in full before anything is played.
 * A line loses its `#` comment, is split on white space, and is then matched by hand for `wait`,
 * `host` and `shot`, or against a table of names and number counts. The first bad line ends the
 * parse with an empty list and one error, so the caller gets a whole script or none. ScriptPlayer
 * indexes the numbers without checking, relying on the counts enforced here.
 */
#include "Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "ErrorText.h"

namespace {

using Kind = ScriptCommand::Kind;

// A wait or a drag longer than this is a typing slip, not a plan: the
// program would seem to hang. `wait forever` says so when it is meant.
constexpr double kLongestSeconds = 24 * 60 * 60;

// The whole word must be used up and the value finite: "1.5x", "inf" and "1e999" are all refused.
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// A carriage return counts as white space, so lines ending in CR LF parse the same.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

struct Shape {
  const char* name;
  Kind kind;
  int numbers;  // how many numbers follow the command word
};

constexpr Shape kShapes[] = {
    {"tap", Kind::Tap, 2},
    {"down", Kind::Down, 2},
    {"move", Kind::Move, 2},
    {"up", Kind::Up, 2},
    {"drag", Kind::Drag, 5},
    {"back", Kind::Back, 0},
    {"background", Kind::Background, 0},
    {"foreground", Kind::Foreground, 0},
    {"quit", Kind::Quit, 0},
};

// Reads one non-empty line; returns an error text or "".
std::string parseLine(const std::vector<std::string>& w, ScriptCommand& c) {
  const std::string& cmd = w[0];
  if (cmd == "wait") {
    if (w.size() == 2 && w[1] == "forever") {
      c.kind = Kind::WaitForever;
      return "";
    }
    double s = 0;
    // The size is tested first, so a bare `wait` does not read w[1].
    if (w.size() != 2 || !parseNumber(w[1], s) || s < 0)
      return "wait needs seconds (a number >= 0) or 'forever'";
    // The limit itself passes: 86400 is accepted, 86401 is not.
    if (s > kLongestSeconds) return "wait is longer than a day (use 'wait forever')";
    c.kind = Kind::Wait;
    c.numbers = {s};
    return "";
  }
  if (cmd == "host") {
    if (w.size() < 2) return "host needs a callback name";
    c.kind = Kind::Host;
    c.text = w[1];
    // ScriptPlayer::start() takes any name it does not compare for to be ScaleMyView, so a
    // callback added here needs its own branch there.
    if (c.text == "isAdColonyAdAvailable" || c.text == "AdColonyVideoShown") {
      if (w.size() != 2) return "host " + c.text + " takes no argument";
    } else if (c.text == "ScaleMyView") {
      if (w.size() != 3) return "host ScaleMyView needs one argument";
      c.arg = w[2];
    } else {
      return "unknown host callback " + quoted(c.text);
    }
    return "";
  }
  if (cmd == "shot") {
    if (w.size() != 2) return "shot needs one file name";
    c.kind = Kind::Shot;
    c.text = w[1];
    return "";
  }
  for (const Shape& s : kShapes) {
    if (cmd != s.name) continue;
    // The command word counts too: `drag 0 0 100 50 1` is 5 + 1 = 6 words.
    if (static_cast<int>(w.size()) != s.numbers + 1) {
      if (s.numbers == 0) return cmd + " takes no arguments";
      return cmd + " needs " + std::to_string(s.numbers) + " numbers";
    }
    c.kind = s.kind;
    for (int i = 1; i <= s.numbers; ++i) {
      double v = 0;
      if (!parseNumber(w[i], v)) return quoted(w[i]) + " is not a number";
      c.numbers.push_back(v);
    }
    // Only the duration has a range; coordinates may lie outside the canvas.
    if (c.kind == Kind::Drag && c.numbers[4] < 0) return "drag needs seconds >= 0";
    if (c.kind == Kind::Drag && c.numbers[4] > kLongestSeconds) return "drag is longer than a day";
    return "";
  }
  return "unknown command " + quoted(cmd);
}

}  // namespace

ScriptParseResult parseScript(const std::string& source) {
  ScriptParseResult r;
  std::istringstream in(source);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank and comment lines are counted as well, so the number in an error matches the file.
    ++lineNo;
    // A `#` cuts even inside a word: `shot a#1.png` becomes `shot a`.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto w = words(line);
    if (w.empty()) continue;
    // Quit only fills the field; parseLine() sets the real kind whenever it succeeds.
    ScriptCommand c{Kind::Quit, lineNo, {}, {}, {}};
    if (std::string e = parseLine(w, c); !e.empty()) {
      r.commands.clear();
      r.error = "line " + std::to_string(lineNo) + ": " + e;
      return r;
    }
    r.commands.push_back(std::move(c));
  }
  return r;
}
