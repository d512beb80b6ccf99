// Writes trace events as JSON Lines, one write per line and no buffer of
// our own, so a run that crashes still leaves every line up to the crash.
#pragma once

#include <string>

#include "engine/trace.h"

class TraceWriter {
 public:
  TraceWriter() = default;
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // "-" is standard output. Returns false with `error` set when the file
  // cannot be created.
  bool open(const std::string& path, std::string& error);
  bool isOpen() const { return fd_ >= 0; }
  void write(const engine::TraceEvent& event, double gameTime);
  // A write failed (a full disk, a closed pipe); later events are dropped.
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  void close();

 private:
  int fd_ = -1;
  bool ownsFd_ = false;
  bool failed_ = false;
  std::string error_;
};
