#include "engine/user_default.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/trace.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Bigger than any store this game writes by far; a larger file is damage.
constexpr uintmax_t kMaxStoreBytes = 1u << 20;
constexpr std::string_view kHeader = R"(<?xml version="1.0" encoding="utf-8"?>)";
constexpr std::string_view kRootOpen = "<userDefaultRoot>";
constexpr std::string_view kRootClose = "</userDefaultRoot>";

std::unique_ptr<UserDefault>& instanceSlot() {
  static std::unique_ptr<UserDefault> instance;
  return instance;
}
std::string& pathSlot() {
  static std::string path;
  return path;
}

std::string escapeXml(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string serializeUserDefault(const UserDefault::Entries& entries) {
  std::string out;
  out.append(kHeader).append("\n").append(kRootOpen).append("\n");
  for (const auto& [key, value] : entries) {
    out += "<entry key=\"" + escapeXml(key) + "\" type=\"";
    if (auto* b = std::get_if<bool>(&value)) {
      out += std::string("bool\">") + (*b ? "true" : "false");
    } else if (auto* i = std::get_if<int>(&value)) {
      out += "int\">" + std::to_string(*i);
    } else {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(std::get<float>(value)));
      out += std::string("float\">") + buf;
    }
    out += "</entry>\n";
  }
  out.append(kRootClose).append("\n");
  return out;
}

namespace {
// Trims XML whitespace from both ends.
std::string_view trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

template <class T>
bool numberIn(std::string_view s, T& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// The text of an entry: its character data and CDATA, comments left out.
bool entryText(const pugi::xml_node& entry, std::string& out) {
  out.clear();
  for (const pugi::xml_node& c : entry.children()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
      out += c.value();
    else if (c.type() != pugi::node_comment)
      return false;
  }
  return true;
}

bool readEntry(const pugi::xml_node& e, UserDefault::Entries& out) {
  if (std::string_view(e.name()) != "entry") return false;
  const pugi::xml_attribute key = e.attribute("key"), type = e.attribute("type");
  if (!key || !type) return false;
  for (const pugi::xml_attribute& a : e.attributes())
    if (std::string_view(a.name()) != "key" && std::string_view(a.name()) != "type") return false;
  std::string raw;
  if (!entryText(e, raw)) return false;
  const std::string_view text = trimmed(raw), kind = type.value();
  if (kind == "bool") {
    if (text != "true" && text != "false") return false;
    out[key.value()] = text == "true";
  } else if (kind == "int") {
    int v = 0;
    if (!numberIn(text, v)) return false;
    out[key.value()] = v;
  } else if (kind == "float") {
    float v = 0;
    if (!numberIn(text, v)) return false;
    out[key.value()] = v;
  } else {
    return false;
  }
  return true;
}
}  // namespace

// Any well-formed XML with the store's shape is read, however another tool
// laid it out: one <userDefaultRoot> holding <entry key=".." type="..">
// elements. Anything else in it is damage, and nothing of it is kept.
bool parseUserDefault(std::string_view text, UserDefault::Entries& out) {
  pugi::xml_document doc;
  // Attribute values are taken as written (a key may hold a tab), not
  // normalised: the store's own files must read back exactly.
  constexpr unsigned kFlags = pugi::parse_cdata | pugi::parse_escapes;
  if (!doc.load_buffer(text.data(), text.size(), kFlags, pugi::encoding_utf8)) return false;
  pugi::xml_node root;
  for (const pugi::xml_node& c : doc.children()) {
    if (c.type() != pugi::node_element) continue;
    if (root) return false;  // two roots
    root = c;
  }
  if (!root || std::string_view(root.name()) != "userDefaultRoot") return false;
  UserDefault::Entries parsed;
  for (const pugi::xml_node& c : root.children()) {
    if (c.type() == pugi::node_comment) continue;
    if (c.type() == pugi::node_pcdata && trimmed(c.value()).empty()) continue;
    if (c.type() != pugi::node_element || !readEntry(c, parsed)) return false;
  }
  out = std::move(parsed);
  return true;
}

UserDefault* UserDefault::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) {
    slot.reset(new UserDefault());
    slot->load();
  }
  return slot.get();
}

void UserDefault::setFilePath(const std::string& path) {
  pathSlot() = path;
}

std::string UserDefault::getFilePath() {
  if (pathSlot().empty()) {
    std::string dir = FileUtils::getInstance()->writablePath();
    if (!dir.empty()) pathSlot() = dir + "UserDefault.xml";
  }
  return pathSlot();
}

void UserDefault::resetInstance() {
  instanceSlot().reset();
}

namespace {
// The file the store really lives in: a symbolic link is followed (a few
// levels), so reading and the atomic write both go to its target and the
// link stays a link.
std::string storeTarget(const std::string& path) {
  fs::path p = path;
  std::error_code ec;
  for (int level = 0; level < 8 && fs::is_symlink(p, ec); ++level) {
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p.string();
}

// Something is at `path` and it is not a plain file (a folder, a pipe, a
// device): the store neither reads, sets aside nor overwrites it.
bool somethingElseIsThere(const std::string& path) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  return fs::exists(st) && !fs::is_regular_file(st);
}
}  // namespace

void UserDefault::load() {
  const std::string path = storeTarget(getFilePath());
  if (path.empty()) {
    LOG_WARN("no data folder: settings are kept for this run only");
    return;
  }
  std::error_code ec;
  if (!fs::exists(path, ec)) return;  // first run
  if (somethingElseIsThere(path)) {
    LOG_WARN("settings path " << path << " is not a file; settings are kept for this run only");
    return;
  }
  const uintmax_t size = fs::file_size(path, ec);
  std::optional<std::string> text;
  // Read the file where it is, not through the data-file lookup: a relative
  // settings path must not be taken for a file under the assets folder.
  if (!ec && size <= kMaxStoreBytes) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in) text = std::move(buf).str();
  }
  if (text && parseUserDefault(*text, entries_)) return;

  // Keep the damaged file for inspection and start from defaults.
  const std::string aside = path + ".bad-" + std::to_string(std::time(nullptr));
  fs::rename(path, aside, ec);
  LOG_WARN("settings file " << path << " is damaged; moved to " << aside
                            << (ec ? " failed: " + ec.message() : std::string()));
  entries_.clear();
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) {
  auto it = entries_.find(key);
  auto* v = it == entries_.end() ? nullptr : std::get_if<bool>(&it->second);
  return v ? *v : def;
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
  auto it = entries_.find(key);
  auto* v = it == entries_.end() ? nullptr : std::get_if<int>(&it->second);
  return v ? *v : def;
}

float UserDefault::getFloatForKey(const std::string& key, float def) {
  auto it = entries_.find(key);
  auto* v = it == entries_.end() ? nullptr : std::get_if<float>(&it->second);
  return v ? *v : def;
}

void UserDefault::setBoolForKey(const std::string& key, bool v) {
  entries_[key] = v;
  if (traceEnabled())
    trace(TraceEvent("store").str("key", key).str("type", "bool").boolean("value", v));
}

void UserDefault::setIntegerForKey(const std::string& key, int v) {
  entries_[key] = v;
  if (traceEnabled())
    trace(TraceEvent("store").str("key", key).str("type", "int").integer("value", v));
}

void UserDefault::setFloatForKey(const std::string& key, float v) {
  entries_[key] = v;
  if (traceEnabled())
    trace(TraceEvent("store").str("key", key).str("type", "float").num("value", v));
}

bool UserDefault::flush() {
  if (traceEnabled()) trace(TraceEvent("flush"));
  const std::string path = storeTarget(getFilePath());
  if (path.empty() || somethingElseIsThere(path)) return false;
  return writeFileAtomically(path, serializeUserDefault(entries_));
}

}  // namespace engine
