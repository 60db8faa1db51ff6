#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/ui/PanelStack.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Object;
class Transform;
} // namespace engine
namespace engine::ui {
class Canvas;
class CanvasGroup;
class ScrollRect;
} // namespace engine::ui
class AbsController;
class AbsMainMenuController;
class BackController;
class GoToShopButton;
class SimpleDataUIShow;

// The lobby root of the menu scene: its four canvases, the one main screen (the lobby screen),
// the upper bar's counters and every extra panel, opened and closed through the panel stack
// (foundation/core/ui/PanelStack.h). Any code asks for a panel through
// EventMainMenuManager::OnClickOpenExtraPanel, which lands in AddUIExtra. On entry it runs the
// gate: a tutorial overlay, or the start-up panels (daily login once a run, NEW once an
// installation).
class UISceneMenuController final : public engine::Component {
public:
    // The tutorial overlays the gate starts, by tutorial index.
    static constexpr const char* kTutorialTemplates[] = {"Prefabs/Tutorial/Tut0", "Prefabs/Tutorial/Tut1",
                                                         "Prefabs/Tutorial/Tut2"};
    static constexpr int kTutorialGold = 1000;

    static UISceneMenuController* instance();
    // The daily login was queued in this run of the game (reset with the world).
    static bool& showedDailyLogin();

    bool isInit = false;
    int currentIndexScreen = 0;
    std::vector<engine::Ref<AbsMainMenuController>> listMainScreenController;
    engine::Ref<engine::Object> extraParentPanel;
    std::vector<engine::Ref<SimpleDataUIShow>> listUIShow;
    std::vector<engine::Ref<GoToShopButton>> listButtonGoToShop;
    // The counters' places, where reward fly-ins land.
    engine::Ref<engine::Object> transCoin, transGem, transFuel;
    engine::Ref<engine::ui::Canvas> mainMenuCanvas, rootCanvas, mainPanelCanvas, upperCanvas, extraCanvas;
    engine::Ref<engine::ui::CanvasGroup> upperCanvasGroup;
    engine::Ref<engine::ui::ScrollRect> mainScrollRec;
    engine::Ref<BackController> backController;

    void Init(engine::Camera* camera);
    void AddUIExtra(int index, bool isHighPreority, bool isParallel);
    void OpenExtraPanel(int index);
    void OnExtraScreenClose();
    void UpdateState();
    void UpdateEachSecond();
    void CloseExtraPanel();
    AbsController* GetExtraPanelTop() const;
    int GetNumberExtraActive() const;
    engine::Transform* GetRewardTransf(REWARD reward);
    void SetInteractiveUpperCanvas(bool interactable);
    void SetStateMainScrollRect(bool enabled);

    const PanelStack& stack() const { return stack_; }

private:
    // Whether the start-up panels may be queued; starts an overlay when one is due.
    bool TutorialGate();
    void StartTutorial(int index);
    void QueueStartUpPanels();

    PanelStack stack_;
    engine::Listening listening_;
};
