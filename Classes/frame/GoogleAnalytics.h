// Analytics: each call forwards its text to the host's analytics class.
#pragma once

#include <string>

class GoogleAnalytics {
 public:
  static void setTrackerWithTrackingId(const std::string& id);
  // Screen names are "Fizzbench_" followed by the scene's class name.
  static void sendScreen(const std::string& name);
};
