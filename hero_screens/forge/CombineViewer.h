#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/StoneManager.h"

#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

class CombineController;
class StoneItem;

// A stone list's widgets: a filter button per colour and "all", the cells (made on demand
// from their template and kept for reuse) and the where-to-get panel beside it.
class CombineViewer final : public engine::Component {
public:
    std::map<STONE_TYPE, engine::Ref<engine::ui::Button>> btnStoneFilter;
    engine::Ref<engine::ui::Button> btnFilterAll;
    std::string stoneItemPrefab;
    engine::Ref<engine::Object> transElementParent;
    std::string spriteOn, spriteOff;
    engine::Color colorIconOn = engine::Color::white(), colorIconOff = engine::Color::white();
    std::vector<engine::Ref<StoneItem>> stoneItems;
    engine::Ref<engine::Object> panelGetMoreStone;
    engine::Ref<CombineController> combineController;

    void InitFilter();
    void InitStoneItems();
    void OnClickFilterAll();
    void OnClickFilter(STONE_TYPE type);
    void SetUpStone(const StoneList& list);
    // Exactly n cells in use: missing ones are made, surplus ones hidden, none destroyed.
    void InitEquipMiss(int count);
    // Cells shown, in list order (tests, the test player).
    std::vector<StoneItem*> ShownCells() const;

private:
    void StyleFilter(engine::ui::Button* button, bool on) const;
};
