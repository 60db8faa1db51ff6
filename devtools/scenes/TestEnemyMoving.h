#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace devtools {

// Chases the test player (else the hero) once `timeOut` has passed, while it is between
// `rangeMove` and 8 units away.
class TestEnemyMoving final : public engine::Component {
public:
    static constexpr float kSightRange = 8.f;
    static constexpr float kFaceRange = 0.5f;

    engine::Ref<engine::Object> player; // the target
    float speed = 2.f;
    float timeOut = 1.f;
    float rangeMove = 0.8f;
    float distance = 0.f;
    float direction = 1.f;
    bool canMove = false;

    void onEnable() override;
    void update() override;
    void StopMove() { canMove = false; }
    void StartMove() { canMove = true; }

private:
    void Face(float dx);
    engine::Routine AllowMoving();
};

} // namespace devtools
