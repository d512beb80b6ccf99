/*
 * Keeps one boolean per level in the settings store, under a key built from the level number:
 * level 3 uses "View3isLocked". Locking or unlocking one level flushes at once.
 */
#include "frame/ViewManagement.h"

#include <cstdio>

#include "engine/user_default.h"

using engine::UserDefault;

std::string ViewManagement::keyFor(int level) {
  char key[32];
  std::snprintf(key, sizeof key, "View%disLocked", level);
  return key;
}

void ViewManagement::UnLockView(int level) {
  UserDefault::getInstance()->setBoolForKey(keyFor(level), true);
  UserDefault::getInstance()->flush();
}

void ViewManagement::LockView(int level) {
  UserDefault::getInstance()->setBoolForKey(keyFor(level), false);
  UserDefault::getInstance()->flush();
}

bool ViewManagement::checkView(int level) {
  // A level whose flag was never written reads as false, so it counts as closed.
  return UserDefault::getInstance()->getBoolForKey(keyFor(level), false);
}

void ViewManagement::resetAllView() {
  for (int level = 1; level <= 12; ++level)
    UserDefault::getInstance()->setBoolForKey(keyFor(level), true);
  UserDefault::getInstance()->flush();
}
