/*
 * Collects buttons first, then equips them: GetAllButtons must run before AddAnimator, which does
 * nothing on an empty list or without a set-up.
 */
#include "devtools/scenes/ChangeButtonAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/core/helpers/GameUtils.h"

namespace devtools {

void ChangeButtonAnimator::GetAllButtons() {
    listButton.clear();
    for (engine::ui::Button* button : GameUtils::FindObjectsOfTypeAll<engine::ui::Button>()) listButton.emplace_back(button);
}

void ChangeButtonAnimator::AddAnimator() {
    if (!animator || listButton.empty()) return;
    for (const auto& button : listButton) {
        if (!button) continue;
        engine::Object& owner = button->object();
        engine::Animator* own = owner.getComponent<engine::Animator>();
        // An animator the button already has goes through the set-up too, so the set-up must cope
        // with existing states.
        animator(own ? *own : owner.addComponent<engine::Animator>());
        button->setTransition(engine::ui::Transition::None);
    }
}

} // namespace devtools
