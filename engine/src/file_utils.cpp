/*
 * Maps asset names to paths under one root, reads whole files, finds the user's data folder and
 * replaces files atomically. Existence checks and reads share the name rules of
 * fullPathForFilename, while writeFileAtomically takes its path as given. It writes and syncs a
 * temporary file and renames it over the target, so a reader finds either the old contents or the
 * new.
 */
#include "engine/file_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;

FileUtils* FileUtils::getInstance() {
  static FileUtils instance;
  return &instance;
}

void FileUtils::setAssetsRoot(const std::string& dir) {
  // fullPathForFilename looks at the root's last character, so the root must not be empty.
  root_ = dir.empty() ? "." : dir;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  // An absolute name is returned as it is; the root applies to relative names.
  if (name.front() == '/') return name;
  // Resolve "." and ".." by hand: a name that climbs above the root is
  // refused rather than allowed to read elsewhere.
  std::vector<std::string> parts;
  std::stringstream ss(name);
  std::string part;
  while (std::getline(ss, part, '/')) {
    if (part.empty() || part == ".") continue;
    // "a/../b" becomes "b", while "a/../../b" is refused because nothing is left to pop at the
    // second "..".
    if (part == "..") {
      if (parts.empty()) return {};
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  if (parts.empty()) return {};
  std::string out = root_;
  if (out.back() != '/') out += '/';
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '/';
    out += parts[i];
  }
  return out;
}

bool FileUtils::isFileExist(const std::string& name) const {
  std::string path = fullPathForFilename(name);
  // With an error code, a failed lookup counts as no file instead of throwing.
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
  std::string path = fullPathForFilename(name);
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buf).str();
}

std::string FileUtils::writablePath() const {
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A relative value in either variable is passed over.
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else if (home && home[0] == '/') {
    base = fs::path(home) / ".local" / "share";
  } else {
    return {};
  }
  fs::path dir = base / "fizzbench";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    LOG_WARN("cannot create data folder " << dir.string() << ": " << ec.message());
    return {};
  }
  return dir.string() + "/";
}

namespace {
AtomicWriteStep g_fault = AtomicWriteStep::None;

bool failAt(AtomicWriteStep step) {
  if (g_fault != step) return false;
  // Set as a failing system call would set it, so the logged message has a cause to show.
  errno = EIO;
  return true;
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      // A signal came before anything was written, so the same bytes are tried again. A short
      // write is no error either: the loop goes on with the rest.
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A rename changes the folder, not the file, so the folder needs its own sync to make the new name
// last through a crash.
void syncFolderOf(const std::string& path) {
  fs::path dir = fs::path(path).parent_path();
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already done
  ::close(fd);
}
}  // namespace

void setAtomicWriteFault(AtomicWriteStep step) {
  g_fault = step;
}

bool writeFileAtomically(const std::string& path, std::string_view contents) {
  // Placed beside the target because rename works only within one file system.
  const std::string tmp = path + ".tmp";
  const char* what = "open";
  int fd = failAt(AtomicWriteStep::Open)
               ? -1
               : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  if (ok) {
    what = "write";
    ok = !failAt(AtomicWriteStep::Write) && writeAll(fd, contents);
  }
  if (ok) {
    what = "sync";
    // Must come before the rename, or a crash could leave the final name on incomplete data.
    ok = !failAt(AtomicWriteStep::Sync) && ::fsync(fd) == 0;
  }
  // The descriptor is closed after a failed step too, but then what keeps naming that earlier
  // step.
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    what = "close";
    ok = false;
  }
  if (ok) {
    what = "rename";
    ok = !failAt(AtomicWriteStep::Rename) && ::rename(tmp.c_str(), path.c_str()) == 0;
  }
  if (!ok) {
    // Saved first, because unlink may change errno.
    int err = errno;
    ::unlink(tmp.c_str());
    LOG_ERROR("cannot write " << path << " (" << what << "): " << std::strerror(err));
    return false;
  }
  syncFolderOf(path);
  return true;
}

}  // namespace engine
