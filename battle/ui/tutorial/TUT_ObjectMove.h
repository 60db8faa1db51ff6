#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"

class TUT_FirstTUT;

// A walk-to marker: the hero walking into it takes it away and has the lesson place the next.
class TUT_ObjectMove final : public engine::Component, public engine::ContactListener2D {
public:
    engine::Ref<TUT_FirstTUT> tutController;

    void InitTUT(TUT_FirstTUT& controller, engine::Vec3 position);

    void onTriggerEnter2D(engine::Collider2D& other) override;
};
