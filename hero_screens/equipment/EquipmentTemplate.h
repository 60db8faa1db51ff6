#pragma once

namespace engine {
class Object;
}

class AutoEquipmentController;
class EquipmentController;
class PanelDetailEquipController;

// The equipment family's parts of the hero screen, in canvas units of the 1920x1080 reference
// screen: the owned list with its filters and buttons, the detail popup (a listed piece's with
// EQUIP, a worn one's with REMOVE) and the auto-equip popup.
namespace EquipmentTemplate {

EquipmentController& BuildList(engine::Object& parent);
PanelDetailEquipController& BuildDetail(engine::Object& parent, bool worn);
AutoEquipmentController& BuildAutoEquip(engine::Object& parent);

} // namespace EquipmentTemplate
