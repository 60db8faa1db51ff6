#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>

class GameDatabase;

// Base of the lobby's screens and panels: set up once (InitFirst, which a screen extends with
// its own one-time set-up), refreshed on every show (Init, through enabling once set up), and
// ticked every frame and every second by the lobby's panel controller while on top.
class AbsController : public engine::Component {
public:
    engine::Ref<engine::Object> thisObject;
    bool isInit = false;
    // The IndexExtraUIObject the lobby opened it under; -1 until then.
    int indexExtraUI = -1;
    // Whether the main menu's canvas hides while this panel is open.
    bool isHideUnderPanel = true;
    // The name announced when an extra screen opens (the lobby's back bar shows it).
    std::string NameController;
    // The static data; the database lives for the run.
    GameDatabase* gameDataBase = nullptr;

    virtual void InitFirst();
    // On every show: Refresh().
    virtual void Init();
    virtual void Refresh() {}
    // Once set up, every activation re-initialises; before InitFirst it does nothing.
    void onEnable() override;
    virtual void UpdateState() {}
    virtual void UpdateEachSecond() {}
    virtual void SetActivePanel(bool isActive);
};
