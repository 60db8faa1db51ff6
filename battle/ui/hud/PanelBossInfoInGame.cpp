/*
 * Fills the boss and hero panels of the HUD and starts their bars. The boss panel follows a
 * signal: InitFirst subscribes and hides it, then EnemyAppear shows it and fills it through Init.
 * The hero panel is filled once, in start, from the saved profile. Both call InitFirst on their
 * bars, which would otherwise not listen for changes.
 */
#include "battle/ui/hud/PanelBossInfoInGame.h"

#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/hud/AbsUIFilter.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/events/EventInGameManager.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/Character.h"
#include "foundation/data/Enemy.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"

namespace {

void initFilters(const std::vector<engine::Ref<AbsUIFilter>>& filters) {
    for (const auto& ref : filters) {
        if (AbsUIFilter* filter = ref.get()) filter->InitFirst();
    }
}

} // namespace

void PanelBossInfoInGame::InitFirst() {
    // Subscribes once, while the hiding below happens on every call.
    if (!hub_) {
        hub_ = &EventInGameManager::Instance();
        hub_->OnEnemyAppear.add(this, &PanelBossInfoInGame::EnemyAppear);
    }
    object().setActive(false);
}

void PanelBossInfoInGame::EnemyAppear(const Enemy& enemyData) {
    object().setActive(true);
    Init(enemyData);
}

void PanelBossInfoInGame::Init(const Enemy& enemyData) {
    if (engine::ui::Text* text = textBossInfo.get()) text->setText(enemyData.Name);
    BattleScreen::ShowSprite(imageBoss, enemyData.avatar);
    // Runs for each appearance; this relies on the bars subscribing only once and on the boss bar
    // refilling itself each time.
    initFilters(lsUIFilterBoss);
}

void PanelBossInfoInGame::onDestroy() {
    if (hub_) hub_->OnEnemyAppear.remove(this, &PanelBossInfoInGame::EnemyAppear);
}

void PanelPlayerInfoIngame::start() {
    DataController* data = DataController::Instance();
    if (data) {
        const DataPlayer& player = data->UserProfile().dataPlayer();
        const int heroId = player.idHeroCurrent;
        if (const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(heroId)) {
            if (engine::ui::Text* text = textPlayerInfo.get()) {
                // The second argument is the fallback: a hero without a saved level shows as LV.1.
                text->setText(formatText("{0} - LV.{1}", hero->Name, player.levelHeroes.get(heroId, 1)));
            }
            BattleScreen::ShowSprite(imageHero, hero->avatar);
        }
    }
    // Outside the checks above, so the bars start even without a profile or a hero configuration.
    initFilters(lsUIFilterPlayer);
}
