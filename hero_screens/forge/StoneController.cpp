/*
 * Keeps the owned-stone list current: both signals ignore the stone id they carry and lead to
 * Rebuild, which refills the list through Fill.
 */
#include "hero_screens/forge/StoneController.h"

#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/forge/StoneLook.h"

void StoneController::InitFirst() {
    CombineController::InitFirst();
    listening_.on(PlayerPrefManager::UpdateDataStone, this, &StoneController::UpdateDataStone);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnCombineStone, this, &StoneController::OnCombieStone);
    }
}

void StoneController::OnCombieStone(int) { Rebuild(); }

void StoneController::UpdateDataStone(int) { Rebuild(); }

void StoneController::Rebuild() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    Fill();
}

// A stone stays listed while its count is not zero; using up the last one drops it at the next
// rebuild.
bool StoneController::Lists(const Stone& stone) const { return StoneLook::Held(stone.ID) != 0; }
