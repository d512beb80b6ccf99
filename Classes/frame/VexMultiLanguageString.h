// Look-up in the string table "MultiLanguage.plist". Every text the game
// shows is English, so the English entry (position 10) is returned.
#pragma once

#include <string>

// The English entry of `key`; "" when the key is absent or its array is
// too short. Returned by value: the table is read anew on every call.
std::string VexMultiLanguageString(std::string key);
