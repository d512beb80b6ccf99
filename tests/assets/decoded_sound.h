// An MP3 decoded to 16-bit samples by mpg123 (gapless, so the length is the
// one the encoder was given).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace assets_test {

struct DecodedSound {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved

  double seconds() const {
    return rate && channels ? double(samples.size()) / (double(rate) * channels) : 0.0;
  }
  // Of the whole sound, as a fraction of full scale.
  double peak() const;
  double rms() const;
};

// Nothing when mpg123 cannot decode the file.
std::optional<DecodedSound> decodeMp3(const std::filesystem::path& file);

}  // namespace assets_test
