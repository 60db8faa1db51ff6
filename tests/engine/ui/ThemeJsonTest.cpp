/*
 * Parses a small theme from JSON text and checks that colours, sprites and button roles can be
 * looked up by name, with fallbacks for bad or missing entries.
 */
#include "engine/ui/Theme.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using engine::ui::Theme;
using engine::ui::themeFromJson;

TEST(ThemeJson, PaletteColoursAndFurtherButtonRolesAreReadByName) {
    const Theme theme = themeFromJson(nlohmann::json::parse(R"({
        "palette": {"hud.frame": "#FF000080", "bad": 7},
        "panel": {"plain": "UI/Plate"},
        "buttons": {"neutral": {"sprite": "UI/Grey"},
                    "gold": {"sprite": "UI/Gold", "fill": "#8A5F00", "label": {"size": 30}}}
    })"));
    EXPECT_EQ(theme.colour("hud.frame"), (engine::Color{1.f, 0.f, 0.f, 128.f / 255.f}));
    // A bad or missing colour is white, never a crash.
    EXPECT_EQ(theme.colour("bad"), engine::Color::white());
    EXPECT_EQ(theme.colour("nowhere"), engine::Color::white());
    EXPECT_EQ(theme.plainSprite, "UI/Plate");
    EXPECT_EQ(theme.button("gold").sprite, "UI/Gold");
    EXPECT_FLOAT_EQ(theme.button("gold").label.size, 30.f);
    EXPECT_EQ(theme.button("neutral").sprite, "UI/Grey");
    // An unknown role takes the neutral look.
    EXPECT_EQ(theme.button("unknown").sprite, "UI/Grey");
    // The role map is counted directly, because button() answers an unknown name with the neutral
    // look and so could not show that an entry is absent.
    EXPECT_EQ(theme.buttonRoles.count("pressedScale"), 0u);
}

} // namespace
