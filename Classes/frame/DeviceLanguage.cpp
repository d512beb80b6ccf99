/*
 * Turns a language code into its index in a fixed table by a front-to-back search.
 */
#include "frame/DeviceLanguage.h"

#include <array>
#include <string_view>

namespace {
// Position in this list is the number; "en" is 13.
constexpr std::array<std::string_view, 55> kCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
constexpr int kEnglishNumber = 13;
}  // namespace

int deviceLanguageNumber(const std::string& code) {
  // The match is exact and case-sensitive: "fr" gives 19, while "FR" or "fr-CA" runs through the
  // whole table and ends as 13.
  for (size_t i = 0; i < kCodes.size(); ++i)
    if (kCodes[i] == code) return static_cast<int>(i);
  return kEnglishNumber;
}
