#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
} // namespace engine::ui
class UISceneMenuController;

// The lobby's back bar: over a full-screen panel it shows the panel's title and a back button
// that closes the top panel; with no panel or a popup on top it gives its place to the hero info.
class BackController final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnBack;
    engine::Ref<engine::ui::Text> txtNameExtraPanel;
    engine::Ref<engine::ui::CanvasGroup> canvasBack;
    engine::Ref<engine::ui::CanvasGroup> canvasInfoHero;
    engine::Ref<UISceneMenuController> uiISceneMenuController;

    void Init(UISceneMenuController& root);
    void OnExtraScreenOpen(const std::string& name, bool isPopUp);
    void OnExtraScreenClose();
    void OnClickBack();

private:
    void ShowBar(bool show);

    engine::Listening listening_;
};
