#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class Collider2D;
class Object;
class Transform;
} // namespace engine

// Base of the battle pickups: the fly-in to the hero at the win, and collection once on the
// hero's contact ("Player"), whether the contact begins or lasts.
class BaseItemIngame : public engine::Component, public engine::ContactListener2D {
public:
    static constexpr float kFlyTime = 1.f;

    engine::Ref<engine::Object> target; // whose transform to fly to
    bool isMove = false;
    float timeMove = 0.f;
    engine::Collider2D* col = nullptr;
    bool isActive = false;

    void MoveToPlayer(engine::Transform& hero);

    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

protected:
    // Runs once per activation, on the first contact with the hero.
    virtual void Collect() = 0;

private:
    void OnContact(engine::Collider2D& other);
};
