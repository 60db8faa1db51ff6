/*
 * Init raises a flag once the opening is announced; onDisable lowers it before announcing the
 * close, so a screen disabled before its first Init announces nothing.
 */
#include "foundation/core/ui/AbsExtraScreenController.h"

#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/events/EventGlobalManager.h"

void AbsExtraScreenController::Init() {
    Refresh();
    EventGlobalManager::Instance().OnExtraScreenOpen(NameController, isPopUp);
    announcedOpen_ = true;
    if (isPopUp) AudioAssistant::Shot(TYPE_SOUND::OPEN_POP_UP);
}

void AbsExtraScreenController::onDisable() {
    if (announcedOpen_) {
        announcedOpen_ = false;
        EventGlobalManager::Instance().OnExtraScreenClose();
    }
    OnScreenDisable();
}
