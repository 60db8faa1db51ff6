#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}
class DailyQuestController;

// The clear-all row: a tick per quest claimed today up to the five it needs, then its claim.
class DailyQuestAllElement final : public engine::Component {
public:
    engine::Ref<engine::Object> panelClaim, go_Completed, go_NotCompleted;
    engine::Ref<engine::ui::Button> btnClaim;
    std::vector<engine::Ref<engine::Object>> go_Ticked;
    engine::Ref<DailyQuestController> controller;

    void InitConstant(DailyQuestController& owner);
    // current claimed of needed; the claim shows once reached unless claimed today.
    void SetProgressGame(int current, int needed, bool claimedToday);
    void SetHideClaim(bool hide);

private:
    void OnClickClaim();
};
