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
class Component;
class Object;
class Transform;
} // namespace engine

namespace RewardFlyIn {

bool Fly(REWARD reward, engine::Vec3 from, int amount);
// The same to a counter of the screen's own (the battle's shops carry theirs), given as a point.
void FlyTo(REWARD reward, engine::Vec3 from, engine::Vec3 to, int amount);
// Where a reward leaves from or lands: the part's centre on screen as the world point the
// camera shows there (CurrencyFlyIn::WorldPointOf), or the screen's own when it has no such part.
engine::Vec3 PointOf(const engine::Object* part, const engine::Component& screen);
// A screen's answer to where a reward lands: its gold, gem or energy counter; none for other kinds.
engine::Transform* TargetOf(REWARD reward, const engine::Ref<engine::Object>& coin, const engine::Ref<engine::Object>& gem,
                            const engine::Ref<engine::Object>& fuel);

} // namespace RewardFlyIn
