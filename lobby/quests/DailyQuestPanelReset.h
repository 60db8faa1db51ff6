#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class DailyQuestElement;

// The re-roll popup: a new quest for the row for 5 gems, or the way to the shop.
class DailyQuestPanelReset final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textPrice;
    engine::Ref<engine::ui::Button> buttonReset, buttonClose;
    engine::Ref<DailyQuestElement> currentQuest;

    void InitFirst();
    void InitReset(DailyQuestElement& row);
    void OnClickReset();
    void OnClickClose();
};
