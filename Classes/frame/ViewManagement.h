// The per-level open flags in the settings store ("View%disLocked"; true
// means open, whatever the key's wording).
#pragma once

#include <string>

class ViewManagement {
 public:
  static void UnLockView(int level);
  static void LockView(int level);
  static bool checkView(int level);
  // Opens levels 1 to 12 with one flush at the end.
  static void resetAllView();
  static std::string keyFor(int level);
};
