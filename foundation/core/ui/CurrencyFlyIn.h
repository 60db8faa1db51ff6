#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Transform;
}

// The currency fly-in that the app root carries: a burst of icons from where a reward was
// claimed to the counter of that currency. The lobby provides it (on the app root's global
// canvas); the app root only starts it.
class CurrencyFlyIn : public engine::Component {
public:
    // currency: the icon's sprite name; fxTemplate: an object template shown on every icon
    // (empty for none); positions in world space; amount: icons to fly, clamped to 0..10.
    // Returns at once; the caller credits the currency itself.
    virtual void Spawn(const std::string& currency, const std::string& fxTemplate, engine::Vec3 startPos,
                       engine::Vec3 endPos, int amount) = 0;

    // Where a fly-in starts or lands for an object: a screen part's centre, as the world point
    // the scene's camera shows there (a screen part's transform does not follow its layout);
    // any other object's own position.
    static engine::Vec3 WorldPointOf(const engine::Transform& place);
};
