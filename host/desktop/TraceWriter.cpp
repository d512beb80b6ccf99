/*
 * Sends each trace event straight to a file descriptor as one line of JSON. The first write error
 * is kept with its text, which the main loop checks after each frame in order to stop the run.
 */
#include "TraceWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

TraceWriter::~TraceWriter() {
  close();
}

bool TraceWriter::open(const std::string& path, std::string& error) {
  close();
  if (path == "-") {
    fd_ = STDOUT_FILENO;
    ownsFd_ = false;
    return true;
  }
  // An existing file is emptied, and the descriptor is not passed on to programs started by exec.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error = std::strerror(errno);
    return false;
  }
  ownsFd_ = true;
  return true;
}

void TraceWriter::write(const engine::TraceEvent& event, double gameTime) {
  if (fd_ < 0 || failed_) return;
  const std::string line = event.toJson(gameTime) + "\n";
  size_t done = 0;
  // write() may take only part of the line, so the rest is sent from where it stopped; an
  // interrupted call is simply repeated.
  while (done < line.size()) {
    const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The run is told and ends: a trace with a hole in it is no record.
      error_ = n < 0 ? std::strerror(errno) : "nothing was written";
      failed_ = true;
      return;
    }
    done += static_cast<size_t>(n);
  }
}

void TraceWriter::close() {
  // Standard output is not ours to close. Clearing fd_ lets the destructor call this again after
  // an explicit close().
  if (ownsFd_ && fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ownsFd_ = false;
}
