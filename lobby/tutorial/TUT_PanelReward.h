#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "lobby/tutorial/TutorialHold.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
}
struct Stone;

// The starter reward: stones, gold and gems for the claim, then the next overlay. The grant and
// "index_Tut" := 2 are saved together, so a game stopped at the claim pays once or not at all.
class TUT_PanelReward final : public engine::Component {
public:
    static constexpr int kIndexAfterClaim = 2;

    std::vector<const Stone*> stones;
    std::vector<int> amounts;
    int gold = 0;
    int gem = 0;
    std::string canvasTUT;
    engine::Ref<engine::ui::Button> btnClaim;

    void Claim();

    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    TutorialHold hold_;
};
