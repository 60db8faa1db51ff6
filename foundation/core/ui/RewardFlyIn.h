#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

// The one way a reward screen flies a claimed reward to its counter: the icon and the effect of
// the reward's own kind (DataResource::GetRewardIcon / GetFxIconReward, by REWARD value, so
// energy flies as energy), the kind's sound, and the flight to the counter the screens name
// (EventGlobalManager::OnGetRewardTransform). A kind no counter shows (stones, potions, keys),
// or a scene without counters, plays the sound and flies nothing. Returns whether it flew.
namespace engine {
class Object;
class Transform;
} // namespace engine

namespace RewardFlyIn {

bool Fly(REWARD reward, engine::Vec3 from, int amount);
// A screen's answer to where a reward lands: its gold, gem or energy counter; none for other kinds.
engine::Transform* TargetOf(REWARD reward, const engine::Ref<engine::Object>& coin, const engine::Ref<engine::Object>& gem,
                            const engine::Ref<engine::Object>& fuel);

} // namespace RewardFlyIn
