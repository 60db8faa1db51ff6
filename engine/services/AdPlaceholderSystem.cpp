#include "engine/services/AdPlaceholderSystem.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/services/Services.h"

namespace engine::services {

void AdPlaceholderSystem::update() {
    Services* services = Runtime::current().findSystem<Services>();
    AdMediation* ads = services ? &services->ads() : nullptr;
    if (!ads || !ads->showing()) {
        remove();
        return;
    }
    if (AdPlaceholder* shown = placeholder_.get()) {
        shown->refresh(*ads);
        return;
    }
    placeholder_ = &AdPlaceholder::create(*ads);
}

void AdPlaceholderSystem::remove() {
    AdPlaceholder* shown = placeholder_.get();
    if (!shown) return;
    // Hidden now, so it neither draws nor takes taps for the rest of the frame.
    shown->object().setActive(false);
    Object::destroy(&shown->object());
    placeholder_.reset();
}

} // namespace engine::services
