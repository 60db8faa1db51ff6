#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <array>
#include <vector>

namespace engine::ui {
class Text;
class Toggle;
} // namespace engine::ui

class AbsController;
class AbsNotify;
class EquipmentController;
class UpgradeController;

// The hero screen's three tabs: skills, equipment and skins, each a toggle with its label and
// its panel, and the tab badges. Every show starts on the equipment tab.
class SkillAndInventoryController final : public engine::Component {
public:
    engine::Ref<engine::ui::Toggle> btnSkill, btnInventory, btnSkin;
    // The skill and skin panels are the skill screens' own; an empty tab holds none.
    engine::Ref<AbsController> skillController, skinController;
    engine::Ref<EquipmentController> equipController;
    engine::Color colorTextOn = engine::Color::white(), colorTextOff = engine::Color::white();
    engine::Ref<engine::ui::Text> textSkill, textInventory, textSkin;
    std::vector<engine::Ref<AbsNotify>> notifies;
    engine::Ref<UpgradeController> upgradeController;

    void Init(UpgradeController& hub);
    void OnClickSkillPanel(bool on);
    void OnClickInventory(bool on);
    void OnClickSkinPanel(bool on);
    virtual void OnClickSkillPanel();
    virtual void OnClickInventory();
    virtual void OnClickSkinPanel();
    virtual void OnClickInventoryWithFilter(EQUIPMENT_TYPE type);
    // Skills off, equipment on, skins off.
    void SetTapDefault();
    void Refresh();
    void InitNotify();

private:
    // Skills, equipment, skins; an empty tab's entry is null.
    std::array<AbsController*, 3> panels() const;
    void ShowOnly(AbsController* shown);
};
