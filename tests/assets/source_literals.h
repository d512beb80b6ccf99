// Finds the data files a C++ source names: string literals (outside
// comments) that end in .png, .mp3, .plist or .ttf.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assets_test {

std::vector<std::string> dataFileLiterals(std::string_view source);

// Whether a built name fits a name from the code that holds printf-style
// number fields ("level%d.png" fits "level12.png").
bool fitsPattern(const std::string& pattern, const std::string& name);
bool isPattern(const std::string& literal);

}  // namespace assets_test
