#include "lobby/LobbyTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/save/DataController.h"
#include "lobby/badges/BadgeTemplates.h"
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
    BadgeTemplates::Register();
}
