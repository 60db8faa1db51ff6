#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/events/EventEnums.h"

#include <set>

class IHeroSkillSource;
class ScenePlayController;

// Base of the twelve battle buttons. None drives the hero: a press posts an EventID on the
// scene's dispatcher and the hero's flags listen. Each finger is tracked on its own: the
// button is held while any pointer holds it, so lifting one finger never releases a button
// another finger still holds.
class AbsSkillButtonController : public engine::Component,
                                 public engine::ui::IPointerDownHandler,
                                 public engine::ui::IPointerUpHandler {
public:
    static constexpr engine::Vec3 BUTTON_SCALE_UP{1.1f, 1.1f, 1.f};

    engine::Ref<ScenePlayController> sceneController;
    ButtonSkill buttonSkill = ButtonSkill::GO_LEFT_BUTTON;
    // Locked: presses post nothing.
    bool ignoreTouch = false;
    // Whether pointer presses reach the button at all (false for an empty skill slot).
    bool active = true;

    void onPointerDown(engine::ui::PointerEventData& event) override;
    void onPointerUp(engine::ui::PointerEventData& event) override;

    virtual void InitFirst(ScenePlayController* scene);
    virtual void Init() {}
    virtual void UpdateFrame() {}
    virtual void CanShowButton(bool show);
    virtual void SetUpIgnore(bool state);
    virtual void OnButtonDown() {}
    virtual void OnButtonUp() {}

    bool IsIgnore() const { return ignoreTouch; }
    // Whether any pointer holds the button now.
    bool IsHeld() const { return !pointers_.empty(); }

    // A key bound to the button, as the finger `keyFinger`: it presses only where a finger
    // could (the button shown, taking presses, not under a panel) and releases as a lifted one.
    void KeyDown(int keyFinger);
    void KeyUp(int keyFinger);

protected:
    // The hero's side for the buttons, or null before the hero exists.
    IHeroSkillSource* HeroSource() const;
    void Post(EventID id);
    // A pointer starts or stops holding the button; the first one presses, the last one
    // releases.
    void PointerHolds(int pointerId);
    void PointerLeaves(int pointerId);

private:
    // Whether a tap at the button's centre would reach it rather than something in front.
    bool Reachable();

    std::set<int> pointers_;
};
