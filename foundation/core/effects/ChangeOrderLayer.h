#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Renderer;
}

// Moves an effect in front of or behind the characters, from an animation event or a button.
class ChangeOrderLayer final : public engine::Component {
public:
    // The effect's renderer.
    engine::Ref<engine::Renderer> particle;
    std::string layerUp;
    std::string layerDown;

    void ChangeLayerUp();
    void ChangeLayerDown();
};
