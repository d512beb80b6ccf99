// The key-value settings store: bool, integer and float values by string
// key, kept in one small text file that the host may read too.
//
// File format ("UserDefault.xml"), one entry per line:
//   <?xml version="1.0" encoding="utf-8"?>
//   <userDefaultRoot>
//   <entry key="IsLocalAppLanguage" type="bool">true</entry>
//   <entry key="MyMultiLanguageID" type="int">3</entry>
//   <entry key="Scale_Ratio" type="float">1</entry>
//   </userDefaultRoot>
// Keys are XML-escaped (&amp; &lt; &gt; &quot; &apos;).
//
// A flush writes a temporary file beside it, syncs it and renames it over
// the old one, so a crash leaves either the old or the new contents whole.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class UserDefault {
 public:
  static UserDefault* getInstance();
  // Before first use. Default: FileUtils::writablePath() + "UserDefault.xml".
  static void setFilePath(const std::string& path);
  static std::string getFilePath();

  // Absent keys (or a key stored with another type) read as the default.
  bool getBoolForKey(const std::string& key, bool def = false);
  int getIntegerForKey(const std::string& key, int def = 0);
  float getFloatForKey(const std::string& key, float def = 0.f);

  void setBoolForKey(const std::string& key, bool v);
  void setIntegerForKey(const std::string& key, int v);
  void setFloatForKey(const std::string& key, float v);

  // Writes the file; returns false (and logs) when it could not be written.
  bool flush();

  // Tests: drop the instance; the next getInstance() reads the file anew.
  static void resetInstance();

  using Value = std::variant<bool, int, float>;
  using Entries = std::map<std::string, Value>;
  const Entries& entries() const { return entries_; }

 private:
  UserDefault() = default;
  void load();
  Entries entries_;
};

// The file format on its own, for the store, the host and tests.
// parseUserDefault returns false for anything that is not a whole store file.
std::string serializeUserDefault(const UserDefault::Entries& entries);
bool parseUserDefault(std::string_view text, UserDefault::Entries& out);

}  // namespace engine
