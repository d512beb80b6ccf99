// The engine's earlier hand-written parsers, kept as the baseline the
// parser benchmark measures the libraries against. Nothing else uses them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/plist.h"
#include "engine/user_default.h"

namespace baseline {

bool parsePlist(std::string_view xml, engine::PlistValue& out);
std::vector<uint8_t> gunzip(const std::vector<uint8_t>& bytes);
bool parseUserDefault(std::string_view text, engine::UserDefault::Entries& out);
double mp3Duration(std::string_view bytes);

}  // namespace baseline
