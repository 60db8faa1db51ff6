#pragma once

namespace engine {
class Object;
}

// The battle screen's shop and energy shop popups, added to the battle screen's template by
// the lobby: the revive panel's gold shortfall opens the shop, the pause panel's replay the
// energy shop.
namespace ShopInGameTemplate {

void AddToBattleScreen(engine::Object& battleScreen);

} // namespace ShopInGameTemplate
