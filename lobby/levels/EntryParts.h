#pragma once

#include "engine/core/Math.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class ItemUIShowNormal;

// The parts the level popup and the challenge panel both show before a battle.
namespace EntryParts {

struct PotionRow {
    ITEM_TYPE type = ITEM_TYPE::HP;
    engine::ui::Button* plus = nullptr;
    ItemUIShowNormal* counter = nullptr;
};
// In the potion box, under its heading, a row per potion: its icon, the count held and the plus
// button that sells more.
std::vector<PotionRow> PotionRows(engine::Object& box);
// The energy a battle costs, in its box at pos; returns the cost's text.
engine::ui::Text& EnergyCost(engine::Object& body, engine::Vec2 pos);

} // namespace EntryParts
