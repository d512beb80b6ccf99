// The fizzbench command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
  int width = 1024, height = 768;
  bool fullscreen = false;
  // The picture keeps its shape in the window (bars around it), or is
  // stretched onto the whole window.
  bool letterbox = true;
  int fps = 60;        // the window's frame cap
  bool stats = false;  // one line of frame statistics at exit
  bool headless = false;
  std::optional<std::string> script;
  std::optional<std::string> trace;  // "-" is standard output
  std::optional<std::string> settings;
  std::optional<std::string> assets;  // else searched for (AssetSearch.h)
  std::string lang;                   // two-letter device language code
  std::optional<uint64_t> seed;
  std::string trackingId;
  bool help = false;
  bool version = false;
};

struct OptionsResult {
  Options options;
  std::string error;  // one line naming what was wrong; empty when fine
};

// `environment` looks a variable up (getenv in the program, a table in tests).
using EnvLookup = const char* (*)(const char*);
OptionsResult parseOptions(const std::vector<std::string>& args, EnvLookup environment);

// The device language from the locale variables: first two letters of the
// first one set, "en" when none is usable.
std::string languageFromEnvironment(EnvLookup environment);

std::string usageText();
