/*
 * Binds the paths of the app root and the confirm box to their build functions, so that each can
 * be created by path.
 */
#include "foundation/save/FoundationTemplates.h"

#include "engine/core/Templates.h"
#include "foundation/core/ui/ConfirmBoxTemplate.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/save/DataController.h"

void RegisterFoundationTemplates() {
    // The app root
    engine::Templates::add(std::string(GameConfig::GamePath::DATA_CONTROLLER), &DataController::Build);
    // Popups
    engine::Templates::add(std::string(GameConfig::GamePath::CONFIRM_BOX), &BuildConfirmBox);
}
