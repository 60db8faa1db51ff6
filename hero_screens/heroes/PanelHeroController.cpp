/*
 * Fills the row with a card for each configured hero and then keeps two separate marks on them:
 * the viewed hero, which follows the menu relay, and the battle hero, which is read from the save.
 * Both updates go through all cards, so the old mark goes out without being remembered.
 */
#include "hero_screens/heroes/PanelHeroController.h"

#include "engine/core/Templates.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/heroes/HeroItem.h"

namespace {

const DataPlayer& player() { return DataController::Instance()->UserProfile().dataPlayer(); }

} // namespace

void PanelHeroController::Init() {
    for (const Character& hero : GameDatabase::Instance().characterConfigManager.GetAllCharacter()) {
        engine::Object* made = engine::Templates::instantiate(heroItemPrefab, transElementParent.get());
        HeroItem* card = made ? made->getComponent<HeroItem>() : nullptr;
        // A hero whose card cannot be made is skipped, and the rest still appear.
        if (!card) continue;
        card->InitFirst(hero.ID);
        card->SetIconHero(hero.avatar);
        listHeroElements.push_back(card);
        card->SetLevel(player().levelHeroes.get(hero.ID, 1));
        // Heroes without a saved state count as locked.
        card->SetStateLock(player().stateHero.get(hero.ID, false));
    }
    // Marks the battle hero at once, since the event only reports later changes.
    SetChooseHero();
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnChangeHeroSelect, this, &PanelHeroController::SetStateHero);
    }
    EventDispatcher::Instance().RegisterListener(EventID::ON_CHOOSE_HERO, this, &PanelHeroController::SetChooseHero);
}

void PanelHeroController::onDestroy() {
    // Checked so that teardown does not call on a dispatcher that is already gone.
    if (EventDispatcher::HasInstance()) {
        EventDispatcher::Instance().RemoveListener(EventID::ON_CHOOSE_HERO, this, &PanelHeroController::SetChooseHero);
    }
}

// The payload is ignored; the save must hold the new hero before the event is raised.
void PanelHeroController::SetChooseHero(const std::any&) {
    for (const auto& ref : listHeroElements) {
        if (HeroItem* card = ref.get()) card->SetCurrentHero(card->idHero == player().idHeroCurrent);
    }
}

void PanelHeroController::SetStateHero(int idHeroChoose) {
    for (const auto& ref : listHeroElements) {
        if (HeroItem* card = ref.get()) card->SetStateChoose(card->idHero == idHeroChoose);
    }
}
