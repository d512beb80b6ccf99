// What a user typed, made fit to stand in a one-line error message.
#pragma once

#include <string>

// `text` in single quotes, cut to `maxChars` characters with "..." when it
// is longer, control bytes and bytes that are not UTF-8 written as \xNN.
std::string quoted(const std::string& text, size_t maxChars = 40);
