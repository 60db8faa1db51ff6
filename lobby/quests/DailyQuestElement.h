#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class DailyQuestController;

// One daily-quest row: the task, its progress and reward; the claim block once done, the
// re-roll while not; the claimed look once claimed.
class DailyQuestElement final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtContent, txtProgress, txtNumberReward;
    engine::Ref<engine::ui::Image> iFilterProgress, iReward;
    engine::Ref<engine::Object> panelClaim, go_Completed, go_NotCompleted;
    engine::Ref<engine::ui::Button> btnClaim, btnReset;
    engine::Ref<DailyQuestController> controller;
    int index = 0;

    void InitConstant(int row, DailyQuestController& owner);
    void SetTitleAndContent(const std::string& text);
    void SetReward(REWARD kind, int number);
    void SetProgressGame(int current, int needed);
    void SetHideClaim(bool hide);
    void SetStateComplete(bool claimed);
    // A new quest for the row; whether one was drawn.
    bool ResetQuest();
    engine::Vec3 GetTranReward() const;

private:
    void OnClickClaim();
    void OnClickReset();
};
