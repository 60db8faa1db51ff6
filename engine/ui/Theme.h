#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>

namespace engine::ui {

// How a kind of label looks. Sizes are canvas units; a shadow with alpha 0 is not drawn.
struct TextStyle {
    float size = 40.f;
    // Best fit may shrink the text down to this size when it does not fit its rectangle.
    float minSize = 20.f;
    Color color{0.95f, 0.96f, 0.98f, 1.f};
    bool bold = false;
    bool italic = false;
    Color shadow{0.f, 0.f, 0.f, 0.f};
    Vec2 shadowOffset{3.f, -3.f};
};

// A button face: a nine-sliced sprite (its fill, border and corners drawn in the sprite) and
// the label on it. `fill` is the sprite's face colour, kept here so contrast can be checked.
struct ButtonStyle {
    std::string sprite;
    Color fill{0.24f, 0.62f, 0.30f, 1.f};
    TextStyle label;
    // Label padding inside the face, canvas units on each side.
    Vec2 padding{24.f, 12.f};
};

// The one look every screen takes: colours, shapes (by sprite name, drawn from data), fonts and
// spacing. Read from assets/Config/theme.json; a missing file or a bad field logs a warning
// and keeps the default below, so screens always have a look.
struct Theme {
    // The dimmer behind popups and how long it takes to fade in (seconds, unscaled time).
    Color dim{0.f, 0.f, 0.f, 0.72f};
    float dimFadeSeconds = 0.25f;

    // Panels: a rounded, bordered, nine-sliced sprite over a soft shadow sprite.
    std::string panelSprite = "UI/Panel";
    std::string shadowSprite = "UI/PanelShadow";
    Color panelFill{0.16f, 0.18f, 0.26f, 1.f};
    // Where the shadow sits under the panel and how far it spreads past it (canvas units).
    Vec2 shadowOffset{0.f, -14.f};
    float shadowSpread = 24.f;

    // Outer margin inside panels and the gap between the parts they stack.
    float padding = 40.f;
    float spacing = 28.f;

    TextStyle title{56.f, 28.f, {1.f, 0.84f, 0.32f, 1.f}, true, false, {0.f, 0.f, 0.f, 0.6f}, {3.f, -3.f}};
    TextStyle body;
    ButtonStyle primary;
    ButtonStyle secondary;
    ButtonStyle neutral;
    // Further button faces by role ("gold", "gem"...), beside the three above.
    std::map<std::string, ButtonStyle, std::less<>> buttonRoles;
    // Pressed buttons shrink to this scale.
    float pressedScale = 0.94f;

    // A white rounded, nine-sliced plate that images tint: boxes, bars, badges.
    std::string plainSprite = "UI/Plain";
    // Named colours of the screens' own parts (HUD frames, bars, rarity glows), by name.
    std::map<std::string, Color, std::less<>> palette;

    // The close button: a round face with a drawn cross.
    std::string closeSprite = "UI/CloseButton";
    // Toggles: a box and its tick mark.
    std::string toggleSprite = "UI/ToggleBox";
    std::string tickSprite = "UI/Tick";

    // The theme read from the assets, once; reload() reads it again (tests, edited assets).
    static const Theme& get();
    static void reload();

    // The button style of a role: "primary", "secondary", "neutral" or one of buttonRoles; an
    // unknown role logs a warning and takes the neutral look.
    const ButtonStyle& button(std::string_view role) const;
    // A palette colour; an unknown name logs a warning and gives opaque white.
    Color colour(std::string_view name) const;
};

// Reads a theme from its JSON form; every field is optional. Bad values are logged and keep
// their defaults.
Theme themeFromJson(const nlohmann::json& doc);

// WCAG contrast ratio of two opaque colours, 1 to 21.
float contrastRatio(Color a, Color b);

} // namespace engine::ui
