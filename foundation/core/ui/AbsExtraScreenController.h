#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsController.h"

namespace engine::ui {
class Canvas;
}

// Base of the extra screens and popups that open over the lobby. Every show announces the
// screen on the app-wide hub (EventGlobalManager::OnExtraScreenOpen), with the popup sound for
// a popup; hiding it announces the close. A close is announced only for a shown screen, so the
// lobby's stack of open screens hears one close per open.
class AbsExtraScreenController : public AbsController {
public:
    bool isPopUp = false;
    engine::Ref<engine::ui::Canvas> thisCanvas;

    void Init() override;
    void onDisable() override;
    // Called whenever the screen hides, after the close announcement.
    virtual void OnScreenDisable() {}

    bool announcedOpen() const { return announcedOpen_; }

private:
    bool announcedOpen_ = false;
};
