#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;
class UIDrawContext;

// Something drawn in a canvas and, when raycastTarget is set, hit by pointers over its rectangle.
// The drawn colour is colour x tint: the tint belongs to selectable transitions (pressed,
// disabled), so that code and tweens that set the colour do not fight them. grey asks the
// renderer for the desaturated look of locked items.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool value) { raycastTarget_ = value; }
    bool grey() const { return grey_; }
    void setGrey(bool value) { grey_ = value; }

    RectTransform& rectTransform() const;

    // Draws into the context, whose rectangle is this graphic's.
    virtual void populate(UIDrawContext& context) const = 0;
    // A point in own space, already inside the rectangle: does it hit? (Shapes may refine.)
    virtual bool hitsLocal(Vec2 /*local*/, const Rect& /*rect*/) const { return true; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

protected:
    // colour x tint, with the inherited alpha.
    Color drawColor(float inheritedAlpha) const;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    bool grey_ = false;
};

} // namespace engine::ui
