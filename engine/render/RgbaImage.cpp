/*
 * Recolours RGBA pixels in place, leaving each alpha byte as it was.
 */
#include "engine/render/RgbaImage.h"

namespace engine {

void desaturatePixels(std::uint8_t* rgba, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, rgba += 4) {
        // Rec. 601 luma in fixed point.
        unsigned luma = (299u * rgba[0] + 587u * rgba[1] + 114u * rgba[2] + 500u) / 1000u;
        rgba[0] = rgba[1] = rgba[2] = static_cast<std::uint8_t>(luma);
    }
}

void whitenPixels(std::uint8_t* rgba, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, rgba += 4) rgba[0] = rgba[1] = rgba[2] = 255;
}

} // namespace engine
