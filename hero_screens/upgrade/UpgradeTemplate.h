#pragma once

namespace engine {
class Object;
}

// The hero screen: the hero column (cards, name, level, worn slots around the preview), the
// stats with the upgrade and select buttons, the tabs over the equipment list, and the
// popups, all wired to the hub in the order its InitFirst sets them up.
namespace UpgradeTemplate {

void Build(engine::Object& root);

} // namespace UpgradeTemplate
