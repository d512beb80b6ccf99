/*
 * Turns the environment and the command line into Options or an error message. The environment
 * supplies the language and tracking id first; arguments are then read left to right and overwrite
 * them, so the command line wins and the last repeat of a valued option counts. Reading stops at
 * the first problem with the error set, and the options read so far stay in the result. Help and
 * version only set flags, so later arguments are still checked.
 */
#include "Options.h"

#include <cctype>
#include <charconv>

#include "ErrorText.h"

namespace {

constexpr const char* kDefaultTrackingId = "UA-00000000-0";
constexpr int kMaxWindowSide = 16384;

// The whole string must be a number in range: "12px" stops early, and an empty string or a leading
// space or plus sign is refused by from_chars.
bool parseInt(const std::string& s, int& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Splits at the first 'x', so "1024x768" gives 1024 and 768, while "10x20x30" fails on "20x30".
// The outputs may already be changed when this returns false.
bool parseWindow(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  if (!parseInt(s.substr(0, x), w) || !parseInt(s.substr(x + 1), h)) return false;
  return w > 0 && h > 0 && w <= kMaxWindowSide && h <= kMaxWindowSide;
}

// Reading into an unsigned type makes from_chars refuse a minus sign, so "-1" is an error and does
// not wrap around. The frame rate is parsed with this too.
bool parseSeed(const std::string& s, uint64_t& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

}  // namespace

std::string languageFromEnvironment(EnvLookup environment) {
  // The first variable that is set and not empty decides: LC_ALL=C gives "en" even when LANG is
  // de_DE.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = environment ? environment(name) : nullptr;
    if (!v || !*v) continue;
    const std::string s(v);
    // Only the first two letters matter: "de_DE.UTF-8" gives "de". The casts are needed because
    // isalpha is undefined for negative chars.
    if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
        std::isalpha(static_cast<unsigned char>(s[1]))) {
      std::string code = s.substr(0, 2);
      for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return code;
    }
    // "C" or "POSIX": no language given.
    return "en";
  }
  return "en";
}

OptionsResult parseOptions(const std::vector<std::string>& args, EnvLookup environment) {
  OptionsResult r;
  Options& o = r.options;
  o.lang = languageFromEnvironment(environment);
  const char* tracking = environment ? environment("FIZZBENCH_TRACKING_ID") : nullptr;
  // An empty variable counts as unset.
  o.trackingId = tracking && *tracking ? tracking : kDefaultTrackingId;

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Options that take a value read the next argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = "option " + a + " needs a value";
        return false;
      }
      // Moving i on keeps the loop from reading the value as an option. The next argument is taken
      // whatever it looks like, so "--trace --stats" names a file "--stats".
      out = args[++i];
      if (out.empty()) {
        r.error = "option " + a + " needs a non-empty value";
        return false;
      }
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--window") {
      if (!value(v)) return r;
      if (!parseWindow(v, o.width, o.height)) {
        r.error = "bad window size " + quoted(v) + " (expected WxH, e.g. 1024x768)";
        return r;
      }
    } else if (a == "--fit") {
      if (!value(v)) return r;
      if (v != "letterbox" && v != "stretch") {
        r.error = "bad fit " + quoted(v) + " (expected letterbox or stretch)";
        return r;
      }
      o.letterbox = v == "letterbox";
    } else if (a == "--script") {
      if (!value(v)) return r;
      o.script = v;
    } else if (a == "--trace") {
      if (!value(v)) return r;
      o.trace = v;
    } else if (a == "--settings") {
      if (!value(v)) return r;
      o.settings = v;
    } else if (a == "--assets") {
      if (!value(v)) return r;
      o.assets = v;
    } else if (a == "--lang") {
      if (!value(v)) return r;
      // Kept as typed, neither shortened nor lower-cased as the environment's value is.
      o.lang = v;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      // Parsed into a local, so the option is set only once the text has proved valid.
      uint64_t seed = 0;
      if (!parseSeed(v, seed)) {
        r.error = "bad seed " + quoted(v) + " (expected a non-negative whole number)";
        return r;
      }
      o.seed = seed;
    } else if (a == "--tracking-id") {
      if (!value(v)) return r;
      o.trackingId = v;
    } else if (a == "--fps") {
      if (!value(v)) return r;
      uint64_t fps = 0;
      // The range is checked on the 64-bit value, so 5000000000 is refused here and the later cast
      // to int cannot truncate.
      if (!parseSeed(v, fps) || fps < 1 || fps > 1000) {
        r.error = "bad frame rate " + quoted(v) + " (expected 1 to 1000)";
        return r;
      }
      o.fps = static_cast<int>(fps);
    } else if (a == "--stats") {
      o.stats = true;
    } else {
      r.error = "unknown option " + quoted(a) + " (try --help)";
      return r;
    }
  }
  return r;
}

// Written by hand apart from parseOptions(), so a new option or a changed default has to be
// entered here as well.
std::string usageText() {
  return "usage: fizzbench [options]\n"
         "  --window WxH        window size in pixels (default 1024x768)\n"
         "  --fullscreen        full-screen window\n"
         "  --fit MODE          letterbox (keep the picture's shape; default) or stretch\n"
         "  --fps N             frames a second in a window (default 60)\n"
         "  --stats             at exit, one line of frame times, draw calls and area drawn\n"
         "  --headless          no window, no sound device, virtual time\n"
         "  --script FILE       play the commands of FILE, then quit\n"
         "  --trace FILE        write the trace as JSON Lines to FILE ('-': standard output)\n"
         "  --settings FILE     the settings store's file\n"
         "  --assets DIR        the folder of data files\n"
         "  --lang CODE         the device's two-letter language code\n"
         "  --seed N            seed of the game's random numbers\n"
         "  --tracking-id ID    analytics tracking id (or FIZZBENCH_TRACKING_ID)\n"
         "  --help, --version\n";
}
