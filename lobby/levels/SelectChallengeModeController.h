#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class ItemUIShowNormal;

// The challenge panel (extra panel CHALLENGE): the endless mode for a fixed energy cost less the
// worn skin's discount, priced once when the panel is made, and the boss mode, not playable yet.
class SelectChallengeModeController final : public AbsExtraScreenController {
public:
    engine::Ref<engine::ui::Button> buttonEndless, buttonBossmode;
    engine::Ref<engine::Object> panelEndlessDetail;
    engine::Ref<engine::ui::Button> buttonPlayEndless;
    engine::Ref<engine::ui::Text> textEnergy;
    std::vector<engine::Ref<engine::ui::Button>> btnAddItems;
    std::vector<engine::Ref<ItemUIShowNormal>> itemUI;
    int fuelPlay = 0;

    void InitFirst() override;
    void OnClickEndless();
    void OnPlayEndless();
    void OnClickBossmode();

    // Whether the endless battle was paid for and is loading: a second tap takes nothing.
    bool IsStarting() const { return starting_; }

private:
    bool starting_ = false;
};
