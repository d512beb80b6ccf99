// Where data files are found and where the game may write its own files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileUtils {
 public:
  static FileUtils* getInstance();

  // Folder the shipped data files are read from.
  void setAssetsRoot(const std::string& dir);
  const std::string& assetsRoot() const { return root_; }

  // root/name for a relative name; an absolute name is returned unchanged.
  // A relative name that would climb out of the root ("..", a leading "/"
  // after normalising) gives an empty string, so nothing outside is read.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;
  // The whole file, bytes as they are; nullopt when it cannot be read.
  std::optional<std::string> readFile(const std::string& name) const;

  // $XDG_DATA_HOME/fizzbench/ or ~/.local/share/fizzbench/, with a trailing
  // slash; created on demand. Empty when no such folder can be made.
  std::string writablePath() const;

 private:
  FileUtils() = default;
  std::string root_ = ".";
};

}  // namespace engine

namespace engine {

// Replaces `path` with `contents` so that a crash at any moment leaves the
// old or the new contents whole: write "path.tmp", fsync it, rename it over
// `path`, fsync the folder. Returns false (the old file untouched) on error.
bool writeFileAtomically(const std::string& path, std::string_view contents);

// Tests: make the atomic write fail at one of its steps.
enum class AtomicWriteStep { None, Open, Write, Sync, Rename };
void setAtomicWriteFault(AtomicWriteStep step);

}  // namespace engine
