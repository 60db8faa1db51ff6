#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/EquipmentConfigManager.h"

#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class ScrollRect;
class Text;
} // namespace engine::ui

class EquipItem;
class EquipmentController;

// The equipment list's widgets: six slot filters and "all", the optional remove-all,
// auto-equip, shop and forge buttons, the cells (made on demand and kept for reuse) and the
// empty-list text.
class EquipmentViewer final : public engine::Component {
public:
    std::map<EQUIPMENT_TYPE, engine::Ref<engine::ui::Button>> btnEquipFilter;
    engine::Ref<engine::ui::Button> btnFilterAll, btnRemoveAll, btnAutoEquip, btnShop, btnCraft;
    // The template of a cell.
    std::string equipItemPrefab;
    engine::Ref<engine::Object> transElementParent;
    // The list's scroll view, back at its top on every show.
    engine::Ref<engine::ui::ScrollRect> scroll;
    std::string spriteOn, spriteOff;
    engine::Color colorIconOn = engine::Color::white(), colorIconOff = engine::Color::white();
    std::vector<engine::Ref<EquipItem>> equipItems;
    engine::Ref<EquipmentController> equipController;
    engine::Ref<engine::Object> panelNoEquipment;
    engine::Ref<engine::ui::Text> textNoEquipment;
    std::string stringNoEquipment =
        "There are no <color=white><i>{0}s</i></color> in the inventory.\nYou can get a new <color=white><i>{0}</i></color> "
        "from <color=cyan><i>SHOP</i></color> or <color=orange><i>FORGE</i></color>";
    std::string stringNoEquipmentToCraft =
        "There are no <color=white><i>{0}s</i></color> in the inventory.\nYou can get a new <color=white><i>{0}</i></color> "
        "from <color=orange><i>FORGE</i></color>";

    void InitFirst(EquipmentController& controller);
    void InitFilter();
    void OnClickFilter(EQUIPMENT_TYPE equip);
    void OnClickFilterAll();
    void SetUpEquip(const EquipmentList& lsEquip, EQUIPMENT_TYPE equip);
    // Exactly n cells in use: missing ones are made, surplus ones hidden, none destroyed.
    void InitEquipMiss(int n);
    // How many cells have been made so far.
    std::size_t CellsMade() const { return equipItems.size(); }

    void onEnable() override;

private:
    void StyleFilter(engine::ui::Button* button, bool on) const;
};
