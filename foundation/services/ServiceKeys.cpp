/*
 * Resolves a key anew on every call through one helper and returns it as a copy, so a key that is
 * empty in both places comes back as an empty string.
 */
#include "foundation/services/ServiceKeys.h"

#include "engine/services/Services.h"
#include "foundation/core/enums/GameConst.h"

namespace {

std::string buildOrSetting(std::string_view build, const std::string& setting) {
    return build.empty() ? setting : std::string(build);
}

} // namespace

std::string ServiceKeys::AdsAppKey() {
    return buildOrSetting(GameConst::Project::ADS_APP_KEY, engine::services::Services::current().settings().adsAppKey);
}

std::string ServiceKeys::AttributionDevKey() {
    return buildOrSetting(GameConst::Project::ATTRIBUTION_DEV_KEY,
                          engine::services::Services::current().settings().attributionDevKey);
}
