#include "engine/user_default.h"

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

bool unescapeXml(std::string_view s, std::string& out) {
  out.clear();
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (size_t i = 0; i < s.size();) {
    if (s[i] != '&') {
      if (s[i] == '<' || s[i] == '>' || s[i] == '"') return false;
      out += s[i++];
      continue;
    }
    bool matched = false;
    for (auto [ent, c] : kEntities) {
      if (s.substr(i, ent.size()) == ent) {
        out += c;
        i += ent.size();
        matched = true;
        break;
      }
    }
    if (!matched) return false;
  }
  return true;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

bool consume(std::string_view& s, std::string_view prefix) {
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return true;
}

template <class T>
bool parseNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// <entry key="K" type="T">V</entry>
bool parseEntry(std::string_view line, UserDefault::Entries& out) {
  if (!consume(line, "<entry key=\"")) return false;
  size_t q = line.find('"');
  if (q == std::string_view::npos) return false;
  std::string key;
  if (!unescapeXml(line.substr(0, q), key)) return false;
  line.remove_prefix(q + 1);
  if (!consume(line, " type=\"")) return false;
  q = line.find('"');
  if (q == std::string_view::npos) return false;
  std::string_view type = line.substr(0, q);
  line.remove_prefix(q + 1);
  if (!consume(line, ">")) return false;
  size_t close = line.find("</entry>");
  if (close == std::string_view::npos || close + 8 != line.size()) return false;
  std::string_view text = line.substr(0, close);
  if (type == "bool") {
    if (text != "true" && text != "false") return false;
    out[key] = text == "true";
  } else if (type == "int") {
    int v = 0;
    if (!parseNumber(text, v)) return false;
    out[key] = v;
  } else if (type == "float") {
    float v = 0;
    if (!parseNumber(text, v)) return false;
    out[key] = v;
  } else {
    return false;
  }
  return true;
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

bool parseUserDefault(std::string_view text, UserDefault::Entries& out) {
  UserDefault::Entries parsed;
  enum { Header, Open, Body, Done } state = Header;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = trim(text.substr(0, nl));
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (line.empty()) continue;
    switch (state) {
      case Header:
        if (line != kHeader) return false;
        state = Open;
        break;
      case Open:
        if (line != kRootOpen) return false;
        state = Body;
        break;
      case Body:
        if (line == kRootClose) {
          state = Done;
        } else if (!parseEntry(line, parsed)) {
          return false;
        }
        break;
      case Done:
        return false;  // anything after the root
    }
  }
  if (state != Done) return false;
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
