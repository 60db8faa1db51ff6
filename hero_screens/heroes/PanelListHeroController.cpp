/*
 * Toggles between two list objects and keeps the portrait in step with the main menu's hero-change
 * event. InitFirst has to run first, since that subscription is what feeds the portrait.
 */
#include "hero_screens/heroes/PanelListHeroController.h"

#include "engine/ui/Image.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"

void PanelListHeroController::InitFirst(UpgradeController&) {
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnChangeHeroSelect, this, &PanelListHeroController::OnChangeHeroSelect);
    }
}

void PanelListHeroController::OnChangeHeroSelect(int idHero) {
    character = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(idHero);
    // Without a config for idHero the old sprite stays, though character is already null.
    if (engine::ui::Image* icon = iconHero.get(); icon && character) icon->setSpriteName(character->avatar);
}

// Named for the list being left: it hides the long one and shows the short.
void PanelListHeroController::OnClickPanelLong() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (engine::Object* shortList = panelShort.get()) shortList->setActive(true);
    if (engine::Object* longList = panelLong.get()) longList->setActive(false);
}

void PanelListHeroController::OnClickPanelShort() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (engine::Object* shortList = panelShort.get()) shortList->setActive(false);
    if (engine::Object* longList = panelLong.get()) longList->setActive(true);
}
