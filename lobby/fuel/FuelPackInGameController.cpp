/*
 * Adapts the fuel shop to a screen with its own counter, which it sets up after the base class and
 * uses as the target of the flying reward.
 */
#include "lobby/fuel/FuelPackInGameController.h"

#include "engine/core/Object.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"
#include "foundation/data/GameDatabase.h"

void FuelPackInGameController::InitFirst() {
    FuelPackController::InitFirst();
    if (SimpleDataUIShow* counter = upperPanel.get()) counter->Init(GameDatabase::Instance());
}

engine::Vec3 FuelPackInGameController::FlyInTarget() const {
    return RewardFlyIn::PointOf(transFuel.get(), *this);
}
