#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class LegacyAnimation;
}
namespace engine::ui {
class Button;
}

// A popup that the back key and its close button close: it plays its show and hide clips,
// and sits on the back-key stack (BaseScene) exactly while it is enabled. Closing waits out
// timeDelayBack and the hide clip on game time, then hides the popup's object.
class BackObj final : public engine::Component {
public:
    static constexpr std::string_view SHOW_STRING = "Show";
    static constexpr std::string_view HIDE_STRING = "Hide";

    engine::Ref<engine::ui::Button> closeBtn;
    std::optional<engine::AnimationClip> popUpShow;
    std::optional<engine::AnimationClip> popUpHide;
    bool allowBack = true;
    // Seconds of game time before the hide clip.
    float timeDelayBack = 0.f;
    engine::Multicast<void()> delegateOnThisPopUpShow;
    engine::Multicast<void()> delegateOnThisPopUpHide;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Closes the popup; ignored while it is already closing.
    void DoOff();
    void Init(engine::ui::Button& btnObjectClose);
    // Plays a registered clip; other names do nothing.
    void PlayAnim(std::string_view anim);

    const std::vector<std::string>& nameClips() const { return nameClips_; }
    bool closing() const { return closing_.running(); }

private:
    engine::Routine CloseSequence();
    void listenToCloseButton();

    engine::Ref<engine::LegacyAnimation> animPopUp;
    std::vector<std::string> nameClips_;
    engine::RoutineHandle closing_;
};
