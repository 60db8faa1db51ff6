#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <string>
#include <string_view>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

// The few pieces every battle panel is made of, built with the engine's themed builders
// (engine/ui/UIBuilder.h) and coloured from the theme's palette (assets/Config/theme.json).
// Sizes and positions are canvas units of the 1920x1080 reference screen.
namespace BattleUiKit {

// The battle's palette entries in the theme.
namespace Colors {
inline constexpr std::string_view kPanel = "battle.panel", kPanelLight = "battle.panelLight", kTitle = "battle.title",
                                  kGood = "battle.good", kBad = "battle.bad", kNeutral = "battle.neutral",
                                  kGold = "battle.gold", kGem = "battle.gem", kHealth = "battle.health",
                                  kBarBack = "battle.barBack", kControl = "battle.control",
                                  kControlRim = "battle.controlRim", kControlFade = "battle.controlFade",
                                  kLock = "battle.lock", kDamage = "battle.damage", kBanner = "battle.banner",
                                  kRare = "battle.rare", kSuperRare = "battle.superRare", kEpic = "battle.epic";
} // namespace Colors

// The theme's button roles the battle uses.
namespace Role {
inline constexpr std::string_view kPrimary = "primary", kSecondary = "secondary", kNeutral = "neutral",
                                  kGold = "gold", kGem = "gem", kVideo = "video";
} // namespace Role

// A colour given as itself or by its name in the theme's palette.
class Tint {
public:
    Tint(engine::Color color) : color_(color) {}
    Tint(std::string_view paletteName);
    engine::Color get() const { return color_; }

private:
    engine::Color color_;
};

// Anchors of a child inside its parent, as fractions.
struct Anchor {
    engine::Vec2 at{0.5f, 0.5f};
    static constexpr engine::Vec2 kTopLeft{0.f, 1.f}, kTop{0.5f, 1.f}, kTopRight{1.f, 1.f}, kLeft{0.f, 0.5f},
        kCenter{0.5f, 0.5f}, kRight{1.f, 0.5f}, kBottomLeft{0.f, 0.f}, kBottom{0.5f, 0.f}, kBottomRight{1.f, 0.f};
};

// Places a UI object at pos from the anchor point, pivot on the anchor.
void Place(engine::ui::RectTransform& rect, engine::Vec2 pos, engine::Vec2 anchor);
// A plain UI object placed at pos from the anchor point.
engine::ui::RectTransform& Node(const std::string& name, engine::Object& parent, engine::Vec2 size,
                                engine::Vec2 pos = {}, engine::Vec2 anchor = Anchor::kCenter);
// A filled rounded box (the theme's plain plate, tinted). Not a raycast target unless it is a button's.
engine::ui::Image& Box(const std::string& name, engine::Object& parent, engine::Vec2 size, Tint color,
                       engine::Vec2 pos = {}, engine::Vec2 anchor = Anchor::kCenter);
// A picture centred in its frame, untinted so a sprite shows in its own colours; clear until the
// panel gives it its sprite (BattleScreen::ShowSprite).
engine::ui::Image& Picture(engine::ui::Image& frame, engine::Vec2 size);
// The theme's dimmer over the whole parent; it catches every tap beneath a panel.
engine::ui::Image& Dim(engine::Object& parent);
// A one-line body text that shrinks to fit its box.
engine::ui::Text& Label(const std::string& name, engine::Object& parent, engine::Vec2 size, float fontSize,
                        const std::string& text, Tint color = engine::Color::white(), engine::Vec2 pos = {},
                        engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A themed button of a role with its caption.
engine::ui::Button& TextButton(const std::string& name, engine::Object& parent, engine::Vec2 size,
                               std::string_view role, const std::string& caption, engine::Vec2 pos = {},
                               engine::Vec2 anchor = Anchor::kCenter, engine::ui::Text** captionOut = nullptr);
// A bar filled from the left: its back and its fill image (returned).
engine::ui::Image& Bar(const std::string& name, engine::Object& parent, engine::Vec2 size, Tint color,
                       engine::Vec2 pos = {}, engine::Vec2 anchor = Anchor::kCenter);
// A centred themed panel of the given size with its title, over a dim, hidden: the body of
// an end or pause panel. The title is the body's last child when this returns.
engine::Object& Window(engine::Object& panelRoot, engine::Vec2 size, const std::string& title);

} // namespace BattleUiKit
