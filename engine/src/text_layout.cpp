#include "text_layout.h"

namespace engine {

size_t utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

namespace {

// Splits a word too wide for any line between its characters.
void splitLongWord(const std::string& word, float maxWidth,
                   const std::function<float(const std::string&)>& measure,
                   std::vector<std::string>& lines, std::string& line) {
  size_t i = 0;
  while (i < word.size()) {
    size_t n = std::min(utf8SequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
    std::string next = line + word.substr(i, n);
    if (!line.empty() && measure(next) > maxWidth) {
      lines.push_back(line);
      line = word.substr(i, n);
    } else {
      line = std::move(next);
    }
    i += n;
  }
}

void wrapParagraph(const std::string& para, float maxWidth,
                   const std::function<float(const std::string&)>& measure,
                   std::vector<std::string>& lines) {
  std::string line;
  size_t pos = 0;
  bool first = true;
  while (pos <= para.size()) {
    size_t sp = para.find(' ', pos);
    if (sp == std::string::npos) sp = para.size();
    std::string word = para.substr(pos, sp - pos);
    pos = sp + 1;
    std::string candidate = first ? word : line + " " + word;
    first = false;
    if (maxWidth <= 0 || measure(candidate) <= maxWidth) {
      line = std::move(candidate);
      continue;
    }
    // Does not fit: the word starts a new line (dropping the space).
    if (!line.empty()) lines.push_back(line);
    line.clear();
    if (measure(word) <= maxWidth) {
      line = std::move(word);
    } else {
      splitLongWord(word, maxWidth, measure, lines, line);
    }
  }
  lines.push_back(line);
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    wrapParagraph(para, maxWidth, measure, lines);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace engine
