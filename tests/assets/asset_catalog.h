// Where the built data files and their sources are, and the name lists that
// describe them: the expected list kept with the sources, the list the build
// wrote, and what is really in the folder.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace assets_test {

std::filesystem::path builtDir();
std::filesystem::path sourceDir();  // the repository root

// Names of a manifest-style file: one a line, '#' comments, blanks ignored.
std::vector<std::string> readNameList(const std::filesystem::path& file);
// The table `stem`.txt of a source folder and every `stem`_<part>.txt beside
// it (one per experiment), in name order.
std::vector<std::filesystem::path> sourceTables(const std::filesystem::path& folder,
                                                const std::string& stem);
// Regular files in the built folder, except the build's own manifest.
std::set<std::string> builtFiles();
// Built files with the given extension (".png", ".mp3", ...).
std::vector<std::string> builtFilesWithExtension(const std::string& ext);

std::string readFile(const std::filesystem::path& file);

}  // namespace assets_test
