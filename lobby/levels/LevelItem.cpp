/*
 * Shows one level button and forwards its taps to the manager. Init stores the id and manager that
 * a tap needs, and the setters then update the look; an unset widget reference is skipped.
 */
#include "lobby/levels/LevelItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/levels/SelectLevelManager.h"

namespace Quillor::SelectLevel {

void LevelItem::Init(int id, SelectLevelManager& manager) {
    idButton = id;
    selectLevelManager = &manager;
    // Each call adds another handler, so Init belongs once per button.
    if (engine::ui::Button* button = btnLevel.get()) button->onClick.add(this, &LevelItem::OnClickLevel);
}

void LevelItem::OnClickLevel() {
    // Locked buttons report taps too; the manager gets the state and decides.
    if (SelectLevelManager* manager = selectLevelManager.get()) manager->OnClickLevel(idButton, stateLevel);
}

void LevelItem::SetLevel(const std::string& text) {
    if (engine::ui::Text* t = txtLevel.get()) t->setText(text);
}

void LevelItem::SetStar(std::span<const int> stars) {
    for (std::size_t k = 0; k < imageStar.size(); ++k) {
        // A short list leaves the remaining stars off: {1, 0} lights the first only.
        if (engine::Object* image = imageStar[k].get()) image->setActive(k < stars.size() && stars[k] == 1);
    }
}

void LevelItem::SetStateLevel(bool state) {
    stateLevel = state;
    if (engine::Object* open = canvasStateOpen.get()) open->setActive(state);
    if (engine::Object* close = canvasStateClose.get()) close->setActive(!state);
}

void LevelItem::SetButtonColor(engine::Color color) {
    if (engine::ui::Image* image = face.get()) image->setColor(color);
}

} // namespace Quillor::SelectLevel
