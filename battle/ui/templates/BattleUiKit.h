#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

// The battle screen's look and the few pieces every panel is made of. Sizes and positions are
// canvas units of the 1920x1080 reference screen.
namespace BattleUiKit {

namespace Colors {
inline constexpr engine::Color kDim{0.f, 0.f, 0.f, 0.7f};
inline constexpr engine::Color kPanel{0.13f, 0.15f, 0.22f, 0.96f};
inline constexpr engine::Color kPanelLight{0.22f, 0.25f, 0.35f, 1.f};
inline constexpr engine::Color kTitle{1.f, 0.84f, 0.32f, 1.f};
inline constexpr engine::Color kGood{0.24f, 0.62f, 0.30f, 1.f};
inline constexpr engine::Color kBad{0.66f, 0.22f, 0.20f, 1.f};
inline constexpr engine::Color kNeutral{0.36f, 0.40f, 0.52f, 1.f};
inline constexpr engine::Color kGold{0.95f, 0.72f, 0.16f, 1.f};
inline constexpr engine::Color kGem{0.36f, 0.72f, 0.96f, 1.f};
inline constexpr engine::Color kVideo{0.62f, 0.36f, 0.86f, 1.f};
inline constexpr engine::Color kHealth{0.86f, 0.20f, 0.22f, 1.f};
inline constexpr engine::Color kBarBack{0.08f, 0.08f, 0.10f, 0.85f};
inline constexpr engine::Color kControl{1.f, 1.f, 1.f, 0.28f};
inline constexpr engine::Color kControlRim{1.f, 1.f, 1.f, 0.6f};
} // namespace Colors

// Anchors of a child inside its parent, as fractions.
struct Anchor {
    engine::Vec2 at{0.5f, 0.5f};
    static constexpr engine::Vec2 kTopLeft{0.f, 1.f}, kTop{0.5f, 1.f}, kTopRight{1.f, 1.f}, kLeft{0.f, 0.5f},
        kCenter{0.5f, 0.5f}, kRight{1.f, 0.5f}, kBottomLeft{0.f, 0.f}, kBottom{0.5f, 0.f}, kBottomRight{1.f, 0.f};
};

// A plain UI object placed at pos from the anchor point, pivot on the anchor.
engine::ui::RectTransform& Node(const std::string& name, engine::Object& parent, engine::Vec2 size,
                                engine::Vec2 pos = {}, engine::Vec2 anchor = Anchor::kCenter);
// A filled box; rounded unless told otherwise. Not a raycast target unless it is a button's.
engine::ui::Image& Box(const std::string& name, engine::Object& parent, engine::Vec2 size, engine::Color color,
                       engine::Vec2 pos = {}, engine::Vec2 anchor = Anchor::kCenter);
// A full-screen dim that catches every tap beneath a panel.
engine::ui::Image& Dim(engine::Object& parent);
// A one-line text that shrinks to fit its box.
engine::ui::Text& Label(const std::string& name, engine::Object& parent, engine::Vec2 size, float fontSize,
                        const std::string& text, engine::Color color = engine::Color::white(),
                        engine::Vec2 pos = {}, engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A rounded button with a caption; pressed and disabled tints come from the colour block.
engine::ui::Button& TextButton(const std::string& name, engine::Object& parent, engine::Vec2 size,
                               engine::Color color, const std::string& caption, engine::Vec2 pos = {},
                               engine::Vec2 anchor = Anchor::kCenter, engine::ui::Text** captionOut = nullptr);
// A bar filled from the left: its back and its fill image (returned).
engine::ui::Image& Bar(const std::string& name, engine::Object& parent, engine::Vec2 size, engine::Color color,
                       engine::Vec2 pos = {}, engine::Vec2 anchor = Anchor::kCenter);
// A centred window of the given size over a dim, hidden: the body of an end or pause panel.
engine::Object& Window(engine::Object& panelRoot, engine::Vec2 size, const std::string& title);

} // namespace BattleUiKit
