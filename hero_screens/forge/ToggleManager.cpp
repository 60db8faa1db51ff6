/*
 * Initialises the tabs and then selects the default one, in that order because each tab hooks its
 * toggle in InitFirst.
 */
#include "hero_screens/forge/ToggleManager.h"

#include "hero_screens/forge/ToggleItem.h"

void ToggleManager::InitFirst() {
    AbsController::InitFirst();
    for (const engine::Ref<ToggleItem>& tab : toggleController) {
        if (ToggleItem* item = tab.get()) item->InitFirst();
    }
    SetTapDefault();
}

void ToggleManager::SetTapDefault() {
    for (const engine::Ref<ToggleItem>& tab : toggleController) {
        if (ToggleItem* item = tab.get()) item->SetFalse();
    }
    // An index outside the bar gives null here, which leaves every tab off.
    if (ToggleItem* item = Tab(indexTapDefault)) item->SetTrue();
}

ToggleItem* ToggleManager::Tab(int index) const {
    if (index < 0 || index >= static_cast<int>(toggleController.size())) return nullptr;
    return toggleController[static_cast<std::size_t>(index)].get();
}
