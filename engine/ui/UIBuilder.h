#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Theme.h"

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
class Toggle;

// The builders screens make their parts with, each a UI object under a parent, centred on it at
// the given size, looking as the theme says.

// A plain image of one colour, or of a sprite by name (sliced when the sprite has borders).
Image& createImage(std::string name, Object& parent, Vec2 size, Color color = Color::white());
Image& createSpriteImage(std::string name, Object& parent, Vec2 size, std::string sprite);

// A label in a text style: its face, colour and shadow; best fit from the style's size down to
// its minimum, so a long text shrinks to fit its rectangle instead of overflowing it.
Text& createLabel(std::string name, Object& parent, Vec2 size, const TextStyle& style,
                  TextAlign align = TextAlign::MiddleCenter);
void applyTextStyle(Text& text, const TextStyle& style);

// A button: its face sprite, a label inset by the style's padding that greys with it when it is
// disabled, and the theme's pressed shrink.
struct ThemedButton {
    Button* button = nullptr;
    Image* face = nullptr;
    Text* label = nullptr;
};
ThemedButton createButton(std::string name, Object& parent, Vec2 size, const ButtonStyle& style, std::string text,
                          const Theme& theme = Theme::get());

// The round close button with its drawn cross.
Button& createCloseButton(std::string name, Object& parent, float size, const Theme& theme = Theme::get());

// A panel: an empty holder of the given size with its soft shadow and its rounded, bordered face
// stretched inside; the parts of the panel go under the holder, above both.
RectTransform& createPanel(std::string name, Object& parent, Vec2 size, const Theme& theme = Theme::get());

// The dimmer behind a popup, stretched over the parent; it takes every tap that reaches it.
Image& createDimmer(std::string name, Object& parent, const Theme& theme = Theme::get());

// A toggle: the box, and the tick mark shown while it is on.
Toggle& createToggle(std::string name, Object& parent, float size, const Theme& theme = Theme::get());

// The kit screens are laid out with: anchored parts in canvas units of the 1920x1080 reference
// screen, coloured from the theme's palette (assets/Config/theme.json).

// The palette entries of the theme.
namespace Palette {
inline constexpr std::string_view kPanel = "panel", kPanelLight = "panelLight", kTitle = "title", kGood = "good",
                                  kBad = "bad", kNeutral = "neutral", kGold = "gold", kGem = "gem",
                                  kHealth = "health", kBarBack = "barBack", kControl = "control",
                                  kControlRim = "controlRim", kControlFade = "controlFade", kLock = "lock",
                                  kDamage = "damage", kBanner = "banner", kRare = "rare", kSuperRare = "superRare",
                                  kEpic = "epic";
} // namespace Palette

// The theme's button roles.
namespace ButtonRole {
inline constexpr std::string_view kPrimary = "primary", kSecondary = "secondary", kNeutral = "neutral",
                                  kGold = "gold", kGem = "gem", kVideo = "video";
} // namespace ButtonRole

// A colour given as itself or by its name in the theme's palette.
class Tint {
public:
    Tint(Color color) : color_(color) {}
    Tint(std::string_view paletteName);
    Color get() const { return color_; }

private:
    Color color_;
};

// Anchors of a child inside its parent, as fractions.
struct Anchor {
    Vec2 at{0.5f, 0.5f};
    static constexpr Vec2 kTopLeft{0.f, 1.f}, kTop{0.5f, 1.f}, kTopRight{1.f, 1.f}, kLeft{0.f, 0.5f},
        kCenter{0.5f, 0.5f}, kRight{1.f, 0.5f}, kBottomLeft{0.f, 0.f}, kBottom{0.5f, 0.f}, kBottomRight{1.f, 0.f};
};

// Places a UI object at pos from the anchor point, pivot on the anchor.
void place(RectTransform& rect, Vec2 pos, Vec2 anchor);
// A plain UI object placed at pos from the anchor point.
RectTransform& createNode(const std::string& name, Object& parent, Vec2 size, Vec2 pos = {},
                          Vec2 anchor = Anchor::kCenter);
// A filled rounded box (the theme's plain plate, tinted). Not a raycast target unless it is a button's.
Image& createBox(const std::string& name, Object& parent, Vec2 size, Tint color, Vec2 pos = {},
                 Vec2 anchor = Anchor::kCenter);
// A picture centred in its frame, untinted so a sprite shows in its own colours; clear until the
// screen gives it its sprite.
Image& createPicture(Image& frame, Vec2 size);
// A one-line body text that shrinks to fit its box.
Text& createText(const std::string& name, Object& parent, Vec2 size, float fontSize, const std::string& text,
                 Tint color = Color::white(), Vec2 pos = {}, TextAlign align = TextAlign::MiddleCenter);
// A themed button of a role with its caption.
Button& createTextButton(const std::string& name, Object& parent, Vec2 size, std::string_view role,
                         const std::string& caption, Vec2 pos = {}, Vec2 anchor = Anchor::kCenter,
                         Text** captionOut = nullptr);
// A bar filled from the left: its back and its fill image (returned).
Image& createBar(const std::string& name, Object& parent, Vec2 size, Tint color, Vec2 pos = {},
                 Vec2 anchor = Anchor::kCenter);
// A centred themed panel of the given size with its title, over a dim, hidden: the body of a
// full panel. The title is the body's last child when this returns.
Object& createWindow(Object& panelRoot, Vec2 size, const std::string& title);

// A scrolling list of the given view size: the view clips, drags and wheels; the content under it
// (returned) lays its cells out in a column (vertical) or a row, spaced, and grows with them. Fill
// it with a CellList (engine/ui/CellList.h).
struct ScrollListDef {
    Vec2 size;
    bool vertical = true;
    float spacing = 16.f;
    float padding = 16.f;
    // Fewer cells than fill the view sit in its middle rather than at its start.
    bool centreShort = false;
};
Object& createScrollList(const std::string& name, Object& parent, const ScrollListDef& def, Vec2 pos = {},
                         Vec2 anchor = Anchor::kCenter);
// A scrolling grid: cells of one size in rows of `columns` (vertical) or columns of that many
// rows (horizontal), centred across the view.
struct ScrollGridDef {
    Vec2 size;
    Vec2 cellSize;
    int columns = 1;
    bool vertical = true;
    Vec2 spacing{16.f, 16.f};
    float padding = 16.f;
};
Object& createScrollGrid(const std::string& name, Object& parent, const ScrollGridDef& def, Vec2 pos = {},
                         Vec2 anchor = Anchor::kCenter);

} // namespace engine::ui
