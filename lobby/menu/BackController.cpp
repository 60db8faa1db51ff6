/*
 * Swaps the back bar and the hero info in the lobby's upper corner as extra panels open and close.
 * Openings arrive through the global open event, closings through a callback the root gives its
 * panel stack, and each closing sets the bar again from the panel now on top. A click only asks
 * the root to close that panel; the bar itself changes when the closing is reported.
 */
#include "lobby/menu/BackController.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/AbsExtraScreenController.h"
#include "lobby/menu/UISceneMenuController.h"

void BackController::Init(UISceneMenuController& root) {
    uiISceneMenuController = &root;
    listening_.on(EventGlobalManager::Instance().delegateExtraScreenOpen, this, &BackController::OnExtraScreenOpen);
    if (engine::ui::Button* back = btnBack.get()) {
        // Removing first keeps one handler if Init runs again; two would close two panels on one
        // click.
        back->onClick.remove(this, &BackController::OnClickBack);
        back->onClick.add(this, &BackController::OnClickBack);
    }
}

void BackController::ShowBar(bool show) {
    if (engine::ui::Button* back = btnBack.get()) back->setInteractable(show);
    if (engine::ui::CanvasGroup* bar = canvasBack.get()) {
        bar->setAlpha(show ? 1.f : 0.f);
        bar->setBlocksRaycasts(show);
    }
    // The two share a corner, so their alphas are kept opposite.
    if (engine::ui::CanvasGroup* info = canvasInfoHero.get()) info->setAlpha(show ? 0.f : 1.f);
}

void BackController::OnExtraScreenOpen(const std::string& name, bool isPopUp) {
    engine::ui::CanvasGroup* bar = canvasBack.get();
    // Alpha 0 stands for "hidden"; ShowBar writes exactly 0 or 1, so the equality holds. A popup
    // leaves the bar as it was.
    if (bar && bar->alpha() == 0.f && !isPopUp) ShowBar(true);
    if (engine::ui::Text* title = txtNameExtraPanel.get()) title->setText(name);
}

void BackController::OnExtraScreenClose() {
    UISceneMenuController* root = uiISceneMenuController.get();
    const auto* top = root ? dynamic_cast<const AbsExtraScreenController*>(root->GetExtraPanelTop()) : nullptr;
    if (!top || top->isPopUp) {
        ShowBar(false);
        return;
    }
    ShowBar(true);
    if (engine::ui::Text* title = txtNameExtraPanel.get()) title->setText(top->NameController);
}

void BackController::OnClickBack() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (UISceneMenuController* root = uiISceneMenuController.get()) root->CloseExtraPanel();
}
