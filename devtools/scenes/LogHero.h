#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AbsHeroController;
namespace engine::ui {
class Text;
}

namespace devtools {

// Holds a hero and the texts of a hero-state display; it does nothing itself.
class LogHero final : public engine::Component {
public:
    engine::Ref<AbsHeroController> hero;
    engine::Ref<engine::ui::Text> txtStateHero;
    engine::Ref<engine::ui::Text> aniCurrent;
    engine::Ref<engine::ui::Text> animBerfore1;
    engine::Ref<engine::ui::Text> animBerfore2;
};

} // namespace devtools
