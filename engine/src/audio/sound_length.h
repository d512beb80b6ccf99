// How long the sound in a file lasts: MP3 through libmpg123 (every frame
// counted, nothing decoded), WAV from its header.
#pragma once

#include <string_view>

namespace engine {

// Seconds; 0 when the bytes are not a sound we know or are damaged.
double soundDuration(std::string_view bytes);
double mp3Duration(std::string_view bytes);
double wavDuration(std::string_view bytes);

}  // namespace engine
