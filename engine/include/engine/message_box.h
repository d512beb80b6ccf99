// A message box with a title and a text: a desktop dialog in a window,
// only the trace when headless.
#pragma once

#include <string>

namespace engine {

void MessageBox(const std::string& text, const std::string& title);
void setMessageBoxHeadless(bool headless);
bool isMessageBoxHeadless();

// The windowed dialog; lives with the platform code.
void showPlatformMessageBox(const std::string& text, const std::string& title);

}  // namespace engine
