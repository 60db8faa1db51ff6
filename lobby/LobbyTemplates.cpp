#include "lobby/LobbyTemplates.h"

#include "battle/ui/BattleScreenTemplates.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/save/DataController.h"
#include "lobby/badges/BadgeTemplates.h"
#include "lobby/fuel/FuelPackTemplate.h"
#include "lobby/levels/SelectChallengeModeTemplate.h"
#include "lobby/levels/SelectLevelTemplate.h"
#include "lobby/shop/ShopInGameTemplate.h"
#include "lobby/shop/ShopTemplate.h"
#include "lobby/widgets/FlyInFx.h"
#include "lobby/widgets/SpawnCurrrency.h"

namespace {

// The currency fly-in lives on the app root's global canvas.
void addCurrencyFlyIn(engine::Object& root) {
    for (const auto& child : root.children()) {
        if (child->name() == DataController::kCanvasGlobal) SpawnCurrrency::Build(*child);
    }
}

} // namespace

void RegisterLobbyTemplates() {
    // The app root
    engine::Templates::extend(GameConfig::GamePath::DATA_CONTROLLER, &addCurrencyFlyIn);
    FlyInFx::Register();
    BadgeTemplates::Register();
    SelectLevelTemplate::Register();
    SelectChallengeModeTemplate::Register();
    ShopTemplate::Register();
    FuelPackTemplate::Register();
    // The battle screen's shops, when the game has its battle (the lobby's own tests run without).
    if (engine::Templates::has(BattleScreenTemplates::kBattleScreen)) {
        engine::Templates::extend(BattleScreenTemplates::kBattleScreen, &ShopInGameTemplate::AddToBattleScreen);
    }
}
