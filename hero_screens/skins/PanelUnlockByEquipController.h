#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CellList.h"

#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

class ItemEquipCollect;

// The skin detail's block for a skin won by collecting equipment: "COLLECT ALL {0} EQUIPMENT"
// and a cell per piece.
class PanelUnlockByEquipController final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtAmountEquipCollect;
    std::string itemEquip;
    engine::Ref<engine::Object> transElementParent;

    void InitFirst();
    void Init(const std::vector<int>& ids);
    void SetUpEquipCollect(const std::vector<int>& ids);

    const engine::ui::CellList<ItemEquipCollect>& cells() const { return lsEquips; }

private:
    engine::ui::CellList<ItemEquipCollect> lsEquips;
};
