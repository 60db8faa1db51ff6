#pragma once

#include <cstdint>
#include <string>

namespace engine::services {

// Where a remote-configuration value came from.
enum class ValueSource {
    Static,  // the key is unknown: an empty value
    Default, // from setDefaults
    Remote,  // from an activated fetch
};

// A remote-configuration value: text underneath, read as the type the caller wants.
//   asBool    true for "1", "true", "t", "yes", "y", "on" (any case); false otherwise
//   asDouble  the number the text holds; 0 if it holds none
//   asLong    the whole number the text holds, a decimal one cut toward zero; 0 if none
class ConfigValue final {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& asString() const { return text_; }
    bool asBool() const;
    double asDouble() const;
    std::int64_t asLong() const;
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

} // namespace engine::services
