#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class SkeletonGraphic;
class Text;
} // namespace engine::ui
struct Chest;

// A chest's contents over the shop: its look, gold and the odds of each stone rarity.
class ShopChestInfo final : public engine::Component {
public:
    engine::Ref<engine::ui::SkeletonGraphic> animBox;
    engine::Ref<engine::ui::Text> textBoxName, textCoin;
    engine::Ref<engine::Object> panelCommon, panelRare, panelSRare, panelEpic;
    engine::Ref<engine::ui::Text> textCommon, textRare, textSRare, textEpic;
    engine::Ref<engine::ui::Button> buttonClose, buttonExit;

    void InitData(const Chest& chest);

    void start() override;
    void onDisable() override;
};
