#pragma once

namespace engine {
class Object;
}

class CombineController;
class CombineDetailController;
class CraftDirectionController;
class StoneCombineItem;
class StoneController;
class StoneInventoryItem;

// The forge's stone parts, in canvas units of the 1920x1080 reference screen.
namespace StoneTemplate {

void BuildInventoryCell(engine::Object& root, StoneInventoryItem& cell);
void BuildCatalogueCell(engine::Object& root, StoneCombineItem& cell);
// The combine tab: the stone used, the stone made, n, the price, and the catalogue below.
CombineDetailController& BuildCombineDetail(engine::Object& parent, CombineController*& catalogue);
// The stone tab: colour filters, the owned stones, the first-time instruction and the
// where-to-get panel beside the list.
StoneController& BuildStones(engine::Object& parent);
CraftDirectionController& BuildDirection(engine::Object& parent);

} // namespace StoneTemplate
