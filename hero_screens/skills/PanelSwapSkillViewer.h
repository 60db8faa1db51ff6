#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CellList.h"

#include <array>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

class PanelSwapSkillController;
class SkillSwapReady;
class SkillSwapSelected;

// The swap panel's cells and buttons: the four slot cells (two plain ones, then the slot-3 and
// slot-4 cells) and the ready cells, made on demand and kept.
class PanelSwapSkillViewer final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnCancel, btnConfirm;
    std::string skillSwapPrefab;
    engine::Ref<engine::Object> transElementParent;
    std::array<engine::Ref<SkillSwapSelected>, 4> skillSelected;
    engine::Ref<PanelSwapSkillController> swapSkillController;

    void InitFirst(PanelSwapSkillController& controller);
    void InitSkillReadly(const std::vector<int>& ready);
    // Slot i shows entry i of the list, or nothing past its end.
    void InitSkillSelected(const std::vector<int>& selected);
    void ResetStateSelect();

    const engine::ui::CellList<SkillSwapReady>& readyCells() const { return skillsReady; }

private:
    engine::ui::CellList<SkillSwapReady> skillsReady;
};
