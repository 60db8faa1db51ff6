#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/UiEnums.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
class Toggle;
} // namespace engine::ui

// One tab of the shop: its toggle shows its pack panel and stores itself as the shop's tab.
class ToggleShop final : public engine::Component {
public:
    TAP_SHOP tapShop = TAP_SHOP::CHEST_PACK;
    engine::Ref<engine::ui::Text> textTitle;
    engine::Color colorOn = engine::Color::white();
    engine::Color colorOff = engine::Color::white();
    engine::Ref<engine::ui::Toggle> btnTap;
    engine::Ref<engine::Object> goPack;

    void InitFirst();
    // Runs on every change of the toggle, either way.
    virtual void OnClickTap(bool isOn);

private:
    bool wired_ = false;
};
