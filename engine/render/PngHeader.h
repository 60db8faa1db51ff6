#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct PngSize {
    int width = 0;
    int height = 0;
};

// The image size from a PNG's signature and IHDR chunk, without decoding it (the
// backend-free sprite registry needs sizes; only the window backend decodes pixels).
// nullopt when the bytes are not a PNG or the file cannot be read.
std::optional<PngSize> readPngSize(std::span<const unsigned char> bytes);
std::optional<PngSize> readPngSize(const std::string& path);

} // namespace engine
