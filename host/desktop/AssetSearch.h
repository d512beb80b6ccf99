// Where the game's data files are: the folder asked for, else the build's
// own when the program runs from its build tree, else the installed folder
// beside the program, else the system's data folders.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Options.h"

struct AssetSearch {
  std::optional<std::string> asked;   // --assets
  std::string program;                // the running program's own path
  std::string buildBin;               // the build tree's bin folder
  std::string buildAssets;            // the build tree's data folder
  std::vector<std::string> dataDirs;  // $XDG_DATA_DIRS, or its default
};

// The folders tried, in order.
std::vector<std::string> assetCandidates(const AssetSearch& s);
// The first candidate that is a folder holding the game's data, or "".
std::string findAssets(const AssetSearch& s);
// The search as this program runs: its path from /proc, the data folders
// from the environment.
AssetSearch assetSearchFor(const std::optional<std::string>& asked, EnvLookup environment);
