#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

// Base of the popup boxes. The open boxes form one stack for the game's world: opening a box
// hides the one beneath it, closing the top one shows the one beneath again. Entries whose
// box is gone (its scene unloaded) count as absent.
class BaseBox : public engine::Component {
public:
    // The top live box, or null.
    static BaseBox* currentBaseBox();
    // Live boxes on the stack, bottom first.
    static std::vector<BaseBox*> OpenBoxes();

    // Called when the box hides or is destroyed through DestroyBox.
    std::function<void()> OnCloseBox;
    // Scaled in when the box opens.
    engine::Ref<engine::Object> mainPanel;

    virtual void OnClickCloseButton();
    virtual void OnStart() {}
    // Scales mainPanel from 0 to 1 in 0.3 s of real time, so it opens over a paused game too.
    virtual void DoAppear();
    void onEnable() override;
    virtual void Show();
    virtual void Hide();
    // Hides the top live box and shows the one beneath it; false when no box is open.
    virtual bool CloseCurrentBox();
    // Takes this box off the stack, wherever it is, and destroys its object.
    void DestroyBox();

    static constexpr float kAppearSeconds = 0.3f;

private:
    static std::vector<engine::Ref<BaseBox>>& StackBox();
    static void PruneTop();
    static void RemoveFromStack(const BaseBox& box);
};
