#include "foundation/save/DateTimeText.h"

#include <charconv>
#include <cstdint>

namespace {

constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;

} // namespace

namespace DateTimeText {

std::string format(const engine::DateTime& time) { return std::to_string(time.toBinary()); }

std::optional<engine::DateTime> parse(std::string_view text) {
    std::int64_t data = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, data);
    if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(data);
    const bool local = (bits & kLocalFlag) != 0;
    if (!local && static_cast<std::int64_t>(bits & kTicksMask) > engine::DateTime::MaxTicks) return std::nullopt;
    const engine::DateTime time = engine::DateTime::fromBinary(data);
    // A local date that cannot be read in this time zone comes back as the empty date.
    if (local && time.kind != engine::DateTimeKind::Local) return std::nullopt;
    return time;
}

} // namespace DateTimeText
