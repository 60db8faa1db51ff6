#pragma once

namespace engine {
class Object;
}

class EquipItem;

// An equipment cell's look, the same for every kind: the rarity frame that takes the tap, the
// icon, the level plate tinted by rarity and the upgrade badge.
namespace EquipItemTemplate {

inline constexpr float kSize = 150.f;

void Build(engine::Object& root, EquipItem& cell);

} // namespace EquipItemTemplate
