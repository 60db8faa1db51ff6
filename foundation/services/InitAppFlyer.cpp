/*
 * Gives the attribution service its developer key and the package name before starting it; the
 * start call takes the same key again with this object's name.
 */
#include "foundation/services/InitAppFlyer.h"

#include "engine/core/Object.h"
#include "engine/services/Services.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/services/ServiceKeys.h"

#include <string>

void InitAppFlyer::start() {
    auto& attribution = engine::services::Services::current().attribution();
    const std::string key = ServiceKeys::AttributionDevKey();
    attribution.setDeveloperKey(key);
    attribution.setAppId(std::string(GameConst::Project::PACKAGE_NAME));
    attribution.start(key, object().name());
}
