#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace engine::ui {

class Graphic;

enum class Transition { None, ColorTint };

// Tints for the states of a selectable, multiplied by colorMultiplier.
struct ColorBlock {
    Color normal{1.f, 1.f, 1.f, 1.f};
    Color highlighted{0.96f, 0.96f, 0.96f, 1.f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
};

// Base of the controls the player presses. It is interactable when its own flag is set, every
// CanvasGroup above allows interaction, and it is live. Its state (normal, highlighted while a
// finger is on it, pressed while a finger that pressed it is on it, disabled) tints its target
// graphic and the graphics added to follow it (a label greys with its button). A pressed scale
// below 1 shrinks the control while it is pressed, about its pivot.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    bool isInteractable() const;

    // The graphic given, else the object's own.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);
    Transition transition() const { return transition_; }
    void setTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors);
    void addTintedGraphic(Graphic* graphic);
    float pressedScale() const { return pressedScale_; }
    void setPressedScale(float scale);

    State currentState() const;
    bool isPressed() const { return currentState() == State::Pressed; }

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;

    void onEnable() override;
    void onDisable() override;
    // Group changes have no event: the tint follows them every frame.
    void lateUpdate() override { applyTransition(); }

protected:
    void applyTransition();

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool targetGraphicGiven_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    std::vector<Ref<Graphic>> followers_;
    float pressedScale_ = 1.f;
    bool scaledDown_ = false;
    std::vector<int> pointersDown_;
    std::vector<int> pointersInside_;
};

} // namespace engine::ui
