#pragma once

namespace engine {
class Object;
}

class MaterialCraft;

// The forge's screen and its cells, in canvas units of the 1920x1080 reference screen.
namespace CraftTemplate {

void Build(engine::Object& root);
void BuildCraftCell(engine::Object& root);
// A material cell of the craft popup, under its parent.
MaterialCraft& BuildMaterialCell(engine::Object& parent);

} // namespace CraftTemplate
