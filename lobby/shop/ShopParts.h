#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/UiEnums.h"

#include <string_view>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}
class FuelPackViewer;
class ShopViewer;
class SimpleDataUIShow;
class ToggleShop;

// The parts the shops are made of, in the lobby and in the battle: the currency counters, the
// cells of the gold and energy packs, and the close button.
namespace ShopParts {

inline constexpr engine::Vec2 kCell{290.f, 420.f};

// A currency plate with its icon and a counter; returns the plate, where that currency lands.
engine::Object& Counter(engine::Object& body, REWARD reward, USER_DATA_SIMPLE kind, std::string_view colour,
                        engine::Vec2 pos, std::vector<engine::Ref<SimpleDataUIShow>>* counters);
// A tab of a shop: its toggle face with its title at x on the top row, and the row of cells it
// shows (its goPack) at rowAt.
ToggleShop& Tab(engine::Object& body, ShopViewer& viewer, TAP_SHOP tap, const char* title, float x, engine::Vec2 rowAt);
// The gold packs' cells in a row, one per pack, a free one where the data prices a pack at 0.
void GoldCells(engine::Object& row, ShopViewer& viewer);
// The energy packs' cells, one per pack.
void FuelPacks(engine::Object& body, FuelPackViewer& viewer, engine::Vec2 pos);
// The round close button at the body's top right; it hides the panel.
engine::ui::Button& Close(engine::Object& panel, engine::Object& body);
// The same, and the back key closes the panel too.
engine::ui::Button& CloseWithBack(engine::Object& panel, engine::Object& body);
// The x of cell i of count, spaced by gap.
float CellX(int i, int count, float width);

} // namespace ShopParts
