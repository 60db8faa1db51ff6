#include "foundation/save/DateTimeText.h"

#include <charconv>
#include <cstdint>

namespace DateTimeText {

std::string format(const engine::DateTime& time) { return std::to_string(time.toBinary()); }

std::optional<engine::DateTime> parse(std::string_view text) {
    std::int64_t data = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, data);
    if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
    // The caller names the key of a date that cannot be read (in this time zone, for a local one).
    return engine::DateTime::tryFromBinary(data);
}

} // namespace DateTimeText
