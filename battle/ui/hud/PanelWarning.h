#pragma once

#include "battle/combat/CombatEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Object;
}

// The arrow warnings at the screen's edges. Entry i has type i.
class PanelWarning final : public engine::Component {
public:
    struct Warning {
        TYPE_WARNING typeWarning = TYPE_WARNING::LEFT;
        engine::Ref<engine::Object> go_Warning;
    };

    std::vector<Warning> ls_Warning;

    // Shows the first entry of that type for timeWarning seconds of game time; a type without
    // an entry shows nothing.
    void Warning(TYPE_WARNING typeWarning, float timeWarning);
};
