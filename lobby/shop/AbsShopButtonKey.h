#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Quillor::Shop {
class ShopChestElement;
}

// The key button on the key chest's cell: five keys open the chest's first option.
class AbsShopButtonKey final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textKey;
    engine::Ref<engine::ui::Button> buttonKey;
    engine::Ref<Quillor::Shop::ShopChestElement> chestElement;

    void OnKeyChange();
    // The keys go only when the chest opens, and no gems go with them.
    void OnClickBuy();

    void start() override;
    void onEnable() override;

private:
    engine::Listening listening_;
};
