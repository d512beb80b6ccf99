// Collects trace events for the length of a test.
#pragma once

#include <string>
#include <vector>

#include "engine/trace.h"

class TraceCapture {
 public:
  TraceCapture() {
    engine::setTraceSink([this](const engine::TraceEvent& e) { events.push_back(e.toJson(0)); });
  }
  ~TraceCapture() { engine::setTraceSink(nullptr); }
  std::vector<std::string> events;  // JSON lines with "t":0
};
