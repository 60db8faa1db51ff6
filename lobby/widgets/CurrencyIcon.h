#pragma once

#include "engine/core/Component.h"

#include <string>

// One flying icon of the currency fly-in: the sprite it shows. The interface image that draws
// it comes with the UI toolkit; until then the icon is a plain object that moves.
class CurrencyIcon final : public engine::Component {
public:
    std::string sprite;
};
