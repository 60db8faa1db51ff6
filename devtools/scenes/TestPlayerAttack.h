#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace devtools {

// Shows and hides the attack's hit box, for an attack animation's events.
class TestPlayerAttack final : public engine::Component {
public:
    engine::Ref<engine::Object> boxAttack;

    void StartAttack();
    void EndAttack();
};

} // namespace devtools
