#pragma once

#include <string>

// The accounts of the outside services. They are settings, never literals in code: the build's
// value (GameConst::Project, from the CMake cache) when it has one, else the service settings
// file (engine::services::ServiceSettings). Never log them.
class ServiceKeys final {
public:
    static std::string AdsAppKey();
    static std::string AttributionDevKey();
};
