#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <string>
#include <string_view>

namespace engine {
class Object;
}
namespace engine::ui {
class ToggleGroup;
}

class AbsNotify;
class ButtonUpgrade;
class InfoUpgradeItem;

// Parts the hero screens' templates share, in canvas units of the 1920x1080 reference screen.
namespace UpgradeParts {

inline constexpr std::string_view kTabOn = "Sprites/UI/Button/Green1";
inline constexpr std::string_view kTabOff = "Sprites/UI/Button/Gray1";
inline constexpr std::string_view kGoldIcon = "Sprites/Currency/Gold";

// The smallest text the hero screens show: 3 % of the reference height.
inline constexpr float kMinText = 34.f;

// A text that shrinks to fit its box, never below kMinText.
engine::ui::Text& Label(const std::string& name, engine::Object& parent, engine::Vec2 size, float fontSize,
                        const std::string& text, engine::ui::Tint color = engine::Color::white(), engine::Vec2 pos = {},
                        engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A themed button whose caption never shrinks below kMinText.
engine::ui::Button& Button(const std::string& name, engine::Object& parent, engine::Vec2 size, std::string_view role,
                           const std::string& caption, engine::Vec2 pos = {},
                           engine::Vec2 anchor = engine::ui::Anchor::kCenter);
// The slot's picture for an empty slot, from the data.
std::string EmptySlotSprite(EQUIPMENT_TYPE slot);
// A stat's name on the left and its value with its growth per level (the row) on the right.
InfoUpgradeItem& StatRow(engine::Object& parent, const std::string& name, engine::Vec2 pos);
// A gold-paid upgrade button: "UPGRADE" over the price, or "MAX" at the top level, and a badge.
ButtonUpgrade& UpgradeButton(engine::Object& parent, engine::Vec2 pos, engine::Vec2 anchor = engine::ui::Anchor::kCenter);
// A small red badge at a corner of its parent, hidden.
engine::Object& Badge(engine::Object& parent, float size, engine::Vec2 pos);
// A tab of a bar: its face, its highlight while on and its caption, in the bar's group.
engine::ui::Toggle& Tab(engine::Object& bar, const std::string& caption, float x, engine::ui::ToggleGroup& group,
                        engine::ui::Text*& label);
// A tab's badge from its template, in the tab's top-right corner; null when the template is not
// registered (a screen built without the lobby, in a test).
AbsNotify* TabBadge(std::string_view path, engine::Object& tab);

} // namespace UpgradeParts
