#pragma once

#include "foundation/core/ui/AbsController.h"

// Base of the lobby's main screens. The lobby root ticks them each frame through their own
// hook, apart from the panel stack's UpdateState, so a main screen that is also the top panel
// is not ticked twice.
class AbsMainMenuController : public AbsController {
public:
    virtual void UpdateStateMainMenu() {}
};
