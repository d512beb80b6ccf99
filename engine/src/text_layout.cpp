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

// Words and the runs of spaces between them: a run inside a line is kept as
// written; the whole run at a break is dropped, so no line starts or ends
// with the spaces it was broken at.
void wrapParagraph(const std::string& para, float maxWidth,
                   const std::function<float(const std::string&)>& measure,
                   std::vector<std::string>& lines) {
  const auto fits = [&](const std::string& s) { return maxWidth <= 0 || measure(s) <= maxWidth; };
  std::string line;
  bool afterBreak = false;  // the line began at a break, so its gap is gone
  size_t pos = 0;
  while (true) {
    size_t wordStart = para.find_first_not_of(' ', pos);
    if (wordStart == std::string::npos) wordStart = para.size();
    const std::string gap = para.substr(pos, wordStart - pos);
    size_t wordEnd = para.find(' ', wordStart);
    if (wordEnd == std::string::npos) wordEnd = para.size();
    const std::string word = para.substr(wordStart, wordEnd - wordStart);
    pos = wordEnd;
    const bool freshLine = line.empty() && afterBreak;
    if (word.empty()) {  // spaces closing the paragraph stay if they fit
      if (!freshLine && fits(line + gap)) line += gap;
      break;
    }
    std::string candidate = freshLine ? word : line + gap + word;
    if (fits(candidate)) {
      line = std::move(candidate);
      continue;
    }
    // Does not fit: the word starts a new line and the gap is dropped.
    if (!line.empty()) lines.push_back(line);
    line.clear();
    afterBreak = true;
    if (fits(word))
      line = word;
    else
      splitLongWord(word, maxWidth, measure, lines, line);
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
