// The device's two-letter language code as a number of its own table
// (not the game's language numbers): any unknown code counts as English.
#pragma once

#include <string>

int deviceLanguageNumber(const std::string& code);
