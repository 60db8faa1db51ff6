#include "lobby/LobbyServices.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "foundation/core/GameConfig.h"
#include "foundation/save/DataController.h"
#include "lobby/widgets/SpawnCurrrency.h"

namespace {

void buildAppRoot(engine::Object& root) {
    DataController::Build(root);
    for (const auto& child : root.children()) {
        if (child->name() == DataController::kCanvasGlobal) child->addComponent<SpawnCurrrency>();
    }
}

} // namespace

void RegisterLobbyServices() {
    engine::Templates::add(std::string(GameConfig::GamePath::DATA_CONTROLLER), &buildAppRoot);
}
