/*
 * Finds a key in the string table and returns element 10 of its array, so an array needs at least
 * eleven entries to give text.
 */
#include "frame/VexMultiLanguageString.h"

#include "engine/plist.h"

namespace {
constexpr size_t kEnglish = 10;
}

std::string VexMultiLanguageString(std::string key) {
  const engine::PlistDict table = engine::dictionaryWithContentsOfFile("MultiLanguage.plist");
  const auto it = table.find(key);
  if (it == table.end()) return "";
  const engine::PlistArray& texts = it->second.asArray();
  if (texts.size() <= kEnglish) return "";
  return texts[kEnglish].asString();
}
