#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsController.h"

namespace engine::ui {
class Text;
class Toggle;
} // namespace engine::ui

// One tab of a bar: its toggle, its caption and the panel it shows while it is on. Every change
// of the toggle's value, a tap or SetTrue/SetFalse, shows or hides the panel.
class ToggleItem : public AbsController {
public:
    engine::Ref<engine::ui::Toggle> btnTap;
    engine::Ref<engine::ui::Text> txtTap;
    engine::Ref<AbsController> tapController;
    engine::Color colorTextOn = engine::Color::white(), colorTextOff = engine::Color::white();

    void InitFirst() override;
    virtual void OnClickTap(bool isOn);
    void SetTrue();
    void SetFalse();
};
