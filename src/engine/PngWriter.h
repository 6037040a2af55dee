// Encodes a bitmap as a PNG file (for screen captures).
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Bitmap.h"

namespace letrario {

class PngWriter {
public:
    // RGBA, 8 bits per channel; the picture data is stored without compression.
    static std::vector<std::uint8_t> encode(const Bitmap& bitmap);
    // False (and a device log line) when the file cannot be written.
    static bool write(const Bitmap& bitmap, const std::filesystem::path& file);
};

}  // namespace letrario
