#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
struct Stone;

// One stone on an end panel: its icon, its rarity star and an amount.
class PanelStoneDetail final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imageStone;
    engine::Ref<engine::ui::Text> textAmount;
    engine::Ref<engine::ui::Image> imageStar;

    void Init(const Stone& stone, int amount);
};
