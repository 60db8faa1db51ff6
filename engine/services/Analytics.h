#pragma once

#include "engine/services/UnixMillis.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::services {

using AnalyticsValue = std::variant<std::int64_t, std::string>;

struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;
};

// The analytics stand-in: every call becomes one JSON object on its own line of
// <data folder>/analytics.jsonl: {"time": ISO-8601 UTC, "kind", "name", "params": {...}}.
//   event         name = the event, params = its parameters in the order given
//   userProperty  name = the property, params = {"value"}
//   userId        name = the id ("" clears it)
//   screen        name = the screen, params = {"class"}
// Names are checked as the real service checks them, so that a bad name shows up on the
// desktop rather than vanishing in production: 1 to 40 letters, digits or underscores (24 for
// user properties), starting with a letter, without a reserved prefix. A bad event name drops
// the event, a bad parameter drops the parameter; each gets a warning. A file that cannot be
// written is reported once and never stops the game.
class Analytics final {
public:
    using Now = UnixMillisSource;

    Analytics();
    explicit Analytics(Now now);

    void logEvent(std::string_view name, const std::vector<AnalyticsParam>& params = {});
    void setUserProperty(std::string_view name, std::string_view value);
    void setUserId(std::string_view id);
    void setCurrentScreen(std::string_view screen, std::string_view screenClass);

    std::string filePath() const;

    static constexpr std::size_t kMaxNameLength = 40;
    static constexpr std::size_t kMaxUserPropertyNameLength = 24;
    static constexpr std::size_t kMaxUserPropertyValueLength = 36;
    static constexpr std::size_t kMaxStringValueLength = 100;
    static constexpr std::size_t kMaxParams = 25;
    static constexpr std::size_t kMaxScreenNameLength = 100;
    static constexpr std::size_t kMaxUserIdLength = 256;
    static bool validName(std::string_view name, std::size_t maxLength = kMaxNameLength);

private:
    void append(const nlohmann::ordered_json& line);

    Now now_;
    std::mutex mutex_;
    bool writeFailureReported_ = false;
};

} // namespace engine::services
