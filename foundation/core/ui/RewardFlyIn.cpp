/*
 * Looks up a reward's icon and effect and hands the flight to the DataController instance; without
 * one, nothing starts. Fly leaves the destination to the controller, while FlyTo passes on the
 * caller's point. PointOf and TargetOf help screens supply the positions.
 */
#include "foundation/core/ui/RewardFlyIn.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/ui/CurrencyFlyIn.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"

namespace RewardFlyIn {

bool Fly(REWARD reward, engine::Vec3 from, int amount) {
    DataController* root = DataController::Instance();
    if (!root) return false;
    const DataResource& look = GameDatabase::Instance().dataResource;
    // This lookup only decides the return value; the spawn call is made either way. True means a
    // counter was found and the amount is positive, not that the icons have arrived.
    const bool lands = EventGlobalManager::Instance().OnGetRewardTransform(reward) != nullptr;
    root->SpawnCurrencyToCounter(reward, look.GetRewardIcon(reward), look.GetFxIconReward(reward), from, amount);
    return lands && amount > 0;
}

void FlyTo(REWARD reward, engine::Vec3 from, engine::Vec3 to, int amount) {
    DataController* root = DataController::Instance();
    if (!root) return;
    const DataResource& look = GameDatabase::Instance().dataResource;
    root->SpawnCurrency(reward, look.GetRewardIcon(reward), look.GetFxIconReward(reward), from, to, amount);
}

engine::Vec3 PointOf(const engine::Object* part, const engine::Component& screen) {
    return CurrencyFlyIn::WorldPointOf(part ? part->transform() : screen.transform());
}

engine::Transform* TargetOf(REWARD reward, const engine::Ref<engine::Object>& coin, const engine::Ref<engine::Object>& gem,
                            const engine::Ref<engine::Object>& fuel) {
    // Null covers two cases: a kind outside these three, and a counter whose reference is empty.
    const engine::Ref<engine::Object>* target = reward == REWARD::GOLD   ? &coin
                                                : reward == REWARD::GEM  ? &gem
                                                : reward == REWARD::FUEL ? &fuel
                                                                         : nullptr;
    engine::Object* place = target ? target->get() : nullptr;
    return place ? &place->transform() : nullptr;
}

} // namespace RewardFlyIn
