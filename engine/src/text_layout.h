// Breaking text into lines that fit a width.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Lines of `text` no wider than `maxWidth` by `measure` (maxWidth <= 0: no
// limit). Lines break at '\n' and at plain spaces only, so a no-break space
// keeps its words together; a word wider than the line is split between
// characters. The spaces at a break are dropped; runs of spaces inside a
// line are kept.
std::vector<std::string> wrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& measure);

// Byte length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
size_t utf8SequenceLength(unsigned char lead);

}  // namespace engine
