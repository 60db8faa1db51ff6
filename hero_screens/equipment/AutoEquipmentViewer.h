#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class AutoEquipmentController;

// The auto-equip popup's confirm button and its before and after texts.
class AutoEquipmentViewer final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnConfirm;
    engine::Ref<engine::ui::Text> txtStatBefore, txtStatAfter;
    engine::Ref<AutoEquipmentController> autoEquipController;

    void InitFirst(AutoEquipmentController& controller);
    void OnClickConfirm();
};
