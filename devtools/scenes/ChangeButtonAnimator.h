#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
}

namespace devtools {

// Gives every button of the loaded scenes the same animator. The engine has no animator
// assets: `animator` is the set-up that fills an animator with its states and transitions.
class ChangeButtonAnimator final : public engine::Component {
public:
    using AnimatorController = std::function<void(engine::Animator&)>;

    AnimatorController animator;
    std::vector<engine::Ref<engine::ui::Button>> listButton;

    // Every button of the loaded scenes, inactive ones too.
    void GetAllButtons();
    // With a set-up and buttons collected: each button's animator (its own, else a new one)
    // runs the set-up, and the button leaves its look to it.
    void AddAnimator();
};

} // namespace devtools
