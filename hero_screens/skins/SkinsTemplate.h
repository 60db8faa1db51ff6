#pragma once

namespace engine {
class Object;
}

class ItemEquipCollect;
class PanelDetailSkinController;
class PanelSkinController;
class SkinItem;

// The skin family's parts of the hero screen, in canvas units of the 1920x1080 reference screen.
namespace SkinsTemplate {

void BuildCell(engine::Object& root, SkinItem& cell);
void BuildEquipCell(engine::Object& root, ItemEquipCollect& cell);
PanelSkinController& BuildList(engine::Object& parent);
PanelDetailSkinController& BuildDetail(engine::Object& parent);

} // namespace SkinsTemplate
