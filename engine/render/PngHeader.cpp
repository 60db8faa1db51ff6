/*
 * Reads an image's width and height from the first 24 bytes of a PNG, without decoding any pixels.
 * The path overload loads just those bytes and hands them to the span overload, which checks the
 * contents. Any mismatch gives nullopt.
 */
#include "engine/render/PngHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr std::size_t kHeaderBytes = 24;

// Built by shifts, so the result does not depend on the machine's byte order: 00 00 01 00 is 256.
std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

} // namespace

std::optional<PngSize> readPngSize(std::span<const unsigned char> bytes) {
    if (bytes.size() < kHeaderBytes) return std::nullopt;
    if (std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
    // The chunk type follows the 8 signature bytes and the 4-byte length.
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    std::uint32_t w = bigEndian(bytes.data() + 16);
    std::uint32_t h = bigEndian(bytes.data() + 20);
    // The format caps dimensions at 2^31 - 1; zero is invalid.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PngSize> readPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<unsigned char, kHeaderBytes> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // A file shorter than the header leaves gcount below 24.
    if (in.gcount() != static_cast<std::streamsize>(header.size())) return std::nullopt;
    return readPngSize(std::span<const unsigned char>(header));
}

} // namespace engine
