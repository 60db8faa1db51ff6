#include "foundation/services/ServiceObjects.h"

#include "engine/core/Object.h"
#include "foundation/services/GameServices.h"
#include "foundation/services/InitAppFlyer.h"

void PlaceServiceObjects() {
    // The attribution service calls back to the object of this name.
    engine::Object::create("AppsFlyerObject").addComponent<InitAppFlyer>();
    engine::Object::create("GameServices").addComponent<GameServices>();
}
