/*
 * Gives the battle's panels null-tolerant access to the saved profile and short calls for changing
 * scene and counting up a number. CurrentSkin builds on Profile, so both return null when there is
 * no DataController.
 */
#include "battle/ui/ScreenHelpers.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"

#include <string>

namespace BattleScreen {

UserProfileController* Profile() {
    DataController* data = DataController::Instance();
    return data ? &data->UserProfile() : nullptr;
}

const Skin* CurrentSkin() {
    const UserProfileController* profile = Profile();
    if (!profile) return nullptr;
    const DataPlayer& player = profile->dataPlayer();
    // A hero with no saved skin is looked up as skin id 0.
    return GameDatabase::Instance().skinConfigManager.GetSkinConfig(player.skinHero.get(player.idHeroCurrent, 0));
}

void LoadMainMenu() { engine::Runtime::current().scenes().loadAsync(std::string(kMainMenu)); }

void ReloadBattle() {
    engine::SceneManager& scenes = engine::Runtime::current().scenes();
    scenes.loadAsync(scenes.activeSceneName());
}

void CountText(const engine::Ref<engine::ui::Text>& text, int start, int end, float seconds) {
    if (!text) return;
    // The callback holds its own copy of the Ref, because it is called after this function has
    // returned.
    GameUtils::ChangeText([text](const std::string& value) { SetText(text, value); }, start, end, seconds, text);
}

} // namespace BattleScreen
