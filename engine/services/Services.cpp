#include "engine/services/Services.h"

#include "engine/core/Runtime.h"
#include "engine/services/AdPlaceholderSystem.h"
#include "engine/services/Network.h"

namespace engine::services {

Services::Services() : settings_(ServiceSettings::load()), ads_(settings_), remoteConfig_(settings_) {
    Network::setInternetReachable(settings_.internetReachable);
    // A shown ad needs its placeholder on screen wherever the run's services are used.
    Runtime::current().system<AdPlaceholderSystem>();
}

Services& Services::current() { return Runtime::current().system<Services>(); }

} // namespace engine::services
