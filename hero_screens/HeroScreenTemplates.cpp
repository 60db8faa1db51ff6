#include "hero_screens/HeroScreenTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "hero_screens/equipment/EquipEventoryItem.h"
#include "hero_screens/equipment/EquipItemTemplate.h"
#include "hero_screens/equipment/EquipSelectedItem.h"

#include <string>

namespace {

template <typename Cell>
void RegisterCell(std::string_view path) {
    engine::Templates::add(std::string(path), [](engine::Object& root) { EquipItemTemplate::Build(root, root.addComponent<Cell>()); });
}

} // namespace

namespace HeroScreenTemplates {

void Register() {
    RegisterCell<EquipEventoryItem>(EQUIP_EVENTORY_ITEM);
    RegisterCell<EquipSelectedItem>(EQUIP_SELECTED_ITEM);
}

} // namespace HeroScreenTemplates
