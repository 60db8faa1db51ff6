#pragma once

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace engine::ui {

// Settings for a whole subtree: alpha multiplies every graphic below it, interactable=false
// turns off the selectables below it, blocksRaycasts=false lets hits pass through the subtree.
// ignoreParentGroups stops the groups above from applying here.
class CanvasGroup final : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    void onEnable() override;
    void onDisable() override;

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// Whether the live groups on the object and above it let its selectables interact.
bool groupsAllowInteraction(const Object& object);

} // namespace engine::ui
