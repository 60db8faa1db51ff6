#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "lobby/tutorial/TutorialHold.h"
#include "lobby/tutorial/TutorialSteps.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Canvas;
class VerticalLayoutGroup;
} // namespace engine::ui
class TUT_NPCPopup;
class TUT_ObjectTut;

// A tutorial overlay over the whole interface: step by step it lifts one control above its dim,
// points the hand at it, puts the catcher over it and shows the guide's line; a tap on the
// catcher presses the control and moves on. From step indexPass on the tutorial counts as done
// ("index_Tut" := tutNumber + 1); after maxTut steps it hides and starts nextTUT. The back key
// is held off from its creation to its end.
class TUT_CanvasTut final : public engine::Component {
public:
    static constexpr float kStepDelay = 0.2f;
    static constexpr int kLiftOrder = 55;
    // The catcher and the hand draw (and take taps) above the lifted control.
    static constexpr int kPointerOrder = 56;
    static constexpr const char* kLayer = "Top";

    engine::Ref<engine::ui::Canvas> canvas;
    int tutNumber = 0;
    // The overlay's own targets, one per step; steps past its end search the scene's marks.
    std::vector<engine::Ref<TUT_ObjectTut>> objectTut;
    int indexTut = 0;
    int maxTut = 6;
    int indexPass = 1;
    engine::Ref<TUT_ObjectTut> currentObj;
    engine::Ref<engine::ui::Button> button;
    std::vector<std::string> stringTut;
    std::vector<bool> isPanelOnTop;
    engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayout;
    engine::Ref<TUT_NPCPopup> popupNPC;
    engine::Ref<engine::Animator> hand;
    std::string nextTUT;
    engine::Vec3 pos{};
    // Where each step's control is, by step; the mark is put on it when the step comes.
    std::vector<TutorialTarget> stepTargets;

    // Makes a tutorial piece (an overlay, a reward panel) at the world origin; a path that is not
    // built is logged.
    static void Start(const std::string& path);

    engine::Routine IEShowTut();
    void ShowObjectOnTut();
    void OnClickButton();

    void awake() override;
    void onEnable() override;
    void start() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    TUT_ObjectTut* FindTarget() const;
    void Lift(TUT_ObjectTut& target);
    void Drop();
    // The catcher and the hand over the current target, wherever it is now (it may slide in
    // with its panel); layoutFirst brings the layouts up to date before.
    void PlaceCatcher(bool layoutFirst);
    // The last step is done: the next overlay, then hidden.
    void End();

    TutorialHold hold_;
    engine::Ref<engine::ui::Canvas> lift_;
};
