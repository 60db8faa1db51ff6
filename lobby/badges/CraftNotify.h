#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsNotify.h"

class EventMainMenuManager;
class GameDatabase;
struct DataPlayer;
struct Equipment;

// The forge's badge: lights while a finished craft waits to be claimed, or while some piece of
// an open zone can be crafted with the stones held (gold is not counted). A running craft is
// watched every frame, so its end lights the badge without any other event. In the menu
// scene it also follows new crafts and stone counts.
class CraftNotify final : public AbsNotify {
public:
    bool isCompletedCountDown = false;
    // The craft being watched; a database record, kept for the run.
    const Equipment* equipCountDown = nullptr;
    bool isInit = false;

    void Init() override;
    bool CanShow() override;
    void update() override;
    void onDestroy() override;

    // A finished craft waits, or a piece of an open zone can be crafted with the stones held.
    static bool CraftReady(const DataPlayer& player, const GameDatabase& database);

private:
    void OnCraftEquipment(const Equipment& equipment);
    void OnStoneChanged(int idStone);
    engine::Ref<EventMainMenuManager> menu_;
};
