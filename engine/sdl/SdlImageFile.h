#pragma once

#include "engine/render/RgbaImage.h"

#include <optional>
#include <string>

namespace engine {

// Reads an image file (PNG) into RGBA pixels, rows top to bottom: how a test or a tool looks
// at a screenshot the window saved. Empty when the file cannot be read.
std::optional<RgbaImage> readImageFile(const std::string& path);

} // namespace engine
