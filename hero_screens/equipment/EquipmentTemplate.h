#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Object;
}

class AutoEquipmentController;
class EquipmentViewer;
class PanelDetailEquipViewer;
class EquipmentController;
class PanelDetailEquipController;

// The equipment family's parts of the hero screen, in canvas units of the 1920x1080 reference
// screen: the owned list with its filters and buttons, the detail popup (a listed piece's with
// EQUIP, a worn one's with REMOVE) and the auto-equip popup.
namespace EquipmentTemplate {

// The list's slot filters and its grid of cells made from `cellTemplate`, with their viewer on a
// new node; the caller adds the list's controller.
EquipmentViewer& BuildListView(engine::Object& parent, const std::string& cellTemplate, float gridHeight);
EquipmentController& BuildList(engine::Object& parent);
// A detail popup's window on `root`: name, close, icon in its rarity frame, rarity, level and
// the four stat rows, bound to `viewer`; the caller adds its buttons and its controller.
engine::Object& BuildDetailView(engine::Object& root, PanelDetailEquipViewer& viewer, engine::Vec2 size);
PanelDetailEquipController& BuildDetail(engine::Object& parent, bool worn);
AutoEquipmentController& BuildAutoEquip(engine::Object& parent);

} // namespace EquipmentTemplate
