/*
 * Ties the confirm box's builder function to its GameConfig path in the engine's templates.
 */
#include "foundation/core/FoundationTemplates.h"

#include "engine/core/Templates.h"
#include "foundation/core/ConfirmBoxTemplate.h"
#include "foundation/core/GameConfig.h"

#include <string>

void RegisterFoundationTemplates() {
    // Popups
    engine::Templates::add(std::string(GameConfig::GamePath::CONFIRM_BOX), BuildConfirmBox);
}
