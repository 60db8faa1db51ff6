#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class QuestController;

// One achievement row: its title, progress toward the current tier, the tier's reward, a star
// per tier (lit when claimed) and the claim block while a tier can be claimed.
class QuestElement final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtTittle, txtProgress, txtNumberReward;
    engine::Ref<engine::ui::Image> iFilterProgress, iReward;
    engine::Ref<engine::Object> panelClaim, pnStateClaim;
    engine::Ref<engine::ui::Button> btnClaim;
    // Where the stars go, one made per tier.
    engine::Ref<engine::Object> transStars;
    std::vector<engine::Ref<engine::ui::Image>> iStars;
    engine::Ref<QuestController> controller;
    int index = 0;
    int id = 0;

    void InitConstant(int row, QuestController& owner);
    void SetReward(REWARD kind, int number);
    void SetTittleAndContent(const std::string& text);
    void SetProgressGame(int current, int needed);
    void SetStarReward(int tiers, int claims);
    // Whether tiers remain: the claim controls show only then.
    void SetStateClaim(bool tiersLeft);
    bool claimShown() const;
    engine::Vec3 GetTranReward() const;

private:
    void OnClickClaim();
};
