/*
 * Sends trace events to one process-wide sink and renders events as single-line JSON objects. An
 * event is built field by field and handed to trace(), which calls the sink directly; callers can
 * ask traceEnabled() first to save building an event nobody receives. toJson() does not touch the
 * sink: it writes the time and event name, then the fields in stored order, through jsonEscape()
 * for strings and jsonNumber() for doubles.
 */
#include "engine/trace.h"

#include <cmath>
#include <cstdio>

#include <cstdlib>

namespace engine {
namespace {
TraceSink g_sink;
}

// An empty sink turns tracing off: traceEnabled() is then false and trace() does nothing.
void setTraceSink(TraceSink sink) {
  g_sink = std::move(sink);
}
bool traceEnabled() {
  return static_cast<bool>(g_sink);
}
void trace(const TraceEvent& e) {
  if (g_sink) g_sink(e);
}

// An absent value is stored as null, so the key appears either way.
TraceEvent& TraceEvent::optStr(std::string key, const std::optional<std::string>& v) {
  if (v) return add(std::move(key), *v);
  return add(std::move(key), nullptr);
}

std::string jsonEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('"');
  // Unsigned, so UTF-8 bytes from 0x80 up are copied unchanged; as negative chars they would pass
  // the c < 0x20 test.
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out.push_back('"');
  return out;
}

std::string jsonNumber(double v) {
  // JSON has no NaN or infinity.
  if (!std::isfinite(v)) return "null";
  // Whole numbers skip the search below, which would print 100 as 1e+02.
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  // Shortest form that reads back as the same float: traces carry game
  // values that were floats, so 0.15f prints as 0.15, not 0.150000006.
  char buf[32];
  // For 0.15f, one digit gives 0.2, which reads back differently; two give 0.15 and the loop
  // stops.
  for (int prec = 1; prec <= 17; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, v);
    if (static_cast<float>(std::strtod(buf, nullptr)) == static_cast<float>(v)) break;
  }
  return buf;
}

std::string TraceEvent::toJson(double t) const {
  char tbuf[32];
  std::snprintf(tbuf, sizeof tbuf, "%.3f", t);
  std::string out = "{\"t\":";
  out += tbuf;
  out += ",\"ev\":";
  out += jsonEscape(ev_);
  for (const auto& [key, value] : fields_) {
    out += ',';
    out += jsonEscape(key);
    out += ':';
    std::visit(
        [&out](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::nullptr_t>)
            out += "null";
          else if constexpr (std::is_same_v<V, bool>)
            out += v ? "true" : "false";
          else if constexpr (std::is_same_v<V, long long>)
            out += std::to_string(v);
          else if constexpr (std::is_same_v<V, double>)
            out += jsonNumber(v);
          else if constexpr (std::is_same_v<V, std::string>)
            out += jsonEscape(v);
          else {
            out += '[';
            for (size_t i = 0; i < v.size(); ++i) {
              if (i) out += ',';
              out += jsonNumber(v[i]);
            }
            out += ']';
          }
        },
        value);
  }
  out += '}';
  return out;
}

}  // namespace engine
