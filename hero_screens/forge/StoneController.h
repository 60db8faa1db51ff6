#pragma once

#include "engine/core/Listening.h"
#include "hero_screens/forge/CombineController.h"

// The forge's stone tab: the stones the player holds, rebuilt on every change of a stone count
// and every combine, whether the forge is on screen or not, on the colour it shows.
class StoneController final : public CombineController {
public:
    void InitFirst() override;
    virtual void OnCombieStone(int idStone);
    void UpdateDataStone(int idStone);

protected:
    bool Lists(const Stone& stone) const override;

private:
    // The list again, with the button sound of a filter tap.
    void Rebuild();

    engine::Listening listening_;
};
